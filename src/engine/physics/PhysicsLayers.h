#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class Reader;
struct Value;
template <class T>
struct Codec;

/// One of the layers of `PhysicsLayers`, and "Default" unless set. Content gives its name.
struct PhysicsLayer {
    static constexpr int Limit = 32;

    int index = 0;
};

/// A set of layers, and all of them unless set. Content gives a name or a list of names.
struct LayerMask {
    bool Has(PhysicsLayer layer) const { return (bits >> layer.index & 1) != 0; }
    void Add(PhysicsLayer layer) { bits |= 1u << layer.index; }

    std::uint32_t bits = ~0u;
};

/// The layers that colliders are on, and the table of which meet. "Default" is always there and meets itself.
class PhysicsLayers : public Asset {
public:
    /// The asset at the path "PhysicsLayers", or without one a table of "Default" alone.
    static const PhysicsLayers& Current();

    void Describe(Fields& fields) override;

    std::optional<PhysicsLayer> Find(std::string_view name) const;
    LayerMask MetBy(PhysicsLayer layer) const { return _masks[layer.index]; }

private:
    void FillTable(Fields& fields);

    std::map<std::string, std::vector<std::string>> _meets;
    std::vector<std::string> _names{"Default"};
    std::vector<LayerMask> _masks{{1}};
};

template <>
struct Codec<PhysicsLayer> {
    static bool Read(PhysicsLayer& field, const Value& value, Reader& reader);
};

template <>
struct Codec<LayerMask> {
    static bool Read(LayerMask& field, const Value& value, Reader& reader);
};

}  // namespace engine
