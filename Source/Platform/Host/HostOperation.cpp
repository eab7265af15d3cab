/*
 * Gives each host operation the "Interface::Member" text that the journal, the JSON "operation"
 * field and HostRuntime::CallCount by name all use, and says which operations a fault switch may
 * target. Changing a text changes which calls a CallCount query by that name counts.
 */
#include "HostOperation.h"

// With no default case, every enumerator has its own case; only a value outside the enumeration
// reaches the "?" after the switch.
const char* HostOperationName(HostOperation operation)
{
    switch (operation)
    {
    // The seven IUnknown and IDispatch members shared by every host object.
    case HostOperation::QueryInterface:
        return "IUnknown::QueryInterface";
    case HostOperation::AddRef:
        return "IUnknown::AddRef";
    case HostOperation::Release:
        return "IUnknown::Release";
    case HostOperation::GetTypeInfoCount:
        return "IDispatch::GetTypeInfoCount";
    case HostOperation::GetTypeInfo:
        return "IDispatch::GetTypeInfo";
    case HostOperation::GetIDsOfNames:
        return "IDispatch::GetIDsOfNames";
    case HostOperation::Invoke:
        return "IDispatch::Invoke";
    // Operations of the application object.
    case HostOperation::GetActiveDocument:
        return "HostApp::GetActiveDocument";
    case HostOperation::GetFrame:
        return "HostApp::GetFrame";
    case HostOperation::NewPart:
        return "HostApp::NewPart";
    case HostOperation::GetRevision:
        return "HostApp::GetRevision";
    case HostOperation::AddFileOpenItem:
        return "HostApp::AddFileOpenItem";
    case HostOperation::RemoveFileOpenItem:
        return "HostApp::RemoveFileOpenItem";
    // The App and Frame prefixes live only in the enumerators: both pairs read as AddMenu and
    // AddMenuItem, told apart by the interface part of the text.
    case HostOperation::AppAddMenu:
        return "HostApp::AddMenu";
    case HostOperation::AppAddMenuItem:
        return "HostApp::AddMenuItem";
    case HostOperation::AppRemoveMenu:
        return "HostApp::RemoveMenu";
    // HostFrame has its own AddMenu and AddMenuItem texts, so counts by name keep the two sources
    // apart.
    case HostOperation::FrameAddMenu:
        return "HostFrame::AddMenu";
    case HostOperation::FrameAddMenuItem:
        return "HostFrame::AddMenuItem";
    // Document operations, including the part-building steps recorded as RecordedStep and the
    // sketch entity calls.
    case HostOperation::GetType:
        return "HostDocument::GetType";
    case HostOperation::SetLengthUnit:
        return "HostDocument::SetLengthUnit";
    case HostOperation::PrepareNewPart:
        return "HostDocument::PrepareNewPart";
    case HostOperation::PrepareEntityInput:
        return "HostDocument::PrepareEntityInput";
    case HostOperation::Toggle3DSketch:
        return "HostDocument::Toggle3DSketch";
    case HostOperation::FinishSketchEntities:
        return "HostDocument::FinishSketchEntities";
    case HostOperation::FinishPartFirst:
        return "HostDocument::FinishPartFirst";
    case HostOperation::FinishPartSecond:
        return "HostDocument::FinishPartSecond";
    case HostOperation::SketchLine:
        return "HostDocument::SketchLine";
    case HostOperation::SketchCircle:
        return "HostDocument::SketchCircle";
    case HostOperation::SketchArc:
        return "HostDocument::SketchArc";
    case HostOperation::SketchSplineThroughPoints:
        return "HostDocument::SketchSplineThroughPoints";
    case HostOperation::SketchSplineByParams:
        return "HostDocument::SketchSplineByParams";
    // Part, body and surface operations that build geometry.
    case HostOperation::NewBody:
        return "HostPart::NewBody";
    case HostOperation::MakeBsplineSurface:
        return "HostBody::MakeBsplineSurface";
    case HostOperation::MakePlaneSurface:
        return "HostBody::MakePlaneSurface";
    case HostOperation::MakeTrimmedSurface:
        return "HostBody::MakeTrimmedSurface";
    case HostOperation::MakeBoundedSurface:
        return "HostBody::MakeBoundedSurface";
    case HostOperation::AddPlanarFacet:
        return "HostBody::AddPlanarFacet";
    case HostOperation::MakeBodyFromSurfaces:
        return "HostBody::MakeBodyFromSurfaces";
    case HostOperation::AddTrimLoop:
        return "HostSurface::AddTrimLoop";
    // The application's event-source interfaces: class information and connection points.
    case HostOperation::GetClassInfo:
        return "IProvideClassInfo::GetClassInfo";
    case HostOperation::GetGUID:
        return "IProvideClassInfo2::GetGUID";
    case HostOperation::EnumConnectionPoints:
        return "IConnectionPointContainer::EnumConnectionPoints";
    case HostOperation::FindConnectionPoint:
        return "IConnectionPointContainer::FindConnectionPoint";
    case HostOperation::GetConnectionInterface:
        return "IConnectionPoint::GetConnectionInterface";
    case HostOperation::GetConnectionPointContainer:
        return "IConnectionPoint::GetConnectionPointContainer";
    case HostOperation::Advise:
        return "IConnectionPoint::Advise";
    case HostOperation::Unadvise:
        return "IConnectionPoint::Unadvise";
    case HostOperation::EnumConnections:
        return "IConnectionPoint::EnumConnections";
    }
    // Reached only for a value that names no enumerator.
    return "?";
}

// Only IUnknown and IDispatch members are excluded; through the default case every other operation
// can be targeted by InjectFault.
bool IsFaultable(HostOperation operation)
{
    switch (operation)
    {
    case HostOperation::QueryInterface:
    case HostOperation::AddRef:
    case HostOperation::Release:
    case HostOperation::GetTypeInfoCount:
    case HostOperation::GetTypeInfo:
    case HostOperation::GetIDsOfNames:
    case HostOperation::Invoke:
        // These seven are excluded because they cannot fault here; an interface can still be
        // refused through RefuseInterface.
        return false;
    default:
        return true;
    }
}
