/*
 * Tests how the host tracks documents and what a part document records. No document is active at
 * first. NewPart makes and activates a part document. Only part documents answer the HostPart
 * interface. Preparation and finishing steps are recorded in call order, with the length unit kept
 * apart. Sketch entities that pass their checks are recorded and handed back as held objects. Each
 * refused entity returns E_INVALIDARG, hands back null, records nothing, and leaves a note
 * beginning "refused: ".
 */
#include "HostTestSupport.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Compares COM identities: two interface pointers are on one object when asking each for IUnknown
// gives the same pointer.
bool SameObject(IUnknown* first, IUnknown* second)
{
    Held<IUnknown> a;
    Held<IUnknown> b;
    void* found = nullptr;
    first->QueryInterface(IID_IUnknown, &found);
    *a.Out() = static_cast<IUnknown*>(found);
    second->QueryInterface(IID_IUnknown, &found);
    *b.Out() = static_cast<IUnknown*>(found);
    // The null check keeps two failed queries from counting as one object.
    return a.Get() != nullptr && a.Get() == b.Get();
}
} // namespace

TEST(HostDocuments, NoDocumentIsActiveAtFirst)
{
    InProcessHost host;
    // A non-null value the test can tell apart, so the check passes only if the call writes
    // nullptr.
    HostDocument* document = reinterpret_cast<HostDocument*>(&host);
    EXPECT_EQ(host.App().GetActiveDocument(&document), S_OK);
    EXPECT_EQ(document, nullptr);
    // Zero stands for no active document here.
    EXPECT_EQ(host.ActiveDocument(), 0);
}

TEST(HostDocuments, NewPartIsThePartDocumentMadeActive)
{
    InProcessHost host;
    // The drawing is document 1, so the new part is document 2.
    host.OpenDocument(HostDocDrawing);
    Held<HostPart> part;
    ASSERT_EQ(host.App().NewPart(part.Out()), S_OK);
    EXPECT_EQ(host.ActiveDocument(), 2);
    Held<HostDocument> document;
    ASSERT_EQ(host.App().GetActiveDocument(document.Out()), S_OK);
    // Part and document are different interfaces, so only identity can show they are one object.
    EXPECT_TRUE(SameObject(part.Get(), document.Get()));
    LONG type = 0;
    EXPECT_EQ(document->GetType(&type), S_OK);
    EXPECT_EQ(type, HostDocPart);
}

TEST(HostDocuments, OnlyAPartIsAHostPart)
{
    InProcessHost host;
    host.OpenDocument(HostDocAssembly);
    Held<HostDocument> document;
    ASSERT_EQ(host.App().GetActiveDocument(document.Out()), S_OK);
    void* part = nullptr;
    EXPECT_EQ(document->QueryInterface(IID_HostPart, &part), E_NOINTERFACE);
    // A refused query must also clear the out pointer.
    EXPECT_EQ(part, nullptr);
    // An unknown document type throws HostError, while a document number past the end throws
    // std::out_of_range.
    EXPECT_THROW(host.OpenDocument(7), HostError);
    EXPECT_THROW(host.ActivateDocument(5), std::out_of_range);
}

using HostDocumentSteps = HostPartFixture;

TEST_F(HostDocumentSteps, StepsAndUnitAreRecordedInOrder)
{
    document->PrepareNewPart(1);
    document->PrepareEntityInput(0);
    EXPECT_EQ(document->SetLengthUnit(HostFeet), S_OK);
    document->Toggle3DSketch(0);
    document->FinishSketchEntities();
    document->FinishPartFirst();
    document->FinishPartSecond();
    std::vector<std::string> steps;
    for (const RecordedStep& step : Recorded().steps)
        steps.push_back(step.operation +
                        (step.value ? "(" + std::to_string(*step.value) + ")" : ""));
    // SetLengthUnit does not appear among the steps; the unit is kept in its own field.
    EXPECT_THAT(steps,
                ElementsAre("PrepareNewPart(1)", "PrepareEntityInput(0)", "Toggle3DSketch(0)",
                            "FinishSketchEntities", "FinishPartFirst", "FinishPartSecond"));
    EXPECT_EQ(Recorded().lengthUnit, HostFeet);
    EXPECT_EQ(document->SetLengthUnit(5), E_INVALIDARG);
    EXPECT_EQ(document->SetLengthUnit(-1), E_INVALIDARG);
    // Both refused units leave the unit that was set earlier.
    EXPECT_EQ(Recorded().lengthUnit, HostFeet);
}

using HostSketch = HostPartFixture;

TEST_F(HostSketch, AcceptedEntitiesAreRecordedAndHandedOut)
{
    Held<IUnknown> line;
    Held<IUnknown> circle;
    Held<IUnknown> arc;
    Held<IUnknown> spline;
    ASSERT_EQ(document->SketchLine(0, 0, 0, 1, 2, 3, line.Out()), S_OK);
    ASSERT_EQ(document->SketchCircle(1, 1, 0, 0.5, circle.Out()), S_OK);
    // Arguments are the centre, the start, the end and a direction. Start and end both lie at
    // distance 1 from the centre.
    ASSERT_EQ(document->SketchArc(0, 0, 0, 1, 0, 0, 0, 1, 0, -1, arc.Out()), S_OK);
    // Entry 0 is the dimension, 1 the order and 2 the point count. This is order 2 through two 3D
    // points, with 2 + 2 = 4 knots.
    const LONG properties[] = {3, 2, 2, 0};
    const double knots[] = {0, 0, 1, 1};
    const double points[] = {0, 0, 0, 1, 1, 1};
    ASSERT_EQ(document->SketchSplineByParams(properties, knots, points, spline.Out()), S_OK);
    EXPECT_NE(line.Get(), nullptr);

    const auto& sketch = Recorded().sketch;
    ASSERT_EQ(sketch.size(), 4u);
    EXPECT_EQ(sketch[0].kind, "line");
    EXPECT_EQ(sketch[0].points[1], (RecordedPoint{1, 2, 3}));
    EXPECT_EQ(sketch[1].radius, 0.5);
    EXPECT_EQ(sketch[2].direction, -1);
    EXPECT_EQ(sketch[3].curve.order, 2);
    EXPECT_THAT(sketch[3].curve.knots, ElementsAre(0, 0, 1, 1));
    // The document, the body and the four entities are still held.
    EXPECT_EQ(host.UnreleasedReferences().size(), 6u);
}

struct BadEntity
{
    const char* name;
    // Makes one bad sketch call on the document and returns its result.
    HRESULT (*send)(HostDocument& document, IUnknown** entity);
};

class HostSketchRefusals : public HostPartFixture, public ::testing::WithParamInterface<BadEntity>
{
};

TEST_P(HostSketchRefusals, BadEntitiesAreRefusedAndNotRecorded)
{
    // A non-null value the test can tell apart, so the check passes only if the refusal writes
    // nullptr.
    IUnknown* entity = reinterpret_cast<IUnknown*>(&host);
    EXPECT_EQ(GetParam().send(*document.Get(), &entity), E_INVALIDARG);
    EXPECT_EQ(entity, nullptr);
    EXPECT_THAT(Recorded().sketch, IsEmpty());
    // An rfind starting at position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(LastNote().rfind("refused: ", 0), 0u) << LastNote();
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostSketchRefusals,
    ::testing::Values(BadEntity{"LineNotFinite", [](HostDocument& d, IUnknown** e)
                                { return d.SketchLine(0, 0, 0, NaN, 0, 0, e); }},
                      BadEntity{"LineOfZeroLength", [](HostDocument& d, IUnknown** e)
                                { return d.SketchLine(1, 2, 3, 1, 2, 3, e); }},
                      BadEntity{"CircleOfZeroRadius", [](HostDocument& d, IUnknown** e)
                                { return d.SketchCircle(0, 0, 0, 0, e); }},
                      BadEntity{"ArcDirectionZero", [](HostDocument& d, IUnknown** e)
                                { return d.SketchArc(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, e); }},
                      BadEntity{"ArcEndsOffTheCircle", [](HostDocument& d, IUnknown** e)
                                { return d.SketchArc(0, 0, 0, 1, 0, 0, 0, 2, 0, 1, e); }},
                      BadEntity{"SplineThroughOnePoint",
                                [](HostDocument& d, IUnknown** e)
                                {
                                    const double point[] = {0, 0, 0};
                                    return d.SketchSplineThroughPoints(1, point, e);
                                }},
                      BadEntity{"SplineThroughNoPoints", [](HostDocument& d, IUnknown** e)
                                { return d.SketchSplineThroughPoints(0, nullptr, e); }},
                      BadEntity{"SplineThroughAPointTwiceInARow",
                                [](HostDocument& d, IUnknown** e)
                                {
                                    // The second and third points are both (1, 1, 1).
                                    const double points[] = {0, 0, 0, 1, 1, 1, 1, 1, 1};
                                    return d.SketchSplineThroughPoints(3, points, e);
                                }},
                      BadEntity{"SplineOrderAboveCount",
                                [](HostDocument& d, IUnknown** e)
                                {
                                    // Order 3 with only 2 points. The 5 knots equal 2 + 3, so only
                                    // the order breaks the rules.
                                    const LONG properties[] = {3, 3, 2, 0};
                                    const double knots[] = {0, 0, 0, 1, 1};
                                    const double points[] = {0, 0, 0, 1, 1, 1};
                                    return d.SketchSplineByParams(properties, knots, points, e);
                                }},
                      BadEntity{"SplineDecreasingKnots",
                                [](HostDocument& d, IUnknown** e)
                                {
                                    const LONG properties[] = {3, 2, 2, 0};
                                    const double knots[] = {0, 1, 0.5, 1};
                                    const double points[] = {0, 0, 0, 1, 1, 1};
                                    return d.SketchSplineByParams(properties, knots, points, e);
                                }},
                      BadEntity{"SplineOfTwoDimensions",
                                [](HostDocument& d, IUnknown** e)
                                {
                                    const LONG properties[] = {2, 2, 2, 0};
                                    const double knots[] = {0, 0, 1, 1};
                                    const double points[] = {0, 0, 0, 1, 1, 1};
                                    return d.SketchSplineByParams(properties, knots, points, e);
                                }}),
    [](const auto& suite) { return std::string(suite.param.name); });
