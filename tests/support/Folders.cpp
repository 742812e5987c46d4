/*
 * Returns two folder paths that are fixed when the tests are compiled.
 */
#include "support/Folders.h"

namespace test {

std::filesystem::path SourceFolder() {
    return THRONG_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return THRONG_BINARY_DIR;
}

}  // namespace test
