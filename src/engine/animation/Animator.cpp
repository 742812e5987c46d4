#include "engine/animation/Animator.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/scene/Roster.h"
#include "engine/scene/SceneFields.h"

namespace engine {
namespace {

/// Forgives the rounding of summed frames, so that an event at 0.5 s comes in the thirtieth.
constexpr float TimeTolerance = 1e-4f;
/// Keeps the passes of one frame finite, whatever a multiplier is set to.
constexpr float HighestSpeed = 1000;

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void Mark(std::vector<std::string>& names, std::string_view name, bool present) {
    if (!present) {
        std::erase(names, name);
    } else if (!Has(names, name)) {
        names.emplace_back(name);
    }
}

}  // namespace

REGISTER_KIND(Animator, .keyword = "controller");

void Animator::UpdateAll() {
    // Hundreds of animators run one after another, each reading itself, its lists and its parts, which lie all over
    // memory. Each step of that chain is fetched a visit or more ahead, so that it arrives while others are posed.
    Roster<Animator>::ForEach<3>(
        [](Animator& animator) { animator.Advance(animator._unscaled ? Time::UnscaledDelta() : Time::Delta()); },
        [](const Animator& animator, std::size_t steps) { animator.Prefetch(steps); });
}

void Animator::Prefetch(std::size_t steps) const {
    if (steps == 3) {
        PrefetchBytes(this, sizeof(Animator));
    } else if (steps == 2) {
        PrefetchBytes(_playheads.data(), _playheads.size() * sizeof(Playhead));
        _rig.PrefetchList();
    } else if (steps == 1) {
        // A layer that is fading reads the pose that it fades from, which lies apart.
        for (const Playhead& playhead : _playheads) {
            if (playhead.fadeLeft > 0) PrefetchBytes(playhead.fadeFrom.data(), playhead.fadeFrom.size() * sizeof(Pose));
        }
        _rig.Prefetch();
    }
}

void Animator::Describe(Fields& fields) {
    fields.Add("controller", _controller);
    fields.Add("unscaled", _unscaled);
    ResetPlayheads();
}

void Animator::OnEnable() {
    Roster<Animator>::Add(*this);
}

void Animator::OnDisable() {
    Roster<Animator>::Remove(*this);
}

void Animator::SetController(const AnimatorController* controller) {
    if (std::exchange(_controller, controller) == controller) return;
    ResetPlayheads();
    Rebind();
}

void Animator::ResetPlayheads() {
    _playheads.clear();
    _hasAdvanced = false;
    if (!_controller) return;
    for (const Layer& layer : _controller->Layers()) _playheads.push_back({&layer, &layer.states[0], ++_visitCount});
}

void Animator::Rebind() {
    _rig.Bind(Owner(), _controller ? _controller->Parts() : std::span<const std::string>());
    ShowPose();
}

void Animator::SetTrigger(std::string_view name) {
    Mark(_triggers, name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Mark(_triggers, name, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    Mark(_flags, name, value);
}

bool Animator::GetBool(std::string_view name) const {
    return Has(_flags, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 1 : found->second;
}

void Animator::Play(std::string_view state, std::string_view layer) {
    for (Playhead& playhead : _playheads) {
        if (playhead.layer->name != layer) continue;
        const State* wanted = playhead.layer->Find(state);
        if (!wanted) {
            Log::Error("{} has no state \"{}\"", LogName(), state);
        } else if (wanted != playhead.state || !wanted->loop || wanted->restart) {
            Enter(playhead, *wanted);
        }
    }
}

std::string_view Animator::CurrentState(std::string_view layer) const {
    for (const Playhead& playhead : _playheads) {
        if (playhead.layer->name == layer) return playhead.state->name;
    }
    return {};
}

void Animator::Advance(float delta) {
    if (delta > 0) {
        ChooseStates();
        _hasAdvanced = true;
        // By index, as a handler may change the controller.
        for (std::size_t layer = 0; layer < _playheads.size(); ++layer) AdvanceLayer(layer, delta);
    }
    ShowPose();
}

void Animator::ChooseStates() {
    // Several layers may answer one trigger, so none is spent until all have chosen.
    std::vector<std::string_view> spent;
    for (Playhead& playhead : _playheads) {
        const std::vector<State>& states = playhead.layer->states;
        const auto chosen =
            std::ranges::find_if(states, [&](const State& state) { return Admits(state, *playhead.state); });
        if (chosen == states.end()) continue;
        const bool triggered = !chosen->trigger.empty();
        if (triggered) spent.push_back(chosen->trigger);
        if (&*chosen != playhead.state || (triggered && chosen->restart)) Enter(playhead, *chosen);
    }
    for (const std::string_view trigger : spent) ResetTrigger(trigger);
}

bool Animator::Admits(const State& state, const State& current) const {
    if (state.trigger.empty() ? state.when.empty() : !Has(_triggers, state.trigger)) return false;
    if (!state.from.empty() && &state != &current && !Has(state.from, current.name)) return false;
    return std::ranges::all_of(state.when, [&](const auto& wanted) { return GetBool(wanted.flag) == wanted.value; });
}

void Animator::Enter(Playhead& playhead, const State& state) {
    playhead.state = &state;
    playhead.visit = ++_visitCount;
    playhead.time = 0;
    playhead.nextEvent = 0;
    playhead.fadeLeft = _hasAdvanced ? state.fade : 0;
    _rig.CopyShown(playhead.fadeFrom);
}

void Animator::AdvanceLayer(std::size_t layer, float delta) {
    Playhead& playhead = _playheads[layer];
    const State& state = *playhead.state;
    const float wantedSpeed = state.speed * GetFloat(state.multiplier);
    const float speed = wantedSpeed > 0 ? std::min(wantedSpeed, HighestSpeed) : 0;
    // A fade keeps pace with a hurried clip, or it would swallow the wind-up.
    playhead.fadeLeft -= delta * std::max(speed, 1.0f);
    if (!state.clip) return;

    playhead.time += delta * speed;
    const float length = state.clip->Length();
    const unsigned visit = playhead.visit;
    while (SendDueEvents(layer) && playhead.time + TimeTolerance >= length) {
        if (!state.loop) {
            playhead.time = length;
            if (const State* next = playhead.layer->Find(state.next)) Enter(playhead, *next);
            return;
        }
        playhead.time -= length;
        playhead.nextEvent = 0;
        // A flag that the last event has cleared must stop the next pass, even within this frame.
        ChooseStates();
        if (!IsStillOn(layer, visit)) return;
    }
}

bool Animator::SendDueEvents(std::size_t layer) {
    Playhead& playhead = _playheads[layer];
    const std::span<const AnimationClip::Event> events = playhead.state->clip->Events();
    const unsigned visit = playhead.visit;
    while (playhead.nextEvent < events.size() && events[playhead.nextEvent].time <= playhead.time + TimeTolerance) {
        if (!IsRunning() || Owner().IsDoomed()) return false;
        Owner().SendAnimationEvent(events[playhead.nextEvent++].name);
        if (!IsStillOn(layer, visit)) return false;
    }
    return true;
}

bool Animator::IsStillOn(std::size_t layer, unsigned visit) const {
    return layer < _playheads.size() && _playheads[layer].visit == visit;
}

void Animator::ShowPose() {
    // The poses are made afresh every frame, so they are made on the stack, which stays in the nearest cache, where a
    // list of each animator's own was one more block of memory to wait for. What was shown last is the rig's.
    constexpr std::size_t OnTheStack = 32;
    alignas(Pose) std::byte stack[OnTheStack * sizeof(Pose)];
    std::vector<Pose> heap;
    const std::size_t count = _controller ? _controller->Parts().size() : 0;
    Pose* const start = count <= OnTheStack ? reinterpret_cast<Pose*>(stack) : (heap.resize(count), heap.data());
    const std::span<Pose> poses(start, count);
    std::uninitialized_fill(poses.begin(), poses.end(), Pose());

    for (const Playhead& playhead : _playheads) {
        const State& state = *playhead.state;
        for (const auto& [track, part] : state.tracks) poses[part] = track->Sample(playhead.time);
        if (playhead.fadeLeft > 0) {
            const float progress = 1 - playhead.fadeLeft / state.fade;
            for (const std::size_t part : playhead.layer->parts) {
                poses[part] = Mix(playhead.fadeFrom[part], poses[part], progress);
            }
        }
        if (state.alone) break;
    }
    _rig.Show(poses);
}

}  // namespace engine
