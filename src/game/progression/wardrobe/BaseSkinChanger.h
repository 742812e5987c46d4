#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

struct BaseSkinAsset;

struct BaseSkinViewData {
    void Describe(Fields& fields);

    const BaseSkinAsset* Asset = nullptr;
    std::vector<Ref<Object>> Views;
};

struct BaseSkinChangerData {
    void Describe(Fields& fields);

    std::vector<Ref<Object>> DefaultViews;  ///< For any skin without an entry.
    std::vector<BaseSkinViewData> ViewDatas;
};

/// Shows the scenery of the current base skin, and hides that of the others.
class BaseSkinChanger : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void UpdateViews() const;
    const std::vector<Ref<Object>>& CurrentViews() const;

    BaseSkinChangerData _data;
};

}  // namespace game
