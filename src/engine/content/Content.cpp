/*
 * Indexes the content folders and makes documents, assets and colours from them on demand, all
 * kept in one Library per launch. Open has to come first, since the lookups search the index that
 * it fills, and each file is parsed and loaded at most once, even if that fails. A field that
 * holds an asset arrives at ReadAsset, which passes a path on to LoadAsset or builds the asset
 * from the map in place. Either way the object is stored before its fields are read, and faults
 * are reported without stopping the rest.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/content/Yaml.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/storage/WholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ResourceFolder = "resources/";

struct File {
    std::string name;  ///< From the top of the content folder, with its ending.
    fs::path location;
    const Kind* decoder = nullptr;  ///< The kind of asset that it holds; null for YAML.

    // Tells that the parse was tried, not that it worked: `document` stays empty after a failure.
    // `loaded` and `asset` pair up the same way.
    bool parsed = false;
    std::optional<Value> document;
    bool loaded = false;
    std::unique_ptr<Asset> asset;

    Value Start() const { return {.file = name, .line = 1}; }
};

using FileMap = std::map<std::string, File, std::less<>>;
using Palette = std::map<std::string, Colour, std::less<>>;

struct Library {
    FileMap files;
    // Keyed by address, not by content: two equal maps in different places make two assets.
    std::unordered_map<const Value*, std::unique_ptr<Asset>> assetsInPlace;
    std::optional<Palette> palette;
    std::set<std::string> reported;
    int faultCount = 0;
    std::set<const Kind*> kindsInUse;
};

// Tries the path as given, then under resources/, so "ui/logo" also finds "resources/ui/logo". The
// pointer stays good as files are added, because a std::map does not move its entries.
FileMap::value_type* FindFile(std::string_view path) {
    FileMap& files = PerLaunch<Library>().files;
    auto found = files.find(path);
    if (found == files.end()) found = files.find(std::string(ResourceFolder).append(path));
    return found == files.end() ? nullptr : &*found;
}

const Kind* DecoderOf(std::string_view extension) {
    for (const Kind* kind : Kind::All()) {
        // The ending is compared with its dot. The test for empty keeps a file without an ending
        // from matching a kind whose extension is empty.
        if (!extension.empty() && kind->traits.extension == extension) return kind;
    }
    return nullptr;
}

std::optional<std::string> ReadBytes(const File& file) {
    std::optional<std::string> bytes = TryReadWholeFile(file.location);
    if (!bytes) Content::ReportFault(file.Start(), "", "the file cannot be read");
    return bytes;
}

/// Null when the kind is no kind of asset.
std::unique_ptr<Asset> CreateAsset(const Kind* kind) {
    std::unique_ptr<Described> made = kind ? kind->create() : nullptr;
    if (!dynamic_cast<Asset*>(made.get())) return nullptr;
    Content::NoteKindInUse(*kind);
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

/// The member of `{Kind: fields}`, when the value has that form and the kind is one of asset.
const Value* NamedAsset(const Value& value) {
    if (!value.IsMap() || value.items.size() != 1) return nullptr;
    const Value& only = value.items.front();
    // The asset made here is thrown away: creating one is how the kind is tested, and it also
    // marks the kind as in use. A null member, as in `{Kind: }`, stands for no fields.
    return (only.IsMap() || only.IsNull()) && CreateAsset(Kind::Find(only.key)) ? &only : nullptr;
}

void ReadFields(Asset& asset, const Value& fields) {
    Reader reader(Reader::Source::Content);
    const Reader::Step step(reader, fields.key.empty() ? Kind::Find(typeid(asset))->name : fields.key);
    const Reader::Describe describe = [&](Fields& list) { asset.Describe(list); };
    if (fields.IsNull()) {
        reader.ReadMembers({}, fields, describe);
    } else {
        reader.ReadRecord(fields, describe);
    }
}

Palette ReadPalette() {
    Palette palette{{"white", {}}, {"black", {0, 0, 0, 1}}, {"clear", {1, 1, 1, 0}}};
    const Value* document = Content::Document("palette");
    if (!document) return palette;
    if (!document->IsMap()) Content::ReportFault(*document, "", "expected a map of names to colours");
    for (const Value& entry : document->items) {
        if (const std::optional<Colour> colour = Colour::FromHex(entry.text)) {
            palette[entry.key] = *colour;
        } else if (const auto earlier = palette.find(entry.text); earlier != palette.end()) {
            // Copies the colour as it stands, so an alias can name only entries above it or the
            // three built in.
            palette[entry.key] = earlier->second;
        } else {
            Content::ReportFault(entry, entry.key, "expected \"#RRGGBB\" in quotes, or the name of an earlier colour");
        }
    }
    return palette;
}

FileMap ListFolder(const fs::path& folder) {
    // Sorted, so that the outcome does not depend on the order in which the system lists a folder;
    // of two files with the same key, the first in path order is kept.
    std::set<fs::path> locations;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error)) locations.insert(entry->path());
        // A failed check on one entry must not end the walk, which stops at an error.
        error.clear();
    }
    if (error) {
        const std::string name = folder.string();
        Content::ReportFault({.file = name}, "", "the content folder cannot be read: " + error.message());
    }

    FileMap files;
    for (const fs::path& location : locations) {
        const std::string extension = location.extension().string();
        fs::path path = location.lexically_relative(folder);
        File file{.name = path.generic_string(), .location = location, .decoder = DecoderOf(extension)};
        if (!file.decoder && extension != ".yaml") continue;
        // The key drops the ending that `name` keeps: ui/menu.yaml is found as "ui/menu".
        const auto [entry, added] = files.try_emplace(path.replace_extension().generic_string(), std::move(file));
        if (!added) Content::ReportFault(entry->second.Start(), "", "another file differs from it only in its ending");
    }
    return files;
}

}  // namespace

void Content::Open(std::span<const fs::path> folders) {
    // `merge` leaves keys that are already present alone, so an earlier folder wins over a later
    // one.
    for (const fs::path& folder : folders) PerLaunch<Library>().files.merge(ListFolder(folder));
}

std::optional<std::string> Content::Resolve(std::string_view path) {
    const auto* entry = FindFile(path);
    return entry ? std::optional(entry->first) : std::nullopt;
}

std::vector<std::string> Content::List(std::string_view folder) {
    const FileMap& files = PerLaunch<Library>().files;
    std::vector<std::string> paths;
    const auto collect = [&](const std::string& prefix) {
        // Keys are sorted, so those with a common prefix stand together from lower_bound on. The
        // slash in the prefix keeps "ui" from also listing "ui2/menu".
        for (auto entry = files.lower_bound(prefix); entry != files.end() && entry->first.starts_with(prefix);
             ++entry) {
            paths.push_back(entry->first);
        }
    };
    collect(folder.empty() ? "" : fmt::format("{}/", folder));
    if (paths.empty()) collect(fmt::format("{}{}/", ResourceFolder, folder));
    return paths;
}

const Value* Content::Document(std::string_view path) {
    auto* entry = FindFile(path);
    if (!entry || entry->second.decoder) return nullptr;
    File& file = entry->second;
    // Marked before the read, so a broken file is read and reported once.
    if (!std::exchange(file.parsed, true)) {
        if (const std::optional<std::string> text = ReadBytes(file)) file.document = ParseYaml(*text, file.name);
    }
    return file.document ? &*file.document : nullptr;
}

bool Content::HoldsAsset(std::string_view path) {
    const auto* entry = FindFile(path);
    const Value* document = Document(path);
    return (entry && entry->second.decoder) || (document && NamedAsset(*document));
}

const Asset* Content::LoadAsset(std::string_view path) {
    auto* entry = FindFile(path);
    if (!entry) return nullptr;
    File& file = entry->second;
    // Sets the mark even if the file holds no asset, and later calls then return null at once. A
    // call that comes from within ReadFields below gets the asset that is still being filled.
    if (std::exchange(file.loaded, true) || !HoldsAsset(path)) return file.asset.get();

    // The asset is in its place before its fields are read, so assets may refer to each other in a circle.
    const Value* fields = file.decoder ? nullptr : NamedAsset(*file.document);
    file.asset = CreateAsset(fields ? Kind::Find(fields->key) : file.decoder);
    // The full key, so Path() is the same whether or not the caller wrote resources/.
    file.asset->_path = entry->first;
    if (fields) {
        ReadFields(*file.asset, *fields);
    } else if (const std::optional<std::string> bytes = ReadBytes(file)) {
        try {
            // After a throw the asset is still returned, with whatever Decode had set by then.
            file.asset->Decode(*bytes);
        } catch (const std::exception& error) {
            ReportFault(file.Start(), "", error.what());
        }
    }
    return file.asset.get();
}

// Does not check that an asset found by path is of the declared kind; Codec<const T*> does so
// after the call.
const Asset* Content::ReadAsset(const Value& value, Reader& reader, const std::type_info& declared) {
    if (!value.IsMap()) {
        const Asset* asset = value.IsText() ? LoadAsset(value.text) : nullptr;
        if (!asset) reader.Expected(value, "the path of an asset of kind " + ShortTypeName(declared));
        return asset;
    }

    // Every copy of a template reads the same value, and they share what it makes.
    std::unique_ptr<Asset>& asset = PerLaunch<Library>().assetsInPlace[&value];
    // Reading the fields can come back here for a nested asset and add entries; the reference
    // holds, since unordered_map does not move its elements.
    if (asset) return asset.get();
    const Value* named = NamedAsset(value);
    // Without a kind's name, the map is itself the fields of the declared kind.
    asset = CreateAsset(named ? Kind::Find(named->key) : Kind::Find(declared));
    if (asset) {
        ReadFields(*asset, named ? *named : value);
    } else {
        reader.Expected(value, "a kind of " + ShortTypeName(declared));
    }
    return asset.get();
}

std::optional<Colour> Content::NamedColour(std::string_view name) {
    std::optional<Palette>& palette = PerLaunch<Library>().palette;
    // ReadPalette must not call this method: the palette is still unset while it runs, so the two
    // would call each other without end.
    if (!palette) palette = ReadPalette();
    const auto found = palette->find(name);
    return found == palette->end() ? std::nullopt : std::optional(found->second);
}

void Content::ReportFault(const Value& place, std::string_view field, std::string_view message) {
    Library& library = PerLaunch<Library>();
    // Counts repeats too, though a line already logged is not logged again, so the count can
    // exceed the lines in the log. A line reads like `ui/menu.yaml:12: size: the number is too
    // large`.
    ++library.faultCount;
    const std::string line =
        fmt::format("{}:{}: {}{}{}", place.file, place.line, field, field.empty() ? "" : ": ", message);
    if (library.reported.insert(line).second) Log::Write(LogLevel::Error, line);
}

int Content::FaultCount() {
    return PerLaunch<Library>().faultCount;
}

void Content::NoteKindInUse(const Kind& kind) {
    PerLaunch<Library>().kindsInUse.insert(&kind);
}

bool Content::IsKindInUse(const Kind& kind) {
    return PerLaunch<Library>().kindsInUse.contains(&kind);
}

}  // namespace engine
