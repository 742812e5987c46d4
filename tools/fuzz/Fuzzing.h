// What the fuzzers share. Each is one function that takes one input, in the form that libFuzzer drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

/// Keeps the log quiet for the rest of the run, since the inputs are meant to be reported as faulty and the reports
/// would slow the fuzzer down. `THRONG_FUZZ_LOG=1` lets them through, for looking into one input.
void Quiet();

/// Ends the run as a crash would, for an input that breaks a promise without crashing.
[[noreturn]] void Fail(std::string_view what);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this run's own, removed when the run ends. Each call of `Fresh` empties the one of that name.
std::filesystem::path Fresh(std::string_view name);

/// The shipped content.
const std::filesystem::path& ShippedContent();

}  // namespace fuzz
