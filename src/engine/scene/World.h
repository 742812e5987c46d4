#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LoadMode {
    Single,    ///< Replaces everything that is not marked to survive.
    Additive,  ///< Joins what is there.
};

/// Every object of the loaded scenes, and the running of their hooks.
class World {
public:
    static World& Current();

    World();
    ~World();

    /// Asks for `scenes/<name>` to be loaded at the start of the next frame. A scene that is missing or faulty is
    /// reported and not loaded.
    void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
    bool HasScene(std::string_view name) const;

    /// Raised with each scene's name, after the last of a frame's loads.
    Event<const std::string&> SceneLoaded;

    /// Raised when a load is about to replace the scenes, while everything in them still works.
    Event<> BeforeScenesReplaced;

    /// Raised with the holder of a scene's roots, when the scenes it replaces are gone and none of its hooks has run.
    Event<const Object&> SceneBuilt;

    /// Raised when objects that are being destroyed have been switched off, and are otherwise still whole.
    Event<> BeforeDestroyHooks;

    std::span<const std::unique_ptr<Object>> Roots() const { return _top->Children(); }

    /// The object at a full path such as "/Root/Panel", active or not.
    Object* Find(std::string_view path) const;

    /// The objects whose paths end in `tail`, in scene order. A bare name finds the objects of that name.
    std::vector<Object*> FindByTail(std::string_view tail, Include include = Include::Active) const {
        return _top->FindByTail(tail, include);
    }

    /// Walks every object: not for every frame.
    template <class T>
    std::vector<T*> FindAll(Include include = Include::Active) const {
        return _top->GetAllInChildren<T>(include);
    }

    /// For a plain object that may be replaced from inside one of its own calls.
    void KeepUntilFrameEnd(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }

    // The steps of a frame, for the application.

    void LoadRequestedScenes();
    void RunStarts();
    void RunPhysicsSteps();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();
    /// Destroys every object, survivors too.
    void Clear();

private:
    friend class TemplateFile;
    friend class Component;
    friend class Object;

    struct SceneRequest {
        std::string name;
        LoadMode mode;
    };

    /// The object under which a new child of `parent` goes. Throws when that is going away.
    Object& PlaceFor(Object* parent);
    bool Load(const SceneRequest& request);
    void Unload(bool survivorsToo);
    /// Marks the tree as dying, and lists its components that were not yet.
    static void Condemn(Object& object, std::vector<Component*>& components);
    void RunFrameHook(std::vector<Component*>& components, void (Component::*hook)(float), bool Component::*wanted,
                      float delta);
    template <class Hook>
    void SendToCreated(Hook hook);
    /// `started` are those of their components that have started, and so may be in the lists of the frame hooks.
    void Free(const std::vector<Object*>& objects, std::vector<const Component*>& started);

    std::unique_ptr<Object> _top;  ///< The parent of the roots.
    std::vector<SceneRequest> _requests;
    std::vector<Ref<Component>> _toStart;
    std::vector<Component*> _physicsSteppers;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::shared_ptr<void>> _kept;
    bool _unloading = false;
};

}  // namespace engine
