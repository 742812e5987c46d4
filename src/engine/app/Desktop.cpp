/*
 * Answers questions about the user's system from environment variables and `/proc`, and opens
 * addresses through SDL.
 */
#include "engine/app/Desktop.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path UserDataFolder(std::string_view application) {
    // A relative or unset `XDG_DATA_HOME` is passed over: with `HOME` at /home/user, "game" then
    // gives /home/user/.local/share/game.
    const fs::path chosen = Variable("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : fs::path(Variable("HOME")) / ".local/share") / application;
}

std::string UserLocale() {
    // The first that is not empty wins, so `LC_ALL` overrides `LANG`.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Variable(name); !locale.empty()) return locale;
    }
    return {};
}

void OpenOnDesktop(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace engine
