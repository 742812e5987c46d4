#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

class GunMorpher;

struct GunMorpherData {
    void Describe(Fields& fields);

    Ref<game::GunMorpher> GunMorpher;
    float Time = 0;  ///< Seconds from its start to the start of the next.
};

/// Plays several morphers one after another. Their passes may overlap, and may outlast the sequence.
class GunMorpherSequence : public Component {
public:
    void Describe(Fields& fields) override;

    void StartMorphFire();
    void StartMorphGather();

    /// The seconds that a caller waits after starting it.
    float GetSequenceTime() const;

    std::vector<GunMorpherData> Datas;

private:
    Routine Play(Routine (GunMorpher::*morph)());
};

}  // namespace game
