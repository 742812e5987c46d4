/*
 * Builds the application, installs the local services, and starts and quits the launch on request.
 */
#include "app/GameLaunch.h"

#include "engine/app/ProjectSettings.h"
#include "engine/content/Content.h"
#include "engine/scene/ContentCheck.h"

namespace app {

GameLaunch::GameLaunch(const LaunchOptions& options) : _application(options.application) {
    services::InstallLocalServices(options.services);
}

void GameLaunch::Start() {
    if (const auto* project = engine::ProjectSettings::Load()) project->Start();
}

bool GameLaunch::HasContentFaults() const {
    return engine::Content::FaultCount() > 0;
}

void GameLaunch::Quit() {
    _application.Quit();
    // Counted after quitting, so that a fault met on the way out is reported too.
    if (HasContentFaults()) engine::CheckContent();
}

}  // namespace app
