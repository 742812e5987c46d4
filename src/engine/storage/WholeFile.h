#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a file, read to its end. Nothing when there is no such file; `std::system_error` when it is there but
/// cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
