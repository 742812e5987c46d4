#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/framework/Prelude.h"

namespace game {

/// The lasting id of a scene object whose progress is saved. Content must give it.
class Guid : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Id() const { return _id; }

    /// Only when it has none.
    void GenerateGuid();
    void OverwriteGuid();

private:
    std::string _id;
};

/// The same kind of id, in a data asset.
class GuidAsset : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

class GuidGenerator {
public:
    /// 32 random hexadecimal digits in five groups.
    static std::string GenerateGuid();
};

/// Each answers false, with a logged error, when the id is missing or empty.
class GuidValidator {
public:
    static bool Validate(const Guid* guid, std::string_view name, std::string_view additionalInfo);
    static bool Validate(const GuidAsset* guid, std::string_view name, std::string_view additionalInfo);
    static bool ValidateGuid(std::string_view guidId, std::string_view name, std::string_view additionalInfo);
};

}  // namespace game
