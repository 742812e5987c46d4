#pragma once

namespace playtest {

class Hands;

/// One thing that the bot cares about. It may read the scene to decide, but acts only through its hands.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    /// Acts for a moment. With nothing to do it runs no frame and answers false, and the next behaviour is asked.
    virtual bool TryAct(Hands& hands) = 0;
};

}  // namespace playtest
