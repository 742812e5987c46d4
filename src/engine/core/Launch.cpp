#include "engine/core/Launch.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

bool running = false;
std::vector<void (*)()> releases;

}  // namespace

Launch::Launch() {
    if (running) throw std::logic_error("An application is already running");
    running = true;
}

Launch::~Launch() {
    // A destructor may ask for a slot that is gone, which makes it anew and adds it here.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
    running = false;
}

void Launch::AtEnd(void (*release)()) {
    if (!running) throw std::logic_error("No application is running");
    releases.push_back(release);
}

}  // namespace engine
