// The library's statics: the twenty last-error texts and the application object, defined in one
// translation unit so that they are built in this order when the library loads and destroyed in
// the reverse order when it unloads.

#include "CTessarc80App.h"
#include "Tessarc.h"

// Gives each named class its own last-error text, shared by every caller of that class, with a
// defaulted constructor, destructor and copy assignment. GetError returns the text by value and
// SetError overwrites it, so only the latest text of a class survives.
#define TESSARC_DEFINE_CLASS_MEMBERS(ClassName)                                                    \
    CString ClassName::ErrorText;                                                                  \
    ClassName::ClassName() = default;                                                              \
    ClassName::~ClassName() = default;                                                             \
    ClassName& ClassName::operator=(const ClassName&) = default;                                   \
    CString ClassName::GetError()                                                                  \
    {                                                                                              \
        return ErrorText;                                                                          \
    }                                                                                              \
    void ClassName::SetError(const CString& text)                                                  \
    {                                                                                              \
        ErrorText = text;                                                                          \
    }

// These five texts are defined before theApp, so they are built before it and destroyed after it;
// theApp's constructor and destructor may use them.
TESSARC_DEFINE_CLASS_MEMBERS(LmrBoundingBox)
TESSARC_DEFINE_CLASS_MEMBERS(LmrBrep)
TESSARC_DEFINE_CLASS_MEMBERS(LmrCurve)
TESSARC_DEFINE_CLASS_MEMBERS(LmrFacet)
TESSARC_DEFINE_CLASS_MEMBERS(LmrFacet2d)

CTessarc80App theApp;

// These texts are built after theApp and destroyed before it, so theApp's constructor and
// destructor must not use them.
TESSARC_DEFINE_CLASS_MEMBERS(LmrGeometry)
TESSARC_DEFINE_CLASS_MEMBERS(LmrGeoUtils)
TESSARC_DEFINE_CLASS_MEMBERS(LmrLine)
TESSARC_DEFINE_CLASS_MEMBERS(LmrLine2d)
TESSARC_DEFINE_CLASS_MEMBERS(LmrMesh)
TESSARC_DEFINE_CLASS_MEMBERS(LmrMesh2d)
TESSARC_DEFINE_CLASS_MEMBERS(LmrNurbsCurve)
TESSARC_DEFINE_CLASS_MEMBERS(LmrNurbsSurface)
TESSARC_DEFINE_CLASS_MEMBERS(LmrPoint)
TESSARC_DEFINE_CLASS_MEMBERS(LmrPoint2d)
TESSARC_DEFINE_CLASS_MEMBERS(LmrPolygon2d)
TESSARC_DEFINE_CLASS_MEMBERS(LmrPolyline)
TESSARC_DEFINE_CLASS_MEMBERS(LmrPolyline2d)
TESSARC_DEFINE_CLASS_MEMBERS(LmrVector)
TESSARC_DEFINE_CLASS_MEMBERS(LmrVector2d)
