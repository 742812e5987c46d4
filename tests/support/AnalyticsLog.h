#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

class TestGame;

/// The lines of this launch's `analytics.jsonl` that have that name.
std::vector<std::string> AnalyticsLines(const TestGame& game, std::string_view name);

/// The parameters, as JSON, of each event of that name. They are read at the service that takes every region's events.
std::vector<std::string> EventsSent(const TestGame& game, std::string_view name);

}  // namespace test
