#pragma once

#include <functional>
#include <string>

namespace services {

struct LocalOptions {
    std::string region = "US";

    /// What opens a web address that has passed the check. Without it the address is only logged.
    std::function<void(const std::string&)> openAddress;
};

/// Fills every slot of `Services::Current()` with the implementation that calls nothing outside this machine, and
/// begins `analytics.jsonl` anew.
void InstallLocalServices(const LocalOptions& options = {});

}  // namespace services
