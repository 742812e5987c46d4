#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/core/Launch.h"
#include "engine/scene/Builder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct TemplateFiles {
    std::map<std::string, TemplateFile, std::less<>> byPath;
};

}  // namespace

const TemplateFile* TemplateFile::Load(std::string_view path) {
    auto& files = PerLaunch<TemplateFiles>().byPath;
    if (const auto known = files.find(path); known != files.end()) return &known->second;

    const Blueprint* blueprint = Blueprint::OfTemplate(path);
    if (!blueprint) return nullptr;
    const auto [entry, isNew] = files.try_emplace(*Content::Resolve(path));
    TemplateFile& file = entry->second;
    if (isNew) {
        // The original stands before its fields are read, so templates may refer to each other in a circle.
        Builder builder({blueprint, 1});
        file._path = entry->first;
        file._blueprint = blueprint;
        file._original = builder.TakeHolder();
        builder.ReadFields();
        // Earlier faults count too: what it contains or refers to may have been read before.
        file._faulty = Content::FaultCount() > 0;
    }
    return &file;
}

Object& TemplateFile::Instantiate(Object* parent, const std::optional<Vec3>& position,
                                  const std::optional<Quat>& rotation) const {
    if (_faulty) throw std::runtime_error("The template " + _path + " is not used, as the content has faults");
    Object& place = World::Current().PlaceFor(parent);
    Builder builder({_blueprint, 1});
    builder.ReadFields();
    Object& root = builder.FirstRoot();
    root.SetName(root.Name() + "(Clone)");
    builder.Release(place, position, rotation);
    return root;
}

void ThrowEmptyTemplate() {
    throw std::runtime_error("Used a template that is not set");
}

}  // namespace engine
