/*
 * Writes log lines behind a settings flag.
 */
#include "game/framework/AdditionalDebugManager.h"

#include "engine/core/Log.h"
#include "game/settings/Facade.h"
#include "game/settings/GeneralSettings.h"

namespace game {

void AdditionalDebugManager::Log(std::string_view info) {
    if (Facade::Settings().IsAdditionalDebugging) engine::Log::Write(LogLevel::Info, info);
}

void AdditionalDebugManager::Log(const std::function<std::string()>& producer) {
    // The flag is tested before `producer` runs, so a costly text is not built when it would be
    // dropped.
    if (producer && Facade::Settings().IsAdditionalDebugging) Log(producer());
}

}  // namespace game
