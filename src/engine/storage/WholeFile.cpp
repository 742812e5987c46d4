#include "engine/storage/WholeFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) throw std::system_error(errno, std::generic_category(), "open");

    std::string bytes;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) throw std::system_error(errno, std::generic_category(), "read");
    return bytes;
}

std::optional<std::string> TryReadWholeFile(const std::filesystem::path& path, std::string* reason) {
    try {
        std::optional<std::string> bytes = ReadWholeFile(path);
        if (!bytes && reason) *reason = "there is no such file";
        return bytes;
    } catch (const std::system_error& error) {
        if (reason) *reason = error.what();
        return std::nullopt;
    }
}

}  // namespace engine
