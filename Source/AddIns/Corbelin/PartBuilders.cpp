#include "PartBuilders.h"

#include "HostBuilders.h"
#include "HostUtilities.h"

#include "LmrMesh.h"

namespace
{
const int ImportAsSolid = 0;
const int ImportAsSketch = 1;

// A new part and its document, released together.
class NewPart
{
public:
    NewPart() = default;
    ~NewPart()
    {
        if (document != nullptr)
            document->Release();
        if (part != nullptr)
            part->Release();
    }
    NewPart(const NewPart&) = delete;
    NewPart& operator=(const NewPart&) = delete;

    // The host's new part and the active document it became; 0 with the failure text set when
    // either is missing (noPartText for the part).
    int Open(HostApp* host, const wchar_t* noPartText)
    {
        host->NewPart(&part);
        if (part == nullptr)
        {
            SetBuildError(noPartText);
            return 0;
        }
        host->GetActiveDocument(&document);
        if (document == nullptr)
        {
            SetBuildError(L"Unable to retrieve active model");
            return 0;
        }
        return 1;
    }

    HostPart* part = nullptr;
    HostDocument* document = nullptr;
};

void FinishPart(HostDocument* document)
{
    document->FinishPartFirst();
    document->FinishPartSecond();
}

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
    HostDocument* document = newPart.document;
    document->PrepareNewPart(1);
    double scale = 1.0;
    SetDocumentUnits(document, unitsIndex, scale);
    int result = 1;
    if (importAsIndex == ImportAsSolid)
        result = CreateBodyFromSurface(newPart.part, surface, thickness, flatBottom, scale);
    else if (importAsIndex == ImportAsSketch)
    {
        document->Toggle3DSketch(0);
        document->PrepareEntityInput(0);
        result = CreateIsoCurveSketch(document, surface, scale, showProgress);
        EndSketch(document);
    }
    FinishPart(document);
    return result;
}

int ImportMeshInNewPart(HostApp* host, const ON_Mesh& mesh, int unitsIndex, int importAsIndex,
                        int showProgress)
{
    NewPart newPart;
    if (newPart.Open(host, L"Unable to create new part") == 0)
        return 0;
    HostDocument* document = newPart.document;
    document->PrepareNewPart(1);
    document->PrepareEntityInput(0);
    double scale = 1.0;
    SetDocumentUnits(document, unitsIndex, scale);
    int result = 1;
    if (importAsIndex == ImportAsSolid)
        result = CreateSolidFromMeshCopy(newPart.part, mesh, scale, showProgress);
    else if (importAsIndex == ImportAsSketch)
    {
        document->Toggle3DSketch(0);
        result = CreateMeshEdgeSketch(document, mesh, scale, showProgress);
        EndSketch(document);
    }
    FinishPart(document);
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
    if (newPart.Open(host, L"Unable to create part") == 0)
        return 0;
    HostDocument* document = newPart.document;
    document->PrepareNewPart(1);
    document->PrepareEntityInput(0);
    double scale = 1.0;
    SetDocumentUnits(document, unitsIndex, scale);
    if (importAsIndex == ImportAsSketch)
        document->Toggle3DSketch(0);
    int result = 1;
    for (int i = 0; i < meshes.Count() && result != 0; ++i)
        if (importAsIndex == ImportAsSolid)
            result = CreateSolidFromMeshCopy(newPart.part, meshes[i], scale, showProgress);
        else if (importAsIndex == ImportAsSketch)
            result = CreateMeshEdgeSketch(document, meshes[i], scale, showProgress);
    if (importAsIndex == ImportAsSketch)
        EndSketch(document);
    FinishPart(document);
    return result;
}
