#pragma once

namespace engine {

/// Loads and links every content file without running anything, and reports every fault. True when there is none.
/// A template that others contain is checked where it is used, since they may give it the fields that it lacks.
bool CheckContent();

}  // namespace engine
