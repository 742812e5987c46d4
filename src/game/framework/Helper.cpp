/*
 * Carries out the shared helpers, from random picks and countdowns to timed callbacks, clamped
 * arithmetic and scene lookups. Both weighted picks go through `DrawByWeight`, and `Shuffle`
 * through `ShuffledIndices`. Picks and offsets draw from the engine's shared random numbers, while
 * shuffling has a generator of its own.
 */
#include "game/framework/Helper.h"

#include <limits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/units/UnitData.h"
#include "game/framework/NumberFormatUtils.h"
#include "game/framework/WaitTimeLogic.h"
#include "game/settings/TimeManager.h"

namespace game {

// Walks the weights until a random share of their sum is used up. With weights 1 and 3 and a draw
// of 0.5, `rest` starts at 2, falls to 1 after the first, and index 1 wins. The strict comparison
// keeps a weight of 0 from being picked. An empty list, or weights that are all 0, give nothing.
std::optional<std::size_t> Helper::DrawByWeight(std::span<const float> weights) {
    float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * engine::Random().Value();
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (rest < weights[index]) return index;
        rest -= weights[index];
    }
    return std::nullopt;
}

// An empty list gives 0 too, so the result is not always a valid index.
int Helper::GetRandomIndexByWeight(std::span<const float> prob) {
    return static_cast<int>(DrawByWeight(prob).value_or(0));
}

// Gives each index a random tag and sorts by it; equal tags keep their order. The seed is the low
// 32 bits of the clock in ten-millionths of a second, so equal counts within one such tick shuffle
// alike.
std::vector<std::size_t> Helper::ShuffledIndices(std::size_t count) {
    constexpr double ticksPerSecond = 1e7;
    RandomStream generator(static_cast<std::uint32_t>(static_cast<std::int64_t>(Time::UnixNow() * ticksPerSecond)));
    std::vector<int> tags(count);
    for (int& tag : tags) tag = generator.Range(0, std::numeric_limits<int>::max());
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::stable_sort(indices, {}, [&](std::size_t index) { return tags[index]; });
    return indices;
}

bool Helper::RandomBool() {
    return engine::Random().Range(0, 2) == 1;
}

// `floor` rather than a cast keeps the fraction positive below 0: -1.25 splits into -2 and 0.75,
// so -1 comes up three times in four.
int Helper::RoundRandom(float value) {
    const float whole = std::floor(value);
    return static_cast<int>(whole) + (engine::Random().Value() < value - whole ? 1 : 0);
}

std::vector<CloneSide> Helper::GetSides(CloneSide except) {
    std::vector sides{CloneSide::Player, CloneSide::Enemy1, CloneSide::Enemy2, CloneSide::Enemy3, CloneSide::Boss};
    std::erase(sides, except);
    return sides;
}

bool Helper::IsPlayerSide(ITargetData* target) {
    const UnitData* unit = target ? target->AsUnit() : nullptr;
    return unit && unit->CloneSide() == CloneSide::Player;
}

float Helper::GetLeftReloadTime(std::int64_t nextReloadTime) {
    return static_cast<float>(std::max(TimeManager::SecondsBetween(TimeManager::Timestamp(), nextReloadTime), 0.0));
}

bool Helper::IsReload(std::int64_t nextReloadTime) {
    return TimeManager::Timestamp() < nextReloadTime;
}

std::string Helper::GetLeftReloadTimeString(std::int64_t nextReloadTime) {
    return NumberFormatUtils::GetFormatTime(GetLeftReloadTime(nextReloadTime));
}

float Helper::GetLeftTime(const WaitTimeLogic& logic) {
    return logic.IsWait() ? logic.MaxWaitTime() - logic.CurrentWaitTime() : 0;
}

std::int64_t Helper::GetAdsDeltaLastTime(std::int64_t prevTime, std::int64_t newTime) {
    return prevTime <= 0 ? 0 : std::min<std::int64_t>(newTime - prevTime, 9999);
}

// A `time` of 0 or less skips the loop, so nothing is divided by 0 and the callback gets just the
// final 1. The callback is held by value, as it must last through the waits between frames.
Routine Helper::Crt(float time, std::function<void(float)> callback) {
    for (float elapsed = 0; elapsed < time;) {
        callback(elapsed / time);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    callback(1);
}

Routine Helper::CrtDown(float time, std::function<void(float)> callback) {
    return Crt(time, [callback = std::move(callback)](float progress) { callback(1 - progress); });
}

void Helper::Increment(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

int Helper::Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first, as clamping would let it through to a cast that is undefined for
    // it.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Helper::GetLerpDelta(float current, float min, float max) {
    return max > min ? Clamp01((current - min) / (max - min)) : 0;
}

Vec3 Helper::GetCircleOffset(Vec3 from, Vec3 to, float angle, float innerRadius, float outerRadius) {
    const Quat turn = AngleAxis(engine::Random().Range(-angle / 2, angle / 2), Axis::Up);
    return turn * Flat(Normalised(to - from)) * engine::Random().Range(innerRadius, outerRadius);
}

// Radii 2 and 6 give a wall of 2 around a ring of 4, hence distances from 2 to 6.
Vec3 Helper::GetCircleScatterOffset(float innerRadius, float outerRadius) {
    const float wallRadius = (outerRadius - innerRadius) / 2;
    return GetRandomPositionInTorus(innerRadius + wallRadius, wallRadius);
}

Vec3 Helper::GetRandomPositionInTorus(float ringRadius, float wallRadius) {
    const float angle = engine::Random().Value() * 6.28f;
    const Vec3 offset = Flat(engine::Random().InsideUnitSphere());
    return Vec3(std::sin(angle), 0, std::cos(angle)) * ringRadius + offset * wallRadius;
}

Vec2 Helper::WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    const Ref<const Camera> eye = camera ? camera : Camera::Main();
    // The viewport's middle is 0.5, so a point at 0.75 across a canvas 1000 wide lands 250 right
    // of the centre.
    return (Vec2(eye->WorldToViewport(worldPosition)) - 0.5f) * canvas.Rectangle().Size();
}

void Helper::SafeSetActive(Object* view, bool isActive) {
    if (view) view->SetActive(isActive);
}

Object* Helper::GetGameObjectByPathIsScene(std::string_view path, std::string_view tag) {
    for (Object* object : World::Current().FindByTail(path, tag.empty() ? Include::Inactive : Include::Active)) {
        // The search goes by the end of the path, so the full path is compared here as well.
        if (object->Path() == path && (tag.empty() || object->Tag() == tag)) return object;
    }
    return nullptr;
}

Object& Helper::Clear(Object& transform) {
    for (const auto& child : transform.Children()) child->Destroy();
    return transform;
}

void Helper::SetTexture(Image& image, const RenderTexture* texture) {
    image.SetSprite(texture);
}

void Helper::LogError(std::string_view name, std::string_view reason) {
    Log::Error("Name = {}. Reason = {}", name, reason);
}

}  // namespace game
