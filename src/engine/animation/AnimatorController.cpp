/*
 * Reads an animator's layers and states from an asset and resolves what the states refer to. A
 * state checks its own fields, and its layer checks the names that states use for one another.
 * After that the tracks of the clips are bound to indices into one list of parts, which all layers
 * share, so a bound track carries a number and not a name.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/content/FieldForms.h"

namespace engine {
namespace {

/// The index of `entry`, which is appended when it is not there yet.
template <class T>
std::size_t Enrol(std::vector<T>& list, const T& entry) {
    const std::size_t index = std::ranges::find(list, entry) - list.begin();
    if (index == list.size()) list.push_back(entry);
    return index;
}

}  // namespace

/// "Flag" or "not Flag".
template <>
struct Codec<AnimatorController::Condition> {
    static bool Read(AnimatorController::Condition& field, const Value& value, Reader& reader) {
        constexpr std::string_view negation = "not ";
        if (!value.IsText()) return reader.Expected(value, "\"Flag\" or \"not Flag\"");
        // "not Grounded" gives the flag "Grounded" and false, while "Grounded" gives the same flag
        // and true. The space belongs to the negation, so "nothing" is a plain flag.
        field.value = !value.text.starts_with(negation);
        field.flag = value.text.substr(field.value ? 0 : negation.size());
        return true;
    }
};

REGISTER_KIND(AnimatorController);

void AnimatorController::State::Describe(Fields& fields) {
    fields.Add("clip", clip);
    // The clip's own looping is the default, so this has to come after the clip is read and before
    // the field is.
    loop = clip && clip->Loops();
    fields.Add("loop", loop);
    fields.Add("speed", speed);
    fields.Check("speed", speed >= 0, "must not be negative");
    fields.Add("multiplier", multiplier);
    fields.Add("fade", fade);
    fields.Add("alone", alone);
    fields.Add("trigger", trigger);
    AddAs(fields, "when", OneOrMore<Condition>{when});
    AddAs(fields, "from", OneOrMore<std::string>{from});
    fields.Add("restart", restart);
    fields.Add("next", next);
    fields.Check("next", next.empty() || (clip && !loop), "needs a clip that ends");
}

void AnimatorController::Layer::Describe(Fields& fields) {
    fields.Add("mask", mask);
    DescribeStates(fields);
}

void AnimatorController::Layer::DescribeStates(Fields& fields) {
    AddAs(fields, "states", Named<State>{states});
    fields.Check("states", !states.empty(), "must have at least one state");
    // Looks through the whole list, so a state may name one that comes after it.
    const auto mustExist = [&](const State& state, const std::string& other) {
        fields.Check("states", Find(other), fmt::format("{} names \"{}\", which is no state here", state.name, other));
    };
    for (const State& state : states) {
        for (const std::string& source : state.from) mustExist(state, source);
        if (!state.next.empty()) mustExist(state, state.next);
    }
}

const AnimatorController::State* AnimatorController::Layer::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields& fields) {
    Layer base;
    base.DescribeStates(fields);
    AddAs(fields, "layers", Named<Layer>{_layers});
    // The asset's own states form the lowest layer, which has no mask and so may move every part.
    _layers.insert(_layers.begin(), std::move(base));
    std::erase_if(_layers, [](const Layer& layer) { return layer.states.empty(); });
    for (Layer& layer : _layers) BindTracks(layer);
}

void AnimatorController::BindTracks(Layer& layer) {
    for (State& state : layer.states) {
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->Tracks()) {
            if (!layer.mask.empty() && std::ranges::count(layer.mask, track.part) == 0) continue;
            // If the clips so far move "Arm" and "Leg", a layer that moves only "Leg" gets 1 in
            // its own list. The indices stay good because `_parts` only grows at its end.
            const std::size_t part = Enrol(_parts, track.part);
            Enrol(layer.parts, part);
            state.tracks.push_back({&track, part});
        }
    }
}

}  // namespace engine
