#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "game/framework/Singleton.h"

namespace game {

class ToolTip;

/// Makes the tool-tips. Their positions are screen pixels.
class ToolTipController : public Singleton<ToolTipController> {
public:
    /// Through the scene's camera. The z of a screen position is the distance in front of it.
    static Vec3 WorldToScreenPosition(Vec3 world);
    static Vec3 ScreenToWorldPosition(Vec3 screen);

    void Describe(Fields& fields) override;

    void Show(std::string_view text, Vec3 position);

    /// Shows the one tip that says no video is ready, and reports that to analytics.
    ToolTip& ShowNoAdsToolTip(Vec3 position);

    ToolTip& CreateToolTip(const Template<ToolTip>& prefab) { return CreateToolTip(prefab, _parent.Get()); }
    ToolTip& CreateToolTip(const Template<ToolTip>& prefab, Object* parent);

private:
    Template<ToolTip> _prefab;
    Template<ToolTip> _noAdsPrefab;
    Ref<Object> _parent;
    Ref<Object> _noAdsParent;
    std::string _noAdsText;

    Ref<ToolTip> _adsNotReadyToolTip;
};

}  // namespace game
