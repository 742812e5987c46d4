/*
 * Cuts enumerator names out of compiler signatures, and finds the name for a value or falls back
 * to its digits.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace engine::detail {

std::vector<Enumerator> ParseEnumerators(std::span<const char* const> signatures) {
    std::vector<Enumerator> enumerators;
    for (int index = 0; const std::string_view signature : signatures) {
        // It ends in "engine::Ease::Linear]" for an enumerator, and in "(engine::Ease)9]" for any other value.
        const std::size_t start = signature.find_last_of(":) ") + 1;
        if (signature[start - 1] != ')') {
            // The extra 1 drops the closing bracket. The name is a view into the signature, not a
            // copy.
            enumerators.push_back({signature.substr(start, signature.size() - start - 1), EnumCandidate(index)});
        }
        // Nameless candidates count too, so that index 33 still stands for 1 << 6 = 64.
        ++index;
    }
    return enumerators;
}

std::string NameOf(std::span<const Enumerator> enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

}  // namespace engine::detail
