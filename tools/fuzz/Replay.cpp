// Runs a fuzzer over files that it has been given before: its seeds, and inputs that once broke it. A build without
// the fuzzing library gets this in its place, so that the tests can hold on to what fuzzing found.
//   throng-fuzz-NAME FILE_OR_FOLDER...
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/WholeFile.h"
#include "fuzz/Fuzzing.h"

namespace {

std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int argument = 1; argument < argc; ++argument) {
        for (const std::filesystem::path& file : InputsUnder(argv[argument])) {
            const std::optional<std::string> input = engine::TryReadWholeFile(file);
            if (!input) {
                fmt::print(stderr, "Cannot read {}\n", file.string());
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input->data()), input->size());
            ++count;
        }
    }
    fmt::print("{} inputs ran\n", count);
    return count == 0 ? 1 : 0;
}
