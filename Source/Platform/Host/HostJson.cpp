// GCC's 32-bit optimiser sees a null dereference inside the JSON library where its storage
// cannot be null; the warning says nothing about this file.
#pragma GCC diagnostic ignored "-Wnull-dereference"

#include "HostJson.h"

#include "HostRuntime.h"
#include "HostTexts.h"

using nlohmann::json;

namespace
{
// Writes a curve as one object; knots stay a flat number list and each control point becomes a
// three-number array.
json Curve(const RecordedCurve& curve)
{
    return {{"order", curve.order},
            {"dimension", curve.dimension},
            {"periodic", curve.periodic},
            {"knots", curve.knots},
            {"controlPoints", json(curve.controlPoints)}};
}

// Chooses fields by kind and reads points by position, so a record must hold at least as many
// points as its kind uses: two for "line", one for "circle", three for "arc". Any kind not matched
// here, "splineByParams" or otherwise, is written as its curve.
json Entity(const RecordedSketchEntity& entity)
{
    json out = {{"kind", entity.kind}};
    if (entity.kind == "line")
        out.update({{"start", entity.points[0]}, {"end", entity.points[1]}});
    else if (entity.kind == "circle")
        out.update({{"center", entity.points[0]}, {"radius", entity.radius}});
    else if (entity.kind == "arc")
        out.update({{"center", entity.points[0]},
                    {"start", entity.points[1]},
                    {"end", entity.points[2]},
                    {"direction", entity.direction}});
    else if (entity.kind == "splineThroughPoints")
        out["points"] = json(entity.points);
    else
        out["curve"] = Curve(entity.curve);
    return out;
}

// A "bspline" surface writes its properties, knot vectors and control points; any other kind
// writes origin and normal. Trim loops, the trimmed flag and bounds follow for every kind, so each
// surface object carries those keys.
json Surface(const RecordedSurface& surface)
{
    json out = {{"kind", surface.kind}};
    if (surface.kind == "bspline")
        out.update({{"properties", surface.properties},
                    {"uKnots", surface.uKnots},
                    {"vKnots", surface.vKnots},
                    {"controlPoints", json(surface.controlPoints)}});
    else
        out.update({{"origin", surface.origin}, {"normal", surface.normal}});
    json loops = json::array();
    for (const RecordedTrimLoop& loop : surface.trimLoops)
    {
        json curves = json::array();
        for (const RecordedCurve& curve : loop.curves)
            curves.push_back(Curve(curve));
        // Each loop keeps its reservedWasNull flag beside its curves.
        loops.push_back({{"curves", curves}, {"reservedWasNull", loop.reservedWasNull}});
    }
    out["trimLoops"] = loops;
    out["trimmed"] = surface.trimmed;
    // Absent bounds are written as null rather than left out, so the key is always present.
    if (surface.bounds)
    {
        const RecordedBounds& bounds = *surface.bounds;
        out["bounds"] = {{"uFlag", bounds.uFlag}, {"vFlag", bounds.vFlag}, {"uMin", bounds.uMin},
                         {"uMax", bounds.uMax},   {"vMin", bounds.vMin},   {"vMax", bounds.vMax}};
    }
    else
        out["bounds"] = nullptr;
    return out;
}

json Body(const RecordedBody& body)
{
    json surfaces = json::array();
    for (const RecordedSurface& surface : body.surfaces)
        surfaces.push_back(Surface(surface));
    json facets = json::array();
    for (const RecordedFacet& facet : body.facets)
        facets.push_back({{"corners", json(std::vector<RecordedPoint>(facet.corners.begin(),
                                                                      facet.corners.end()))},
                          {"normal", facet.normal}});
    json faces = json::array();
    for (const RecordedFace& face : body.faces)
        faces.push_back({{"kind", face.kind},
                         {"index", face.index},
                         {"edges", face.edges},
                         {"freeEdges", face.freeEdges}});
    return {{"id", body.id},        {"surfaces", surfaces}, {"facets", facets},
            {"knits", body.knits},  {"faces", faces},       {"freeEdges", body.freeEdges},
            {"closed", body.closed}};
}

// Builds the document from its steps, sketch entities and bodies, each through its own helper, in
// record order.
json Document(const RecordedDocument& document)
{
    json steps = json::array();
    for (const RecordedStep& step : document.steps)
        steps.push_back({{"operation", step.operation},
                         {"value", step.value ? json(*step.value) : json(nullptr)}});
    json sketch = json::array();
    for (const RecordedSketchEntity& entity : document.sketch)
        sketch.push_back(Entity(entity));
    json bodies = json::array();
    for (const RecordedBody& body : document.bodies)
        bodies.push_back(Body(body));
    return {{"id", document.id},
            {"type", document.type},
            {"lengthUnit", document.lengthUnit ? json(*document.lengthUnit) : json(nullptr)},
            {"steps", steps},
            {"sketch", sketch},
            {"bodies", bodies}};
}

// Writes the map as an array of {documentType, menus} objects, in ascending document type as
// std::map iterates; every wide text goes through Narrow.
json MenuBars(const std::map<LONG, std::vector<RecordedMenu>>& bars)
{
    json out = json::array();
    for (const auto& [documentType, menus] : bars)
    {
        json menuList = json::array();
        for (const RecordedMenu& menu : menus)
        {
            json items = json::array();
            for (const RecordedMenuItem& item : menu.items)
                items.push_back({{"text", Narrow(item.text)},
                                 {"position", item.position},
                                 {"callback", Narrow(item.callback)},
                                 {"hint", Narrow(item.hint)}});
            menuList.push_back({{"title", Narrow(menu.title)},
                                {"position", menu.position},
                                {"addedBy", menu.addedBy},
                                {"items", items}});
        }
        out.push_back({{"documentType", documentType}, {"menus", menuList}});
    }
    return out;
}
} // namespace

// Assembles the whole snapshot: add-ins in the order given, documents, menu bars, file-open items,
// the event sink count, every journalled call and the reference report.
json HostToJson(const HostRuntime& runtime, int activeDocument, int sinkCount,
                const std::vector<std::pair<std::wstring, std::string>>& addIns)
{
    json addInList = json::array();
    for (const auto& [name, path] : addIns)
        addInList.push_back({{"name", Narrow(name)}, {"path", path}});
    json documents = json::array();
    for (const RecordedDocument& document : runtime.Documents())
        documents.push_back(Document(document));
    json fileOpenItems = json::array();
    for (const RecordedFileOpenItem& item : runtime.FileOpenItems())
        fileOpenItems.push_back({{"callback", Narrow(item.callback)},
                                 {"extension", Narrow(item.extension)},
                                 {"description", Narrow(item.description)}});
    json calls = json::array();
    // Rebuilds each call from the journal by index through Call, so the texts are made now and
    // Calls' cache is neither read nor filled.
    for (std::size_t index = 0; index < runtime.CallCount(); ++index)
    {
        const RecordedCall call = runtime.Call(index);
        json entry = {
            {"operation", call.operation}, {"object", call.object}, {"status", call.status}};
        // The note key appears only for a call that had one; a call without a note has no "note"
        // key at all.
        if (!call.note.empty())
            entry["note"] = call.note;
        calls.push_back(entry);
    }
    return {{"revision", Narrow(runtime.revision)},
            {"addIns", addInList},
            {"activeDocument", activeDocument != 0 ? json(activeDocument) : json(nullptr)},
            {"documents", documents},
            {"menuBars", MenuBars(runtime.MenuBars())},
            {"fileOpenItems", fileOpenItems},
            {"eventSinks", sinkCount},
            {"calls", calls},
            {"unreleasedReferences", runtime.UnreleasedReferences()}};
}
