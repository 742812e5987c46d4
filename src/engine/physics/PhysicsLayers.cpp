/*
 * Gives each layer name an index and builds, for each index, a mask of the layers it meets. Names
 * are numbered in a first pass and the masks filled in a second, so an entry may mention one that
 * comes later. The codecs turn names in content into these indices and masks.
 */
#include "engine/physics/PhysicsLayers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/Launch.h"

namespace engine {

REGISTER_KIND(PhysicsLayers);

const PhysicsLayers& PhysicsLayers::Current() {
    struct Chosen {
        PhysicsLayers fallback;
        const PhysicsLayers* loaded = Content::LoadDespiteFaults<PhysicsLayers>("PhysicsLayers");
    };
    const Chosen& chosen = PerLaunch<Chosen>();
    return chosen.loaded ? *chosen.loaded : chosen.fallback;
}

void PhysicsLayers::Describe(Fields& fields) {
    fields.Add("meets", _meets);
    // The map is sorted by name and "Default" already has index 0, so entries "Enemy" and "Player"
    // get 1 and 2.
    for (const auto& [name, others] : _meets) {
        if (Find(name)) continue;
        const bool fits = _names.size() < PhysicsLayer::Limit;
        fields.Check("meets", fits, fmt::format("there can be {} layers at most", PhysicsLayer::Limit));
        if (!fits) return;
        _names.push_back(name);
        // A new layer must start with no bits, since a mask left unset holds all layers.
        _masks.push_back({0});
    }
    FillTable(fields);
}

void PhysicsLayers::FillTable(Fields& fields) {
    for (const auto& [name, others] : _meets) {
        const PhysicsLayer layer = *Find(name);
        for (const std::string& otherName : others) {
            const std::optional<PhysicsLayer> other = Find(otherName);
            fields.Check("meets", other.has_value(), fmt::format("\"{}\" has no entry of its own", otherName));
            if (!other) continue;
            // Both directions are set, so it is enough for one side to list the other. If 2 lists
            // 1, mask 2 gains bit 1 and mask 1 gains bit 2. Listing it twice changes nothing.
            _masks[layer.index].Add(*other);
            _masks[other->index].Add(layer);
        }
    }
}

std::optional<PhysicsLayer> PhysicsLayers::Find(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) return std::nullopt;
    return PhysicsLayer{static_cast<int>(found - _names.begin())};
}

bool Codec<PhysicsLayer>::Read(PhysicsLayer& field, const Value& value, Reader& reader) {
    const std::optional<PhysicsLayer> layer = PhysicsLayers::Current().Find(value.text);
    if (!layer) return reader.Expected(value, "a layer of PhysicsLayers");
    field = *layer;
    return true;
}

bool Codec<LayerMask>::Read(LayerMask& field, const Value& value, Reader& reader) {
    LayerMask mask{0};
    bool sound = true;
    // A single name is read as a list of one, and an empty list gives a mask of no layers. A bad
    // name does not stop the loop, so later ones are checked too, but `field` is written only if
    // all were read.
    for (const Value& name : value.IsList() ? std::span(value.items) : std::span(&value, 1)) {
        PhysicsLayer layer;
        sound &= Codec<PhysicsLayer>::Read(layer, name, reader);
        mask.Add(layer);
    }
    if (sound) field = mask;
    return sound;
}

}  // namespace engine
