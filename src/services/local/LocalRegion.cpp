/*
 * Finds the two-letter region code in a locale name.
 */
#include "services/local/LocalRegion.h"

#include <algorithm>

namespace services {

std::string LocalRegion::OfLocale(std::string_view locale) {
    // For "de_DE.UTF-8" this leaves "de_DE", whose last part is "DE". "C" has no separator, and
    // "zh_Hans" ends in four letters, so both give "US".
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find_last_of("_-");
    const std::string_view code = separator == std::string_view::npos ? "" : name.substr(separator + 1);
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    return std::string(code.size() == 2 && std::ranges::all_of(code, isCapital) ? code : "US");
}

}  // namespace services
