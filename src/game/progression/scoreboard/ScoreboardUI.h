#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/ui/windows/BaseUIWindow.h"

namespace game {

class ScoreboardLineUI;

/// Ranks the sides of the match by their kills. It must come after the game controller, which prepares their records.
class ScoreboardUI : public BaseUIWindow {
public:
    void Describe(Fields& fields) override;
    UIWindowType WindowType() const override { return UIWindowType::ScoreboardUI; }

    /// Sides with equal kills keep the order that they had.
    void UpdateView();

private:
    void OnInit() override;
    void OnShow() override { UpdateView(); }

    Ref<Object> _parent;  ///< Its first child is the heading, and stays first.
    Template<ScoreboardLineUI> _prefab;
    std::vector<Ref<ScoreboardLineUI>> _lines;
};

}  // namespace game
