#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

/// Triangles that code builds or bends, in the local space of the object that shows them. Each costs its own draw
/// calls, unlike the shapes.
class Mesh {
public:
    /// Indices of vertices, three to a triangle, clockwise seen from outside.
    using Triangles = std::vector<int>;

    /// Works out the normals. Throws `std::invalid_argument` for an incomplete triangle or an index of no vertex.
    Mesh(std::vector<Vec3> vertices, std::vector<Triangles> subMeshes, std::string name = {});

    /// The solid that the renderer would draw.
    Mesh(const Geometry& geometry, const Fit& fit);

    const std::string& Name() const { return _name; }
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Triangles>& SubMeshes() const { return _subMeshes; }

    /// The distance of the farthest vertex from the origin.
    float Reach() const { return _reach; }

    /// Moves the vertices and keeps the normals. Throws `std::invalid_argument` when their number differs.
    void SetVertices(std::vector<Vec3> vertices);

    /// Smooths over the triangles that share a vertex.
    void RecalculateNormals();

    /// For the renderer; valid until the mesh changes.
    const Geometry& GeometryOf(std::size_t subMesh) const;

private:
    void Changed();

    std::string _name;
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Triangles> _subMeshes;
    float _reach = 0;
    mutable std::vector<std::unique_ptr<Geometry>> _geometries;
};

}  // namespace engine
