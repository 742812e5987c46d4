#pragma once

#include "game/economy/mining/MiningObject.h"

namespace game {

/// Lists the base's mining objects, standing or not, for the searches.
class MiningBuildingsController : public Component {
public:
    const MiningObjectList& MiningObjects() const { return _miningObjects; }
    void Add(Ref<MiningObject> miningObject);

private:
    MiningObjectList _miningObjects;
};

}  // namespace game
