#pragma once

#include <string_view>
#include <utility>

#include "services/device/Region.h"

namespace services {

class LocalRegion final : public Region {
public:
    /// The region of a locale such as "de_DE.UTF-8"; "US" when it names none.
    static std::string OfLocale(std::string_view locale);

    explicit LocalRegion(std::string code) : _code(std::move(code)) {}

    std::string Code() const override { return _code; }

private:
    std::string _code;
};

}  // namespace services
