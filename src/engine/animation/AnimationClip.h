#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/content/Asset.h"
#include "engine/core/Curve.h"

namespace engine {

/// A movement of named parts, relative to their rest, and the events on its way.
class AnimationClip : public Asset {
public:
    /// All the keys of one part.
    struct Track {
        enum class Channel { X, Y, Z, Pitch, Yaw, Roll, Scale, Width, Height, Depth };

        Pose Sample(float time) const;

        std::string part;
        std::vector<std::pair<Channel, Curve>> curves;
        std::vector<Vec2> visibility;  ///< (time, 1 or 0), each holding until the next.
    };

    struct Event {
        float time;
        std::string name;
    };

    void Describe(Fields& fields) override;

    /// In seconds; above 0.
    float Length() const { return _length; }
    bool Loops() const { return _loop; }
    std::span<const Track> Tracks() const { return _tracks; }

    /// In order of time, and of writing where times are equal.
    std::span<const Event> Events() const { return _events; }

private:
    float _length = 1;
    bool _loop = false;
    std::vector<Track> _tracks;
    std::vector<Event> _events;
};

}  // namespace engine
