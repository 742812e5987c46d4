/*
 * Walks this thread's chain of guarded calls to tell on whose behalf an error arose.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<std::string> CallFrame::Trace() {
    std::vector<std::string> names;
    for (const CallFrame* frame = _innermost; frame; frame = frame->_outer) {
        if (frame->_owner) names.push_back(frame->_owner->LogName());
    }
    return names;
}

void CallFrame::Report(const std::exception& error) {
    // `Guarded` declares its frame outside the try block, so that frame is still linked here.
    const std::vector<std::string> trace = Trace();
    if (trace.empty()) {
        Log::Error("{}", error.what());
    } else {
        Log::Error("{}: {}", trace.front(), error.what());
    }
}

}  // namespace engine
