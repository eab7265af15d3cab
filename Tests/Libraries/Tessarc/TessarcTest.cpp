// What the twenty classes share: their last-error texts and their special members.

#include "TessarcTestSupport.h"

#include <string>
#include <vector>

namespace
{

// Pairs a class name with that class's static GetError and SetError, so one loop can read or write
// every class's text.
struct ClassText
{
    const wchar_t* name;
    CString (*get)();
    void (*set)(const CString&);
};

// Pasting L onto the name that the outer macro stringized gives a wide literal for the name field.
#define WIDE_TEXT(text) L##text
#define TESSARC_CLASS_TEXT(ClassName)                                                              \
    ClassText                                                                                      \
    {                                                                                              \
        WIDE_TEXT(#ClassName), &ClassName::GetError, &ClassName::SetError                          \
    }

// The order of entries matters: ReadAllTexts returns the texts in this order, and the tests index
// the two lists in step.
const std::vector<ClassText> AllClasses = {
    TESSARC_CLASS_TEXT(LmrBoundingBox),  TESSARC_CLASS_TEXT(LmrBrep),
    TESSARC_CLASS_TEXT(LmrCurve),        TESSARC_CLASS_TEXT(LmrFacet),
    TESSARC_CLASS_TEXT(LmrFacet2d),      TESSARC_CLASS_TEXT(LmrGeometry),
    TESSARC_CLASS_TEXT(LmrGeoUtils),     TESSARC_CLASS_TEXT(LmrLine),
    TESSARC_CLASS_TEXT(LmrLine2d),       TESSARC_CLASS_TEXT(LmrMesh),
    TESSARC_CLASS_TEXT(LmrMesh2d),       TESSARC_CLASS_TEXT(LmrNurbsCurve),
    TESSARC_CLASS_TEXT(LmrNurbsSurface), TESSARC_CLASS_TEXT(LmrPoint),
    TESSARC_CLASS_TEXT(LmrPoint2d),      TESSARC_CLASS_TEXT(LmrPolygon2d),
    TESSARC_CLASS_TEXT(LmrPolyline),     TESSARC_CLASS_TEXT(LmrPolyline2d),
    TESSARC_CLASS_TEXT(LmrVector),       TESSARC_CLASS_TEXT(LmrVector2d)};

std::vector<std::wstring> ReadAllTexts()
{
    std::vector<std::wstring> texts;
    for (const ClassText& c : AllClasses)
    {
        // GetString is read from a temporary CString, and the wstring copies it before that
        // temporary goes away.
        texts.emplace_back(c.get().GetString());
    }
    return texts;
}

// Read while this program starts, after the library has loaded and before any test runs.
const std::vector<std::wstring> TextsAtLoad = ReadAllTexts();

class ErrorTexts : public ::testing::Test
{
protected:
    // Empties every text after each test, so texts set in one test do not leak into the next.
    void TearDown() override
    {
        for (const ClassText& c : AllClasses)
        {
            c.set(CString());
        }
    }
};

TEST_F(ErrorTexts, AreEmptyAfterLoading)
{
    // The list holds 20 classes, so each class had a text when the program started.
    ASSERT_EQ(TextsAtLoad.size(), 20u);
    for (std::size_t i = 0; i < AllClasses.size(); ++i)
    {
        EXPECT_EQ(TextsAtLoad[i], L"") << AllClasses[i].name;
    }
}

// After each class gets a distinct "before" text, the classes are set to the new text one at a
// time and never reset. With changed = 2, classes 0 to 2 hold the new text and classes 3 onward
// still hold their "before" texts, which shows that no call wrote to another class.
TEST_F(ErrorTexts, SetErrorChangesOnlyItsOwnClass)
{
    for (std::size_t i = 0; i < AllClasses.size(); ++i)
    {
        AllClasses[i].set(CString((L"before " + std::wstring(AllClasses[i].name)).c_str()));
    }
    for (std::size_t changed = 0; changed < AllClasses.size(); ++changed)
    {
        AllClasses[changed].set(CString(L"Operation results in an invalid mesh"));
        const std::vector<std::wstring> texts = ReadAllTexts();
        for (std::size_t i = 0; i < AllClasses.size(); ++i)
        {
            const std::wstring expected = i <= changed
                                              ? L"Operation results in an invalid mesh"
                                              : L"before " + std::wstring(AllClasses[i].name);
            EXPECT_EQ(texts[i], expected)
                << AllClasses[i].name << " after setting " << AllClasses[changed].name;
        }
    }
}

// Changing the returned CString must not reach the stored text.
TEST_F(ErrorTexts, GetErrorReturnsACopy)
{
    LmrPoint::SetError(L"first");
    CString copy = LmrPoint::GetError();
    copy += L" changed";
    EXPECT_EQ(std::wstring(LmrPoint::GetError().GetString()), L"first");
}

// RemoveDuplicates on two equal points returns 1, and ClosestPointIndex returns 0. Neither call
// may clear the text set before it.
TEST_F(ErrorTexts, SurviveSuccessfulCalls)
{
    LmrPoint::SetError(L"Unable to create Nurbs Curve");
    ON_3dPointArray points = MakePoints({{1, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(LmrPoint::RemoveDuplicates(points, 0), 1);
    EXPECT_EQ(LmrPoint::ClosestPointIndex(ON_3dPoint(0, 0, 0), points), 0);
    EXPECT_EQ(std::wstring(LmrPoint::GetError().GetString()), L"Unable to create Nurbs Curve");
}

template <class T> class SpecialMembers : public ::testing::Test
{
};

using TessarcClasses =
    ::testing::Types<LmrBoundingBox, LmrBrep, LmrCurve, LmrFacet, LmrFacet2d, LmrGeometry,
                     LmrGeoUtils, LmrLine, LmrLine2d, LmrMesh, LmrMesh2d, LmrNurbsCurve,
                     LmrNurbsSurface, LmrPoint, LmrPoint2d, LmrPolygon2d, LmrPolyline,
                     LmrPolyline2d, LmrVector, LmrVector2d>;
TYPED_TEST_SUITE(SpecialMembers, TessarcClasses);

TYPED_TEST(SpecialMembers, ObjectsCanBeMadeCopiedAssignedAndDestroyed)
{
    // A size of 1 is what an empty class has, so the objects carry no data.
    static_assert(sizeof(TypeParam) == 1, "the classes hold no instance data");
    TypeParam* made = new TypeParam;
    const TypeParam other;
    const TypeParam copy(other);
    // Copy assignment must return a reference to the object assigned to.
    EXPECT_EQ(&(*made = copy), made);
    delete made;
}

} // namespace
