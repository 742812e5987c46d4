#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "game/framework/Prelude.h"

namespace game {

template <class T>
class IReturnToObjectPool {
public:
    virtual ~IReturnToObjectPool() = default;
    virtual void Return(T& item) = 0;
};

template <class T>
class IObjectPoolItem {
public:
    virtual ~IObjectPoolItem() = default;
    virtual void Inject(Ref<IReturnToObjectPool<T>> returnToObjectPool) = 0;
    virtual void Return() = 0;
};

/// A fixed number of copies of a template, handed out oldest first. `T` is a component and an `IObjectPoolItem<T>`.
template <class T>
class FixedObjectPool : public IReturnToObjectPool<T>, public Tracked {
public:
    /// Makes all the copies, switched off.
    void Init(const Template<T>& prefab, Object* parent, int maxCount) {
        _maxCount = maxCount;
        for (int index = 0; index < _maxCount; ++index) {
            T& item = prefab.Instantiate(parent);
            item.Inject(this);
            item.Owner().SetActive(false);
            _queue.emplace_back(item);
        }
    }

    /// Null when all are out: the pool never grows.
    T* TryGet() {
        T* item = nullptr;
        for (; !item && !_queue.empty(); _queue.pop_front()) item = _queue.front().Get();
        return item;
    }

    void Return(T& item) override { _queue.emplace_back(item); }

private:
    int _maxCount = 0;
    std::deque<Ref<T>> _queue;
};

}  // namespace game
