#pragma once

#include <filesystem>

#include "engine/app/Application.h"
#include "services/local/LocalServices.h"

namespace app {

struct LaunchOptions {
    engine::Application::Options application;
    services::LocalOptions services;
};

/// The nearest `content` folder with a project in it, beside the running program or above it. Throws when there is
/// none.
std::filesystem::path ShippedContentFolder();

}  // namespace app
