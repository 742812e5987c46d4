/*
 * Hands an address to the opener only if it passes a check of its scheme and characters, and logs
 * it either way.
 */
#include "services/local/LocalBrowser.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace services {
namespace {

bool IsWebAddress(std::string address) {
    std::ranges::transform(address, address.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool hasBlank = std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; });
    return !hasBlank && (address.starts_with("http://") || address.starts_with("https://"));
}

}  // namespace

void LocalBrowser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        engine::Log::Error("Browser: \"{}\" is no http or https address", address);
        return;
    }
    engine::Log::Info("Browser: opening {}", address);
    if (_open) _open(address);
}

}  // namespace services
