#pragma once

#include <string>
#include <string_view>

#include "engine/content/Kind.h"

namespace engine {

/// Data that is loaded once, never changed, and lives for the launch. Hold it by `const T*`.
class Asset : public Described {
public:
    /// The path that names it; empty for an asset written in place inside another file.
    const std::string& Path() const { return _path; }

protected:
    /// Takes the bytes of the file, for a kind with an `extension`. What it throws is reported as a content fault.
    virtual void Decode(std::string_view /*bytes*/) {}

private:
    friend class Content;

    std::string _path;
};

}  // namespace engine
