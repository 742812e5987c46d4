/*
 * Sends one record through JSON text and back, with numbers, an optional, an enum, maps, a nested
 * record and pointers to derived kinds. Each type lists its fields in Describe, which serves both
 * reading and writing, so the order of the calls is the order in the text. Values that do not fit
 * leave the defaults and a warning, while text that is no record at all is refused.
 */
#include <gmock/gmock.h>

#include "engine/content/Json.h"
#include "support/TestApp.h"

namespace engine {
namespace {

// The gap before Blue leaves numbers without a name. As a value a team is written as its number,
// as a map key by its name.
enum class Team { None, Red, Blue = 4 };

struct SavedHut : Described {
    void Describe(Fields& fields) override { fields.Add("Built", built); }
    bool built = false;
};

struct SavedMill : SavedHut {
    void Describe(Fields& fields) override {
        SavedHut::Describe(fields);
        fields.Add("Sacks", sacks);
    }
    int sacks = 0;
};
REGISTER_KIND(SavedMill);

struct Village {
    void Describe(Fields& fields) {
        fields.Add("Version", version);
        fields.Add("Stamp", stamp);
        fields.Add("Share", share);
        fields.Add("Name", name);
        fields.Add("Team", team);
        fields.Add("Scores", scores);
        fields.Add("Hall", hall);
        fields.Add("Huts", huts);
        // Twice is written but not read back: even a text in its place brings no warning.
        fields.Derived("Twice", 2 * version);
    }

    int version = 3;
    std::int64_t stamp = 0;
    float share = 0;
    std::optional<std::string> name;
    Team team = Team::None;
    std::map<Team, double> scores;
    SavedHut hall;
    std::map<std::string, std::shared_ptr<SavedHut>> huts;
};

TEST(Json, ReadsBackWhatItWrites) {
    // The numbers are picked to show lost precision: 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, and 0.30000000000000004 needs all 17 digits.
    const std::string text =
        R"({"Version":4,"Stamp":9007199254740993,"Share":0.1,"Name":null,"Team":4,"Scores":{"Red":0.30000000000000004},)"
        R"("Hall":{"Built":true},"Huts":{"a":{"Built":true},"b":{"$type":"SavedMill","Built":false,"Sacks":2}},"Twice":8})";
    Village village;
    ASSERT_TRUE(FromJson(village, text));
    EXPECT_EQ(ToJson(village), text);
}

TEST(Json, KeepsDefaultsWhereTheTextDoesNotFit) {
    test::CapturedLog log;
    Village village;
    ASSERT_TRUE(FromJson(village, R"({"Version":"new","Stamp":1.5,"Share":1e300,"Name":7,"Team":9,"Scores":{"Pink":1},
        "Hall":null,"Huts":{"a":{"$type":"Castle"},"b":null},"Twice":"ignored","Unknown":[]})"));
    Village fresh;
    EXPECT_EQ(ToJson(village), ToJson(fresh));
    // One warning for each misfit from Version to Hall, which makes seven, and one for each hut.
    // Twice and Unknown pass in silence.
    EXPECT_THAT(log.Take(LogLevel::Warning), testing::SizeIs(9));
}

TEST(Json, RefusesWhatIsNoRecord) {
    // The brackets balance, so it is the depth that must be refused, before a reader that calls
    // itself for each level runs out of stack.
    const std::string deep = "{\"Hall\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {std::string(), std::string("{\"Version\":"), std::string("[1]"), deep}) {
        Village village;
        EXPECT_FALSE(FromJson(village, text));
    }
}

}  // namespace
}  // namespace engine
