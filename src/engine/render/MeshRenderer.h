#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Form;

/// Shows a lit solid: one of the shapes, or a mesh of its own.
class MeshRenderer final : public Component {
public:
    /// The one named float that changes the look: from 0, whole, to 1, crumbled away.
    static constexpr std::string_view DissolveValue = "_DissolveValue";

    void Describe(Fields& fields) override;

    const Shape& GetShape() const { return _shape; }
    const Material& GetMaterial() const { return _material; }

    Colour GetColour() const { return _material.colour; }
    void SetColour(Colour colour) { _material.colour = colour; }

    /// The colour in which a sub-mesh is drawn, with its tint and shade.
    Colour ShownColour(std::size_t subMesh = 0) const;

    /// 0 until it is set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// Its own mesh, to read or change. The first call makes one of its shape, at its size and finely divided along
    /// its axis; that of `shape: none` is empty.
    Mesh& GetMesh();
    void SetMesh(Mesh mesh);

    // For the renderer.

    /// Null while it shows its shape.
    const Mesh* OwnMesh() const { return _mesh.get(); }
    const Form& GetForm() const;
    /// Of its shape, once it is created.
    const Fit& GetFit() const { return _fit; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Shape _shape;
    Material _material;
    Fit _fit;
    mutable const Form* _form = nullptr;
    std::unique_ptr<Mesh> _mesh;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace engine
