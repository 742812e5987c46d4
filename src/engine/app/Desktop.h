// What the operating system offers beyond a window. None of it needs a display or a running application.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds the running program. Throws when the system does not tell.
std::filesystem::path ExecutableFolder();

/// Where the user's data for the named application belongs. It need not exist yet.
std::filesystem::path UserDataFolder(std::string_view application);

/// The user's locale, such as "de_DE.UTF-8"; empty when none is set.
std::string UserLocale();

/// Hands the address, unchecked, to whatever the desktop opens it with. A failure is a warning.
void OpenOnDesktop(const std::string& address);

}  // namespace engine
