/*
 * Gathers the defaults of a desktop launch, lets the command line override them, and runs the game
 * loop, whose result becomes the exit status.
 */
#include <random>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/app/Desktop.h"
#include "engine/core/Log.h"
#include "services/local/LocalRegion.h"

int main(int argc, char** argv) try {
    app::LaunchOptions options{
        .application = {.dataFolder = engine::UserDataFolder("throng"), .seed = std::random_device()()},
        .services = {.region = services::LocalRegion::OfLocale(engine::UserLocale()),
                     .openAddress = engine::OpenOnDesktop}};
    app::CommandLine commandLine("throng", "Build a base, raise a crowd of clones, and take the arena.", options);
    // Help and bad usage end here, before the data folder is taken or a window opened.
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    return app::GameLoop(options).Run();
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return app::Failure;
}
