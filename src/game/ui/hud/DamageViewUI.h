#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "game/framework/Singleton.h"

namespace game {

class DamageItemUI;

/// Makes the floating damage and heal numbers.
class DamageViewUI : public Singleton<DamageViewUI> {
public:
    void Describe(Fields& fields) override;

    void ShowDamage(Vec3 startWorldPosition, float damageCount, bool isDamage);

    /// The text is shown as it is, without a sign.
    void ShowDamage(Vec3 startWorldPosition, std::string_view text, bool isDamage);

private:
    DamageItemUI& CreateItem(Vec3 startWorldPosition, bool isDamage);

    Template<DamageItemUI> _prefab;
    Template<DamageItemUI> _healPrefab;
    Ref<Object> _parent;
};

}  // namespace game
