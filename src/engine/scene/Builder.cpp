/*
 * Makes live objects out of blueprints and resolves the references between them. Build makes the
 * tree under a holder and notes each component with its part, ReadFields walks those notes to fill
 * in the fields, and Release moves the roots to their parent and runs the hooks. Each step covers
 * all the objects before the next begins, so a field can refer to an object that comes later in
 * the tree.
 */
#include "engine/scene/Builder.h"

#include <fmt/format.h>

#include "engine/scene/SceneFields.h"

namespace engine {

// The notes in _parts point into these blueprints, which must therefore outlive the call to
// ReadFields.
Builder::Builder(std::span<const Blueprint> roots) : _holder(new Object("")) {
    for (const Blueprint& root : roots) Build(root, *_holder);
}

void Builder::Build(const Blueprint& blueprint, Object& parent) {
    Object& object = parent.NewChild(blueprint.name);
    object._tag = blueprint.tag;
    object._activeSelf = blueprint.active;
    object._localPosition = blueprint.position;
    object._localRotation = blueprint.rotation;
    object._localScale = blueprint.scale;
    for (const Blueprint::Part& part : blueprint.components) {
        std::unique_ptr<Component> component(static_cast<Component*>(part.kind->create().release()));
        component->_enabled = part.enabled;
        // Each type has one kind, so the part's is the one that a look-up by the component's type would find.
        _parts.emplace_back(&object.Attach(std::move(component), part.kind), &part);
    }
    for (const Blueprint& child : blueprint.children) Build(child, object);
}

void Builder::ReadFields() {
    for (const auto& [component, part] : _parts) {
        Reader reader(Reader::Source::Content, &component->Owner());
        const Reader::Step step(reader, part->kind->name);
        reader.ReadMembers(part->fields, *part->place,
                           [target = component](Fields& fields) { target->Describe(fields); });
    }
}

void Builder::Release(Object& parent, const std::optional<Vec3>& position, const std::optional<Quat>& rotation) {
    std::vector<Object*> roots;
    while (!_holder->_children.empty()) roots.emplace_back(&FirstRoot())->MoveUnder(parent);
    for (const auto& [component, part] : _parts) component->Place();

    // Active components are gathered over all the roots before any hook runs, so a creation hook
    // does not meet a root that is still waiting for its position.
    std::vector<Component*> active;
    for (Object* root : roots) {
        if (position) root->SetPosition(*position);
        if (rotation) root->SetRotation(*rotation);
        root->SpreadActive(active);
    }
    Object::RunHooks(active);
}

Object* Builder::Resolve(const Value& path, Object& from, Reader& reader) {
    std::string_view tail = path.text;
    Object* scope = &from;
    if (tail == ".") return scope;
    // "../../Lamp" climbs two objects and leaves "Lamp" to be looked for, while a path that ends
    // in ".." means the object reached.
    while (scope && (tail == ".." || tail.starts_with("../"))) {
        scope = tail == ".." ? scope->Parent() : scope->_parent;
        if (scope && tail == "..") return scope;
        tail.remove_prefix(std::min<std::size_t>(3, tail.size()));
    }
    // The search widens by one ancestor at a time, so the nearest match wins. In each scope a
    // direct find beats a match by tail, and several matches by tail end the search with a fault.
    for (; scope; scope = scope->_parent) {
        if (Object* direct = scope->Find(tail)) return direct;
        const std::vector<Object*> found = scope->FindByTail(tail, Include::Inactive);
        if (found.size() == 1) return found.front();
        if (!found.empty()) {
            reader.Fail(path, fmt::format("\"{}\" could be {} or {}", path.text, found[0]->Path(), found[1]->Path()));
            return nullptr;
        }
    }
    reader.Fail(path, fmt::format("there is no object \"{}\"", path.text));
    return nullptr;
}

Object* ReadReference(const Value& value, Reader& reader) {
    if (!reader.Owner()) {
        reader.Fail(value, "only a field of a component can refer to an object");
        return nullptr;
    }
    if (value.text.empty()) {
        reader.Expected(value, "the name of an object");
        return nullptr;
    }
    return Builder::Resolve(value, *reader.Owner(), reader);
}

}  // namespace engine
