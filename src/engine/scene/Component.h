#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Kind.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneMemory.h"
#include "engine/scene/Object.h"
#include "engine/scene/Task.h"

namespace engine {

/// Behaviour or data attached to an object. The object owns it; hold it by `Ref`.
///
/// Constructors and destructors must not touch the scene: components are also made for templates that never run. Join
/// and leave things in the hooks. An error thrown in a hook is logged and ends that call only.
class Component : public Described, public Tracked, public CallOwner, public InSceneMemory {
public:
    Object& Owner() const { return *_owner; }
    const std::string& Name() const { return _owner->Name(); }
    Vec3 Position() const { return _owner->Position(); }
    std::string LogName() const override;

    /// The first `T` on the same object, or null.
    template <class T>
    T* Get() const {
        return _owner->Get<T>();
    }

    /// Its own switch, apart from the object's. Content sets it with `enabled`.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Whether it is between `OnEnable` and `OnDisable`: created, enabled, and on an active object.
    bool IsRunning() const { return _running; }
    /// Whether its creation hook has run, so that its destruction hook will.
    bool IsCreated() const { return _created; }

    /// Runs the routine at once up to its first wait. It stops for good when this component or its object is switched
    /// off; on one that is off already it does not start.
    Task StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Runs `call` after that many scaled seconds, even if the object is switched off by then, but not once it is gone.
    Task CallAfter(float seconds, Action call);

    /// Listens to the event until this component is destroyed. To stop sooner, keep `Event::Subscribe`'s handle
    /// instead.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        _subscriptions.push_back(event.Subscribe(
            [this, listener = std::move(listener)](Args... args) { Guarded(this, [&] { listener(args...); }); }));
    }

protected:
    /// It has been put into the world, or its object under another parent; active or not. It comes before every
    /// creation hook of its batch, and before a copy is moved to where it was asked for. It must not add or remove
    /// objects.
    virtual void OnPlace() {}
    /// Once, when its object is first active, whether or not it is enabled. Its whole scene or template is linked.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame hook and after all creation hooks of its batch.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if it was created. Everything destroyed along with it can still be read.
    virtual void OnDestroy() {}

    /// A collider of this object began or ceased to touch `other`.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}
    /// A clip played by this object's animator passed an event.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

    /// From then on the object tells its components when its matrix goes stale: see `OnMoved`.
    void WatchMoves() { _owner->_movesWatched = true; }

    // These reach every created component, switched on or not.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Builder;
    friend class Object;
    friend class Scheduler;
    friend class World;

    // The frame hooks, given scaled seconds. These bodies tell the world never to call again, so that a component pays
    // only for the hooks it overrides; they are private so that no override calls them.
    virtual void PhysicsStep(float /*delta*/) { _wantsPhysicsStep = false; }
    virtual void Update(float /*delta*/) { _wantsUpdate = false; }
    virtual void LateUpdate(float /*delta*/) { _wantsLateUpdate = false; }

    /// After `WatchMoves`, by any component of the object: its matrix went stale. It comes again only once the matrix
    /// has been read, and must do no more than take note. This body tells the object that the component does not
    /// listen, and it is passed over from then on: a clone's root holds many components, each apart in memory, and
    /// few listen.
    virtual void OnMoved() { _hearsMoves = false; }

    bool ShouldRun() const { return _enabled && _owner->_active && !_owner->_dying; }
    void Place();
    void Create();
    /// Runs `OnEnable` or `OnDisable` if `ShouldRun` has changed.
    void Refresh();

    Object* _owner = nullptr;
    std::vector<Subscription> _subscriptions;
    int _creationOrder = 0;
    unsigned _routineEpoch = 0;  ///< A routine lives while this is what it was at its start.
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _wantsPhysicsStep = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
    bool _hearsMoves = true;
};

}  // namespace engine
