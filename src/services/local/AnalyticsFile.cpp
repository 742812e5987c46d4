/*
 * Turns each analytics call into one JSON object and appends it as a line to a file that is
 * emptied at construction. A failed write sets a flag that makes later calls return at once.
 */
#include "services/local/AnalyticsFile.h"

#include "engine/content/Json.h"
#include "engine/core/Log.h"

namespace services {

using engine::Value;

AnalyticsFile::AnalyticsFile(const std::filesystem::path& path) : _stream(path, std::ios::trunc) {}

void AnalyticsFile::Write(std::string_view service, std::string_view call, std::string_view name,
                          const Parameters& parameters) {
    if (_failed) return;

    Value values = Value::Map();
    for (const auto& [key, value] : parameters) {
        values.Add(key, std::visit([](auto plain) { return engine::WriteValue(plain); }, value));
    }
    Value line = Value::Map();
    line.Add("service", Value::FromText(std::string(service)));
    line.Add("call", Value::FromText(std::string(call)));
    line.Add("name", Value::FromText(std::string(name)));
    line.Add("params", std::move(values));

    // If the constructor could not open the file, it shows up here, since the stream stays in its
    // failed state until the first write.
    _failed = !(_stream << engine::FormatJson(line) << '\n' << std::flush);
    if (_failed) engine::Log::Warning("Analytics calls cannot be recorded in the data folder");
}

}  // namespace services
