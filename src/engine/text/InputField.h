#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/TouchHandler.h"

namespace engine {

/// One line of plain text that the player edits. A tap gives it the focus; Enter, a touch elsewhere or being switched
/// off takes that away.
class InputField final : public TouchHandler, public Label {
public:
    /// The field that typing goes to, or null.
    static InputField* Focused();

    void Describe(Fields& fields) override;

    const std::string& GetText() const override { return _text; }
    /// Raises nothing, and may pass the length limit. Control characters are dropped.
    void SetText(std::string_view text) override;
    void SetColour(Colour colour) override { _colour = colour; }

    void Draw(const Paint& paint, DrawList& list) const override;

    /// Raised with the text after each edit by the player.
    Event<const std::string&> Changed;
    /// Raised with the text when the focus goes.
    Event<const std::string&> EditEnded;

private:
    void OnCreate() override { Refresh(); }
    void OnDisable() override;
    void OnTouchBegin(Vec2 point) override { _touchPoint = point; }
    void OnTouchEnd(bool isTap) override;
    void Update(float delta) override;

    void Handle(const Touch& touch);
    void Handle(const TypedText& typed);
    void Handle(EditKey key);
    void Erase(std::size_t index);
    void Edited();
    void EndEdit();
    void Refresh();
    void MoveCaret(std::size_t index);
    std::size_t GapNearest(Vec2 screenPoint) const;
    void DrawCaret(const Paint& paint, DrawList& list) const;
    Rect Box() const { return _padding.Shrink(Rectangle().LocalRect()); }

    TextBlock _placeholder{{.wrap = false}};
    Colour _colour;
    Insets _padding{.left = 24, .right = 24};
    int _maxLength = 16;  ///< Characters.

    std::u32string _characters;
    std::string _text;
    TextBlock _shown;  ///< The text and a space, so that the caret always has an item to stand before.
    std::size_t _caret = 0;
    double _caretMovedAt = 0;  ///< Unscaled time.
    Vec2 _touchPoint;
};

}  // namespace engine
