// Edits of LmrMesh on decoded meshes, a few in a row. Contracts: a failed edit leaves the mesh
// as it was; an edit that validates its result leaves a valid mesh when it succeeds; the
// topology's kept validity answer, from its build or an earlier check, stays that of a whole
// check.

#include "FuzzInput.h"

#include <functional>
#include <utility>

namespace
{
// Runs one edit and checks its contract. `validated`: the edit promises a valid mesh when it
// succeeds with a change.
void Edit(ON_Mesh& mesh, const char* name, bool validated, const std::function<int(ON_Mesh&)>& edit)
{
    // A full copy is taken before the edit so that SameMesh can tell whether anything changed.
    const ON_Mesh before(mesh);
    const bool succeeded = edit(mesh) != 0;
    // A validated edit that leaves the mesh as it was (nothing to do) promises nothing more.
    const bool changed = !SameMesh(mesh, before);
    // A failure is a fault only if the mesh changed. A success is a fault only if the edit is
    // validated, changed the mesh and left it invalid. Example: a validated edit that returns 1
    // without a change passes.
    if (!succeeded ? changed : validated && changed && !mesh.IsValid())
    {
        std::fprintf(stderr, "LmrMesh::%s %s\n", name,
                     succeeded ? "succeeded with an invalid mesh" : "failed and changed the mesh");
        std::abort();
    }
}
// The answer a topology kept, from its build or an earlier check, is the one a whole check
// gives now: with its vertices moved to new storage (same bytes) the topology checks everything
// again.
void CheckKeptTopologyAnswer(ON_Mesh& mesh, const char* kept_from)
{
    // This call may build the topology; the IsValid answer it gives is the kept one under test.
    const bool kept = mesh.Topology().IsValid();
    // Copy construction allocates a new array, and the move assignment puts that array into the
    // mesh. The vertex bytes stay equal while their storage differs.
    ON_3fPointArray moved(mesh.m_V);
    mesh.m_V = std::move(moved);
    // A mismatch aborts, naming where the kept answer came from.
    if (mesh.Topology().IsValid() != kept)
    {
        std::fprintf(stderr, "ON_MeshTopology::IsValid kept a wrong answer from %s\n", kept_from);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One decoded mesh is edited up to six times, so each edit starts from the result of the edits
    // before it.
    FuzzInput in(data, size, 6);
    ON_Mesh mesh = in.Mesh();
    while (in.NextStep())
    {
        // Counts are taken before the edit, so Index(faces) and Index(edges) refer to the mesh as
        // it was at the start of the step, and sometimes fall outside it.
        const int faces = mesh.FaceCount();
        // Topology() builds the topology here, so the first CheckKeptTopologyAnswer after the step
        // may test an answer from this build.
        const int edges = mesh.Topology().TopEdgeCount();
        const int vertexCount = mesh.VertexCount();
        // A vertex of the mesh, or any point.
        const ON_3dPoint vertex = vertexCount > 0 && in.Bool()
                                      ? ON_3dPoint(mesh.m_V[in.Choice(vertexCount)])
                                      : in.Point();
        // count only receives the counts that some edits report; none of them is checked.
        int count = 0;
        // Thirty-two choices: cases 0 to 30, with the default combining meshes.
        switch (in.Choice(32))
        {
        case 0:
            Edit(mesh, "MoveVertexTo", true,
                 [&](ON_Mesh& m)
                 { return LmrMesh::MoveVertexTo(m, vertex, in.Point(), in.Int(0, 1), count); });
            break;
        case 1:
            Edit(mesh, "MoveVertexTo", true,
                 [&](ON_Mesh& m) { return LmrMesh::MoveVertexTo(m, vertex, in.Point()); });
            break;
        case 2:
            Edit(mesh, "MoveVertexBy", true,
                 [&](ON_Mesh& m) { return LmrMesh::MoveVertexBy(m, vertex, in.Vector()); });
            break;
        case 3:
            Edit(mesh, "DeleteInvalidFaces", true,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteInvalidFaces(m, count); });
            break;
        case 4:
            // Delete edits are not validated: they promise only that a failure leaves the mesh as
            // it was.
            Edit(mesh, "DeleteVertex", false,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteVertex(m, vertex); });
            break;
        case 5:
            Edit(mesh, "DeleteFace", false,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteFace(m, in.Index(faces)); });
            break;
        case 6:
        {
            ON_SimpleArray<int> indices;
            for (int k = in.Int(0, 4); k > 0; --k)
                indices.Append(in.Index(faces));
            Edit(mesh, "DeleteFaces", false,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteFaces(m, indices); });
            break;
        }
        case 7:
        {
            const ON_Polyline polygon = in.Polyline();
            Edit(mesh, "DeleteFacesWithPolygon", false,
                 [&](ON_Mesh& m)
                 { return LmrMesh::DeleteFacesWithPolygon(m, polygon, in.Int(0, 2)); });
            break;
        }
        case 8:
            Edit(mesh, "MoveFaceBy", true,
                 [&](ON_Mesh& m) { return LmrMesh::MoveFaceBy(m, in.Index(faces), in.Vector()); });
            break;
        case 9:
            Edit(mesh, "CollapseFace", true,
                 [&](ON_Mesh& m) { return LmrMesh::CollapseFace(m, in.Index(faces)); });
            break;
        case 10:
            Edit(mesh, "FaceUpwards", true,
                 [&](ON_Mesh& m) { return LmrMesh::FaceUpwards(m, count); });
            break;
        case 11:
            Edit(mesh, "FaceUpwards", true,
                 [&](ON_Mesh& m) { return LmrMesh::FaceUpwards(m) >= 0 ? 1 : 0; });
            break;
        case 12:
        {
            // An added face keeps a valid mesh valid.
            const bool wasValid = mesh.IsValid();
            Edit(mesh, "AddTriangle", wasValid,
                 [&](ON_Mesh& m)
                 { return LmrMesh::AddTriangle(m, in.Point(), in.Point(), in.Point()); });
            break;
        }
        case 13:
            // mesh.IsValid() is evaluated as an argument, before Edit runs the addition.
            Edit(mesh, "AddQuad", mesh.IsValid(),
                 [&](ON_Mesh& m)
                 { return LmrMesh::AddQuad(m, in.Point(), in.Point(), in.Point(), in.Point()); });
            break;
        case 14:
            Edit(mesh, "AddFace", mesh.IsValid(),
                 [&](ON_Mesh& m)
                 { return LmrMesh::AddFace(m, in.Point(), in.Point(), in.Point(), in.Point()); });
            break;
        case 15:
            Edit(mesh, "FlipFace", false,
                 [&](ON_Mesh& m) { return LmrMesh::FlipFace(m, in.Index(faces)); });
            break;
        case 16:
            // Clean and SetZ run outside Edit, so only the topology checks after the switch apply
            // to them.
            LmrMesh::Clean(mesh);
            break;
        case 17:
            LmrMesh::SetZ(mesh, in.Number());
            break;
        case 18:
            Edit(mesh, "DeleteEdge", false,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteEdge(m, in.Index(edges)); });
            break;
        case 19:
            Edit(mesh, "DeleteEdge", false,
                 [&](ON_Mesh& m) { return LmrMesh::DeleteEdge(m, in.Line()); });
            break;
        case 20:
            Edit(mesh, "MoveEdgeBy", true,
                 [&](ON_Mesh& m) { return LmrMesh::MoveEdgeBy(m, in.Index(edges), in.Vector()); });
            break;
        case 21:
            Edit(mesh, "CollapseEdge", true,
                 [&](ON_Mesh& m) { return LmrMesh::CollapseEdge(m, in.Index(edges)); });
            break;
        case 22:
            Edit(mesh, "SwapEdge", false,
                 [&](ON_Mesh& m) { return LmrMesh::SwapEdge(m, in.Index(edges)); });
            break;
        case 23:
            Edit(mesh, "SwapEdge", false,
                 [&](ON_Mesh& m) { return LmrMesh::SwapEdge(m, in.Line()); });
            break;
        case 24:
            Edit(mesh, "SplitEdge", false,
                 [&](ON_Mesh& m)
                 { return LmrMesh::SplitEdge(m, in.Index(edges), in.PlanePoint()); });
            break;
        case 25:
            Edit(mesh, "SplitFace", false,
                 [&](ON_Mesh& m)
                 { return LmrMesh::SplitFace(m, in.Index(faces), in.PlanePoint()); });
            break;
        case 26:
            Edit(mesh, "SubDivideFace", false,
                 [&](ON_Mesh& m) { return LmrMesh::SubDivideFace(m, in.Index(faces)); });
            break;
        case 27:
            Edit(mesh, "BreakQuads", true,
                 [&](ON_Mesh& m)
                 { return LmrMesh::BreakQuads(m, in.Int(-1, 3), in.Bool() ? &count : nullptr); });
            break;
        case 28:
            Edit(mesh, "BreakQuad", false,
                 [&](ON_Mesh& m) { return LmrMesh::BreakQuad(m, in.Index(faces)); });
            break;
        case 29:
            // SubDivide runs only on meshes of at most 64 faces, so that one input stays fast.
            if (mesh.FaceCount() <= 64)
                Edit(mesh, "SubDivide", true, [&](ON_Mesh& m) { return LmrMesh::SubDivide(m); });
            break;
        case 30:
            // The smoothing amount is any decoded number, hostile ones included.
            Edit(mesh, "Smooth", true, [&](ON_Mesh& m) { return LmrMesh::Smooth(m, in.Number()); });
            break;
        default:
        {
            ON_ClassArray<ON_Mesh> meshes;
            meshes.Append(mesh);
            meshes.Append(in.Mesh());
            ON_Mesh combined;
            // The current mesh is combined with a freshly decoded one, and the result replaces the
            // mesh without an edit contract.
            LmrMesh::Combine(meshes, combined);
            mesh = combined;
            break;
        }
        }
        // Every step, including Clean, SetZ and Combine, ends with the kept-answer check on the
        // edited mesh.
        CheckKeptTopologyAnswer(mesh, "an earlier check");
        ON_Mesh rebuilt(mesh); // a copy builds its own topology
        // The copy's topology is new, so this checks the answer kept from its build.
        CheckKeptTopologyAnswer(rebuilt, "its build");
    }
    return 0;
}
