#include <gmock/gmock.h>

#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneFields.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;

struct Trick : Described {
    virtual int Power() const = 0;
};

struct Spark : Trick {
    void Describe(Fields& fields) override { fields.Add("power", power); }
    int Power() const override { return power; }
    int power = 1;
};
REGISTER_KIND(Spark);

struct Ember : Trick {
    int Power() const override { return 0; }
};
REGISTER_KIND(Ember);

struct Recipe : Asset {
    void Describe(Fields& fields) override {
        fields.Require("id", id);
        fields.Add("next", next);
    }
    std::string id;
    const Recipe* next = nullptr;
};
REGISTER_KIND(Recipe);

struct Lamp : Component {
    void Describe(Fields& fields) override {
        fields.Add("flame", flame);
        fields.Add("watts", watts);
        fields.Check("watts", watts >= 0, "must not be negative");
        fields.Add("twin", twin);
        fields.Add("spare", spare);
        fields.Add("recipe", recipe);
        fields.Add("tricks", tricks);
    }
    Colour flame;
    int watts = 0;
    Ref<Lamp> twin;
    Template<Lamp> spare;
    const Recipe* recipe = nullptr;
    std::vector<std::unique_ptr<Trick>> tricks;
};
REGISTER_KIND(Lamp, .keyword = "flame");

const test::Files lamps{
    {"palette.yaml", "gold: '#FFCC00'"},
    {"resources/Recipes/B.yaml", "Recipe: { id: b, next: Recipes/A }"},
    {"resources/Recipes/A.yaml", "Recipe: { id: a, next: Recipes/B }"},
    {"templates/Lamp.yaml", R"(
Lamp: { watts: 40, twin: Bulb, spare: templates/Lamp, recipe: Recipes/A, tricks: [Spark, Spark: { power: 3 }] }
children:
  - name: Shade
    children: [{ name: Bulb, flame: white, watts: 5 }]
)"},
};

TEST(Content, NestedTemplatesTakeOverridesAndLinkInsideEachCopy) {
    auto app = TestApp::WithScene(R"(
- { name: Left, template: templates/Lamp, watts: 60, set: { Bulb: { flame: gold 50%, twin: Right } } }
- { name: Right, template: templates/Lamp, watts: 1, Lamp: { watts: 2, recipe: { id: own } } }
)",
                                  lamps);
    const Lamp& left = app.Find<Lamp>("Left");
    const Lamp& right = app.Find<Lamp>("Right");

    EXPECT_EQ(left.watts, 60);
    EXPECT_EQ(right.watts, 2);
    EXPECT_EQ(left.twin->Owner().Path(), "/Left/Shade/Bulb");
    EXPECT_EQ(right.twin->Owner().Path(), "/Right/Shade/Bulb");
    EXPECT_EQ(left.twin->twin, &right);
    EXPECT_EQ(left.twin->flame, (Colour{1, 0.8f, 0, 0.5f}));
    EXPECT_EQ(right.twin->flame, Colour());
    EXPECT_EQ(left.twin->watts, 5);
    EXPECT_EQ(left.tricks.at(0)->Power() + left.tricks.at(1)->Power(), 4);
    EXPECT_EQ(right.recipe->id, "own");

    EXPECT_EQ(left.spare->watts, 40);
    EXPECT_EQ(left.spare.Instantiate().twin->Owner().Path(), "/Lamp(Clone)/Shade/Bulb");
}

TEST(Content, AssetsLoadByPathAndFolderAndMayFormACircle) {
    const TestApp app(lamps);
    const Recipe* first = Content::Load<Recipe>("Recipes/A");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->next->next, first);
    EXPECT_THAT(Content::LoadAll<Recipe>("Recipes"), ElementsAre(first, first->next));
    EXPECT_FALSE(Content::Load<Recipe>("templates/Lamp"));
    EXPECT_FALSE(Template<>::Load("Recipes/A"));
    EXPECT_TRUE(CheckContent());

    // The check reads everything, so it knows which kinds the content never names.
    for (const char* name : {"Lamp", "Spark", "Recipe"}) EXPECT_TRUE(Content::IsKindInUse(*Kind::Find(name))) << name;
    EXPECT_FALSE(Content::IsKindInUse(*Kind::Find("Ember")));
}

const test::Files strongTricks{
    {"records/Strong.yaml", "power: 7"},
    {"records/Stronger.yaml", "template: records/Strong\npower: 8"},
    {"records/Named.yaml", "id: mild"},
    {"resources/Recipes/Mild.yaml", "Recipe: { template: records/Named }"},
};

TEST(Content, ARecordStartsFromItsTemplateAndItsOwnFieldsOverrideIt) {
    auto app = TestApp::WithScene(R"(
- name: Lamp
  Lamp:
    tricks:
      - Spark: { template: records/Strong }
      - Spark: { power: 9, template: records/Stronger }
      - Spark: { template: records/Stronger }
)",
                                  strongTricks);
    std::vector<int> powers;
    for (const auto& trick : app.Find<Lamp>("Lamp").tricks) powers.push_back(trick->Power());
    EXPECT_THAT(powers, ElementsAre(7, 9, 8));
    const Recipe* mild = Content::Load<Recipe>("Recipes/Mild");
    ASSERT_TRUE(mild);
    EXPECT_EQ(mild->id, "mild");
    EXPECT_TRUE(CheckContent());
}

TEST(Content, ARecordTemplateMustBeAMapUnderRecordsAndMayNotContainItself) {
    test::Files files = strongTricks;
    files.emplace("records/Loop.yaml", "template: records/Loop");
    files.emplace("records/List.yaml", "[1, 2]");
    files.emplace("templates/Strong.yaml", "power: 7");
    files.emplace("scenes/Main.yaml", R"(- Lamp: { tricks: [Spark: { template: records/Loop }] }
- Lamp: { tricks: [Spark: { template: records/Missing }] }
- Lamp: { tricks: [Spark: { template: records/List }] }
- Lamp: { tricks: [Spark: { template: templates/Strong }] }
)");
    TestApp app(files);
    EXPECT_FALSE(CheckContent());
    std::vector<std::string> places;
    for (const std::string& error : app.Log().TakeErrors()) places.push_back(error.substr(0, error.find(": ")));
    EXPECT_THAT(places, testing::IsSupersetOf(
                            {"records/Loop.yaml:1", "scenes/Main.yaml:2", "scenes/Main.yaml:3", "scenes/Main.yaml:4"}));
}

TEST(Content, NothingThatLeadsToAFaultIsHandedOut) {
    TestApp app({
        {"Nameless.yaml", "Recipe: { next: Circle }"},
        {"Circle.yaml", "Recipe: { id: circle, next: Nameless }"},
        {"Later.yaml", "Recipe: { id: later, next: Nameless }"},
        {"Lamp.yaml", "Lamp: { recipe: Nameless }"},
        {"scenes/Main.yaml", "- Lamp: { recipe: Nameless }"},
    });
    for (const char* path : {"Nameless", "Circle", "Later"}) EXPECT_FALSE(Content::Load<Recipe>(path)) << path;
    EXPECT_THROW(Template<>::Load("Lamp").Instantiate(), std::runtime_error);
    World::Current().LoadScene("Main");
    app.Step();
    EXPECT_TRUE(World::Current().Roots().empty());
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(testing::StartsWith("Nameless.yaml:1: Recipe.id")));
}

TEST(Content, EveryFaultIsReportedWithFileLineAndField) {
    TestApp app({
        {"resources/Empty.yaml", "Recipe:"},
        {"resources/Torn.yaml", "a: 1\nb: [1,"},
        {"templates/Loop.yaml", "children:\n  - template: templates/Loop"},
        {"scenes/Main.yaml", R"(- Lamp: { watts: many }
- Lamp: { wats: 1 }
- components: [Lantern]
- Lamp: { twin: Nobody }
- Lamp: { tricks: [Recipe] }
- { flame: pink, watts: -1 }
- Lamp: { recipe: Recipes/None, spare: Empty }
- { size: 1, set: { Lid: {} } }
)"},
    });
    EXPECT_FALSE(CheckContent());

    std::vector<std::string> places;
    for (const std::string& error : app.Log().TakeErrors()) {
        places.push_back(error.substr(0, error.find(": ", error.find(": ") + 1)));
    }
    EXPECT_THAT(
        places,
        testing::UnorderedElementsAre(
            "resources/Empty.yaml:1: Recipe.id", testing::StartsWith("resources/Torn.yaml:"),
            "templates/Loop.yaml:2: template", "scenes/Main.yaml:1: Lamp.watts", "scenes/Main.yaml:2: Lamp.wats",
            "scenes/Main.yaml:3: components", "scenes/Main.yaml:4: Lamp.twin", "scenes/Main.yaml:5: Lamp.tricks",
            "scenes/Main.yaml:6: Lamp.flame", "scenes/Main.yaml:6: Lamp.watts", "scenes/Main.yaml:7: Lamp.recipe",
            "scenes/Main.yaml:7: Lamp.spare", "scenes/Main.yaml:8: size", "scenes/Main.yaml:8: set.Lid"));

    World::Current().LoadScene("Main");
    app.Step();
    EXPECT_TRUE(World::Current().Roots().empty());
}

}  // namespace
}  // namespace engine
