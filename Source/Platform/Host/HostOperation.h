#pragma once

// Every operation that the in-process host answers, named for its journal and its fault switches.

#include <cstdint>

enum class HostOperation : std::uint8_t
{
    // IUnknown and IDispatch of every host object.
    QueryInterface,
    AddRef,
    Release,
    GetTypeInfoCount,
    GetTypeInfo,
    GetIDsOfNames,
    Invoke,
    // HostApp
    GetActiveDocument,
    GetFrame,
    NewPart,
    GetRevision,
    AddFileOpenItem,
    RemoveFileOpenItem,
    AppAddMenu,
    AppAddMenuItem,
    AppRemoveMenu,
    // HostFrame
    FrameAddMenu,
    FrameAddMenuItem,
    // HostDocument
    GetType,
    SetLengthUnit,
    PrepareNewPart,
    PrepareEntityInput,
    Toggle3DSketch,
    FinishSketchEntities,
    FinishPartFirst,
    FinishPartSecond,
    SketchLine,
    SketchCircle,
    SketchArc,
    SketchSplineThroughPoints,
    SketchSplineByParams,
    // HostPart
    NewBody,
    // HostBody
    MakeBsplineSurface,
    MakePlaneSurface,
    MakeTrimmedSurface,
    MakeBoundedSurface,
    AddPlanarFacet,
    MakeBodyFromSurfaces,
    // HostSurface
    AddTrimLoop,
    // The application as event source.
    GetClassInfo,
    GetGUID,
    EnumConnectionPoints,
    FindConnectionPoint,
    GetConnectionInterface,
    GetConnectionPointContainer,
    Advise,
    Unadvise,
    EnumConnections,
};

// "Interface::Member", as the journal names the operation.
const char* HostOperationName(HostOperation operation);

// Whether a fault switch may act on the operation: every operation that returns a status, except
// those of IUnknown and IDispatch (interfaces are refused with InProcessHost::RefuseInterface).
bool IsFaultable(HostOperation operation);
