#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Kind.h"
#include "engine/content/Value.h"
#include "engine/core/Math.h"

namespace engine {

/// What content says of one object, with its template, overrides and shorthands worked out.
struct Blueprint {
    struct Part {
        const Kind* kind;
        const Value* place;                ///< Where a missing field is reported.
        std::vector<const Value*> fields;  ///< Members of the documents; later ones override earlier ones.
        bool enabled = true;
    };

    /// The blueprint of a template file, kept for the launch. Null when the file is missing or holds no object.
    static const Blueprint* OfTemplate(std::string_view path);

    /// A nameless blueprint whose children are the scene's roots, kept for the launch. Null when the file is missing or
    /// holds no list.
    static const Blueprint* OfScene(std::string_view path);

    /// Whether any scene or template read so far contains this one.
    static bool IsNested(std::string_view path);

    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

}  // namespace engine
