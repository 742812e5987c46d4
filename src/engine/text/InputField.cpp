#include "engine/text/InputField.h"

#include "engine/content/Fields.h"
#include "engine/core/Launch.h"
#include "engine/core/Time.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1;

struct Focus {
    Ref<InputField> field;
};

std::u32string Printable(std::string_view text) {
    std::u32string characters = FromUtf8(text);
    std::erase_if(characters, IsControl);
    return characters;
}

/// Outlined letters look muddy when they are see-through, so those are dimmed instead.
Colour Muted(Colour colour, const TextStyle& style) {
    return Lerp(colour, style.outline > 0 ? style.outlineColour : colour.WithAlpha(0), 0.4f);
}

}  // namespace

REGISTER_KIND(InputField, .keyword = "placeholder", .needs = "RectTransform");

InputField* InputField::Focused() {
    return PerLaunch<Focus>().field.Get();
}

void InputField::Describe(Fields& fields) {
    _placeholder.Describe(fields, "placeholder");
    fields.Add("textColour", _colour);
    fields.Add("padding", _padding);
    fields.Add("maxLength", _maxLength);
    fields.Check("maxLength", _maxLength > 0, "must be above 0");
}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _characters = Printable(text);
    MoveCaret(_characters.size());
    Refresh();
}

void InputField::Draw(const Paint& paint, DrawList& list) const {
    const bool focused = Focused() == this;
    if (_text.empty() && !focused) {
        _placeholder.Draw(list, paint.matrix, Box(), Muted(_colour, _placeholder.Style()), paint.tint);
        return;
    }
    _shown.Draw(list, paint.matrix, Box(), _colour, paint.tint);
    if (focused && std::fmod(Time::UnscaledNow() - _caretMovedAt, BlinkPeriod) < BlinkPeriod / 2) {
        DrawCaret(paint, list);
    }
}

void InputField::OnDisable() {
    TouchHandler::OnDisable();
    EndEdit();
}

void InputField::OnTouchEnd(bool isTap) {
    if (!isTap) return;
    MoveCaret(GapNearest(_touchPoint));
    if (InputField* other = Focused(); other && other != this) other->EndEdit();
    if (IsRunning()) PerLaunch<Focus>().field = this;
}

void InputField::Update(float /*delta*/) {
    for (const InputEvent& event : Input::Events()) {
        if (Focused() == this) std::visit([this](const auto& input) { Handle(input); }, event);
    }
}

void InputField::Handle(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && Ui::TouchTarget(touch.position) != &Owner()) EndEdit();
}

void InputField::Handle(const TypedText& typed) {
    const int room = std::max(_maxLength - static_cast<int>(_characters.size()), 0);
    const std::u32string added = Printable(typed.text).substr(0, room);
    if (added.empty()) return;
    _characters.insert(_caret, added);
    MoveCaret(_caret + added.size());
    Edited();
}

void InputField::Handle(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (_caret > 0) Erase(_caret - 1);
            break;
        case EditKey::Delete:
            if (_caret < _characters.size()) Erase(_caret);
            break;
        case EditKey::Left:
            if (_caret > 0) MoveCaret(_caret - 1);
            break;
        case EditKey::Right:
            if (_caret < _characters.size()) MoveCaret(_caret + 1);
            break;
        case EditKey::Enter:
            EndEdit();
            break;
    }
}

void InputField::Erase(std::size_t index) {
    _characters.erase(index, 1);
    MoveCaret(index);
    Edited();
}

void InputField::Edited() {
    Refresh();
    Changed.Raise(std::string(_text));  // A copy, as a listener may set the text.
}

void InputField::EndEdit() {
    if (Focused() != this) return;
    PerLaunch<Focus>().field = nullptr;
    EditEnded.Raise(std::string(_text));
}

void InputField::Refresh() {
    _text = ToUtf8(_characters);
    TextStyle plain = _placeholder.Style();
    plain.tags = false;
    _shown = TextBlock(plain);
    _shown.SetText(_text + ' ');
}

void InputField::MoveCaret(std::size_t index) {
    _caret = index;
    _caretMovedAt = Time::UnscaledNow();
}

std::size_t InputField::GapNearest(Vec2 screenPoint) const {
    const Mat4 matrix = Owner().Matrix() * _shown.ItemMatrix(Box());
    const auto distance = [&](const TextLayout::Item& item) {
        return glm::distance(Vec2(matrix * Vec4(item.pen, 0, 1)), screenPoint);
    };
    const auto& items = _shown.Layout(Box().Size()).items;
    return std::ranges::min_element(items, {}, distance) - items.begin();
}

void InputField::DrawCaret(const Paint& paint, DrawList& list) const {
    const Mat4 matrix = paint.matrix * _shown.ItemMatrix(Box());
    const Vec2 pen = _shown.Layout(Box().Size()).items[_caret].pen;
    const Rect bar{pen + Vec2(-0.02f, -0.14f), pen + Vec2(0.05f, Font::CapitalHeight + 0.14f)};
    const float edge = _shown.Style().outline / 2;
    if (edge > 0) list.AddRect({}, matrix, {bar.min - edge, bar.max + edge}, _shown.Style().outlineColour * paint.tint);
    list.AddRect({}, matrix, bar, _colour * paint.tint);
}

}  // namespace engine
