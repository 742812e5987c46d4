/*
 * Climbs from the program's folder towards the root, looking for content/Project.yaml.
 */
#include "app/LaunchOptions.h"

#include <stdexcept>

#include "engine/app/Desktop.h"

namespace app {

std::filesystem::path ShippedContentFolder() {
    for (auto folder = engine::ExecutableFolder();; folder = folder.parent_path()) {
        std::error_code unreadable;
        if (std::filesystem::exists(folder / "content/Project.yaml", unreadable)) return folder / "content";
        // The root is its own parent, so the climb must end here, after the root has been searched
        // too.
        if (!folder.has_relative_path())
            throw std::runtime_error("No content folder was found; give one with --content");
    }
}

}  // namespace app
