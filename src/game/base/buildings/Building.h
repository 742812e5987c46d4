#pragma once

#include <memory>

#include "game/base/buildings/AbstractBuilding.h"
#include "game/framework/IGetProgress.h"
#include "game/save/GameStateManager.h"

namespace game {

class BuildingPlace;
class BuildingStagesView;

/// The part of `Building` that does not depend on its record: the place where it is paid for, and its stages.
class BuildingBase : public AbstractBuilding, public IGetProgress {
public:
    void Describe(Fields& fields) override;

    float GetProgress() const override { return IsBuilt() ? 1 : 0; }

    /// False until it has been initialised.
    bool IsBuilt() const { return _placeState && _placeState->IsBuilt; }

    /// Whether it is gone for good, and so must offer nothing.
    bool IsHideAll() const { return Asset().IsHideAll(); }

protected:
    /// Goes on to `InitAfterBuildingComplete` if it is built, so a kind first sets up whatever that needs.
    void OnInit() override;
    void OnBuildingComplete() override;
    void Clear() override;

    /// Starts its work: when it is bought, and in every scene that finds it built.
    virtual void InitAfterBuildingComplete() { AddPassiveIncome(); }
    virtual void OnHideAll() { _hiding.Unsubscribe(); }

    /// Takes up its record. A new one is given its price, and one that was paid but never completed is built.
    void TryInitPrice(const std::shared_ptr<BuildingState>& state);

private:
    void AddPassiveIncome() const;

    Ref<BuildingStagesView> _stagesView;
    Ref<BuildingPlace> _buildingPlace;  ///< Without one it can only be given, or build itself.

    std::shared_ptr<BuildingPlaceState> _placeState;
    Subscription _hiding;
};

/// Base of every kind of building. `T` is the kind's saved record and `A` the class of its asset. A family of kinds
/// may put what it shares into a `Base` of its own.
template <class T, class A, class Base = BuildingBase>
class Building : public Base {
public:
    const A& Asset() const { return static_cast<const A&>(AbstractBuilding::Asset()); }

    const std::shared_ptr<T>& State() const {
        if (!_state) _state = GameStateManager::TryGetOrCreateNewBuildingState<T>(Asset().Id, Asset().SaveBuildingType);
        return _state;
    }

protected:
    void Prepare() override { this->TryInitPrice(State()); }

private:
    bool Accepts(const BuildingAsset& asset) const final { return dynamic_cast<const A*>(&asset) != nullptr; }

    mutable std::shared_ptr<T> _state;  ///< Fetched on first use, which may come before `Init`.
};

}  // namespace game
