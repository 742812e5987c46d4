#pragma once

#include <functional>
#include <utility>

#include "game/framework/IGetProgress.h"

namespace game {

/// Makes a function the source of a progress bar.
class GetProgressHolder : public IGetProgress {
public:
    explicit GetProgressHolder(std::function<float()> getProgress = {}) : _getProgress(std::move(getProgress)) {}

    float GetProgress() const override { return _getProgress ? _getProgress() : 0; }

private:
    std::function<float()> _getProgress;
};

}  // namespace game
