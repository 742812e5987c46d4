#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Launch.h"
#include "engine/core/Time.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

std::string ScenePath(std::string_view name) {
    return std::string("scenes/").append(name);
}

/// Whether `item` is in `sorted`. A short list is read straight through, which the processor foresees better.
template <class T>
bool IsAmong(const std::vector<const T*>& sorted, const T* item) {
    // What was made together mostly lies together, so that most of what lives on lies outside the span of the dying.
    if (sorted.empty() || std::ranges::less{}(item, sorted.front()) || std::ranges::less{}(sorted.back(), item)) {
        return false;
    }
    constexpr std::size_t Short = 8;
    if (sorted.size() <= Short) return std::ranges::find(sorted, item) != sorted.end();
    return std::ranges::binary_search(sorted, item);
}

}  // namespace

World& World::Current() {
    return PerLaunch<World>();
}

World::World() : _top(new Object("")) {
    _top->_active = true;
}

World::~World() = default;

void World::LoadScene(std::string name, LoadMode mode) {
    _requests.push_back({std::move(name), mode});
}

bool World::HasScene(std::string_view name) const {
    return Content::Resolve(ScenePath(name)).has_value();
}

Object* World::Find(std::string_view path) const {
    return path.starts_with('/') ? _top->Find(path.substr(1)) : nullptr;
}

Object& World::PlaceFor(Object* parent) {
    if (parent ? parent->_dying : _unloading) throw std::logic_error("Nothing can be made in what is going away");
    return parent ? *parent : *_top;
}

void World::LoadRequestedScenes() {
    std::vector<std::string> loaded;
    for (const SceneRequest& request : std::exchange(_requests, {})) {
        if (Load(request)) loaded.push_back(request.name);
    }
    for (const std::string& name : loaded) SceneLoaded.Raise(name);
}

bool World::Load(const SceneRequest& request) {
    const std::string path = ScenePath(request.name);
    const Blueprint* scene = Blueprint::OfScene(path);
    if (!scene) {
        const std::string file = path + ".yaml";
        Content::ReportFault({.file = file, .line = 1}, "", "the scene is missing, or is no list of objects");
        return false;
    }
    Builder builder(scene->children);
    builder.ReadFields();
    if (Content::FaultCount() > 0) return false;

    if (request.mode == LoadMode::Single) {
        BeforeScenesReplaced.Raise();
        Unload(false);
    }
    SceneBuilt.Raise(builder.Holder());
    builder.Release(*_top);
    return true;
}

void World::Unload(bool survivorsToo) {
    for (const auto& root : Roots()) {
        if (survivorsToo || !root->_survives) root->Destroy();
    }
    _unloading = true;
    DestroyDoomed();
    _unloading = false;
}

void World::Clear() {
    Unload(true);
}

void World::RunStarts() {
    // By index, as a start hook may create more.
    for (std::size_t index = 0; index < _toStart.size(); ++index) {
        Component* component = _toStart[index].Get();
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        _physicsSteppers.push_back(component);
        _updaters.push_back(component);
        _lateUpdaters.push_back(component);
        Guarded(component, [&] { component->OnStart(); });
    }
    _toStart.clear();
}

void World::RunPhysicsSteps() {
    RunFrameHook(_physicsSteppers, &Component::PhysicsStep, &Component::_wantsPhysicsStep, Time::PhysicsStep);
}

void World::RunUpdates() {
    RunFrameHook(_updaters, &Component::Update, &Component::_wantsUpdate, Time::Delta());
}

void World::RunLateUpdates() {
    RunFrameHook(_lateUpdaters, &Component::LateUpdate, &Component::_wantsLateUpdate, Time::Delta());
}

void World::RunFrameHook(std::vector<Component*>& components, void (Component::*hook)(float), bool Component::*wanted,
                         float delta) {
    RunStarts();
    // No hook can change the list: it grows only in `RunStarts` and shrinks only in `DestroyDoomed`.
    // With thousands of components, each visit would wait on memory for the component's table and flags: those a few
    // places on are asked for ahead.
    constexpr std::size_t Ahead = 4;
    auto kept = components.begin();
    for (std::size_t index = 0; index < components.size(); ++index) {
        if (index + Ahead < components.size()) {
            const Component* later = components[index + Ahead];
            __builtin_prefetch(later);
            __builtin_prefetch(&(later->*wanted));
        }
        Component* component = components[index];
        if (component->_running) Guarded(component, [&] { (component->*hook)(delta); });
        if (component->*wanted) *kept++ = component;
    }
    components.erase(kept, components.end());
}

void World::DestroyDoomed() {
    std::vector<Object*> objects;
    std::vector<const Component*> started;  ///< Those that are in the lists of the frame hooks.
    while (!_doomed.empty()) {
        std::vector<Component*> components;
        for (const Ref<Object>& object : std::exchange(_doomed, {})) {
            if (!object || object->_dying) continue;
            objects.push_back(object.Get());
            Condemn(*object, components);
        }
        for (Component* component : components) {
            if (component->_started) started.push_back(component);
            component->Refresh();
        }
        BeforeDestroyHooks.Raise();
        for (Component* component : components) {
            if (component->_created) Guarded(component, [&] { component->OnDestroy(); });
            component->_subscriptions.clear();
        }
    }
    std::exchange(_kept, {}).clear();
    if (!objects.empty()) Free(objects, started);
}

void World::Condemn(Object& object, std::vector<Component*>& components) {
    if (std::exchange(object._dying, true)) return;
    for (const auto& component : object._components) components.push_back(component.get());
    for (const auto& child : object._children) Condemn(*child, components);
}

void World::Free(const std::vector<Object*>& objects, std::vector<const Component*>& started) {
    Scheduler::Current().Sweep();
    // The lists and the roots run to thousands, and the dying are few: they are told apart by address, without a
    // visit to each.
    if (!started.empty()) {
        std::ranges::sort(started);
        const auto dying = [&](const Component* component) { return IsAmong(started, component); };
        for (std::vector<Component*>* list : {&_physicsSteppers, &_updaters, &_lateUpdaters}) {
            std::erase_if(*list, dying);
        }
    }

    // A dying object cannot be moved, so those whose parents live on are the ones that were doomed.
    std::vector<const Object*> doomed;
    std::vector<Object*> parents;
    for (Object* object : objects) {
        if (object->_parent->_dying) continue;
        object->ExpireAllRefs();
        doomed.push_back(object);
        if (std::ranges::find(parents, object->_parent) == parents.end()) parents.push_back(object->_parent);
    }
    std::ranges::sort(doomed);
    for (Object* parent : parents) {
        std::erase_if(parent->_children, [&](const auto& child) { return IsAmong(doomed, child.get()); });
    }
}

template <class Hook>
void World::SendToCreated(Hook hook) {
    for (Component* component : FindAll<Component>(Include::Inactive)) {
        if (component->_created) Guarded(component, [&] { hook(*component); });
    }
}

void World::SendFocus(bool focused) {
    SendToCreated([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendPause(bool paused) {
    SendToCreated([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendQuit() {
    SendToCreated([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
