#include "LmrPolyline2d.h"

#include "LmrLine2d.h"
#include "LmrPolyline.h"

namespace
{
// The direction flattened onto the XY plane and made a unit vector; zero stays zero.
ON_3dVector PlanarUnit(ON_3dVector direction)
{
    direction.z = 0.0;
    direction.Unitize();
    return direction;
}
} // namespace

int LmrPolyline2d::Offset(ON_Polyline& polyline, double distance, int side)
{
    if (distance == 0.0)
        return 1;
    if (side != 1 && side != 2)
        return 0;
    const int count = polyline.Count();
    if (count < 2)
        return 1; // a lone vertex has no direction to move across

    // Every direction comes from the unmoved vertices. A closed polyline gives its first and
    // closing vertex the same neighbours, so both move alike and it stays closed.
    const bool closed = polyline.IsClosed(0.0);
    const ON_3dPointArray original(polyline);
    const double signedDistance = side == 1 ? distance : -distance;
    for (int i = 0; i < count; ++i)
    {
        const ON_3dPoint& vertex = original[i];
        const ON_3dPoint* previous = i > 0    ? &original[i - 1]
                                     : closed ? &original[count - 2]
                                              : nullptr;
        const ON_3dPoint* next = i < count - 1 ? &original[i + 1] : closed ? &original[1] : nullptr;
        const ON_3dVector outgoing = PlanarUnit(next ? *next - vertex : vertex - *previous);
        const ON_3dVector incoming = previous ? PlanarUnit(vertex - *previous) : outgoing;

        // The bisector turned a quarter turn about +z: its left normal. It is zero where the
        // polyline doubles back, and the vertex stays.
        ON_3dVector bisector = incoming + outgoing;
        bisector.Unitize();
        polyline[i].x += signedDistance * -bisector.y;
        polyline[i].y += signedDistance * bisector.x;
    }
    return 1;
}

int LmrPolyline2d::IntersectSegment(const ON_Polyline& polyline, const ON_Line& segment,
                                    ON_Line& crossed, ON_3dPoint& onPolyline, ON_3dPoint& onSegment,
                                    int allowSharedEnds, double tolerance)
{
    for (int i = 0; i + 1 < polyline.Count(); ++i)
    {
        const ON_Line polylineSegment(polyline[i], polyline[i + 1]);
        ON_3dPoint abovePolyline;
        ON_3dPoint aboveSegment;
        if (LmrLine2d::IntersectSegments(polylineSegment, segment, abovePolyline, aboveSegment,
                                         allowSharedEnds, tolerance))
        {
            onPolyline = abovePolyline;
            onSegment = aboveSegment;
            crossed = polylineSegment;
            return 1;
        }
    }
    return 0;
}

int LmrPolyline2d::IntersectSegment(const ON_Polyline& polyline, const ON_Line& segment,
                                    ON_2dPoint& point, int allowSharedEnds, double tolerance)
{
    for (int i = 0; i + 1 < polyline.Count(); ++i)
    {
        if (LmrLine2d::IntersectSegments(ON_Line(polyline[i], polyline[i + 1]), segment, point,
                                         allowSharedEnds, tolerance))
            return 1;
    }
    return 0;
}

int LmrPolyline2d::Make2d(ON_Polyline& polyline)
{
    LmrPolyline::SetZ(polyline, 0.0);
    return 1;
}
