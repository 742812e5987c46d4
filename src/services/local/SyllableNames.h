#pragma once

#include <deque>

#include "services/device/NameGenerator.h"

namespace services {

/// Names of at most nine letters, drawn from the stream of play. None begins like one of the few before it, so that
/// rivals are told apart at a glance.
class SyllableNames final : public NameGenerator {
public:
    void Initialise() override { _recentOpenings.clear(); }
    std::string NextName() override;

private:
    std::deque<std::string> _recentOpenings;
};

}  // namespace services
