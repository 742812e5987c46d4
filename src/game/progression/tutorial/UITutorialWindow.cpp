/*
 * Queues cards and shows one until its button closes it. Init and Close both go through
 * TryShowNext, which does nothing while a card is up, and the window switches itself off when the
 * queue runs dry.
 */
#include "game/progression/tutorial/UITutorialWindow.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_KIND(UITutorialWindow);

void UITutorialWindow::Describe(Fields& fields) {
    fields.Require("_closeBtn", _closeBtn);
    fields.Require("_text", _text);
    fields.Require("_image", _image);
}

void UITutorialWindow::OnCreate() {
    Listen(_closeBtn->Clicked, [this] { Close(); });
}

void UITutorialWindow::Init(std::string text, const Sprite* sprite, Action onClose) {
    _datas.push({std::move(text), sprite, std::move(onClose)});
    TryShowNext();
}

void UITutorialWindow::Close() {
    // The card is still current here, so one queued by the callback waits its turn. The
    // TryShowNext below then shows it without the window switching off in between.
    if (_currentData && _currentData->OnClose) _currentData->OnClose();
    _currentData.reset();
    TryShowNext();
    if (!_currentData) Owner().SetActive(false);
}

void UITutorialWindow::TryShowNext() {
    if (_currentData || _datas.empty()) return;
    _currentData = std::move(_datas.front());
    _datas.pop();
    _text->SetText(_currentData->Text);
    _image->SetSprite(_currentData->Sprite);
    Owner().SetActive(true);
}

}  // namespace game
