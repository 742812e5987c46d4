#pragma once

#include <functional>
#include <utility>

#include "game/economy/pickups/IPickUpCollector.h"

namespace game {

/// A collector as a pick-up holds it: shared, because the pick-up may outlive it.
class PickUpCollectorData {
public:
    /// The function is never called once the collector is gone, so it may point at whatever owns the collector.
    PickUpCollectorData(std::function<bool()> checkIsDeadFunc, Ref<IPickUpCollector> collector)
        : Collector(collector), _checkIsDeadFunc(std::move(checkIsDeadFunc)) {}

    bool IsDead() const { return !Collector || _checkIsDeadFunc(); }

    const Ref<IPickUpCollector> Collector;

private:
    std::function<bool()> _checkIsDeadFunc;
};

}  // namespace game
