#pragma once

// What the in-process host holds: everything it was sent and accepted, as plain values.
// Coordinates are as received (metres); texts as received.

#include "Com.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

typedef std::array<double, 3> RecordedPoint;

// count points from x, y, z triples.
std::vector<RecordedPoint> ReadPoints(const double* values, std::size_t count);

struct RecordedMenuItem
{
    std::wstring text;
    LONG position = -1;
    // "module@export" and the hint that followed it, if any.
    std::wstring callback;
    std::wstring hint;
};

struct RecordedMenu
{
    std::wstring title;
    LONG position = -1;
    // "HostApp" or "HostFrame".
    std::string addedBy;
    std::vector<RecordedMenuItem> items;
};

struct RecordedFileOpenItem
{
    std::wstring callback;
    std::wstring extension;
    std::wstring description;
};

// A step of the part-building bracket (PrepareNewPart, Toggle3DSketch, FinishPartFirst, ...).
struct RecordedStep
{
    std::string operation;
    std::optional<LONG> value;
};

struct RecordedCurve
{
    LONG order = 0;
    LONG dimension = 0;
    LONG periodic = 0;
    std::vector<double> knots;
    std::vector<RecordedPoint> controlPoints;
};

struct RecordedSketchEntity
{
    // "line" (points: start, end), "circle" (points: centre; radius), "arc" (points: centre,
    // start, end; direction), "splineThroughPoints" (points), "splineByParams" (the curve).
    std::string kind;
    std::vector<RecordedPoint> points;
    double radius = 0.0;
    LONG direction = 0;
    RecordedCurve curve;
};

struct RecordedBounds
{
    LONG uFlag = 0;
    LONG vFlag = 0;
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
};

struct RecordedTrimLoop
{
    std::vector<RecordedCurve> curves;
    bool reservedWasNull = true;
};

struct RecordedSurface
{
    // "bspline" or "plane".
    std::string kind;
    // B-spline: the eight properties as sent, the full knot vectors, control points u fastest.
    std::vector<LONG> properties;
    std::vector<double> uKnots;
    std::vector<double> vKnots;
    std::vector<RecordedPoint> controlPoints;
    // Plane.
    RecordedPoint origin{};
    RecordedPoint normal{};
    std::vector<RecordedTrimLoop> trimLoops;
    std::optional<RecordedBounds> bounds;
    bool trimmed = false;
};

// The three or four corners of a facet, kept inside the facet: a body may have millions.
class FacetCorners
{
public:
    using value_type = RecordedPoint;
    using const_iterator = const RecordedPoint*;

    FacetCorners() = default;
    // count (3 or 4) points from x, y, z triples.
    FacetCorners(const double* values, std::size_t count);

    std::size_t size() const { return m_count; }
    const RecordedPoint& operator[](std::size_t index) const { return m_points[index]; }
    const_iterator begin() const { return m_points.data(); }
    const_iterator end() const { return m_points.data() + m_count; }

private:
    std::array<RecordedPoint, 4> m_points{};
    std::size_t m_count = 0;
};

struct RecordedFacet
{
    FacetCorners corners;
    RecordedPoint normal{};
};

// A face of a knitted body: a planar facet, or a surface that was trimmed or bounded.
struct RecordedFace
{
    // "facet" or "surface".
    std::string kind;
    // Into the body's facets or surfaces.
    int index = 0;
    // Boundary edges of nonzero length, and those that no other face shares.
    int edges = 0;
    int freeEdges = 0;
};

struct RecordedBody
{
    int id = 0;
    std::deque<RecordedSurface> surfaces;
    std::vector<RecordedFacet> facets;
    // How often MakeBodyFromSurfaces made the body.
    int knits = 0;
    // What the last knit found: the faces, the edges left without a partner, and whether there
    // were faces and none was left (a closed body).
    std::vector<RecordedFace> faces;
    int freeEdges = 0;
    bool closed = false;
};

struct RecordedDocument
{
    int id = 0;
    LONG type = 0;
    std::optional<LONG> lengthUnit;
    std::vector<RecordedStep> steps;
    std::vector<RecordedSketchEntity> sketch;
    std::deque<RecordedBody> bodies;
};

// One call that reached the host: the operation, the object it reached, the status it gave
// and, for a refused or faulted call, why.
struct RecordedCall
{
    std::string operation;
    std::string object;
    HRESULT status = S_OK;
    std::string note;
};
