#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine::gl {

/// The graphics card's `Copy` of each `Source` that has been drawn. A copy is made from its source, and goes with it.
template <class Source, class Copy>
class Mirror {
public:
    Copy& Of(const Source& source) {
        // A new source may have taken the address of one that has gone.
        const auto known = _entries.find(&source);
        if (known != _entries.end() && !known->second.source) _entries.erase(known);
        return _entries.try_emplace(&source, source).first->second.copy;
    }

    /// Frees the copies of sources that have gone.
    void DropOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.source; });
    }

private:
    struct Entry {
        explicit Entry(const Source& from) : source(from), copy(from) {}

        Ref<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

}  // namespace engine::gl
