#pragma once

// ON_Brep: a boundary representation. Faces lie on surfaces (m_S) and are bounded by loops of
// trims; each trim runs along a 2-d curve (m_C2) in its face's parameter rectangle and, unless
// it is singular, along an edge, which runs along part of a 3-d curve (m_C3) between two
// vertices. Components refer to each other by public indices; the curve and surface arrays own
// their entries.

#include "opennurbs_curve.h"
#include "opennurbs_curveproxy.h"
#include "opennurbs_pointgeometry.h"
#include "opennurbs_surface.h"
#include "opennurbs_surfaceproxy.h"

class ON_CLASS ON_BrepVertex : public ON_Point
{
    ON_OBJECT_DECLARE(ON_BrepVertex, ON_Point);

public:
    int m_vertex_index = -1;
    ON_SimpleArray<int> m_ei;            // edges that start or end here
    double m_tolerance = ON_UNSET_VALUE; // unset when not known
};

class ON_CLASS ON_BrepEdge : public ON_CurveProxy
{
    ON_OBJECT_DECLARE(ON_BrepEdge, ON_CurveProxy);

public:
    int m_edge_index = -1;
    int m_c3i = -1;           // its 3-d curve in m_C3
    int m_vi[2] = {-1, -1};   // start and end vertex in m_V
    ON_SimpleArray<int> m_ti; // trims that use the edge
    double m_tolerance = ON_UNSET_VALUE;

    const ON_Curve* EdgeCurveOf() const { return ProxyCurve(); } // the 3-d curve
};

class ON_CLASS ON_BrepTrim : public ON_CurveProxy
{
    ON_OBJECT_DECLARE(ON_BrepTrim, ON_CurveProxy);

public:
    enum TYPE
    {
        unknown = 0,
        boundary = 1, // the edge has this trim only
        mated = 2,    // the edge joins two faces
        seam = 3,     // the edge is used twice by one face
        singular = 4, // a side collapsed to a point: no edge
        crvonsrf = 5,
        ptonsrf = 6,
        slit = 7,
        trim_type_count = 8
    };

    int m_trim_index = -1;
    int m_c2i = -1;         // its 2-d curve in m_C2
    int m_ei = -1;          // its edge in m_E; -1 for a trim without an edge
    int m_vi[2] = {-1, -1}; // start and end vertex
    bool m_bRev3d = false;  // runs against its edge
    TYPE m_type = unknown;
    ON_Surface::ISO m_iso = ON_Surface::not_iso;
    int m_li = -1; // its loop in m_L
    double m_tolerance[2] = {ON_UNSET_VALUE, ON_UNSET_VALUE};
};

class ON_CLASS ON_BrepLoop : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_BrepLoop, ON_Geometry);

public:
    enum TYPE
    {
        unknown = 0,
        outer = 1,
        inner = 2,
        slit = 3,
        crvonsrf = 4,
        ptonsrf = 5,
        type_count = 6
    };

    int m_loop_index = -1;
    ON_SimpleArray<int> m_ti; // trims in order
    TYPE m_type = unknown;
    int m_fi = -1; // its face in m_F

    int Dimension() const override; // 2: a loop lives in its face's parameters
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override; // has trims and a face
    // A loop holds indices only; its box is its trims' curves', which the brep has: false.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
};

class ON_CLASS ON_BrepFace : public ON_SurfaceProxy
{
    ON_OBJECT_DECLARE(ON_BrepFace, ON_SurfaceProxy);

public:
    int m_face_index = -1;
    ON_SimpleArray<int> m_li; // loops, the outer loop first
    int m_si = -1;            // its surface in m_S
    bool m_bRev = false;      // normal opposite to the surface's
};

class ON_CLASS ON_BrepVertexArray : public ON_ClassArray<ON_BrepVertex>
{
};
class ON_CLASS ON_BrepEdgeArray : public ON_ClassArray<ON_BrepEdge>
{
};
class ON_CLASS ON_BrepTrimArray : public ON_ClassArray<ON_BrepTrim>
{
};
class ON_CLASS ON_BrepLoopArray : public ON_ClassArray<ON_BrepLoop>
{
};
class ON_CLASS ON_BrepFaceArray : public ON_ClassArray<ON_BrepFace>
{
};

class ON_CLASS ON_Brep : public ON_Geometry
{
    ON_OBJECT_DECLARE(ON_Brep, ON_Geometry);

public:
    ON_CurveArray m_C2;  // 2-d trimming curves
    ON_CurveArray m_C3;  // 3-d edge curves
    ON_SurfaceArray m_S; // surfaces
    ON_BrepVertexArray m_V;
    ON_BrepEdgeArray m_E;
    ON_BrepTrimArray m_T;
    ON_BrepLoopArray m_L;
    ON_BrepFaceArray m_F;

    ON_Brep() = default;
    // Copies duplicate the curves and surfaces; the copy's components refer to its own.
    ON_Brep(const ON_Brep& src);
    ON_Brep& operator=(const ON_Brep& src);
    ~ON_Brep() override = default;

    // Deletes everything; the brep becomes empty.
    void Destroy();

    // Takes a 3-d surface: its index in m_S; -1 (not taken) otherwise.
    int AddSurface(ON_Surface* surface);
    // Takes a curve (made 3-d): its index in m_C3; -1 for null.
    int AddEdgeCurve(ON_Curve* curve);
    // Takes a curve (made 2-d): its index in m_C2; -1 for null.
    int AddTrimCurve(ON_Curve* curve);

    // The New... members append a component and return it; the reference is good until the
    // next append to the same array.
    ON_BrepVertex& NewVertex(ON_3dPoint point, double vertex_tolerance = ON_UNSET_VALUE);
    // An edge over m_C3[c3i] (its whole domain, or sub_domain within it) from v0 to v1.
    ON_BrepEdge& NewEdge(ON_BrepVertex& v0, ON_BrepVertex& v1, int c3i = -1,
                         const ON_Interval* sub_domain = nullptr,
                         double edge_tolerance = ON_UNSET_VALUE);
    ON_BrepFace& NewFace(int si = -1);
    // A loop of face; an outer loop goes first in the face's loop list.
    ON_BrepLoop& NewLoop(ON_BrepLoop::TYPE type, ON_BrepFace& face);
    // A trim over m_C2[c2i] at the end of loop, using edge (against it when bRev3d). The trims
    // of an edge become boundary (one), mated (two faces) or seam (one face twice).
    ON_BrepTrim& NewTrim(ON_BrepEdge& edge, bool bRev3d, ON_BrepLoop& loop, int c2i = -1);

    int Dimension() const override; // 3
    // Every index in range and every referenced curve and surface present and valid.
    ON_BOOL32 IsValid(ON_TextLog* text_log = nullptr) const override;
    // Union of the vertices, 3-d curves and surfaces.
    ON_BOOL32 GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox = false) const override;
    // The vertices, 3-d curves and surfaces.
    ON_BOOL32 Transform(const ON_Xform& xform) override;

private:
    // Points the copied components' proxies at this brep's own curves and surfaces.
    void RelinkProxies();
};

// A box from its 8 corners: 0-3 the bottom face counter-clockwise seen from above, 4-7 the top
// face above them. Each of the 12 edges has its own line curve; each of the 6 faces a bilinear
// patch and an outer loop of 4 trims. Built in pBrep (emptied first) or a new brep the caller
// deletes; null for null corners.
ON_DECL ON_Brep* ON_BrepBox(const ON_3dPoint* box_corners, ON_Brep* pBrep = nullptr);
