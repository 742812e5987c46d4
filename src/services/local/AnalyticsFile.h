#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "services/analytics/Parameters.h"

namespace services {

/// The record of one launch's calls to the analytics services, one JSON object a line.
class AnalyticsFile {
public:
    /// Empties the file.
    explicit AnalyticsFile(const std::filesystem::path& path);

    /// The line is out of the process on return. The first failure is a warning, and ends the record.
    void Write(std::string_view service, std::string_view call, std::string_view name = {},
               const Parameters& parameters = {});

private:
    std::ofstream _stream;
    bool _failed = false;
};

}  // namespace services
