// Whole-mesh edits of LmrMesh: refreshing, flattening to one height and joining meshes.

#include "LmrMesh.h"

#include "LmrMeshEditSteps.h"

void LmrMesh::Clean(ON_Mesh& mesh)
{
    RefreshMesh(mesh);
}

void LmrMesh::SetZ(ON_Mesh& mesh, double z)
{
    const float height = static_cast<float>(z);
    for (int vi = 0; vi < mesh.VertexCount(); ++vi)
        mesh.m_V[vi].z = height;
    RefreshMesh(mesh);
}

void LmrMesh::Combine(const ON_ClassArray<ON_Mesh>& meshes, ON_Mesh& out)
{
    for (int i = 0; i < meshes.Count(); ++i)
        out.Append(meshes[i]);
}
