#pragma once

namespace bench {

/// All of `throng-bench`: reads the options, runs the melee and the bare crowd, and prints one line of JSON.
int Run(int argc, const char* const* argv);

}  // namespace bench
