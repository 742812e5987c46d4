// The store file as the disk might hand it back: torn, edited by hand, or full of nonsense.
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/content/Json.h"
#include "engine/storage/Store.h"
#include "engine/storage/WholeFile.h"
#include "engine/text/Utf8.h"
#include "fuzz/Fuzzing.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// The members that the store should take from the text, if it takes it at all.
std::optional<engine::Value> Members(std::string_view text) {
    std::optional<engine::Value> root = engine::ParseJson(text);
    if (!root || !root->IsMap()) return std::nullopt;
    for (const engine::Value& member : root->items) {
        if (!member.IsText()) return std::nullopt;
    }
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::string_view text = fuzz::Text(data, size);
    const fs::path folder = fuzz::Fresh("data");
    WriteFile(folder / "store.json", text);
    const std::optional<engine::Value> members = Members(text);
    // The store keeps texts: bytes that are no UTF-8 are written as replacement characters.
    const std::string kept = engine::ToUtf8(engine::FromUtf8(text)) == text ? std::string(text) : "not UTF-8";

    {
        engine::Store store(folder);
        if (members) {
            // Of two members with one key, the last counts.
            std::map<std::string, std::string> expected;
            for (const engine::Value& member : members->items) expected.insert_or_assign(member.key, member.text);
            for (const auto& [key, value] : expected) {
                if (store.Get(key) != value) fuzz::Fail("a value of the file was not read as it stands");
            }
        } else if (engine::ReadWholeFile(folder / "store.json.damaged-1") != text) {
            fuzz::Fail("a damaged file was not set aside whole");
        }
        store.Set("fuzzed", kept);
        if (!store.Flush()) fuzz::Fail("the store could not be written");
    }

    const engine::Store reopened(folder);
    if (reopened.Get("fuzzed") != kept) fuzz::Fail("a value did not come back as it was written");
    if (members && engine::ReadWholeFile(folder / "store.json.bak") != text) {
        fuzz::Fail("the file that was replaced is not the backup");
    }
    return 0;
}
