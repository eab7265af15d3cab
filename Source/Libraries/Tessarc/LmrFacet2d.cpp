#include "LmrFacet2d.h"

#include "FacetInsideTest.h"

int LmrFacet2d::IsPointInsideFacet(const ON_3dPoint& a, const ON_3dPoint& b, const ON_3dPoint& c,
                                   const ON_3dPoint& p)
{
    // Distances and angles on x and y are those of the copies laid into the XY plane.
    return IsInsideByAngleSum(ON_3dPoint(a.x, a.y, 0.0), ON_3dPoint(b.x, b.y, 0.0),
                              ON_3dPoint(c.x, c.y, 0.0), ON_3dPoint(p.x, p.y, 0.0));
}
