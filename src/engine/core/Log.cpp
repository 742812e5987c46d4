/*
 * Sends each line to the newest registered receiver, or to standard error when there is none. One
 * mutex guards the receivers and the trace switches, and stays held while a receiver runs.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {
namespace {

// The log belongs to the process, not to a launch: it is written before one begins and while one ends.
std::recursive_mutex mutex;
// Pointers into living sinks, oldest first.
std::vector<const LogSink::Receiver*> receivers;
std::array<bool, 3> tracedLevels{};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (receivers.empty()) {
        // `Print` locks the mutex again, which the same thread may do only because it is
        // recursive.
        Print(level, message);
    } else {
        (*receivers.back())(level, message);
    }
}

void Log::Print(LogLevel level, std::string_view message) {
    constexpr std::array prefixes{"", "warning: ", "error: "};
    const auto index = static_cast<std::size_t>(level);
    const std::scoped_lock lock(mutex);
    std::string lines = fmt::format("{}{}\n", prefixes[index], message);
    if (tracedLevels[index]) {
        // The trace is that of the thread that prints, innermost owner first.
        for (const std::string& owner : CallFrame::Trace()) lines += fmt::format("    in {}\n", owner);
    }
    std::fwrite(lines.data(), 1, lines.size(), stderr);
}

void Log::SetStackTraces(LogLevel level, bool enabled) {
    const std::scoped_lock lock(mutex);
    tracedLevels[static_cast<std::size_t>(level)] = enabled;
}

LogSink::LogSink(Receiver receiver) : _receiver(std::move(receiver)) {
    const std::scoped_lock lock(mutex);
    receivers.push_back(&_receiver);
}

LogSink::~LogSink() {
    const std::scoped_lock lock(mutex);
    // Found by address rather than popped, as sinks need not end in reverse order.
    std::erase(receivers, &_receiver);
}

}  // namespace engine
