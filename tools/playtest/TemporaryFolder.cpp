/*
 * Creates a uniquely named folder and deletes it with the object.
 */
#include "playtest/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace playtest {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "throng-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace playtest
