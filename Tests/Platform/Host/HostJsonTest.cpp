/*
 * Builds a host holding a menu with one item, a part in inches with a sketch line, and a body with
 * one facet, then checks that a single JSON dump holds all of it: the revision, active document,
 * documents with sketch and bodies, menu bars, the call journal and the unreleased references. The
 * dump must also survive a round trip through its text form unchanged.
 */
#include "HostTestSupport.h"

using nlohmann::json;

TEST(HostJson, EverythingTheHostHoldsIsInOneDocument)
{
    InProcessHost host;
    LONG cell = 0;
    host.App().AddMenu(HostDocNone, L"&Tools", 3, &cell);
    host.App().AddMenuItem(HostDocNone, L"Run@&Tools", -1, L"Module@Module_Run, Runs", &cell);
    {
        // These references are released when the block ends, before the dump is taken, which is
        // why the dump's unreleasedReferences comes out empty.
        Held<HostPart> part;
        Held<HostDocument> document;
        Held<HostBody> body;
        Held<IUnknown> line;
        host.App().NewPart(part.Out());
        host.App().GetActiveDocument(document.Out());
        document->SetLengthUnit(HostInches);
        document->SketchLine(0, 0, 0, 0.0254, 0, 0, line.Out());
        part->NewBody(body.Out());
        const double corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        const double normal[] = {0, 0, 1};
        body->AddPlanarFacet(3, corners, normal);
    }

    const json dump = host.ToJson();
    EXPECT_EQ(dump["revision"], "17.0.0");
    EXPECT_EQ(dump["activeDocument"], 1);
    const json& document = dump["documents"][0];
    EXPECT_EQ(document["type"], 1);
    EXPECT_EQ(document["lengthUnit"], 3);
    EXPECT_EQ(document["sketch"][0]["kind"], "line");
    // The sketch keeps the coordinate as it was passed, 0.0254, with the inch unit recorded
    // separately.
    EXPECT_EQ(document["sketch"][0]["end"][0], 0.0254);
    EXPECT_EQ(document["bodies"][0]["facets"][0]["corners"][1], json({1.0, 0.0, 0.0}));
    const json& menu = dump["menuBars"][0]["menus"][0];
    EXPECT_EQ(menu["title"], "&Tools");
    // The callback text splits at its comma: "Module@Module_Run, Runs" gives the callback
    // "Module@Module_Run" and the hint "Runs", without the space.
    EXPECT_EQ(menu["items"][0]["callback"], "Module@Module_Run");
    EXPECT_EQ(menu["items"][0]["hint"], "Runs");
    EXPECT_TRUE(dump["unreleasedReferences"].empty());
    EXPECT_EQ(dump["calls"].size(), host.Calls().size());
    // Doubles survive the text form exactly.
    EXPECT_EQ(json::parse(dump.dump()), dump);
}
