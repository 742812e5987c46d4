/*
 * Searches the game's analytics log as plain text: one function picks the lines with a given name,
 * and the other narrows them to one service's events and cuts out their parameters.
 */
#include "support/AnalyticsLog.h"

#include <sstream>

#include <fmt/format.h>

#include "support/TestGame.h"

namespace test {

std::vector<std::string> AnalyticsLines(const TestGame& game, std::string_view name) {
    const std::string wanted = fmt::format(R"("name":"{}")", name);
    std::vector<std::string> lines;
    std::istringstream file(game.DataFile("analytics.jsonl"));
    for (std::string line; std::getline(file, line);) {
        if (line.find(wanted) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> EventsSent(const TestGame& game, std::string_view name) {
    // The doubled brace is fmt's escape for a single one. The match is on text, so it depends on
    // this order of keys and on there being no spaces.
    const std::string head = fmt::format(R"({{"service":"metrics","call":"event","name":"{}","params":)", name);
    std::vector<std::string> events;
    for (const std::string& line : AnalyticsLines(game, name)) {
        // Cuts off the head and the brace that closes the whole line: `"params":{"a":1}}` leaves
        // `{"a":1}`.
        if (line.starts_with(head)) events.push_back(line.substr(head.size(), line.size() - head.size() - 1));
    }
    return events;
}

}  // namespace test
