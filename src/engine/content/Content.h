#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Colour.h"

namespace engine {

class Reader;
struct Kind;
struct Value;

/// The content folder: its files, the assets made from them, and the faults found in them.
///
/// A path has no file ending, and is looked for from the top of the folder and then under `resources/`. Files are read
/// when first asked for.
class Content {
public:
    /// Lists the files. Where several folders have a file of one path, the first folder's is used.
    static void Open(std::span<const std::filesystem::path> folders);

    /// The asset at `path`; null when there is none or it is no `T`. Also null once any content has turned out to be at
    /// fault: the launch is about to end, and the asset, or one that it leads to, may lack what it requires.
    template <class T>
    static const T* Load(std::string_view path) {
        const T* asset = LoadDespiteFaults<T>(path);
        return FaultCount() == 0 ? asset : nullptr;
    }

    /// For checking other content against an asset, so that one fault does not make false ones.
    template <class T>
    static const T* LoadDespiteFaults(std::string_view path) {
        return dynamic_cast<const T*>(LoadAsset(path));
    }

    /// Every `T` in the folder and below it, in order of path.
    template <class T>
    static std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> assets;
        for (const std::string& path : List(folder)) {
            if (const T* asset = Load<T>(path)) assets.push_back(asset);
        }
        return assets;
    }

    /// The full path of the file that `path` names, if there is one.
    static std::optional<std::string> Resolve(std::string_view path);

    /// The full paths of the files in the folder and below it, sorted; of all files for an empty name.
    static std::vector<std::string> List(std::string_view folder);

    /// The parsed YAML file; null when there is none or it cannot be parsed, which is reported.
    static const Value* Document(std::string_view path);

    /// Whether the file holds an asset rather than objects: it is not YAML, or its only key names a kind of asset.
    static bool HoldsAsset(std::string_view path);

    /// A colour of `palette.yaml`, or white, black or clear.
    static std::optional<Colour> NamedColour(std::string_view name);

    /// Logs "file:line: field: message" as an error, once however often the place is read.
    static void ReportFault(const Value& place, std::string_view field, std::string_view message);

    /// The number of faults met in this launch, repeats included.
    static int FaultCount();

    /// Notes that content names a kind of component, asset or record, so that the kinds that it never names can be
    /// listed. Only what has been read so far counts.
    static void NoteKindInUse(const Kind& kind);
    static bool IsKindInUse(const Kind& kind);

    /// The asset that a field names by path or writes in place; null after a reported fault.
    static const Asset* ReadAsset(const Value& value, Reader& reader, const std::type_info& declared);

private:
    static const Asset* LoadAsset(std::string_view path);
};

}  // namespace engine
