// The conditions that combine others, and the placeholders that are always ready.

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/conditions/ConditionData.h"

namespace game {
namespace {

// Answers true without reading any state, so a kind built on it differs from its siblings just in
// its type and its texts.
template <TypeCondition Type>
class AlwaysReady : public ConditionOfType<Type> {
public:
    bool IsReady() const override { return true; }
};

class DummyConditionData : public AlwaysReady<TypeCondition::Dummy> {
public:
    std::string GetTextCondition() const override { return "dummy condition"; }
    std::string GetExtendedTextCondition() const override { return "dummy extended condition"; }
};
REGISTER_KIND(DummyConditionData);

class TestLockBuildingPlaceConditionData : public AlwaysReady<TypeCondition::TestLockBuildingPlace> {
public:
    std::string GetTextCondition() const override { return "LOCK building place"; }
};
REGISTER_KIND(TestLockBuildingPlaceConditionData);

class TestShowBuildingPlaceConditionData : public AlwaysReady<TypeCondition::TestShowBuildingPlace> {
public:
    std::string GetTextCondition() const override { return "SHOW building place"; }
};
REGISTER_KIND(TestShowBuildingPlaceConditionData);

class UnlockCapsuleConditionData : public AlwaysReady<TypeCondition::UnlockCapsule> {
public:
    std::string GetTextCondition() const override { return "Unlock "; }
};
REGISTER_KIND(UnlockCapsuleConditionData);

/// Ready while the condition inside it is not.
class FailedConditionData : public ConditionOfType<TypeCondition::Failed> {
public:
    // The readiness and both texts below follow this pointer without a null check, so they rely on
    // the field being required.
    void Describe(Fields& fields) override { fields.Require("_conditionData", _conditionData); }
    // Asks the inner condition anew at each call, so the answer can turn back: once the inner one
    // is met, this one stops being ready.
    bool IsReady() const override { return !_conditionData->IsReady(); }
    std::string GetTextCondition() const override { return "Failed " + _conditionData->GetTextCondition(); }
    std::string GetExtendedTextCondition() const override {
        return "Failed " + _conditionData->GetExtendedTextCondition();
    }

private:
    Condition _conditionData;
};
REGISTER_KIND(FailedConditionData);

// Holds the list and its check for both combinations; each derived kind adds how the answers are
// joined.
template <TypeCondition Type>
class Combination : public ConditionOfType<Type> {
public:
    void Describe(Fields& fields) override {
        fields.Add("_conditions", _conditions);
        // Counts the null entries: a list of A, null, B gives 1 and fails the check, while an
        // empty list gives 0 and passes.
        fields.Check("_conditions", std::ranges::count(_conditions, nullptr) == 0, "an entry is empty");
    }

protected:
    Conditions _conditions;
};

class OrConditionData : public Combination<TypeCondition::Or> {
public:
    // Stops at the first ready entry, so later ones are not asked. An empty list is never ready.
    bool IsReady() const override { return std::ranges::any_of(_conditions, ConditionExtensions::IsSafeReady); }
    std::string GetTextCondition() const override { return "OR OrConditionData"; }
};
REGISTER_KIND(OrConditionData);

class AndConditionData : public Combination<TypeCondition::And> {
public:
    // Leaves the joining to the shared helper, so what an empty list means is decided there and
    // not here.
    bool IsReady() const override { return ConditionExtensions::IsAllCompleted(_conditions); }
    std::string GetTextCondition() const override { return "AND OrConditionData"; }
};
REGISTER_KIND(AndConditionData);

}  // namespace
}  // namespace game
