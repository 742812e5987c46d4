/*
 * Builds meshes from raw triangles or from a fitted geometry, and hands them to the renderer one
 * sub-mesh at a time. All sub-meshes index one shared list of vertices, with a normal for each.
 * Whatever alters vertices or normals ends in `Changed`, which drops the cached geometries, and
 * `GeometryOf` builds them again when asked.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {
namespace {

/// Unlike `Normalised`, for vectors of any smallness.
Vec3 DirectionOrUp(Vec3 vector) {
    return SqrLength(vector) > 0 ? glm::normalize(vector) : Axis::Up;
}

}  // namespace

Mesh::Mesh(std::vector<Vec3> vertices, std::vector<Triangles> subMeshes, std::string name)
    : _name(std::move(name)), _vertices(std::move(vertices)), _subMeshes(std::move(subMeshes)) {
    const auto exists = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    for (const Triangles& triangles : _subMeshes) {
        // Checked before the normals are worked out, since that reads the vertices by these
        // indices.
        if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, exists)) {
            throw std::invalid_argument("A triangle of the mesh lacks a vertex");
        }
    }
    RecalculateNormals();
}

Mesh::Mesh(const Geometry& geometry, const Fit& fit)
    : _subMeshes{Triangles(geometry.indices.begin(), geometry.indices.end())} {
    // The vertex shader does the same.
    const float slope = (fit.taper - 1) / 2;
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        const Vec3 point = vertex.position + vertex.inset * fit.rounding;
        const float width = 1 + slope * (point.y + 1);
        Vec3 normal = vertex.normal / fit.rounding;
        // The sides lean by the taper, so the normal tilts with them. With a taper of 0.5, `slope`
        // is -0.25, and a normal of (1, 0, 0) at (1, 0, 0) gains a height of 0.25.
        normal.y = normal.y * width - slope * glm::dot(Flat(point), normal);
        _vertices.push_back(point * Vec3(width, 1, width) * fit.halfSize);
        _normals.push_back(DirectionOrUp(normal / fit.halfSize));
    }
    Changed();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // An equal number keeps the indices in range and each normal with its vertex.
    if (vertices.size() != _vertices.size()) throw std::invalid_argument("The mesh has another number of vertices");
    _vertices = std::move(vertices);
    Changed();
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), {});
    for (const Triangles& triangles : _subMeshes) {
        for (std::size_t first = 0; first < triangles.size(); first += 3) {
            const auto corners = std::span(triangles).subspan(first, 3);
            const Vec3 origin = _vertices[corners[0]];
            // Its length is twice the triangle's area, so large triangles weigh more in the sum
            // and one without area adds nothing.
            const Vec3 facing = glm::cross(_vertices[corners[1]] - origin, _vertices[corners[2]] - origin);
            for (const int corner : corners) _normals[corner] += facing;
        }
    }
    for (Vec3& normal : _normals) normal = DirectionOrUp(normal);
    Changed();
}

const Geometry& Mesh::GeometryOf(std::size_t subMesh) const {
    // Brings back an empty place for each sub-mesh after `Changed`; `at` then throws for one that
    // does not exist.
    _geometries.resize(_subMeshes.size());
    std::unique_ptr<Geometry>& geometry = _geometries.at(subMesh);
    if (!geometry) {
        geometry = std::make_unique<Geometry>();
        geometry->indices.assign(_subMeshes[subMesh].begin(), _subMeshes[subMesh].end());
        for (std::size_t index = 0; index < _vertices.size(); ++index) {
            // The inset left out is zero, so the rounding cannot move these vertices.
            geometry->vertices.push_back({.position = _vertices[index], .normal = _normals[index]});
        }
    }
    return *geometry;
}

void Mesh::Changed() {
    _geometries.clear();
    _reach = 0;
    for (const Vec3& vertex : _vertices) _reach = std::max(_reach, glm::length(vertex));
}

}  // namespace engine
