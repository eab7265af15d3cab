/*
 * Checks the OBJ text that PartObj writes for a part built in an in-process host. Each test adds
 * geometry to a fresh millimetre part, renders the first recorded document with PartObj, and reads
 * the text back through a small parser. The parser keeps vertex coordinates, the 1-based index
 * lists of faces and polylines, and object names, so tests compare numbers rather than text.
 * Inputs are given in metres and outputs are expected in millimetres, so 0.002 becomes 2.0.
 * DocumentMetresPerUnit is also tested on its own, on a RecordedDocument.
 */
#include "PartObj.h"

#include "InProcessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The vertices and elements of an OBJ text.
struct ParsedObj
{
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<long>> faces;
    std::vector<std::vector<long>> lines;
    std::vector<std::string> objects;
};

// Reads one line at a time and dispatches on its first word; lines of any other kind, such as
// blank lines, are skipped. Indices are kept exactly as written (1-based), so callers subtract one
// before indexing vertices.
ParsedObj Parse(const std::string& text)
{
    ParsedObj obj;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "v")
        {
            std::array<double, 3> vertex{};
            fields >> vertex[0] >> vertex[1] >> vertex[2];
            obj.vertices.push_back(vertex);
        }
        else if (kind == "f" || kind == "l")
        {
            std::vector<long> indices;
            // Reads indices until extraction fails at the end of the line, so a face or polyline
            // may have any length.
            for (long index = 0; fields >> index;)
                indices.push_back(index);
            (kind == "f" ? obj.faces : obj.lines).push_back(indices);
        }
        else if (kind == "o")
        {
            std::string name;
            fields >> name;
            obj.objects.push_back(name);
        }
    }
    return obj;
}

// A new part in millimetres, with one body.
class PartObjTest : public ::testing::Test
{
protected:
    // The unit is set to millimetres here, so every test expects its metre inputs multiplied by
    // 1000.
    void SetUp() override
    {
        ASSERT_EQ(host.App().NewPart(&part), S_OK);
        ASSERT_EQ(host.App().GetActiveDocument(&document), S_OK);
        ASSERT_EQ(document->SetLengthUnit(HostMillimeters), S_OK);
        ASSERT_EQ(part->NewBody(&body), S_OK);
    }
    // Releases the three references that SetUp obtained.
    void TearDown() override
    {
        body->Release();
        document->Release();
        part->Release();
    }

    // Renders and parses the output again on each call, so it reflects everything added so far.
    ParsedObj Obj() const { return Parse(PartObj(host.Documents().at(0))); }

    InProcessHost host;
    HostPart* part = nullptr;
    HostDocument* document = nullptr;
    HostBody* body = nullptr;
};

TEST_F(PartObjTest, FacetsBecomeFacesInTheDocumentUnit)
{
    // Four corners of a 2 by 3 mm rectangle, given in metres; the second facet uses only the first
    // three, which makes it a triangle.
    const double corners[] = {0, 0, 0, 0.002, 0, 0, 0.002, 0.003, 0, 0, 0.003, 0};
    const double normal[] = {0, 0, 1};
    ASSERT_EQ(body->AddPlanarFacet(4, corners, normal), S_OK);
    ASSERT_EQ(body->AddPlanarFacet(3, corners, normal), S_OK);
    const ParsedObj obj = Obj();
    EXPECT_THAT(obj.objects, ElementsAre("body1"));
    // Facets share no vertices: 4 plus 3 gives 7.
    ASSERT_EQ(obj.vertices.size(), 7u);
    // The third corner, (0.002, 0.003) m, in millimetres.
    EXPECT_DOUBLE_EQ(obj.vertices[2][0], 2.0);
    EXPECT_DOUBLE_EQ(obj.vertices[2][1], 3.0);
    // The second facet's indices continue from where the first facet's four end.
    EXPECT_THAT(obj.faces, ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(5, 6, 7)));
    EXPECT_THAT(PartObj(host.Documents().at(0)), HasSubstr("millimetres"));
}

TEST_F(PartObjTest, BoundedBsplineSurfaceIsSampledIntoQuadsOverItsBounds)
{
    // A bilinear patch over [0, 0.01] x [0, 0.02] metres with the domain [0, 1] in both.
    const LONG properties[] = {2, 2, 2, 2, 0, 0, 3, 0};
    const double knots[] = {0, 0, 1, 1};
    const double points[] = {0, 0, 0, 0.01, 0, 0, 0, 0.02, 0, 0.01, 0.02, 0};
    HostSurface* surface = nullptr;
    ASSERT_EQ(body->MakeBsplineSurface(properties, knots, knots, points, &surface), S_OK);
    surface->Release();
    // The last four arguments limit the first parameter to [0, 0.5] and the second to [0, 1]. As a
    // result, x reaches only 0.005 m while y covers the full 0.02 m.
    ASSERT_EQ(body->MakeBoundedSurface(1, 1, 0.0, 0.5, 0.0, 1.0), S_OK);
    const ParsedObj obj = Obj();
    // A 16 by 16 grid of quads needs 17 by 17 sample points.
    ASSERT_EQ(obj.vertices.size(), 17u * 17u);
    EXPECT_EQ(obj.faces.size(), 16u * 16u);
    // The far corner of the bounded region: 0.005 m and 0.02 m, that is 5 and 20 mm.
    EXPECT_DOUBLE_EQ(obj.vertices.back()[0], 5.0);
    EXPECT_DOUBLE_EQ(obj.vertices.back()[1], 20.0);
    // Each row holds 17 vertices, so the next row starts at 18 and the first quad is 1, 2, 19, 18.
    EXPECT_THAT(obj.faces[0], ElementsAre(1, 2, 19, 18));
}

TEST_F(PartObjTest, TrimmedPlaneIsThePolygonOfItsLoopJoinedHeadToTail)
{
    const double origin[] = {0, 0, 0};
    const double normal[] = {0, -1, 0};
    HostSurface* surface = nullptr;
    ASSERT_EQ(body->MakePlaneSurface(origin, normal, &surface), S_OK);
    // A wall's loop: top edge, both verticals downwards, bottom edge; not head to tail.
    const LONG orders[] = {2, 2, 2, 2};
    const LONG dimensions[] = {-3, 3, 3, 3};
    const LONG periodic[] = {0, 0, 0, 0};
    const LONG knotCounts[] = {4, 4, 4, 4};
    const LONG counts[] = {2, 2, 2, 2};
    const double knots[] = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    // The curves' endpoints in mm are: (0,0,0)→(1,0,0), (0,0,0)→(0,0,-2), (0,0,-2)→(1,0,-2), and
    // (1,0,0)→(1,0,-2). To chain them head to tail, the fourth must follow the first, and the
    // third and second must be reversed.
    const double points[] = {0, 0, 0,      0.001, 0, 0,      0,     0, 0, 0,     0, -0.002,
                             0, 0, -0.002, 0.001, 0, -0.002, 0.001, 0, 0, 0.001, 0, -0.002};
    ASSERT_EQ(surface->AddTrimLoop(4, orders, dimensions, periodic, knotCounts, counts, knots,
                                   points, nullptr),
              S_OK);
    surface->Release();
    VARIANT_BOOL trimmed = VARIANT_FALSE;
    ASSERT_EQ(body->MakeTrimmedSurface(&trimmed), S_OK);
    const ParsedObj obj = Obj();
    ASSERT_EQ(obj.faces.size(), 1u);
    std::vector<std::array<double, 3>> polygon;
    // The minus one converts from OBJ's 1-based indices.
    for (long index : obj.faces[0])
        polygon.push_back(obj.vertices.at(std::size_t(index - 1)));
    EXPECT_THAT(polygon,
                ElementsAre(std::array<double, 3>{0, 0, 0}, std::array<double, 3>{1, 0, 0},
                            std::array<double, 3>{1, 0, -2}, std::array<double, 3>{0, 0, -2}));
}

TEST_F(PartObjTest, SketchEntitiesBecomePolylines)
{
    IUnknown* entity = nullptr;
    ASSERT_EQ(document->SketchLine(0, 0, 0, 0.001, 0.002, 0.003, &entity), S_OK);
    entity->Release();
    ASSERT_EQ(document->SketchCircle(0, 0, 0, 0.001, &entity), S_OK);
    entity->Release();
    ASSERT_EQ(document->SketchArc(0, 0, 0, 0.001, 0, 0, 0, 0.001, 0, 1, &entity), S_OK);
    entity->Release();
    const ParsedObj obj = Obj();
    // The body made in SetUp is still listed first, even though it has no geometry here.
    EXPECT_THAT(obj.objects, ElementsAre("body1", "sketch"));
    ASSERT_EQ(obj.lines.size(), 3u);
    EXPECT_THAT(obj.lines[0], ElementsAre(1, 2));
    EXPECT_DOUBLE_EQ(obj.vertices[1][2], 3.0);
    // The circle closes on itself; the quarter arc turns counter-clockwise from +x to +y.
    const auto& circle = obj.lines[1];
    EXPECT_EQ(obj.vertices.at(std::size_t(circle.front() - 1)),
              obj.vertices.at(std::size_t(circle.back() - 1)));
    const auto& arc = obj.lines[2];
    const auto& middle = obj.vertices.at(std::size_t(arc[arc.size() / 2] - 1));
    // With a 1 mm radius, the arc's midpoint lies near 0.707 mm in both x and y; requiring both to
    // exceed 0.5 rules out a clockwise path through negative y.
    EXPECT_GT(middle[0], 0.5);
    EXPECT_GT(middle[1], 0.5);
    const auto& end = obj.vertices.at(std::size_t(arc.back() - 1));
    EXPECT_NEAR(end[0], 0.0, 1e-12);
    EXPECT_NEAR(end[1], 1.0, 1e-12);
}

TEST(DocumentMetresPerUnit, IsTheUnitsFactorOrMetresWithoutAUnit)
{
    RecordedDocument document;
    // A default document falls back to metres.
    EXPECT_EQ(DocumentMetresPerUnit(document), 1.0);
    document.lengthUnit = HostFeet;
    // The comparison is exact, so the factor must come out as this exact double.
    EXPECT_EQ(DocumentMetresPerUnit(document), 0.30479999999999996);
    document.lengthUnit = 9;
    EXPECT_EQ(DocumentMetresPerUnit(document), 1.0);
}
} // namespace
