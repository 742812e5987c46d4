#pragma once

#include "app/ExitStatus.h"

namespace playtest {

/// All of `throng-playtest`: reads the options, then runs a script or checks the content.
app::ExitStatus Run(int argc, const char* const* argv);

}  // namespace playtest
