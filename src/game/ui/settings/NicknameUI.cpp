#include "engine/scene/SceneFields.h"
#include "engine/text/InputField.h"
#include "game/save/GameState.h"
#include "game/settings/Facade.h"

namespace game {
namespace {

/// Lets the player edit their name. Any text will do, even none.
class NicknameUI : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("_inputField", _inputField); }

private:
    void OnCreate() override {
        _inputField->SetText(Facade::State().GeneralState.PlayerName);
        Listen(_inputField->Changed, Store);
        Listen(_inputField->EditEnded, Store);
    }

    static void Store(const std::string& name) { Facade::State().GeneralState.PlayerName = name; }

    Ref<InputField> _inputField;
};
REGISTER_KIND(NicknameUI);

}  // namespace
}  // namespace game
