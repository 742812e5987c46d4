#pragma once

#include <filesystem>

namespace engine {

/// What the running application knows of the machine, and asks of it.
struct Device {
    static Device& Current();

    bool isEditor = false;              ///< Behave as in the development editor.
    std::filesystem::path dataFolder;   ///< Where the store lives.
    std::filesystem::path cacheFolder;  ///< For files that may be lost.
    int targetFrameRate = 60;
};

}  // namespace engine
