/*
 * Keeps one registry of kinds, filled by `REGISTER_KIND` during static initialisation and searched
 * by name or by type.
 */
#include "engine/content/Kind.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Registry {
    // A deque does not move its elements when it grows at the end, so the pointers in both indexes
    // stay valid.
    std::deque<Kind> kinds;
    std::vector<const Kind*> byName;
    std::unordered_map<std::type_index, const Kind*> byType;
};

Registry& TheRegistry() {
    // Built on first use, because registrations run from the static initialisers of several source
    // files, in no fixed order between them.
    static Registry registry;
    return registry;
}

}  // namespace

const Kind* Kind::Find(std::string_view name) {
    const std::vector<const Kind*>& kinds = TheRegistry().byName;
    const auto found = std::ranges::lower_bound(kinds, name, {}, &Kind::name);
    return found != kinds.end() && (*found)->name == name ? *found : nullptr;
}

const Kind* Kind::Find(const std::type_info& type) {
    const auto& kinds = TheRegistry().byType;
    const auto found = kinds.find(type);
    return found == kinds.end() ? nullptr : found->second;
}

std::span<const Kind* const> Kind::All() {
    return TheRegistry().byName;
}

bool Kind::Register(const Kind& kind) {
    if (Find(kind.name)) throw std::logic_error("Two kinds are named " + std::string(kind.name));
    Registry& registry = TheRegistry();
    const Kind* stored = &registry.kinds.emplace_back(kind);
    // Inserting at the lower bound keeps the list sorted, which the binary search in `Find` relies
    // on.
    registry.byName.insert(std::ranges::lower_bound(registry.byName, kind.name, {}, &Kind::name), stored);
    registry.byType.emplace(*kind.type, stored);
    return true;
}

}  // namespace engine
