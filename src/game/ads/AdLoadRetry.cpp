/*
 * Doubles the wait with each failed load up to a cap, and leaves the timing to the ads controller.
 */
#include "game/ads/AdLoadRetry.h"

#include <algorithm>
#include <utility>

#include "game/ads/AdsController.h"

namespace game {

namespace {

constexpr int MostDoublings = 6;

}  // namespace

void AdLoadRetry::Schedule(Action load) {
    // Counted before the shift, so the first wait is 1 << 1 = 2 and the sixth and later ones are 1
    // << 6 = 64.
    _retryAttempt = std::min(_retryAttempt + 1, MostDoublings);
    AdsController::Instance().CallAfter(static_cast<float>(1 << _retryAttempt), std::move(load));
}

}  // namespace game
