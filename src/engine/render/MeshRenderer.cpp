/*
 * Holds the look and shape of a solid and supplies what `MeshQueue` asks for: its form, fit,
 * colours and named values. Being enabled puts it on the roster that the queue walks.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Form.h"
#include "engine/render/Tint.h"
#include "engine/scene/Roster.h"

namespace engine {

REGISTER_KIND(MeshRenderer, .keyword = "shape");

void MeshRenderer::Describe(Fields& fields) {
    _shape.Describe(fields);
    _material.Describe(fields);
}

Colour MeshRenderer::ShownColour(std::size_t subMesh) const {
    // Sub-mesh 0 takes `colour`, and sub-mesh 2 takes `subColours[1]`. One beyond the list falls
    // back to `colour`.
    const bool hasOwn = subMesh > 0 && subMesh <= _material.subColours.size();
    Colour colour = hasOwn ? _material.subColours[subMesh - 1] : _material.colour;
    if (const Tint* tint = _material.tinted ? Tint::Over(Owner()) : nullptr) {
        // The material's alpha is multiplied in, so a tinted surface stays as transparent as it
        // was.
        colour = tint->GetColour() * Colour{}.WithAlpha(colour.a);
    }
    return Shaded(colour, _material.shade);
}

float MeshRenderer::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second;
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

Mesh& MeshRenderer::GetMesh() {
    // From here on `OwnMesh` is no longer null, and the mesh replaces the shape in drawing.
    if (!_mesh) SetMesh(Mesh(*GetForm().Pliable(), _shape.GetFit()));
    return *_mesh;
}

void MeshRenderer::SetMesh(Mesh mesh) {
    _mesh = std::make_unique<Mesh>(std::move(mesh));
}

const Form& MeshRenderer::GetForm() const {
    if (!_form) _form = &Form::Of(_shape);
    return *_form;
}

void MeshRenderer::OnCreate() {
    _fit = _shape.GetFit();
}

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Remove(*this);
}

}  // namespace engine
