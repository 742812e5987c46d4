/*
 * Joins random syllables into names: an opening, sometimes a middle, and an ending. Recent
 * openings are kept in a queue and drawn again if they come up too soon.
 */
#include "services/local/SyllableNames.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Random.h"

namespace services {
namespace {

// Must stay below the number of openings, now 24, or the loop in NextName would run out of fresh
// ones and never end.
constexpr std::size_t OpeningsRemembered = 8;
constexpr float MiddleChance = 0.35f;

constexpr std::array Openings{"Al",  "Bar", "Bel", "Bro", "Cal", "Dor", "Dra", "El",  "Fen", "Gal", "Gor", "Hal",
                              "Jor", "Kel", "Lum", "Mar", "Mor", "Nor", "Or",  "Pel", "Ro",  "Tal", "Vel", "Zan"};
constexpr std::array Middles{"ba", "da", "do", "ki", "la", "mi", "ri", "ta", "vi"};
constexpr std::array Endings{"bek", "bin", "dan", "dor", "dric", "gan", "kin", "lin",
                             "mir", "na",  "rik", "ron", "tar",  "vin", "wen", "zo"};

const char* Pick(std::span<const char* const> syllables) {
    return syllables[static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(syllables.size())))];
}

}  // namespace

std::string SyllableNames::NextName() {
    std::string name = Pick(Openings);
    while (std::ranges::find(_recentOpenings, name) != _recentOpenings.end()) name = Pick(Openings);
    // Stored before the other syllables are added, so that only openings are compared.
    _recentOpenings.push_back(name);
    if (_recentOpenings.size() > OpeningsRemembered) _recentOpenings.pop_front();

    if (engine::Random().Value() < MiddleChance) name += Pick(Middles);
    // The longest result is 3 + 2 + 4 letters, as in "Bar", "ba", "dric". Longer syllables would
    // break the limit of nine.
    return name + Pick(Endings);
}

}  // namespace services
