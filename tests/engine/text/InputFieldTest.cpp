/*
 * Feeds taps, keys and typed text to an InputField and records what it reports through Changed and
 * EditEnded. Send posts a whole batch and then steps once, so the events of a batch arrive in
 * order within one frame. The field lives in the scene of app, which is therefore declared first
 * and destroyed last.
 */
#include "engine/text/InputField.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputFieldTest : public testing::Test {
protected:
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Post(event);
        app.Step();
    }

    void Tap(Vec2 point) { Send({Touch{0, TouchPhase::Began, point}, Touch{0, TouchPhase::Ended, point}}); }

    test::TestApp app = test::TestApp::WithScene(
        "- { name: Hud, Canvas: {}, children: [{ name: Name, placeholder: Name, size: [600, 120], maxLength: 5 }] }");
    InputField& field = app.Find<InputField>("Name");
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    Subscription onChange = field.Changed.Subscribe([this](const std::string& text) { changes.push_back(text); });
    Subscription onEnd = field.EditEnded.Subscribe([this](const std::string& text) { ends.push_back(text); });
    // At one pixel to two units the field covers x from 120 to 420, so both points lie just inside
    // its ends.
    const Vec2 leftEnd{130, 480};
    const Vec2 rightEnd{410, 480};
};

TEST_F(InputFieldTest, EditsWholeCharactersAtTheCaretWithinTheLimit) {
    // Text set from code is not reported: the list of changes begins with the typing.
    field.SetText("é");
    Tap(rightEnd);
    // Right and Delete do nothing at the end of the text, the newline is dropped, and Backspace
    // takes out the three bytes of € as one character.
    Send({EditKey::Right, EditKey::Delete, TypedText{"\n€b"}, EditKey::Left, EditKey::Backspace});
    Tap(leftEnd);
    // At the start of the text only Delete has an effect. That leaves one character of the five
    // allowed, so four of the typed text fit and x finds no room.
    Send({EditKey::Left, EditKey::Backspace, EditKey::Delete, TypedText{"<br>more"}, TypedText{"x"}});
    EXPECT_THAT(changes, ElementsAre("é€b", "éb", "b", "<br>b"));
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(InputFieldTest, TakesTypingOnlyFromATapUntilTheEditEnds) {
    // Switching the field off comes last, as the rounds before it need a field that can be tapped.
    // It has to end the edit at once, since no Step follows.
    const std::vector<Action> endings{[&] { Send({EditKey::Enter}); }, [&] { Tap(Vec2(10)); },
                                      [&] { field.Owner().SetActive(false); }};
    for (const Action& end : endings) {
        Send({TypedText{"-"}});
        Tap(rightEnd);
        EXPECT_EQ(InputField::Focused(), &field);
        Send({TypedText{"a"}});
        end();
        EXPECT_EQ(InputField::Focused(), nullptr);
    }
    EXPECT_THAT(ends, ElementsAre("a", "aa", "aaa"));
}

}  // namespace
}  // namespace engine
