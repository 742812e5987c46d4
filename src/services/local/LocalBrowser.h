#pragma once

#include <functional>
#include <utility>

#include "services/device/Browser.h"

namespace services {

/// Checks an address before the desktop gets it: the desktop would as readily run a file.
class LocalBrowser final : public Browser {
public:
    /// `open` may be empty.
    explicit LocalBrowser(std::function<void(const std::string&)> open) : _open(std::move(open)) {}

    void Open(const std::string& address) override;

private:
    std::function<void(const std::string&)> _open;
};

}  // namespace services
