#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

std::vector<Object*> DescendantsByDepth(const Object& root) {
    std::vector<Object*> found;
    for (const auto& child : root.Children()) found.push_back(child.get());
    for (std::size_t index = 0; index < found.size(); ++index) {
        for (const auto& child : found[index]->Children()) found.push_back(child.get());
    }
    std::erase_if(found, [](const Object* object) { return object->IsDoomed(); });
    return found;
}

}  // namespace

void Rig::Bind(Object& root, std::span<const std::string> names) {
    Switches switches;
    // Put back at rest through copies: the hooks of what is switched may begin a fade, which starts from the poses
    // that the parts show until the new ones are found.
    for (const Part& part : _parts) {
        Part rest = part;
        Move(rest, {}, switches);
    }
    Apply(switches);

    const std::vector<Object*> candidates = DescendantsByDepth(root);
    _parts.assign(names.size(), {});
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto found = std::ranges::find(candidates, names[index], &Object::Name);
        Object* object = names[index] == "." ? &root : found == candidates.end() ? nullptr : *found;
        if (!object) continue;
        const Quat rotation = object->LocalRotation();
        _parts[index] = {object,
                         object->LocalPosition(),
                         rotation,
                         object->LocalScale(),
                         object->IsActiveSelf(),
                         rotation != Quat()};
    }
}

void Rig::PrefetchList() const {
    PrefetchBytes(_parts.data(), _parts.size() * sizeof(Part));
}

void Rig::Prefetch() const {
    for (const Part& part : _parts) part.object.Prefetch();
}

void Rig::Show(std::span<const Pose> poses) {
    Switches switches;
    for (std::size_t index = 0; index < std::min(poses.size(), _parts.size()); ++index) {
        Move(_parts[index], poses[index], switches);
    }
    Apply(switches);
}

void Rig::CopyShown(KeptPoses& poses) const {
    poses.resize(_parts.size());
    for (std::size_t index = 0; index < _parts.size(); ++index) poses[index] = _parts[index].shown;
}

void Rig::Move(Part& part, const Pose& pose, Switches& switches) {
    Pose& shown = part.shown;
    // A part that keeps its pose is not looked at, which spares reading memory that is seldom at hand.
    if (pose.angles == shown.angles && pose.offset == shown.offset && pose.scale == shown.scale &&
        pose.visible == shown.visible) {
        shown = pose;
        return;
    }
    Object* object = part.object.Get();
    // One that is not there keeps the pose too, as what a fade starts from.
    if (!object) {
        shown = pose;
        return;
    }
    if (pose.offset != shown.offset) {
        // A layout may have moved the part since, and its rest goes along.
        part.position += object->LocalPosition() - (part.position + shown.offset);
        object->SetLocalPosition(part.position + pose.offset);
    }
    if (pose.angles != shown.angles) {
        // The rest times a turn is that turn to the bit when the rest is no turn, as it is for most parts.
        const Quat turn = Euler(pose.angles);
        object->SetLocalRotation(part.turned ? part.rotation * turn : turn);
    }
    if (pose.scale != shown.scale) object->SetLocalScale(part.scale * pose.scale);
    if (pose.visible != shown.visible) switches.emplace_back(object, pose.visible.value_or(part.visible));
    shown = pose;
}

void Rig::Apply(const Switches& switches) {
    for (const auto& [object, visible] : switches) {
        if (object) object->SetActive(visible);
    }
}

}  // namespace engine
