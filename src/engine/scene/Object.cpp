/*
 * Keeps a tree in which each parent owns its children, and derives two things from it lazily or by
 * spreading: world matrices and active flags. A change of transform marks the subtree stale, and a
 * matrix is rebuilt when it is next read. A change of parent or switch spreads the active flag
 * first and runs component hooks afterwards, from a collected list. Destruction is only queued
 * here, with the world.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Prefetch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Matches names from the object upwards and eats the tail from its end. For "Body/Head", Head
// leaves "Body/", the slash goes, and the parent must then be named Body. A name must match whole:
// "dy/Head" fails at Body. The scope's own name never counts.
bool EndsIn(const Object& object, std::string_view tail, const Object& scope) {
    for (const Object* step = &object; step && step != &scope; step = step->Parent()) {
        if (!tail.ends_with(step->Name())) return false;
        tail.remove_suffix(step->Name().size());
        if (tail.empty()) return true;
        if (tail.back() != '/') return false;
        tail.remove_suffix(1);
        // Only a leading slash is left to get here, as in "/Root/Body", so the match holds only if
        // this step is a root.
        if (tail.empty()) return !step->Parent();
    }
    return false;
}

void CollectByTail(const Object& parent, std::string_view tail, Include include, const Object& scope,
                   std::vector<Object*>& found) {
    for (const auto& child : parent.Children()) {
        // Skips the whole subtree, so an active object below an inactive child is not found
        // either.
        if (include == Include::Active && !child->IsActiveSelf()) continue;
        if (EndsIn(*child, tail, scope)) found.push_back(child.get());
        CollectByTail(*child, tail, include, scope, found);
    }
}

Vec3 DivideOrZero(Vec3 vector, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = divisor[axis] == 0 ? 0 : vector[axis] / divisor[axis];
    return vector;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // Components first, then children, while the name and tag are still there for their destructors to read.
    _components.clear();
    _children.clear();
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = World::Current().PlaceFor(parent).NewChild(std::move(name));
    // A new object starts with `_active` false; this turns it on if its place in the tree is
    // active.
    object.RefreshActive();
    return object;
}

Object& Object::NewChild(std::string name) {
    _children.push_back(std::unique_ptr<Object>(new Object(std::move(name))));
    _children.back()->_parent = this;
    return *_children.back();
}

std::string Object::Path() const {
    return (Parent() ? Parent()->Path() : "") + "/" + _name;
}

void Object::SetParent(Object* parent) {
    if (_dying) return;
    // `IsWithin` is true for the object itself too. Without this check the subtree would end up
    // owning itself, cut off from the world.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put inside itself");
    MoveUnder(World::Current().PlaceFor(parent));
    for (const auto& component : _components) component->Place();
    RefreshActive();
}

void Object::SetParentInPlace(Object* parent) {
    if (_dying) return;
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    // Scale is divided per axis: a world scale of 6 under a parent of 2 becomes a local 3. Under
    // an axis of 0 it becomes 0, and the old size cannot be kept.
    SetLocalScale(DivideOrZero(scale, _parent->WorldScale()));
}

void Object::MoveUnder(Object& parent) {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise delete the object. Moving to
    // the same parent just makes it the last child.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent._children.push_back(std::move(self));
    _parent = &parent;
    MarkMoved();
}

int Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C; the others keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Goes on to the next sibling on failure, so with two children named Body, "Body/Head" is
        // found even if only the second has a Head.
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::FindByTail(std::string_view tail, Include include) const {
    std::vector<Object*> found;
    CollectByTail(*this, tail, include, *this, found);
    return found;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Object::SetActive(bool active) {
    if (_activeSelf == active || _dying) return;
    _activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // All flags that changed now equal this object's, so one test settles the direction for the
    // whole list. If nothing changed, the list is empty and no hook runs.
    if (_active) {
        RunHooks(affected);
    } else {
        for (Component* component : affected) component->Refresh();
    }
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && _parent->_active;
    // Descendants depend on this flag alone from above, so when it stays the same theirs are right
    // already. A child that is itself switched off thus shields its subtree when the parent is
    // switched on.
    if (_active == active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

void Object::RunHooks(std::vector<Component*>& components) {
    if (!std::ranges::is_sorted(components, {}, &Component::_creationOrder)) {
        // Stable, so components of equal order keep the scene order in which they were collected.
        std::ranges::stable_sort(components, {}, &Component::_creationOrder);
    }
    for (Component* component : components) {
        component->Create();
        component->Refresh();
    }
}

void Object::Destroy(float delay) {
    if (delay > 0) {
        // The object is also the call's owner, so the call is dropped if the object goes away
        // before the delay is over.
        Scheduler::Current().CallAfter(*this, *this, delay, [this] { Destroy(); });
    } else if (!std::exchange(_doomed, true)) {
        World::Current()._doomed.emplace_back(this);
    }
}

bool Object::IsDoomed() const {
    return _doomed || _dying || (_parent && _parent->IsDoomed());
}

void Object::SurviveSceneLoads() {
    // Detached first, in place, since the flag is set on this object alone and its parent could
    // still be freed by a load.
    if (Parent()) SetParentInPlace(nullptr);
    _survives = true;
}

void Object::ExpireAllRefs() {
    ExpireRefs();
    for (const auto& component : _components) component->ExpireRefs();
    for (const auto& child : _children) child->ExpireAllRefs();
}

void Object::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
}

Quat Object::Rotation() const {
    return Parent() ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 Object::WorldScale() const {
    return Parent() ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, as it is the inverse of a unit quaternion.
    // Normalizing keeps rounding errors from building up over repeated sets.
    SetLocalRotation(glm::normalize(Parent() ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the transform in reverse: parents, then position, rotation and scale. Working by
    // steps instead of inverting the matrix is what allows a scale of 0.
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Object::MarkMoved() {
    // Read before it is written, so that a part that is moved already, as most are, is not made dirty in the cache.
    if (_moved) return;
    // Set before any hook runs, so a hook that sets the transform again returns above, unless it
    // has read the matrix in between.
    _moved = true;
    // The children and the components that listen lie apart in memory. Asking for all of them first lets their misses
    // overlap, where one after another each would wait on the last.
    for (const auto& child : _children) {
        PrefetchBytes(child.get(), 128);  // Its first two lines, which hold its flags and links.
    }
    // Components are only ever added at the end, so each keeps its place, and with it its bit.
    const auto isDeaf = [this](std::size_t index) { return index < 8 && (_deafToMoves >> index & 1) != 0; };
    if (_movesWatched) {
        for (std::size_t index = 0; index < _components.size(); ++index) {
            if (!isDeaf(index)) __builtin_prefetch(_components[index].get());
        }
        for (std::size_t index = 0; index < _components.size(); ++index) {
            if (isDeaf(index)) continue;
            // Index 2 gives 4. From index 8 on the bit is 0, so the OR below changes nothing and
            // the component is told of each move.
            const auto bit = static_cast<std::uint8_t>(index < 8 ? 1u << index : 0);
            Component& component = *_components[index];
            component.OnMoved();
            // Read after the call, so a component is told at least once before it is skipped.
            if (!component._hearsMoves) _deafToMoves |= bit;
        }
    }
    for (const auto& child : _children) {
        if (!child->_moved) child->MarkMoved();
    }
}

void Object::UpdateMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(turn[0] * _localScale.x, 0), Vec4(turn[1] * _localScale.y, 0),
                     Vec4(turn[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    // Reading the parent's matrix refreshes stale ancestors first, so the flag cleared below never
    // leaves a fresh matrix under a stale one.
    _matrix = Parent() ? _parent->Matrix() * local : local;
    _moved = false;
}

Component& Object::Attach(std::unique_ptr<Component> component, const Kind* kind) {
    // Checked before the component is stored; on a throw, the pointer passed in still owns it and
    // frees it.
    if (_dying) throw std::logic_error("Nothing can be added to " + Path() + " while it is going away");
    const Component& attached = *component;
    if (!kind) kind = Kind::Find(typeid(attached));
    if (kind) component->_creationOrder = kind->traits.creationOrder;
    component->_owner = this;
    return *_components.emplace_back(std::move(component));
}

void Object::Wake(Component& component) {
    component.Place();
    // On an inactive object creation is left to `RunHooks`, when the object is switched on.
    if (component._owner->_active) component.Create();
    component.Refresh();
}

template <class Hook>
void Object::Send(Hook hook) {
    // By index, as a hook may add a component.
    for (std::size_t index = 0; index < _components.size(); ++index) {
        Component& component = *_components[index];
        // Tested anew for each component, as an earlier hook may have disabled this one or begun
        // the object's destruction.
        if (component._running && !_dying) Guarded(&component, [&] { hook(component); });
    }
}

void Object::SendContactEnter(Collider& other) {
    Send([&](Component& component) { component.OnContactEnter(other); });
}

void Object::SendContactExit(Collider& other) {
    Send([&](Component& component) { component.OnContactExit(other); });
}

void Object::SendAnimationEvent(std::string_view name) {
    Send([&](Component& component) { component.OnAnimationEvent(name); });
}

}  // namespace engine
