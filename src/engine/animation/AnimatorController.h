#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The states that an `Animator` can be in, layer by layer, and what leads into each.
class AnimatorController : public Asset {
public:
    struct Condition {
        std::string flag;
        bool value = true;
    };

    /// A track of a state's clip, and the index among `Parts` of what it moves.
    struct BoundTrack {
        const AnimationClip::Track* track;
        std::size_t part;
    };

    struct State {
        void Describe(Fields& fields);

        std::string name;
        const AnimationClip* clip = nullptr;  ///< Without one, the lower layers show, or else the rest pose.
        bool loop = false;
        float speed = 1;
        std::string multiplier;  ///< The float that multiplies `speed`.
        float fade = 0.12f;      ///< Seconds over which it takes over from the pose before it.
        bool alone = false;      ///< The layers above do not show while it plays.

        std::string trigger;
        std::vector<Condition> when;
        std::vector<std::string> from;  ///< The states that its trigger and flags lead out of; empty for all.
        bool restart = false;           ///< Its trigger starts it again while it is playing.
        std::string next;               ///< Follows when the clip ends; without one the last pose is held.

        std::vector<BoundTrack> tracks;
    };

    struct Layer {
        void Describe(Fields& fields);
        void DescribeStates(Fields& fields);
        const State* Find(std::string_view state) const;

        std::string name;
        std::vector<std::string> mask;  ///< The parts that it may move; empty for all.
        std::vector<State> states;      ///< The first is where it begins.

        std::vector<std::size_t> parts;  ///< Those that its states move.
    };

    void Describe(Fields& fields) override;

    /// Lowest first. Each has at least one state.
    std::span<const Layer> Layers() const { return _layers; }

    /// The names of all that its clips move.
    std::span<const std::string> Parts() const { return _parts; }

private:
    void BindTracks(Layer& layer);

    std::vector<Layer> _layers;
    std::vector<std::string> _parts;
};

}  // namespace engine
