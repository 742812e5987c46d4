// The game speaks the engine's names without qualifying them. Every game header includes this, or one that does.
#pragma once

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Collider;
class Fields;
class Image;
class Label;
class LightningBolt;
class MeshRenderer;
class NavAgent;
class Object;
class ParticleEmitter;
class RectTransform;
class Sprite;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
