/*
 * Reads a clip from content and samples its tracks. Describe hands `parts` and `events` to the
 * codecs here through small structs that carry the clip's length and flags along, since the keys
 * are placed and checked by them. A TrackReader turns each part into curves and a list of
 * visibility keys, from which Sample later makes a Pose for a given time.
 */
#include "engine/animation/AnimationClip.h"

#include <charconv>

#include "engine/content/FieldForms.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

// Animator takes the length off once for each pass of a loop, so a length of 0 would keep it there
// for ever.
constexpr float ShortestClip = 0.01f;

/// The `parts` of a clip, with what their keys depend on.
struct PartsField {
    // Refers to the clip's own list, which the codec appends to in place.
    std::vector<Track>& tracks;
    float length;
    bool loop;
    bool smooth;
};

struct EventsField {
    std::vector<AnimationClip::Event>& events;
    float length;
};

/// Reads one part's keys, as (time, value).
class TrackReader {
public:
    TrackReader(const PartsField& clip, Reader& reader) : _clip(clip), _reader(reader) {}

    Track Read(const Value& part) {
        Track track{.part = part.key};
        if (!part.IsMap()) {
            _reader.Expected(part, "a map of channels");
            return track;
        }
        for (const Value& keys : part.items) {
            const Reader::Step step(_reader, keys.key);
            int channel = 0;
            if (keys.key == "visible") {
                // Visibility switches in steps and is not a curve, so it needs no wrapping at the
                // joint of a loop.
                track.visibility = ReadKeys<bool>(keys);
            } else if (detail::ReadEnumName(channel, keys.key, keys, _reader, Enumerators<Track::Channel>())) {
                track.curves.emplace_back(static_cast<Track::Channel>(channel),
                                          Curve(Wrapped(ReadKeys<float>(keys)), _clip.smooth));
            }
        }
        return track;
    }

private:
    /// One value for the whole clip, a list spread evenly over it, or a map from times to values. Never empty.
    template <class T>
    std::vector<Vec2> ReadKeys(const Value& value) {
        if (value.items.empty()) return {{0, ReadValue<T>(value)}};
        // A loop keeps one gap for the way back to the first key: three values over 1.2 s lie at
        // 0, 0.4 and 0.8. Without a loop they lie at 0, 0.6 and 1.2. The max keeps a single value
        // from dividing by 0.
        const float gaps = std::max<float>(1, value.items.size() - (_clip.loop ? 0 : 1));
        std::vector<Vec2> keys;
        for (const Value& item : value.items) {
            const float time = value.IsMap() ? ReadTime(item) : _clip.length * (keys.size() / gaps);
            // Equal times are refused as well. The first key is kept whatever its time, so the
            // result cannot be empty.
            if (!keys.empty() && time <= keys.back().x) {
                _reader.Fail(item, "the times must rise");
            } else {
                keys.emplace_back(time, ReadValue<T>(item));
            }
        }
        return keys;
    }

    template <class T>
    float ReadValue(const Value& value) {
        T read{};
        Codec<T>::Read(read, value, _reader);
        return read;
    }

    float ReadTime(const Value& key) {
        // For an empty key from_chars stops at `end` at once and leaves `time` alone, so it is the
        // -1 that fails it. A number beyond a float's range is caught in the same way.
        float time = -1;
        const char* end = key.key.data() + key.key.size();
        if (std::from_chars(key.key.data(), end, time).ptr == end && time >= 0 && time <= _clip.length) return time;
        _reader.Fail(key, "expected a time from 0 to the clip's length");
        return 0;
    }

    /// In a loop the keys of the passes before and after are added, so that the curve runs smoothly over the joint.
    std::vector<Vec2> Wrapped(const std::vector<Vec2>& keys) const {
        // Keys that span the whole length are left alone, as shifted copies would put two keys at
        // one time. Otherwise keys at 0 and 0.5 in a clip of 1 s become -1, -0.5, 0, 0.5, 1 and
        // 1.5.
        if (!_clip.loop || keys.size() == 1 || keys.back().x - keys.front().x >= _clip.length) return keys;
        std::vector<Vec2> wrapped;
        for (const float shift : {-_clip.length, 0.0f, _clip.length}) {
            for (const Vec2& key : keys) wrapped.emplace_back(key.x + shift, key.y);
        }
        return wrapped;
    }

    const PartsField& _clip;
    Reader& _reader;
};

}  // namespace

template <>
struct Codec<PartsField> {
    static bool Read(PartsField& field, const Value& value, Reader& reader) {
        if (!value.IsMap()) return reader.Expected(value, "a map of parts");
        for (const Value& part : value.items) {
            const Reader::Step step(reader, part.key);
            field.tracks.push_back(TrackReader(field, reader).Read(part));
        }
        return true;
    }
};

template <>
struct Codec<EventsField> {
    static bool Read(EventsField& field, const Value& value, Reader& reader) {
        if (!value.IsMap()) return reader.Expected(value, "a map of events to times");
        for (const Value& event : value.items) {
            const Reader::Step step(reader, event.key);
            std::vector<float> times;
            OneOrMore<float> form{times};
            Codec<OneOrMore<float>>::Read(form, event, reader);
            for (const float time : times) {
                if (time < 0 || time > field.length) reader.Expected(event, "a time from 0 to the clip's length");
                field.events.push_back({time, event.key});
            }
        }
        // Animator walks the events by index and stops at the first that is not yet due, so they
        // must be in order of time. The stable sort keeps the written order among equals.
        std::ranges::stable_sort(field.events, {}, &AnimationClip::Event::time);
        return true;
    }
};

REGISTER_KIND(AnimationClip);

void AnimationClip::Describe(Fields& fields) {
    bool smooth = true;
    fields.Add("length", _length);
    fields.Check("length", _length >= ShortestClip, "must be at least 0.01");
    // The length, like both flags, must be settled before the parts and events are read, because
    // their structs copy it.
    _length = std::max(_length, ShortestClip);
    fields.Add("loop", _loop);
    fields.Add("smooth", smooth);
    AddAs(fields, "parts", PartsField{_tracks, _length, _loop, smooth});
    AddAs(fields, "events", EventsField{_events, _length});
}

// A channel without a curve keeps the value of a default Pose.
Pose AnimationClip::Track::Sample(float time) const {
    Pose pose;
    float scale = 1;
    for (const auto& [channel, curve] : curves) {
        const float value = curve(time);
        switch (channel) {
            case Channel::X:
                pose.offset.x = value;
                break;
            case Channel::Y:
                pose.offset.y = value;
                break;
            case Channel::Z:
                pose.offset.z = value;
                break;
            case Channel::Pitch:
                pose.angles.x = value;
                break;
            case Channel::Yaw:
                pose.angles.y = value;
                break;
            case Channel::Roll:
                pose.angles.z = value;
                break;
            case Channel::Scale:
                scale = value;
                break;
            case Channel::Width:
                pose.scale.x = value;
                break;
            case Channel::Height:
                pose.scale.y = value;
                break;
            case Channel::Depth:
                pose.scale.z = value;
                break;
        }
    }
    // Applied after all the channels, so their order does not matter: Scale 2 and Width 0.5 give
    // an x scale of 1 either way.
    if (scale != 1) pose.scale *= scale;
    // The times rise, so the last key not after `time` decides. With (0.2, 0) and (0.6, 1), a time
    // of 0.3 hides the part, and 0.1 leaves the default.
    for (const Vec2& key : visibility) {
        if (key.x <= time) pose.visible = key.y != 0;
    }
    return pose;
}

}  // namespace engine
