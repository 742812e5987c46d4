/*
 * Keeps a table for each launch from objects to their enabled tints, which `Over` searches from an
 * object upwards. Enabling and disabling keep it current, so a disabled tint is passed over.
 */
#include "engine/render/Tint.h"

#include <unordered_map>

#include "engine/content/Fields.h"
#include "engine/core/Launch.h"

namespace engine {
namespace {

using TintsByOwner = std::unordered_map<const Object*, const Tint*>;

}  // namespace

REGISTER_KIND(Tint, .keyword = "tint");

const Tint* Tint::Over(const Object& object) {
    const TintsByOwner& tints = PerLaunch<TintsByOwner>();
    for (const Object* step = &object; step; step = step->Parent()) {
        // The first hit ends the climb, so a nearer tint hides those above.
        if (const auto found = tints.find(step); found != tints.end()) return found->second;
    }
    return nullptr;
}

void Tint::Describe(Fields& fields) {
    fields.Add("tint", _colour);
}

void Tint::OnEnable() {
    PerLaunch<TintsByOwner>()[&Owner()] = this;
}

void Tint::OnDisable() {
    PerLaunch<TintsByOwner>().erase(&Owner());
}

}  // namespace engine
