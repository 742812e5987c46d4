#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

struct Blueprint;

/// A loaded template file. It lives for the launch.
class TemplateFile {
public:
    /// Null when there is no such file, it holds no object, or it is too faulty to build.
    static const TemplateFile* Load(std::string_view path);

    const std::string& Path() const { return _path; }

    /// A copy that never runs, for reading what the template says.
    const Object& Original() const { return *_original->Children().front(); }

    /// Makes a copy named "<name>(Clone)", and runs its creation hooks. Throws when the file has faults.
    Object& Instantiate(Object* parent, const std::optional<Vec3>& position, const std::optional<Quat>& rotation) const;

private:
    std::string _path;
    const Blueprint* _blueprint = nullptr;
    std::unique_ptr<Object> _original;  ///< The holder of the original.
    bool _faulty = false;
};

[[noreturn]] void ThrowEmptyTemplate();

/// A template whose root has the component `T`; for `Template<Object>`, any template. It may be empty, and using an
/// empty one throws. `T` need only be declared where the template is held.
template <class T = Object>
class Template {
public:
    /// Empty when there is no such template or its root has no `T`.
    static Template Load(std::string_view path) {
        Template loaded;
        const TemplateFile* file = TemplateFile::Load(path);
        if (file && Pick(file->Original())) loaded._file = file;
        return loaded;
    }

    Template() = default;
    template <class U>
    requires(std::same_as<T, Object> || std::convertible_to<U*, T*>) Template(const Template<U>& other)
        : _file(other.File()) {}

    explicit operator bool() const { return _file != nullptr; }
    bool operator==(const Template&) const = default;
    const TemplateFile* File() const { return _file; }

    /// The template's own values, without making a copy: `armour->Hp()`.
    const T* operator->() const { return Pick(Checked().Original()); }

    /// Makes a copy under `parent`, or as a root, with the template's local transform.
    T& Instantiate(Object* parent = nullptr) const { return *Pick(Checked().Instantiate(parent, {}, {})); }

    /// Makes a copy that is at that place in the world before any of its hooks runs.
    T& Instantiate(Vec3 position, Quat rotation = {}, Object* parent = nullptr) const {
        return *Pick(Checked().Instantiate(parent, position, rotation));
    }

private:
    template <class Root>
    static auto* Pick(Root& root) {
        if constexpr (std::same_as<T, Object>) {
            return &root;
        } else {
            return root.template Get<T>();
        }
    }

    const TemplateFile& Checked() const {
        if (!_file) ThrowEmptyTemplate();
        return *_file;
    }

    const TemplateFile* _file = nullptr;
};

}  // namespace engine
