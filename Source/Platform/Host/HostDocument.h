#pragma once

// A document open in the host, with its 3-D sketch entities. Coordinates are in metres.
// Conventions as in HostApp.h; a sketch entity comes back as a counted IUnknown reference.

#include "Com.h"

enum HostDocumentType : LONG
{
    HostDocNone = 0,
    HostDocPart = 1,
    HostDocAssembly = 2,
    HostDocDrawing = 3,
};

enum HostLengthUnit : LONG
{
    HostMillimeters = 0,
    HostCentimeters = 1,
    HostMeters = 2,
    HostInches = 3,
    HostFeet = 4,
};

// Metres in one unit of a HostLengthUnit. Feet are 12 inches as the product rounds in doubles
// (0.30479999999999996, one unit in the last place below 0.3048).
constexpr double HostMetresPerUnit[] = {0.001, 0.01, 1.0, 0.0254, 12 * 0.0254};

struct HostDocument : IDispatch
{
    virtual HRESULT GetType(LONG* type) = 0;
    // unit: a HostLengthUnit.
    virtual HRESULT SetLengthUnit(LONG unit) = 0;

    // The steps that bracket building a part and its sketch entities.
    virtual HRESULT PrepareNewPart(LONG value) = 0;
    virtual HRESULT PrepareEntityInput(LONG value) = 0;
    virtual HRESULT Toggle3DSketch(LONG value) = 0;
    virtual HRESULT FinishSketchEntities() = 0;
    virtual HRESULT FinishPartFirst() = 0;
    virtual HRESULT FinishPartSecond() = 0;

    virtual HRESULT SketchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                               IUnknown** entity) = 0;
    virtual HRESULT SketchCircle(double centerX, double centerY, double centerZ, double radius,
                                 IUnknown** entity) = 0;
    // direction: +1 or -1.
    virtual HRESULT SketchArc(double centerX, double centerY, double centerZ, double startX,
                              double startY, double startZ, double endX, double endY, double endZ,
                              LONG direction, IUnknown** entity) = 0;
    // points: pointCount times x, y, z.
    virtual HRESULT SketchSplineThroughPoints(LONG pointCount, const double* points,
                                              IUnknown** entity) = 0;
    // properties: dimension (3), order, control-point count, periodic (0 or 1). knots: order +
    // control-point count values. controlPoints: x, y, z of each control point.
    virtual HRESULT SketchSplineByParams(const LONG* properties, const double* knots,
                                         const double* controlPoints, IUnknown** entity) = 0;

protected:
    ~HostDocument() = default;
};

inline constexpr IID IID_HostDocument = {
    0x95527CF6, 0x6C56, 0x4C92, {0xA0, 0xAC, 0x90, 0x5C, 0xA3, 0x7E, 0x05, 0x21}};
