/*
 * Gives scene objects and assets the ids under which their progress is filed, and checks that they
 * have one. Both `Validate` overloads turn a null pointer into an empty id, so that `ValidateGuid`
 * is the one place that decides and logs.
 */
#include "game/save/Guid.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

REGISTER_KIND(Guid);
REGISTER_KIND(GuidAsset);

void Guid::Describe(Fields& fields) {
    fields.Require("_id", _id);
}

// Keeps an existing id, because records saved under it could no longer be found by a new one.
void Guid::GenerateGuid() {
    if (_id.empty()) OverwriteGuid();
}

void Guid::OverwriteGuid() {
    _id = GuidGenerator::GenerateGuid();
}

void GuidAsset::Describe(Fields& fields) {
    fields.Require("_id", _id);
}

std::string GuidGenerator::GenerateGuid() {
    // The pattern fixes the length and the hyphens; the loop replaces just the `x` characters. A
    // draw of 10, for example, puts an `a` there.
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[CosmeticRandom().Range(0, 16)];
    }
    return text;
}

bool GuidValidator::Validate(const Guid* guid, std::string_view name, std::string_view additionalInfo) {
    // The conditional yields a temporary string, which lives until the call has returned, so the
    // view passed on stays valid.
    return ValidateGuid(guid ? guid->Id() : "", name, additionalInfo);
}

bool GuidValidator::Validate(const GuidAsset* guid, std::string_view name, std::string_view additionalInfo) {
    return ValidateGuid(guid ? guid->Id() : "", name, additionalInfo);
}

bool GuidValidator::ValidateGuid(std::string_view guidId, std::string_view name, std::string_view additionalInfo) {
    if (guidId.empty()) Log::Error("Not found guid! gameObjectName = {}. {}", name, additionalInfo);
    return !guidId.empty();
}

}  // namespace game
