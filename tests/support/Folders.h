#pragma once

#include <filesystem>

namespace test {

/// The top of the checkout. Only one file knows it, so that checkouts can share the compiler cache for the others.
std::filesystem::path SourceFolder();

/// Where the programs are built.
std::filesystem::path BuildFolder();

}  // namespace test
