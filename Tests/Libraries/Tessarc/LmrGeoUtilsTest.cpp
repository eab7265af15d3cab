/*
 * Tests LmrGeoUtils: the Message and Show routines that report text through message boxes, and the
 * small numeric and string helpers. The fixture records the boxes the library shows, and each test
 * compares the texts, in order, with exact expected strings. Changes to the formatting, such as
 * the six decimals, the spaces around colons or the newline ending each line, break these tests.
 * The helper tests are table driven and pin down bound handling, tolerance equality, and the
 * results on empty, null or out-of-range input.
 */
#include "TessarcTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Texts = std::vector<std::wstring>;

class LmrGeoUtilsBoxes : public ::testing::Test
{
protected:
    RecordingDesktop desktop;
    // Members are built in declaration order, so desktop exists before scope is given a reference
    // to it; swapping the two lines would hand scope an unconstructed object.
    DesktopScope scope{desktop};
};

TEST_F(LmrGeoUtilsBoxes, MessageFormatsItsArgumentsAsPrintfDoes)
{
    // Here %s is matched with a wide string argument, and %% gives a single percent sign.
    LmrGeoUtils::Message(L"%d faces in %s, %.2f wide", 3, L"mesh", 1.5);
    LmrGeoUtils::Message(L"100%% plain");
    EXPECT_EQ(MessageBoxTexts(desktop), (Texts{L"3 faces in mesh, 1.50 wide", L"100% plain"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAPoint)
{
    // Each coordinate is printed with six decimals, so 1/3 shows as 0.333333.
    LmrGeoUtils::Show(ON_3dPoint(1, -2.5, 1.0 / 3.0));
    EXPECT_EQ(MessageBoxTexts(desktop), (Texts{L"Point : 1.000000, -2.500000, 0.333333"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAClosedPolylineCountsItsClosingPoint)
{
    ON_Polyline square(MakePoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}));
    LmrGeoUtils::Show(square);
    // Every line, the header included, ends in a newline, and each vertex is listed with its
    // index.
    EXPECT_EQ(MessageBoxTexts(desktop), (Texts{L"Polyline : \n"
                                               L"Closed\n"
                                               L"Vertices : 5\n"
                                               L"Vertex 0 : 0.000000, 0.000000, 0.000000\n"
                                               L"Vertex 1 : 1.000000, 0.000000, 0.000000\n"
                                               L"Vertex 2 : 1.000000, 1.000000, 0.000000\n"
                                               L"Vertex 3 : 0.000000, 1.000000, 0.000000\n"
                                               L"Vertex 4 : 0.000000, 0.000000, 0.000000\n"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfOpenPolylines)
{
    // Three points that come back to the start are not closed, nor is an empty polyline.
    LmrGeoUtils::Show(ON_Polyline(MakePoints({{0, 0, 0}, {2, 0, 0.5}, {0, 0, 0}})));
    // An empty polyline still prints the header, Open and a count of zero.
    LmrGeoUtils::Show(ON_Polyline());
    EXPECT_EQ(MessageBoxTexts(desktop), (Texts{L"Polyline : \n"
                                               L"Open\n"
                                               L"Vertices : 3\n"
                                               L"Vertex 0 : 0.000000, 0.000000, 0.000000\n"
                                               L"Vertex 1 : 2.000000, 0.000000, 0.500000\n"
                                               L"Vertex 2 : 0.000000, 0.000000, 0.000000\n",
                                               L"Polyline : \nOpen\nVertices : 0\n"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAPolylineClosedWithinRounding)
{
    // Closed with tolerance 0 is the relative comparison of coordinates, not bit identity.
    LmrGeoUtils::Show(
        ON_Polyline(MakePoints({{1000, 0, 0}, {1001, 0, 0}, {1001, 1, 0}, {1000 + 1e-9, 0, 0}})));
    // Only the first 19 characters, the header and the Closed line, are checked.
    ASSERT_EQ(MessageBoxTexts(desktop).size(), 1u);
    EXPECT_EQ(MessageBoxTexts(desktop)[0].substr(0, 19), L"Polyline : \nClosed\n");
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAClampedNurbsCurve)
{
    const ON_3dPoint points[] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0.5}, {4, 0, 1}};
    ON_NurbsCurve curve;
    // Order 4 with four control points gives 4 + 4 - 2 = 6 knots, 0, 0, 0, 1, 1, 1. Each knot line
    // shows the multiplicity of its value, so every line reads 3.
    ASSERT_TRUE(curve.CreateClampedUniformNurbs(3, 4, 4, points));
    LmrGeoUtils::Show(curve);
    EXPECT_EQ(MessageBoxTexts(desktop),
              (Texts{L"Nurbs Curve : \n"
                     L"Open\n"
                     L"Not rational\n"
                     L"Not Periodic\n"
                     L"Clamped\n"
                     L"Knots : 6\n"
                     L"Knot 0 : 0.000000 (Multiplicity : 3)\n"
                     L"Knot 1 : 0.000000 (Multiplicity : 3)\n"
                     L"Knot 2 : 0.000000 (Multiplicity : 3)\n"
                     L"Knot 3 : 1.000000 (Multiplicity : 3)\n"
                     L"Knot 4 : 1.000000 (Multiplicity : 3)\n"
                     L"Knot 5 : 1.000000 (Multiplicity : 3)\n"
                     L"Control vertices : 4\n"
                     L"Control vertex 0 : 0.000000, 0.000000, 0.000000\n"
                     L"Control vertex 1 : 1.000000, 2.000000, 0.000000\n"
                     L"Control vertex 2 : 3.000000, 2.000000, 0.500000\n"
                     L"Control vertex 3 : 4.000000, 0.000000, 1.000000\n"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAClosedRationalNurbsCurveDividesByTheWeights)
{
    // A closed triangle of degree 1 whose second corner carries weight 2, and unclamped knots.
    ON_NurbsCurve curve(3, true, 2, 4);
    const double knots[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        curve.SetKnot(i, knots[i]);
    }
    curve.SetCV(0, ON_4dPoint(0, 0, 0, 1));
    // The homogeneous point (2, 0, 4) with weight 2 is printed as (1, 0, 2).
    curve.SetCV(1, ON_4dPoint(2, 0, 4, 2));
    curve.SetCV(2, ON_4dPoint(0, 3, 0, 1));
    curve.SetCV(3, ON_4dPoint(0, 0, 0, 1));
    // Though its knots are distinct, this degree 1 curve reports Clamped, as the expected text
    // shows.
    LmrGeoUtils::Show(curve);
    EXPECT_EQ(MessageBoxTexts(desktop),
              (Texts{L"Nurbs Curve : \n"
                     L"Closed\n"
                     L"Rational\n"
                     L"Not Periodic\n"
                     L"Clamped\n"
                     L"Knots : 4\n"
                     L"Knot 0 : 0.000000 (Multiplicity : 1)\n"
                     L"Knot 1 : 1.000000 (Multiplicity : 1)\n"
                     L"Knot 2 : 2.000000 (Multiplicity : 1)\n"
                     L"Knot 3 : 3.000000 (Multiplicity : 1)\n"
                     L"Control vertices : 4\n"
                     L"Control vertex 0 : 0.000000, 0.000000, 0.000000\n"
                     L"Control vertex 1 : 1.000000, 0.000000, 2.000000\n"
                     L"Control vertex 2 : 0.000000, 3.000000, 0.000000\n"
                     L"Control vertex 3 : 0.000000, 0.000000, 0.000000\n"}));
}

TEST_F(LmrGeoUtilsBoxes, ShowOfAnUnclampedCubic)
{
    ON_NurbsCurve curve(3, false, 4, 4);
    // Six distinct knots, 0 to 5, leave the cubic unclamped at both ends.
    for (int i = 0; i < 6; ++i)
    {
        curve.SetKnot(i, i);
    }
    for (int i = 0; i < 4; ++i)
    {
        curve.SetCV(i, ON_3dPoint(i, i * i, 0));
    }
    LmrGeoUtils::Show(curve);
    const Texts texts = MessageBoxTexts(desktop);
    ASSERT_EQ(texts.size(), 1u);
    // 68 characters cover the header through the knot count; the knot and vertex lines are not
    // checked.
    EXPECT_EQ(texts[0].substr(0, 68),
              L"Nurbs Curve : \nOpen\nNot rational\nNot Periodic\nNot clamped\nKnots : 6\n");
}

// value is tested against the range between a and b; inclusive selects whether the bounds
// themselves count.
struct BetweenCase
{
    double value, a, b;
    int inclusive;
    int expected;
};

class LmrGeoUtilsBetween : public ::testing::TestWithParam<BetweenCase>
{
};

TEST_P(LmrGeoUtilsBetween, AcceptsBoundsInEitherOrder)
{
    const BetweenCase& c = GetParam();
    // Each case also runs with the bounds swapped, so the order of a and b must never change the
    // answer.
    EXPECT_EQ(LmrGeoUtils::Between(c.value, c.a, c.b, c.inclusive), c.expected);
    EXPECT_EQ(LmrGeoUtils::Between(c.value, c.b, c.a, c.inclusive), c.expected);
}

// A zero-width range, 5 to 5, holds 5 only when inclusive is 1.
INSTANTIATE_TEST_SUITE_P(Cases, LmrGeoUtilsBetween,
                         ::testing::Values(BetweenCase{5, 5, 5, 1, 1}, BetweenCase{5, 5, 5, 0, 0},
                                           BetweenCase{2, 3, 1, 1, 1}, BetweenCase{2, 3, 1, 0, 1},
                                           BetweenCase{1, 1, 3, 1, 1}, BetweenCase{3, 1, 3, 1, 1},
                                           // Only exactly 1 includes the bounds.
                                           BetweenCase{3, 1, 3, 2, 0}, BetweenCase{3, 1, 3, -1, 0},
                                           BetweenCase{1, 1, 3, 0, 0}, BetweenCase{0, 1, 3, 1, 0},
                                           BetweenCase{4, 1, 3, 1, 0},
                                           BetweenCase{-2.5, -3, -2, 0, 1}));

struct EqualCase
{
    double a, b, tolerance;
    int expected;
};

class LmrGeoUtilsEqual : public ::testing::TestWithParam<EqualCase>
{
};

TEST_P(LmrGeoUtilsEqual, ComparesTheDifferenceWithTheTolerance)
{
    const EqualCase& c = GetParam();
    // Both functions must agree on every row. A difference equal to the tolerance, as 1.0 against
    // 1.5 with 0.5, still counts as equal.
    EXPECT_EQ(LmrGeoUtils::Equal(c.a, c.b, c.tolerance), c.expected);
    EXPECT_EQ(LmrGeoUtils::EqualAngles(c.a, c.b, c.tolerance), c.expected);
}

// A negative tolerance rejects even identical values, and -2 against 2 needs a tolerance of at
// least 4.
INSTANTIATE_TEST_SUITE_P(Cases, LmrGeoUtilsEqual,
                         ::testing::Values(EqualCase{1.0, 1.0, 0.0, 1}, EqualCase{1.0, 1.5, 0.5, 1},
                                           EqualCase{1.5, 1.0, 0.25, 0},
                                           EqualCase{-2.0, 2.0, 3.9, 0},
                                           EqualCase{1.0, 1.0, -1e-9, 0},
                                           // No wrap-around at a full turn.
                                           EqualCase{359.0, 1.0, 5.0, 0}));

struct NumberCase
{
    const wchar_t* text;
    double expected;
};

class LmrGeoUtilsStringToDouble : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(LmrGeoUtilsStringToDouble, ReadsTheLeadingNumber)
{
    // Compared exactly. Leading white space is skipped and text after the number is ignored. No
    // number, an empty string or a null pointer all give 0.
    EXPECT_EQ(LmrGeoUtils::StringToDouble(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LmrGeoUtilsStringToDouble,
                         ::testing::Values(NumberCase{L"2.5", 2.5}, NumberCase{L"2.5abc", 2.5},
                                           NumberCase{L"  -1e3 mm", -1000.0},
                                           NumberCase{L"abc", 0.0}, NumberCase{L"", 0.0},
                                           NumberCase{nullptr, 0.0}));

// first and last are character indices into source, both included in the copy.
struct SubStringCase
{
    const wchar_t* source;
    unsigned int first, last;
    const wchar_t* expected;
};

class LmrGeoUtilsSubString : public ::testing::TestWithParam<SubStringCase>
{
};

TEST_P(LmrGeoUtilsSubString, CopiesTheInclusiveRange)
{
    const SubStringCase& c = GetParam();
    wchar_t output[16];
    // With the buffer prefilled, any character the call leaves unwritten would appear in the
    // result, so a match shows the copy wrote its own terminator.
    std::fill(std::begin(output), std::end(output), L'#');
    LmrGeoUtils::SubString(c.source, c.first, c.last, output);
    EXPECT_EQ(std::wstring(output), std::wstring(c.expected));
}

// last is clamped to the end of source. first past last or past the end, empty source and null
// source all give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Cases, LmrGeoUtilsSubString,
    ::testing::Values(SubStringCase{L"abcdef", 2, 3, L"cd"},
                      SubStringCase{L"abcdef", 4, 100, L"ef"},
                      SubStringCase{L"abcdef", 0, 5, L"abcdef"},
                      SubStringCase{L"abcdef", 5, 5, L"f"}, SubStringCase{L"abcdef", 3, 2, L""},
                      SubStringCase{L"abcdef", 6, 9, L""},
                      SubStringCase{L"abcdef", 0, ~0u, L"abcdef"}, SubStringCase{L"", 0, 0, L""},
                      SubStringCase{L"", 0, 5, L""}, SubStringCase{nullptr, 0, 5, L""}));

TEST(LmrGeoUtils, SwapExchangesTheValues)
{
    double a = 1.5;
    double b = -2.0;
    LmrGeoUtils::Swap(a, b);
    EXPECT_EQ(a, -2.0);
    EXPECT_EQ(b, 1.5);
    int i = 3;
    int j = 7;
    LmrGeoUtils::Swap(i, j);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, 3);
}

TEST(LmrGeoUtils, DistanceIsEuclidean)
{
    EXPECT_EQ(LmrGeoUtils::Distance(0, 0, 0, 3, 4, 0), 5.0);
    EXPECT_EQ(LmrGeoUtils::Distance(1, 2, 3, 1, 2, 3), 0.0);
    // Differences of 2, 2 and 1 give sqrt(9) = 3.
    EXPECT_EQ(LmrGeoUtils::Distance(1, 1, 1, -1, -1, 0), 3.0);
    // Scaled, so that huge coordinates do not overflow.
    EXPECT_DOUBLE_EQ(LmrGeoUtils::Distance(0, 0, 0, 3e200, 4e200, 0), 5e200);
}

} // namespace
