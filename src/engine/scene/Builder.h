#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/Object.h"

namespace engine {

class Reader;

/// Makes objects from blueprints in three steps: the tree, its fields, and only then its place in the world and hooks.
class Builder {
public:
    /// Makes the objects and their components, still with their defaults, under a holder outside the world.
    explicit Builder(std::span<const Blueprint> roots);

    void ReadFields();

    /// Moves the roots under `parent`, at the given place in the world if there is one, and runs their creation hooks.
    void Release(Object& parent, const std::optional<Vec3>& position = {}, const std::optional<Quat>& rotation = {});

    const Object& Holder() const { return *_holder; }
    Object& FirstRoot() const { return *_holder->Children().front(); }

    /// For objects that stay outside the world. Their fields can still be read afterwards.
    std::unique_ptr<Object> TakeHolder() { return std::move(_holder); }

    /// See `ReadReference`.
    static Object* Resolve(const Value& path, Object& from, Reader& reader);

private:
    void Build(const Blueprint& blueprint, Object& parent);

    std::unique_ptr<Object> _holder;
    std::vector<std::pair<Component*, const Blueprint::Part*>> _parts;
};

}  // namespace engine
