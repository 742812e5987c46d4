// The game speaks the engine's names without qualifying them. Every game header includes this, or one that does.
#pragma once

namespace engine {
class Fields;
class Object;
class Sprite;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
