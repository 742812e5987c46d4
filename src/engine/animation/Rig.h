#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// The objects that an animator moves, each with the rest that it had when it was found.
class Rig {
public:
    /// Puts the parts held so far back at rest, and finds those named: "." is `root`, and any other name is its
    /// shallowest descendant of that name. A part that is not there is skipped from then on.
    void Bind(Object& root, std::span<const std::string> names);

    /// Takes one pose for each name. Only what changes is written, so others may move what no clip does.
    void Show(std::span<const Pose> poses);

    /// The poses last shown, one for each name, to the bit; those of parts that are not there too.
    void CopyShown(KeptPoses& poses) const;

    /// Starts bringing the list of parts into the cache, and then, once that has come, the parts themselves, so that
    /// a `Show` after some other work finds them at hand.
    void PrefetchList() const;
    void Prefetch() const;

private:
    struct Part {
        Ref<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool visible = true;
        bool turned = false;  ///< Whether its rest is turned at all; if not, a pose's turn is set as it is.
        Pose shown;
    };

    /// What is switched on or off runs hooks, which may come back here. So that is done last, from a list apart.
    using Switches = std::vector<std::pair<Ref<Object>, bool>>;

    static void Move(Part& part, const Pose& pose, Switches& switches);
    static void Apply(const Switches& switches);

    std::vector<Part, SceneAllocator<Part>> _parts;
};

}  // namespace engine
