/*
 * Loads the asset that says how the program begins, checks it, and runs its start-up steps before
 * asking for the first scene.
 */
#include "engine/app/ProjectSettings.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_KIND(ProjectSettings);

const ProjectSettings* ProjectSettings::Load() {
    const auto* project = Content::Load<ProjectSettings>("Project");
    // Tested before the null, so that a project with a fault of its own is not also reported as
    // missing.
    if (Content::FaultCount() > 0) return nullptr;
    if (!project) Content::ReportFault({.file = "Project.yaml", .line = 1}, "", "expected a ProjectSettings asset");
    return project;
}

void ProjectSettings::Describe(Fields& fields) {
    fields.Require("firstScene", _firstScene);
    fields.Check("firstScene", World::Current().HasScene(_firstScene), "there is no such scene");
    fields.Add("startUp", _startUp);
    // `Start` calls through each entry without a test, so none may be null.
    fields.Check("startUp", std::ranges::none_of(_startUp, std::logical_not()), "an entry is empty");
}

void ProjectSettings::Start() const {
    for (const auto& step : _startUp) Guarded(nullptr, [&] { step->Run(); });
    World::Current().LoadScene(_firstScene);
}

}  // namespace engine
