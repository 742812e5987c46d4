#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/framework/IGetUnlocked.h"
#include "game/framework/Prelude.h"

namespace game {

/// Shows the icon of a clone buff on a capsule, while the capsule is unlocked.
class CapsuleBuildingView : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IGetUnlocked> getUnlocked) { _getUnlocked = getUnlocked; }

    /// Replaces the icon that it has.
    void AddBuffIcon(Template<> prefab);
    void RemoveBuffIcon();
    void UpdateBuffIconVisibility();

private:
    Ref<Object> _buffIconParent;
    Ref<Object> _buffIconPoint;

    Ref<Object> _buffIconGO;
    Ref<IGetUnlocked> _getUnlocked;
};

}  // namespace game
