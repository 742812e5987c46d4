/*
 * Checks what the player gets to see: health bars, counters, damage numbers, tool tips, flying
 * items, stacks and labels that stay upright. The Feedback tests share a full game and a point
 * placed so that it appears at (200, 300) on the screen, which lets them check in screen units
 * whatever follows it. Texts and positions are read off the objects on show. Several tests stop
 * game time first, to prove that the motion does not depend on it. The last two run on small
 * scenes of their own.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/ItemAsset.h"
#include "game/framework/Helper.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralPrefabSettings.h"
#include "game/settings/GeneralSettings.h"
#include "game/ui/hud/BalloonStackView.h"
#include "game/ui/hud/DamageViewUI.h"
#include "game/ui/hud/EnemyHealthBar.h"
#include "game/ui/hud/FlightItem.h"
#include "game/ui/hud/FlightItemsController.h"
#include "game/ui/hud/PickUpCounter.h"
#include "game/ui/hud/ResourceCounter.h"
#include "game/ui/hud/StackHolder.h"
#include "game/ui/widgets/ToolTip.h"
#include "game/ui/widgets/ToolTipController.h"
#include "support/GameContent.h"
#include "support/TestGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> TextsUnder(const Object& object) {
    std::vector<std::string> texts;
    // The texts keep the order in which the search finds them, and the tests rely on it to tell
    // which cell or row holds which number.
    for (const Text* text : object.GetAllInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
}

class Feedback : public testing::Test {
protected:
    Feedback() { _point.SetPosition(ToolTipController::ScreenToWorldPosition({200, 300, 20})); }

    template <class T>
    static T& Make(const Template<>& canvas) {
        return *canvas.Instantiate().GetInChildren<T>();
    }

    // Members are initialised in this order, so the game must stay first: the settings and the
    // point below need it running.
    test::TestGame _game;
    const GeneralPrefabSettings& _canvases = Facade::PrefabSettings();
    const ItemAsset* _coin = Facade::Settings().CoinAsset;
    const ItemAsset* _gem = Facade::Settings().GemAsset;
    Object& _point = Object::Create("Point");
};

TEST_F(Feedback, BarsFollowTheirPointAndLetTouchesThrough) {
    // Whatever lies under the finger before any bar exists must still be found there with the bars
    // on top.
    const Object* underneath = Ui::TouchTarget({200, 300});
    for (const Template<>& canvas : {_canvases.HealthBarCanvasPrefab, _canvases.EnemyHealthBarCanvasPrefab,
                                     _canvases.DroneHealthBarCanvasPrefab}) {
        HealthBar& bar = Make<HealthBar>(canvas);
        bar.Init(&_point, false, false);
        bar.Show();
        _game.Step();
        EXPECT_LT(glm::distance(Vec2(bar.Position()), Vec2(200, 300)), 0.1);
        EXPECT_EQ(Ui::TouchTarget({200, 300}), underneath);
        // The bar is checked a second time in the units of its canvas, which may differ from those
        // of the screen.
        const Vec2 onCanvas = Helper::WorldToCanvas(*bar.Owner().GetInParents<Canvas>(), _point.Position());
        EXPECT_LT(glm::distance(Vec2(bar.Owner().LocalPosition()), onCanvas), 0.1);
    }

    HealthBar& boss = Make<HealthBar>(_canvases.BossHealthBarCanvasPrefab);
    boss.Init(&_point, false, true);
    EXPECT_FALSE(boss.Owner().IsActive());
    boss.Show();
    boss.SetValue(0.1f, 100);
    _game.Step();
    // The boss bar stands in the world, so its position is compared with the point itself and not
    // with its place on the screen.
    EXPECT_LT(glm::distance(boss.Position(), _point.Position()), 0.01);
    // A health of 0.1 reads as 1, so a boss that still lives does not show zero.
    EXPECT_THAT(TextsUnder(boss.Owner()), ElementsAre("1/100"));
}

TEST_F(Feedback, AnEnemyBarHidesAFixedTimeAfterTheHitThatShowedIt) {
    EnemyHealthBar& bar = Make<EnemyHealthBar>(_canvases.EnemyHealthBarCanvasPrefab);
    bar.Init(&_point, true, false);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(bar.Owner().IsActive());
        bar.OnDamage(true);
        _game.Skip(5);
        EXPECT_TRUE(bar.Owner().IsActive());
        // The second hit comes at 5 seconds and must not prolong the showing. At 5 + 1.5 = 6.5 the
        // bar is hidden, as the start of the next round checks; time counted from this hit would
        // have kept it up.
        bar.OnDamage(true);
        _game.Skip(1.5);
    }
    bar.OnDamage(true);
    // A false argument hides the bar at once, without the wait.
    bar.OnDamage(false);
    EXPECT_FALSE(bar.Owner().IsActive());
}

TEST_F(Feedback, PickUpNumbersTakeTheOldestCellWhenAllAreBusy) {
    PickUpCounter& counter = Make<PickUpCounter>(_canvases.PickUpCounterCanvasPrefab);
    counter.Init(&_point);
    for (const double count : {1.0, 2.0, 3.0, 4.0, 5.0, 6.9, 7.0, 12399.0}) {
        counter.UpdateCounter({_coin, count});
        _game.Step();
    }
    // Eight numbers meet six cells, so the seventh and eighth take the first and second cell, the
    // oldest ones. Numbers are cut, not rounded: 6.9 reads 6, and 12399 reads 12.3K.
    EXPECT_THAT(TextsUnder(counter.Owner()), ElementsAre("+7", "+12.3K", "+3", "+4", "+5", "+6"));
    _game.Skip(2);
    EXPECT_THAT(TextsUnder(counter.Owner()), IsEmpty());
}

TEST_F(Feedback, TheResourceCounterSumsTheNewestKindsAndThenFades) {
    ResourceCounter& counter = Make<ResourceCounter>(_canvases.ResourceCounterCanvasPrefab);
    counter.Init(&_point);
    // Two blank assets must count as two kinds, so the counter has to tell kinds apart by the
    // asset itself and not by what it contains.
    const ItemAsset wood;
    const ItemAsset stone;
    for (const ItemInstance& item : {ItemInstance{_coin, 1.5}, {_gem, 10}, {&wood, 20}, {_coin, 2}, {&stone, 30}}) {
        counter.UpdateCounter(item, false);
    }
    // There is room for three kinds. The second coin entry makes coins newer than gems and wood,
    // so stone pushes out the gems. The coins add up to 1.5 + 2 = 3.5, which is cut to 3.
    EXPECT_THAT(TextsUnder(counter.Owner()), ElementsAre("+20", "+3", "+30"));
    counter.UpdateCounter({&wood, 5}, true);
    // The true starts the sum of this kind afresh, giving 5 instead of 20 + 5 = 25, and the row
    // moves to the end as the newest.
    EXPECT_THAT(TextsUnder(counter.Owner()), ElementsAre("+3", "+30", "+5"));

    _game.Skip(1);
    EXPECT_EQ(counter.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_LT(glm::distance(Vec2(counter.Position()), Vec2(200, 300)), 0.1);
    _game.Skip(2);
    EXPECT_EQ(counter.Get<CanvasGroup>()->Alpha(), 0);
    counter.UpdateCounter({_coin, 4}, false);
    // Once faded, the counter forgets its sums: 4 coins read as 4 and are not added to the earlier
    // ones.
    EXPECT_THAT(TextsUnder(counter.Owner()), ElementsAre("+4"));
}

TEST_F(Feedback, DamageNumbersAreCutToWholesAndGoByThemselves) {
    DamageViewUI& view = DamageViewUI::Instance();
    view.ShowDamage(_point.Position(), 12.9f, true);
    view.ShowDamage(_point.Position(), 0.6f, true);
    view.ShowDamage(_point.Position(), 5, false);
    view.ShowDamage(_point.Position(), "Ouch", true);
    // Numbers lose their fraction, so 0.6 leaves a zero that keeps its minus sign. The flag picks
    // minus or plus, while ready text goes out unchanged.
    EXPECT_THAT(TextsUnder(view.Owner()), ElementsAre("-12", "-0", "+5", "Ouch"));
    _game.Skip(2);
    EXPECT_THAT(TextsUnder(view.Owner()), IsEmpty());
}

TEST_F(Feedback, ToolTipsRiseAndEndWhileTheGameIsPaused) {
    Time::SetScale(0);
    ToolTipController& tips = ToolTipController::Instance();
    tips.Show("Hello", {100, 100, 0});
    const Ref<ToolTip> noAds = tips.ShowNoAdsToolTip({200, 300, 0});
    _game.Skip(1);
    // Asking again while the tip is up gives the same object, moved to the new place and with its
    // time begun anew.
    EXPECT_EQ(&tips.ShowNoAdsToolTip({200, 500, 0}), noAds.Get());
    _game.Skip(1);
    // After two seconds the first tip is gone. The other is one second into its second showing and
    // has risen from 500 to above 510; a second later it ends too.
    EXPECT_EQ(tips.Owner().Children().size(), 1);
    EXPECT_TRUE(noAds->IsShow());
    EXPECT_GT(noAds->Position().y, 510);
    _game.Skip(1);
    EXPECT_FALSE(noAds->IsShow());
}

TEST_F(Feedback, WorldItemsFlyInTurnAndSurviveTheLossOfTheirEnds) {
    const WorldFlightItemsLogic logic(
        {.Height = 2, .TimeFlight = 4, .FactorNewItemFromQuantity = 2, .MaxNumberItemsAtTime = 3});
    const auto flying = [] { return World::Current().FindAll<FlightItem>(); };
    Object& end = Object::Create("End");
    _game.Step();  // A flight begins one frame back, and the last frame of the launch was a long one.
    EXPECT_EQ(logic.ShowFlightItem({}, _point, end, 1), 0);
    // At 2 to an item, 7 make 3 whole items, which is also the most allowed at a time. They
    // account for 3 × 2 = 6, the number returned.
    EXPECT_EQ(logic.ShowFlightItem(_coin->FlightItemPrefab, _point, end, 7), 6);
    // The end moves after the launch, and the items have to follow it instead of flying to where
    // it was.
    end.SetPosition(_point.Position() + Vec3(8, 0, 0));
    _game.Run(2.05);
    ASSERT_EQ(flying().size(), 3);
    // Halfway through the 4 seconds, the first item is half of 8 along and at the full height of
    // 2.
    EXPECT_LT(glm::distance(flying()[0]->Position(), _point.Position() + Vec3(4, 2, 0)), 0.1);
    _game.Skip(2.5);
    // At about 4.5 seconds the first item has landed and two still fly, so they set off one after
    // another.
    EXPECT_EQ(flying().size(), 2);

    logic.ShowFlightItem(_gem->FlightItemPrefab, _point, end, 7);
    // Losing the end in mid-flight must not leave items hanging: both the two old ones and the new
    // batch have to be gone soon after.
    end.Destroy();
    _game.Skip(1.5);
    EXPECT_THAT(flying(), IsEmpty());
}

TEST_F(Feedback, SpritesFlyToTheirItemsPanelWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Object& holder = FlightItemsController::Instance().Owner();
    FlightItemsController::UIFlightItemsLogic().MoveToHud(_gem, {200, 300, 0}, 25);
    ASSERT_EQ(holder.GetAllInChildren<Image>().size(),
              FlightItemsController::Instance().UIFlightItemData.HudData.MaxNumberItem);

    const Ref<Image> sprite = holder.GetInChildren<Image>();
    Vec2 last;
    EXPECT_TRUE(_game.RunUntil([&] {
        // The position is noted in each frame while the sprite exists, since it can no longer be
        // asked once the sprite has gone. The last one noted tells where the flight ended.
        if (sprite) last = sprite->Position();
        return !sprite;
    }));
    EXPECT_LT(glm::distance(last, Ui::ScreenCentre(_game.Find("Money/Gems/Icon"))), 60);

    FlightItemsController::UIFlightItemsLogic().ShowMoveRewardIcon(_gem->RewardIcon, {200, 300, 0});
    _game.Skip(2);
    EXPECT_THAT(holder.GetAllInChildren<Image>(), IsEmpty());
}

TEST_F(Feedback, APlaceOnTheBackKeepsItsModelUntilTheItemChanges) {
    BalloonStackView view;
    view.Init({_point}, 0.5f);
    view.TrySet("Coin");
    const Ref<Object> model = _point.Children().front().get();
    _game.Skip(1);
    view.TrySet("Coin");
    _game.Step();
    // One frame after the same item is set again, the model is still at full size. A rebuilt one
    // would have left this Ref empty.
    EXPECT_EQ(model->LocalScale(), Vec3(1));
    view.TrySet("");
    _game.Step();
    EXPECT_TRUE(_point.Children().empty());
}

TEST(Stacks, LayersPopInToTheirOwnScale) {
    test::Files content = test::SmallGameContent("  StartItems: [{ ItemAsset: ItemAssets/Coin, Count: 10 }]");
    // The 10 coins to start with reach the first layer's threshold but not the second's 11. High
    // has a scale of 2, so that growing to 1 by mistake would show.
    content["Pile.yaml"] = R"(
StackHolder: { _stacks: [Coins] }
children:
  - name: Coins
    ResourceStackView: { _itemAsset: ItemAssets/Coin, stacks: [{ View: Low, ShowCount: 10 }, { View: High, ShowCount: 11 }] }
    children: [{ name: Low }, { name: High, scale: 2 }]
)";
    test::TestApp app(content);
    InventoryManager::Load();
    StackHolder& holder = Template<StackHolder>::Load("Pile").Instantiate();
    EXPECT_TRUE(app.Find("Low").IsActive());
    EXPECT_FALSE(app.Find("High").IsActive());

    // Going through 0 hides the layer in between, so the second 11 must make it grow from small
    // again and not continue at its old size.
    for (const double count : {11, 0, 11}) {
        holder.ShowAndUpdate("Coin", count);
        app.Run(0.2);
        EXPECT_LT(app.Find("High").LocalScale().x, 1);
    }
    app.Run(1);
    EXPECT_EQ(app.Find("High").LocalScale(), Vec3(2));

    // An id without a stack logs its error and still hides the stack that was on show.
    holder.Show("Wood");
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("Not found stack with id = Wood"));
    EXPECT_FALSE(app.Find("Coins").IsActive());
}

// The wheel turns in the animation step, which comes after the updates: a label that set itself only then would be
// drawn turned.
TEST(Labels, ALabelOnATurningWheelIsDrawnUnturned) {
    test::TestApp app = test::TestApp::WithScene(R"(
- name: Wheel
  rotation: [-62, 0, 0]
  controller: { states: { Spin: { clip: { length: 4, loop: true, parts: { .: { yaw: [0, 360] } } } } } }
  children: [{ name: Word, position: [0, 0.4, 0], IgnoreRotation: {} }]
)");
    // Six rounds of seven frames check the label at different angles of the wheel, which must
    // itself be well turned for the check to mean anything.
    for (int frame = 0; frame < 40; frame += 7) {
        app.Step(7);
        EXPECT_GT(AngleBetween(app.Find("Wheel").Forward(), Axis::Forward), 10);
        EXPECT_LT(AngleBetween(app.Find("Word").Forward(), Axis::Forward), 1e-2);
        // The forward direction alone would miss a turn around that same axis, so the upward one
        // is checked as well.
        EXPECT_LT(AngleBetween(app.Find("Word").Up(), Axis::Up), 1e-2);
    }
}

}  // namespace
}  // namespace game
