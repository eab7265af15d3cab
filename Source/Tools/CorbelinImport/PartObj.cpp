/*
 * Turns a recorded part document into Wavefront OBJ text. Recorded NURBS curves and surfaces are
 * rebuilt as openNURBS objects and sampled into points. ObjText appends vertices and elements and
 * numbers the vertices from 1 in the order they are written, so each element refers to the
 * vertices written just before it. Facets become faces, B-spline surfaces become grids of quads,
 * other surfaces become one polygon per trim loop joined by LoopPolygon, and sketch entities
 * become polylines. Recorded coordinates are treated as metres and scaled into the document's
 * length unit.
 */
#include "PartObj.h"

#include "HostDocument.h"
#include "opennurbs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace
{
// Indexed by the document's length unit, in the same order as the --units words.
const char* const UnitNames[] = {"millimetres", "centimetres", "metres", "inches", "feet"};

// Samples per span of a curve or surface direction of higher degree; lines need none.
const int SamplesPerSpan = 4;
// The segments of a sampled surface direction: every span once, within limits that keep a
// viewer's file small and a coarse surface smooth.
const int MinimumSurfaceSegments = 16;
// Caps a finely knotted surface at 1024 segments a direction, at most about a million quads.
const int MaximumSurfaceSegments = 1024;
// A full circle gets 64 segments; an arc gets a share of them in proportion to its sweep.
const int CircleSegments = 64;

// The curve the host received: its full knot vector carries one extra knot at each end.
ON_NurbsCurve NurbsCurve(const RecordedCurve& curve)
{
    const int count = int(curve.controlPoints.size());
    ON_NurbsCurve nurbs(3, false, curve.order, count);
    // Skips the first and last recorded knots. Example: order 4 with 5 points records 9 knots;
    // openNURBS holds 7, and k from 0 to 6 reads recorded knots 1 to 7.
    for (int k = 0; k + 2 < int(curve.knots.size()); ++k)
        nurbs.SetKnot(k, curve.knots[std::size_t(k) + 1]);
    for (int i = 0; i < count; ++i)
    {
        const RecordedPoint& point = curve.controlPoints[std::size_t(i)];
        nurbs.SetCV(i, ON_3dPoint(point[0], point[1], point[2]));
    }
    return nurbs;
}

ON_NurbsSurface NurbsSurface(const RecordedSurface& surface)
{
    // The layout is order U, order V, then the V count before the U count.
    const LONG* properties = surface.properties.data();
    const int orderU = properties[0];
    const int orderV = properties[1];
    const int countV = properties[2];
    const int countU = properties[3];
    ON_NurbsSurface nurbs(3, false, orderU, orderV, countU, countV);
    for (int k = 0; k + 2 < int(surface.uKnots.size()); ++k)
        nurbs.SetKnot(0, k, surface.uKnots[std::size_t(k) + 1]);
    for (int k = 0; k + 2 < int(surface.vKnots.size()); ++k)
        nurbs.SetKnot(1, k, surface.vKnots[std::size_t(k) + 1]);
    for (int j = 0; j < countV; ++j)
        for (int i = 0; i < countU; ++i)
        {
            // Control points are stored row by row, with U varying fastest.
            const RecordedPoint& point = surface.controlPoints[std::size_t(j * countU + i)];
            nurbs.SetCV(i, j, ON_3dPoint(point[0], point[1], point[2]));
        }
    return nurbs;
}

// Distinct knot spans of the curve's domain.
int SpanCount(const std::vector<double>& knots, int order)
{
    int spans = 0;
    // Counts the rises between neighbouring knots inside the domain; repeated knots add nothing.
    // Example: order 4, knots 0 0 0 0 1 2 2 2 2: k runs 4 to 5, both steps rise, 2 spans. The
    // minimum of 1 keeps a sample count above zero.
    for (std::size_t k = std::size_t(order); k + std::size_t(order) <= knots.size(); ++k)
        spans += knots[k] > knots[k - 1] ? 1 : 0;
    return std::max(spans, 1);
}

std::vector<ON_3dPoint> SampleCurve(const RecordedCurve& curve)
{
    const ON_NurbsCurve nurbs = NurbsCurve(curve);
    // Order 2 gives one segment per pair of control points; higher orders get 4 per span, so 2
    // spans give 8 segments and 9 points.
    const int segments = curve.order == 2 ? int(curve.controlPoints.size()) - 1
                                          : SpanCount(curve.knots, curve.order) * SamplesPerSpan;
    const ON_Interval domain = nurbs.Domain();
    std::vector<ON_3dPoint> points;
    for (int s = 0; s <= segments; ++s)
        points.push_back(nurbs.PointAt(domain.ParameterAt(double(s) / segments)));
    return points;
}

// Points along an arc in the plane of its centre, from start to end, counter-clockwise for
// direction +1; a full turn when start and end meet.
std::vector<ON_3dPoint> SampleArc(const RecordedPoint& center, const RecordedPoint& start,
                                  const RecordedPoint& end, LONG direction)
{
    const double startAngle = std::atan2(start[1] - center[1], start[0] - center[0]);
    // The sweep is made positive in the wanted sense and then given that sense's sign back.
    // Example: start 90°, end 0°: direction +1 turns −90° into 270°; direction −1 negates it to
    // 90°, which stays, and gives back −90°. Equal start and end give 0, which the loop turns into
    // a full turn.
    double sweep = std::atan2(end[1] - center[1], end[0] - center[0]) - startAngle;
    if (direction < 0)
        sweep = -sweep;
    while (sweep <= 0.0)
        sweep += 2.0 * ON_PI;
    if (direction < 0)
        sweep = -sweep;
    const double radius = std::hypot(start[0] - center[0], start[1] - center[1]);
    // At least 2 segments, otherwise 64 per turn rounded up: a quarter turn gives 16.
    const int segments =
        std::max(2, int(std::ceil(CircleSegments * std::abs(sweep) / (2 * ON_PI))));
    std::vector<ON_3dPoint> points;
    for (int s = 0; s <= segments; ++s)
    {
        const double angle = startAngle + sweep * s / segments;
        // Height changes evenly along the sweep, so an arc whose ends differ in z rises steadily.
        const double z = start[2] + (end[2] - start[2]) * s / segments;
        points.emplace_back(center[0] + radius * std::cos(angle),
                            center[1] + radius * std::sin(angle), z);
    }
    // Puts the last point exactly on the recorded end, without the rounding of cos and sin.
    points.back() = ON_3dPoint(end[0], end[1], end[2]);
    return points;
}

std::vector<ON_3dPoint> Points(const std::vector<RecordedPoint>& recorded)
{
    std::vector<ON_3dPoint> points;
    for (const RecordedPoint& point : recorded)
        points.emplace_back(point[0], point[1], point[2]);
    return points;
}

std::vector<ON_3dPoint> SketchEntityPolyline(const RecordedSketchEntity& entity)
{
    // Lines and splines through points keep their recorded points as the polyline.
    if (entity.kind == "line" || entity.kind == "splineThroughPoints")
        return Points(entity.points);
    if (entity.kind == "circle")
    {
        const RecordedPoint& center = entity.points[0];
        // Starts at radius along +x from the centre and ends there too, so SampleArc draws a full
        // turn.
        const RecordedPoint start = {center[0] + entity.radius, center[1], center[2]};
        return SampleArc(center, start, start, 1);
    }
    if (entity.kind == "arc")
        return SampleArc(entity.points[0], entity.points[1], entity.points[2], entity.direction);
    // Any other kind is sampled from its recorded NURBS curve.
    return SampleCurve(entity.curve);
}

// The loop's curves joined head to tail: the host takes a loop's curves in any order and
// direction, so each next curve is the unused one with an end nearest the chain's end.
std::vector<ON_3dPoint> LoopPolygon(const RecordedTrimLoop& loop)
{
    std::vector<std::vector<ON_3dPoint>> pieces;
    for (const RecordedCurve& curve : loop.curves)
        pieces.push_back(SampleCurve(curve));
    std::vector<ON_3dPoint> polygon;
    std::vector<char> used(pieces.size(), 0);
    for (std::size_t joined = 0; joined < pieces.size(); ++joined)
    {
        std::size_t best = 0;
        bool reversed = false;
        double nearest = HUGE_VAL;
        // On the first pass the chain is empty, so this search is skipped and piece 0 is taken as
        // it is; each later pass tries both ends of every unused piece.
        for (std::size_t p = 0; p < pieces.size() && !polygon.empty(); ++p)
            if (used[p] == 0)
                for (bool flip : {false, true})
                {
                    const ON_3dPoint& head = flip ? pieces[p].back() : pieces[p].front();
                    const double distance = polygon.back().DistanceTo(head);
                    if (distance < nearest)
                        nearest = distance, best = p, reversed = flip;
                }
        used[best] = 1;
        std::vector<ON_3dPoint>& piece = pieces[best];
        if (reversed)
            std::reverse(piece.begin(), piece.end());
        // Each piece after the first drops its first point, which lies on or near the chain's end
        // already.
        polygon.insert(polygon.end(), piece.begin() + (polygon.empty() ? 0 : 1), piece.end());
    }
    // The last point closes onto the first.
    if (polygon.size() > 1)
        polygon.pop_back();
    return polygon;
}

class ObjText
{
public:
    // Keeps the inverse so each coordinate is multiplied: a metresPerUnit of 0.001 gives 1000, and
    // 0.05 becomes 50.
    explicit ObjText(double metresPerUnit) : m_unitsPerMetre(1.0 / metresPerUnit) {}

    void Line(const char* text)
    {
        m_text += text;
        m_text += '\n';
    }

    // Writes the point as a vertex; returns its number.
    long Vertex(double x, double y, double z)
    {
        m_text += 'v';
        for (double value : {x, y, z})
            Number(value * m_unitsPerMetre);
        m_text += '\n';
        // OBJ indices start at 1, so the first vertex returns 1.
        return ++m_vertexCount;
    }
    long Vertex(const RecordedPoint& point) { return Vertex(point[0], point[1], point[2]); }
    long Vertex(const ON_3dPoint& point) { return Vertex(point.x, point.y, point.z); }

    // A face ('f') or polyline ('l') of consecutive vertices starting at first.
    void Element(char kind, long first, std::size_t count)
    {
        m_text += kind;
        for (std::size_t i = 0; i < count; ++i)
            Index(first + long(i));
        m_text += '\n';
    }
    void Quad(long a, long b, long c, long d)
    {
        m_text += 'f';
        for (long index : {a, b, c, d})
            Index(index);
        m_text += '\n';
    }

    // points: a container of ON_3dPoint or RecordedPoint.
    template <class Points> void Polyline(char kind, const Points& points)
    {
        if (points.size() == 0)
            return;
        // The vertices are written one after another, so Element can name them by the first index
        // and a count.
        const long first = Vertex(points[0]);
        for (std::size_t i = 1; i < points.size(); ++i)
            Vertex(points[i]);
        Element(kind, first, points.size());
    }

    std::string& Text() { return m_text; }

private:
    void Number(double value)
    {
        char buffer[32];
        buffer[0] = ' ';
        // to_chars without a format writes the shortest text that reads back as the same double.
        const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, value);
        m_text.append(buffer, result.ptr);
    }
    void Index(long index)
    {
        char buffer[24];
        buffer[0] = ' ';
        const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer, index);
        m_text.append(buffer, result.ptr);
    }

    double m_unitsPerMetre;
    long m_vertexCount = 0;
    std::string m_text;
};

void SampledSurface(ObjText& obj, const RecordedSurface& surface)
{
    const ON_NurbsSurface nurbs = NurbsSurface(surface);
    ON_Interval u = nurbs.Domain(0);
    ON_Interval v = nurbs.Domain(1);
    if (surface.bounds)
    {
        u.Set(surface.bounds->uMin, surface.bounds->uMax);
        v.Set(surface.bounds->vMin, surface.bounds->vMax);
    }
    // Spans clamped to the limits: a bicubic surface with 3 spans still gets 16 segments.
    auto segments = [](const std::vector<double>& knots, LONG order)
    { return std::clamp(SpanCount(knots, order), MinimumSurfaceSegments, MaximumSurfaceSegments); };
    const int segmentsU = segments(surface.uKnots, surface.properties[0]);
    const int segmentsV = segments(surface.vKnots, surface.properties[1]);
    // 0 can mean not yet set, because vertex numbers start at 1.
    long first = 0;
    for (int j = 0; j <= segmentsV; ++j)
        for (int i = 0; i <= segmentsU; ++i)
        {
            const long index = obj.Vertex(nurbs.PointAt(u.ParameterAt(double(i) / segmentsU),
                                                        v.ParameterAt(double(j) / segmentsV)));
            if (first == 0)
                first = index;
        }
    // Vertices were written U fastest, so the neighbour in V is one row further. Example:
    // segmentsU 16 gives row 17; with first 1 the first quad is 1, 2, 19, 18.
    const long row = segmentsU + 1;
    for (int j = 0; j < segmentsV; ++j)
        for (int i = 0; i < segmentsU; ++i)
        {
            const long corner = first + j * row + i;
            obj.Quad(corner, corner + 1, corner + row + 1, corner + row);
        }
}
} // namespace

double DocumentMetresPerUnit(const RecordedDocument& document)
{
    // A missing or unknown unit gives 1.0, so coordinates stay in metres.
    const LONG unit = document.lengthUnit.value_or(-1);
    return unit >= HostMillimeters && unit <= HostFeet ? HostMetresPerUnit[unit] : 1.0;
}

std::string PartObj(const RecordedDocument& document)
{
    ObjText obj(DocumentMetresPerUnit(document));
    const LONG unit = document.lengthUnit.value_or(HostMeters);
    obj.Line(("# Part " + std::to_string(document.id) + ", in " +
              (unit >= HostMillimeters && unit <= HostFeet ? UnitNames[unit] : "metres"))
                 .c_str());
    for (const RecordedBody& body : document.bodies)
    {
        obj.Line(("o body" + std::to_string(body.id)).c_str());
        // Each facet becomes one face through its corners.
        for (const RecordedFacet& facet : body.facets)
            obj.Polyline('f', facet.corners);
        for (const RecordedSurface& surface : body.surfaces)
            if (surface.kind == "bspline")
                SampledSurface(obj, surface);
            else
                for (const RecordedTrimLoop& loop : surface.trimLoops)
                    if (!loop.curves.empty())
                        obj.Polyline('f', LoopPolygon(loop));
    }
    // The sketch object is written only when the document has sketch entities.
    if (!document.sketch.empty())
    {
        obj.Line("o sketch");
        for (const RecordedSketchEntity& entity : document.sketch)
            obj.Polyline('l', SketchEntityPolyline(entity));
    }
    // Moves the text out, since obj is not used afterwards.
    return std::move(obj.Text());
}
