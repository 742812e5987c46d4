#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace services {

/// The placeholder that stands for a full-screen ad. It counts down in unscaled time, and stays until it is closed.
class AdScreen : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Raised once, with whether the countdown had ended.
    engine::Event<bool> Closed;

protected:
    void OnCreate() override;

private:
    void Update(float delta) override;
    void Close();
    bool IsWatchedOut() const;
    void ShowProgress();

    float _seconds = 5;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Object> _whilePlaying;
    engine::Ref<engine::Object> _whenOver;

    double _endTime = 0;  ///< Unscaled.
};

}  // namespace services
