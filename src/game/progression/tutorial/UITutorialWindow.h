#pragma once

#include <optional>
#include <queue>
#include <string>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

struct ShowUITutorialData {
    std::string Text;
    const engine::Sprite* Sprite = nullptr;
    Action OnClose;
};

/// Shows the tutorial's cards one at a time, oldest first. List it switched off.
class UITutorialWindow : public Component {
public:
    void Describe(Fields& fields) override;

    /// Queues a card.
    void Init(std::string text, const Sprite* sprite, Action onClose);
    void Close();

private:
    void OnCreate() override;

    void TryShowNext();

    Ref<Button> _closeBtn;
    Ref<Label> _text;
    Ref<Image> _image;
    std::queue<ShowUITutorialData> _datas;
    std::optional<ShowUITutorialData> _currentData;
};

}  // namespace game
