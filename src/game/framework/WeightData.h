/*
 * Pairs a value with a weight, describes both as fields, and offers the weight through IGetWeight
 * so that a draw need not know the type of the value.
 */
#pragma once

#include "engine/content/Fields.h"
#include "game/framework/IGetWeight.h"
#include "game/framework/Prelude.h"

namespace game {

/// Anything, with a weight for `Helper::GetRandomByWeight`.
template <class T>
class WeightData : public IGetWeight {
public:
    void Describe(Fields& fields) {
        fields.Add("_weight", _weight);
        fields.Add("Data", Data);
    }

    float GetWeight() const override { return _weight; }

    T Data{};

private:
    // Starts at 1, so that entries weigh the same until told otherwise.
    float _weight = 1;
};

}  // namespace game
