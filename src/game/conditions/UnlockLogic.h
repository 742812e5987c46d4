// A value that climbs through a list of steps as their conditions are met.
#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "game/conditions/ConditionData.h"
#include "game/conditions/ConditionManager.h"
#include "game/framework/DestroyController.h"

namespace game {

class IUnlockConditionDataHolder {
public:
    virtual ~IUnlockConditionDataHolder() = default;
    virtual const Condition& GetUnlockConditionData() const = 0;
};

template <class T>
struct UnlockData : IUnlockConditionDataHolder {
    void Describe(Fields& fields) {
        fields.Add("UnlockConditionData", UnlockConditionData);
        fields.Require("New", New);
    }
    const Condition& GetUnlockConditionData() const override { return UnlockConditionData; }

    Condition UnlockConditionData;
    T New{};
};

template <class T>
struct GeneralUnlockData {
    void Describe(Fields& fields) {
        fields.Add("Default", Default);
        fields.Add("Datas", Datas);
    }

    T Default{};
    std::vector<UnlockData<T>> Datas;  ///< In order: a step that is not met holds back all later ones.
};

template <class T>
class UnlockLogic : public IClear, public Tracked {
public:
    /// Climbs as far as it can now, and again at each condition update until the scene ends. `onUnlock` runs once for
    /// each batch of steps. Only the first call counts, and `data` must outlive this.
    void Init(const GeneralUnlockData<T>& data, Action onUnlock) {
        if (IsInit()) return;
        _data = &data;
        _onUnlock = std::move(onUnlock);
        _currentData = data.Default;
        DestroyController::Instance().AddClearObject(this);
        _updates = ConditionManager::OnConditionUpdated().Subscribe([this] { OnConditionUpdated(); });
        OnConditionUpdated();
    }

    const T& CurrentData() const { return _currentData; }
    bool IsInit() const { return _data != nullptr; }

    void OnConditionUpdated() { TryNotifyOnUnlock(TryUnlockData()); }

    /// Answers whether it took any step.
    bool TryUnlockData() {
        const int before = _currentIndex;
        while (HasNext() && ConditionExtensions::IsSafeReady(_data->Datas[_currentIndex + 1].UnlockConditionData)) {
            _currentData = _data->Datas[++_currentIndex].New;
        }
        if (!HasNext()) Clear();
        return _currentIndex != before;
    }

    void TryNotifyOnUnlock(bool wasUnlock) const {
        if (wasUnlock && _onUnlock) _onUnlock();
    }

    void Clear() override { _updates.Unsubscribe(); }

private:
    bool HasNext() const { return _data && _currentIndex + 1 < std::ssize(_data->Datas); }

    T _currentData{};
    int _currentIndex = -1;  ///< Below 0 for the default.
    const GeneralUnlockData<T>* _data = nullptr;
    Action _onUnlock;
    Subscription _updates;
};

}  // namespace game
