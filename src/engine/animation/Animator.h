#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a controller's states on the parts of its object, and sends the clips' events to that object's components.
///
/// Triggers, flags and floats belong to the animator: any name may be set, and they outlast a change of controller.
/// While it is switched off it stands still and forgets nothing. An event's handler may call anything here.
class Animator : public Component {
public:
    /// Advances every running animator by this frame.
    static void UpdateAll();

    void Describe(Fields& fields) override;

    const AnimatorController* Controller() const { return _controller; }

    /// Starts each layer of another controller, or of none, in its first state. The present one changes nothing.
    void SetController(const AnimatorController* controller);

    /// Looks for the parts again, after the object's children have changed. The states play on.
    void Rebind();

    /// A trigger stays set until a state takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Resets each set trigger for which `pick` holds: a trigger that is not set needs no resetting, and there are
    /// seldom more than one or two set, so this asks about those alone where resetting a list by name looks for each.
    template <class Pick>
    void ResetTriggersIf(Pick pick) {
        std::erase_if(_triggers, [&](const std::string& trigger) { return pick(std::string_view(trigger)); });
    }
    /// Those that are set, in the order they were set.
    std::span<const std::string> Triggers() const { return _triggers; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    /// 1 until it is set, as floats multiply speeds.
    float GetFloat(std::string_view name) const;

    /// Fades to the start of a state of that layer, or of the lowest. A loop that is playing already goes on, unless
    /// its state says `restart`. A layer that the controller lacks is passed over; a missing state is an error.
    void Play(std::string_view state, std::string_view layer = {});

    /// Empty when there is no such layer.
    std::string_view CurrentState(std::string_view layer = {}) const;

protected:
    void OnCreate() override { Rebind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    using Layer = AnimatorController::Layer;
    using State = AnimatorController::State;

    /// Where one layer is.
    struct Playhead {
        const Layer* layer;
        const State* state;
        unsigned visit = 0;  ///< Tells this stay in the state from every other.
        float time = 0;      ///< Into the clip.
        std::size_t nextEvent = 0;
        float fadeLeft = 0;  ///< Seconds.
        KeptPoses fadeFrom;  ///< By the controller's parts.
    };

    void ResetPlayheads();
    void Advance(float delta);
    void ChooseStates();
    bool Admits(const State& state, const State& current) const;
    void Enter(Playhead& playhead, const State& state);
    void AdvanceLayer(std::size_t layer, float delta);
    /// Returns whether the layer can go on after what the handlers did.
    bool SendDueEvents(std::size_t layer);
    bool IsStillOn(std::size_t layer, unsigned visit) const;
    void ShowPose();
    /// Starts bringing in what the visit `steps` ahead of this one reads first: the animator itself at 3, its lists
    /// at 2, its parts and the poses that its fades start from at 1.
    void Prefetch(std::size_t steps) const;

    const AnimatorController* _controller = nullptr;
    bool _unscaled = false;

    std::vector<std::string> _triggers;  ///< Those that are set.
    std::vector<std::string> _flags;     ///< Those that are true.
    std::map<std::string, float, std::less<>> _floats;

    std::vector<Playhead, SceneAllocator<Playhead>> _playheads;  ///< By layer.
    unsigned _visitCount = 0;
    bool _hasAdvanced = false;  ///< Before that nobody has seen a pose, so there is none to fade from.
    Rig _rig;                   ///< Its parts are the controller's, in order.
};

}  // namespace engine
