#pragma once

// Builders that turn openNURBS surfaces, trimming loops and mesh faces into host surfaces, faces
// and bodies. Each sends every point coordinate times scale (metres per document unit); normals,
// knots and parameters go as they are. Each returns 1 on success, or 0 with the build error text
// set (by itself or by the builder it called). Every host reference taken is released before
// the builder returns, except the surface handed back through a surface cell.

#include "HostInterfaces.h"

#include "opennurbs_array.h"
#include "opennurbs_nurbscurve.h"

#include <array>
#include <vector>

class ON_Mesh;
class ON_NurbsSurface;
class ON_PlaneSurface;
class ON_Surface;

// The surface record of HostBody::MakeBsplineSurface: order u, order v, control-point count v,
// control-point count u (the counts v first), periodic u, periodic v, 3, 0.
typedef std::array<LONG, 8> BsplineSurfaceProps;

BsplineSurfaceProps MakeBsplineSurfaceProps(const ON_NurbsSurface& surface);

// What HostSurface::AddTrimLoop takes for a loop of curves (the ninth value, last, is null).
struct TrimLoopData
{
    LONG curveCount = 0;
    std::vector<LONG> orders;
    // -3 for the first curve, 3 for every other.
    std::vector<LONG> dimensions;
    std::vector<LONG> periodicFlags;
    // order + control-point count of each curve.
    std::vector<LONG> knotCounts;
    std::vector<LONG> controlPointCounts;
    // The curves' full knot vectors, one after another.
    std::vector<double> knots;
    // x, y, z of the curves' Euclidean control points, one curve after another, times scale.
    std::vector<double> controlPoints;
};

TrimLoopData MakeTrimLoopData(const ON_ClassArray<ON_NurbsCurve>& loop, double scale);

// A B-spline surface on the body, handed back through surfaceCell: the surface's knots with the
// first and last written once more, its Euclidean control points with u running fastest.
int CreateNurbsSurface(HostBody* body, HostSurface** surfaceCell, const ON_NurbsSurface& surface,
                       double scale);

// A plane surface on the body through the plane's origin with its z axis as normal, handed back
// through surfaceCell.
int CreatePlaneSurface(HostBody* body, HostSurface** surfaceCell, const ON_PlaneSurface& surface,
                       double scale);

// A trimming loop of the curves in loop order on the surface in the cell.
int AddTrimmingLoop(HostSurface** surfaceCell, const ON_ClassArray<ON_NurbsCurve>& loop,
                    double scale);

// One face on the body: the surface (a plane surface is taken as a plane, else a NURBS surface),
// bounded by its own parameter domain when the loop is empty, else trimmed by the loop.
int CreateTrimmedSurface(HostBody* body, const ON_Surface* surface,
                         const ON_ClassArray<ON_NurbsCurve>& loop, double scale);

// A new body of the part from the surface bounded by its domain; with a thickness above 0 the
// body is closed into a solid by SolidifySurface.
int CreateBodyFromSurface(HostPart* part, const ON_NurbsSurface& surface, double thickness,
                          int flatBottom, double scale);

// A new body of the part from one planar facet per mesh face, with a progress window
// "Creating solid" when showProgress is nonzero. A refused facet does not stop the build.
int CreateSolidFromMesh(HostPart* part, const ON_Mesh& mesh, double scale, int showProgress);
