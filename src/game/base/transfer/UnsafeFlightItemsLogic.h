#pragma once

#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Prelude.h"

namespace game {

class PlayerChecker;
struct ItemAsset;

class ICanFlightItems {
public:
    virtual ~ICanFlightItems() = default;
    virtual bool CanFlight() const = 0;
};

/// The two ends of a transfer.
class IUnsafeFlightItemsState {
public:
    virtual ~IUnsafeFlightItemsState() = default;

    /// How much the source can give now.
    virtual double FromMaxFlightValue() const = 0;

    /// How much the target can take now, with nothing in the air.
    virtual double ToMaxFlightValue() const = 0;

    /// Takes that much from the source, and says which item flies; null when nothing was taken.
    virtual const ItemAsset* RemoveFlightValue(double value) = 0;

    /// Books a landing. Portions are booked in the order in which they left.
    virtual void AddFlightValue(double value) = 0;
};

/// Moves items between the player and a building in flying portions, while the player stands still in its zone.
///
/// A portion in the air is in nobody's saved record, so all are booked at once before a save and when the scene ends.
class UnsafeFlightItemsLogic : public Tracked {
public:
    /// Later calls change nothing. The two interfaces must outlive it. Portions are sized as parts of `maxFlightCount`.
    void Init(PlayerChecker& playerChecker, const ICanFlightItems& canFlightItems, IUnsafeFlightItemsState& state,
              double maxFlightCount, Object& fromPoint, Object& endPoint);
    bool IsInit() const { return _isInit; }

    void DoUpdate(float delta) {
        if (_isInit) TryFlightItems(delta);
    }

    /// Sends one portion at most.
    void TryFlightItems(float delta);

    /// How full the target is.
    float GetProgress() const;

    /// Books what is in the air, and stops listening.
    void Clear();

    Event<> OnProgressChanged;  ///< Raised after each landing.

private:
    void Send(double value);
    static Routine Fly(Ref<UnsafeFlightItemsLogic> self, float flightTime);
    void LandOldest();
    void LandAll();

    Ref<PlayerChecker> _playerChecker;
    const ICanFlightItems* _canFlightItems = nullptr;
    IUnsafeFlightItemsState* _state = nullptr;
    double _maxFlightCount = 0;
    Ref<Object> _fromPoint;
    Ref<Object> _endPoint;
    float _currentSpendResourcesTime = 0;
    bool _isInit = false;
    double _duringFlightValue = 0;
    std::deque<double> _portions;  ///< Those in the air, oldest first.
    unsigned _earlyLandings = 0;   ///< A flight that began before one of these has been booked already.
    std::vector<Subscription> _subscriptions;
};

}  // namespace game
