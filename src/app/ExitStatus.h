#pragma once

namespace app {

enum ExitStatus { Success = 0, Failure = 1, BadUsage = 2 };

}  // namespace app
