/*
 * Creates walking agents under one root object and times the navigation update that moves them.
 * The constructor places them and copies the model's settings into each; every `Step` then sends
 * them to the middle again and advances them by one frame.
 */
#include "bench/BareCrowd.h"

#include <chrono>
#include <random>

#include <fmt/format.h>

#include "bench/Melee.h"
#include "engine/content/Codec.h"
#include "engine/content/Fields.h"
#include "engine/content/Reader.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Object.h"

namespace bench {
namespace {

constexpr float FrameSeconds = 1.0f / 60;

}  // namespace

void BareCrowd::CopySettings(const engine::NavAgent& from, engine::NavAgent& to) {
    auto& source = const_cast<engine::NavAgent&>(from);  // Writing out its fields changes nothing.
    // The fields are written out to a value and read back into the other agent, so a setting is
    // copied only if `Describe` lists it.
    const engine::Value settings =
        engine::detail::WriteRecord([&](engine::Fields& fields) { source.Describe(fields); });
    engine::Reader reader(engine::Reader::Source::Save);
    reader.ReadRecord(settings, [&](engine::Fields& fields) { to.Describe(fields); });
}

BareCrowd::BareCrowd(int agents, const engine::NavAgent& model) : _root(&engine::Object::Create("BareCrowd")) {
    // The fixed seed gives the same sequence of random numbers for each crowd, which keeps runs
    // comparable.
    std::mt19937 random{1};
    for (int index = 0; index < agents; ++index) {
        engine::Object& walker = engine::Object::Create(fmt::format("Walker{}", index), _root.Get());
        walker.SetPosition(Melee::SpawnPosition(index, random));
        _agents.push_back(&walker.Add<engine::NavAgent>([&](engine::NavAgent& agent) { CopySettings(model, agent); }));
    }
}

double BareCrowd::Step() {
    // Destinations are set before the clock starts, so the time returned covers the navigation
    // update alone.
    for (engine::NavAgent* agent : _agents) agent->SetDestination(Melee::Middle);
    const auto start = std::chrono::steady_clock::now();
    engine::Navigation::Current().Update(FrameSeconds);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
