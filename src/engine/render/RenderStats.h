/*
 * Holds the tallies that `Renderer::Draw` sets back to zero each time.
 */
#pragma once

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
