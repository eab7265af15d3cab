#include "PartBuilders.h"

#include "HostBuilders.h"
#include "HostReference.h"
#include "HostUtilities.h"

#include "LmrMesh.h"

namespace
{
const int ImportAsSolid = 0;
const int ImportAsSketch = 1;

// A new part and its document; the document is released first, then the part.
struct NewPart
{
    // The host's new part and the active document it became; 0 with the failure text set when
    // either is missing (noPartText for the part).
    int Open(HostApp* host, const wchar_t* noPartText)
    {
        host->NewPart(part.Out());
        if (part.Get() == nullptr)
        {
            SetBuildError(noPartText);
            return 0;
        }
        host->GetActiveDocument(document.Out());
        if (document.Get() == nullptr)
        {
            SetBuildError(L"Unable to retrieve active model");
            return 0;
        }
        return 1;
    }

    // Open, then the start of a part for meshes: PrepareNewPart (1), PrepareEntityInput (0) and
    // the unit, whose metres per unit go to scale.
    int OpenForMeshes(HostApp* host, const wchar_t* noPartText, int unitsIndex, double& scale)
    {
        if (Open(host, noPartText) == 0)
            return 0;
        document->PrepareNewPart(1);
        document->PrepareEntityInput(0);
        SetDocumentUnits(document.Get(), unitsIndex, scale);
        return 1;
    }

    // The closing calls, made after a failed build too.
    void Finish() const
    {
        document->FinishPartFirst();
        document->FinishPartSecond();
    }

    HostReference<HostPart> part;
    HostReference<HostDocument> document;
};

// A body of facets from a copy of the mesh whose non-planar quads are broken into triangles.
int CreateSolidFromMeshCopy(HostPart* part, const ON_Mesh& mesh, double scale, int showProgress)
{
    ON_Mesh copy(mesh);
    LmrMesh::BreakQuads(copy, LmrMesh::BreakNonPlanarQuads, nullptr);
    return CreateSolidFromMesh(part, copy, scale, showProgress);
}

void EndSketch(HostDocument* document)
{
    document->FinishSketchEntities();
    document->Toggle3DSketch(0);
}
} // namespace

int ImportSurface(HostApp* host, const ON_NurbsSurface& surface, int unitsIndex, int importAsIndex,
                  double thickness, int flatBottom, int showProgress)
{
    NewPart newPart;
    if (newPart.Open(host, L"Unable to create part") == 0)
        return 0;
    HostDocument* document = newPart.document.Get();
    document->PrepareNewPart(1);
    double scale = 1.0;
    SetDocumentUnits(document, unitsIndex, scale);
    int result = 1;
    if (importAsIndex == ImportAsSolid)
        result = CreateBodyFromSurface(newPart.part.Get(), surface, thickness, flatBottom, scale);
    else if (importAsIndex == ImportAsSketch)
    {
        document->Toggle3DSketch(0);
        document->PrepareEntityInput(0);
        result = CreateIsoCurveSketch(document, surface, scale, showProgress);
        EndSketch(document);
    }
    newPart.Finish();
    return result;
}

int ImportMeshInNewPart(HostApp* host, const ON_Mesh& mesh, int unitsIndex, int importAsIndex,
                        int showProgress)
{
    NewPart newPart;
    double scale = 1.0;
    if (newPart.OpenForMeshes(host, L"Unable to create new part", unitsIndex, scale) == 0)
        return 0;
    HostDocument* document = newPart.document.Get();
    int result = 1;
    if (importAsIndex == ImportAsSolid)
        result = CreateSolidFromMeshCopy(newPart.part.Get(), mesh, scale, showProgress);
    else if (importAsIndex == ImportAsSketch)
    {
        document->Toggle3DSketch(0);
        result = CreateMeshEdgeSketch(document, mesh, scale, showProgress);
        EndSketch(document);
    }
    newPart.Finish();
    return result;
}

int ImportMeshes(HostApp* host, const ON_ClassArray<ON_Mesh>& meshes, int unitsIndex,
                 int importAsIndex, int multiBody, int showProgress)
{
    if (multiBody == 0)
    {
        for (int i = 0; i < meshes.Count(); ++i)
            if (ImportMeshInNewPart(host, meshes[i], unitsIndex, importAsIndex, showProgress) == 0)
                return 0;
        return 1;
    }
    NewPart newPart;
    double scale = 1.0;
    if (newPart.OpenForMeshes(host, L"Unable to create part", unitsIndex, scale) == 0)
        return 0;
    HostDocument* document = newPart.document.Get();
    if (importAsIndex == ImportAsSketch)
        document->Toggle3DSketch(0);
    int result = 1;
    for (int i = 0; i < meshes.Count() && result != 0; ++i)
        if (importAsIndex == ImportAsSolid)
            result = CreateSolidFromMeshCopy(newPart.part.Get(), meshes[i], scale, showProgress);
        else if (importAsIndex == ImportAsSketch)
            result = CreateMeshEdgeSketch(document, meshes[i], scale, showProgress);
    if (importAsIndex == ImportAsSketch)
        EndSketch(document);
    newPart.Finish();
    return result;
}
