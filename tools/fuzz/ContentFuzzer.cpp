// A content file, read as a scene, a template and an asset beside the shipped content, which it may name. Every
// fault must be reported, and none may crash the reading.
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/ProjectSettings.h"
#include "engine/content/Content.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Template.h"
#include "fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Files[] = {"scenes/Fuzzed", "templates/Fuzzed", "resources/Fuzzed"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const fs::path folder = fuzz::Fresh("content");
    const std::string_view text = fuzz::Text(data, size);
    for (const std::string_view file : Files) {
        const fs::path path = folder / (std::string(file) + ".yaml");
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    const engine::Application application({.contentFolders = {folder, fuzz::ShippedContent()},
                                           .dataFolder = fuzz::Fresh("data"),
                                           .unixTime = 1'800'000'000});
    engine::ProjectSettings::Load();
    if (const engine::Blueprint* scene = engine::Blueprint::OfScene(Files[0])) {
        engine::Builder(scene->children).ReadFields();
    }
    if (engine::Blueprint::OfTemplate(Files[1])) engine::TemplateFile::Load(Files[1]);
    if (engine::Content::HoldsAsset(Files[2])) engine::Content::Load<engine::Asset>(Files[2]);
    return 0;
}
