/*
 * Draws a test group at random when its saved string is empty, and otherwise returns the saved
 * one, so a group stays fixed once drawn. The references returned point into the game state.
 */
#include "game/ads/ABManager.h"

#include <array>

#include "engine/core/Random.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"
#include "services/Services.h"
#include "services/device/Region.h"

namespace game {

namespace {

constexpr std::array _adGroupValues{"A", "B", "C", "D"};

}  // namespace

const std::string& ABManager::GetOrCreateKeywordABGroup() {
    std::string& group = Facade::State().ABState.KeywordABGroup;
    // The upper bound is exclusive, as the array index below relies on: 0 to 49 gives A, 50 to 99
    // gives B.
    if (group.empty()) group = Random().Range(0, 100) < 50 ? 'A' : 'B';
    return group;
}

const std::string& ABManager::GetOrCreateKeywordADGroup() {
    std::string& group = Facade::State().ABState.KeywordADGroup;
    if (group.empty()) group = _adGroupValues[Random().Range(0, static_cast<int>(_adGroupValues.size()))];
    return group;
}

bool ABManager::IsCountry(std::string_view isoCode) {
    return services::Services::Current().region->Code() == isoCode;
}

}  // namespace game
