#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a file, read to its end. Nothing when there is no such file; `std::system_error` when it is there but
/// cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// The same for a reader to whom a missing file and an unreadable one are alike: nothing in either case, and then, if
/// `reason` is given, why ("there is no such file", or what the system said).
std::optional<std::string> TryReadWholeFile(const std::filesystem::path& path, std::string* reason = nullptr);

}  // namespace engine
