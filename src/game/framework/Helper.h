#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Kind.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/scene/Object.h"
#include "game/battle/units/CloneSide.h"
#include "game/framework/Prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class RenderTexture;
}  // namespace engine

namespace game {

class ITargetData;
class UnitData;
class WaitTimeLogic;

/// Small operations that every feature uses.
class Helper {
public:
    // Random picks. Those that give an element of a list give its address, or null when there is no candidate.

    /// The elements have `GetWeight`, or point to something that has. With no weight at all, the last is picked.
    template <class T>
    static const T* GetRandomByWeight(const std::vector<T>& objects) {
        if (objects.empty()) return nullptr;
        std::vector<float> weights;
        weights.reserve(objects.size());
        for (const T& object : objects) {
            if constexpr (requires { object->GetWeight(); }) {
                weights.push_back(object->GetWeight());
            } else {
                weights.push_back(object.GetWeight());
            }
        }
        return &objects[DrawByWeight(weights).value_or(objects.size() - 1)];
    }

    /// With no weight at all, 0.
    static int GetRandomIndexByWeight(std::span<const float> prob);

    template <class T>
    static const T* Random(const std::vector<T>& temp) {
        return temp.empty() ? nullptr : &temp[engine::Random().Range(0, static_cast<int>(temp.size()))];
    }

    template <class T>
    static const T* RandomExcept(const std::vector<T>& temp, const std::type_identity_t<T>& except) {
        std::vector<const T*> others;
        for (const T& element : temp) {
            if (element != except) others.push_back(&element);
        }
        return others.empty() ? nullptr : *Random(others);
    }

    /// The order depends on the wall clock, and draws nothing from the game's random numbers.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> shuffled;
        for (const std::size_t index : ShuffledIndices(list.size())) shuffled.push_back(list[index]);
        return shuffled;
    }

    static bool RandomBool();

    /// Rounds up with a chance equal to the fraction.
    static int RoundRandom(float value);

    // Sides, in the order of the enumeration.

    static std::vector<CloneSide> GetEnemySides() { return GetSides(CloneSide::Player); }
    static std::vector<CloneSide> GetSides(CloneSide except);
    static std::vector<CloneSide> GetAllSides() { return GetSides(CloneSide::None); }
    static std::vector<CloneSide> GetStatisticMatchSides() { return GetAllSides(); }
    static std::vector<CloneSide> GetDefaultQuestSides() { return GetSides(CloneSide::Boss); }
    static std::vector<CloneSide> GetBossQuestSides() { return {CloneSide::Player, CloneSide::Boss}; }

    /// False for none, and for what is not a unit.
    static bool IsPlayerSide(ITargetData* target);

    // Mining objects: those that stand on the arena and, with `withBase`, before them those of the base.

    /// Null when the nearest is out of reach, which is measured to its collider.
    static std::shared_ptr<ITargetData> TryGetNearestMiningObject(const UnitData& main, float detectDistance,
                                                                  bool checkAngle, float angle, bool withBase);
    static std::vector<std::shared_ptr<ITargetData>> TryGetMiningObjectsInCone(const UnitData& main,
                                                                               float detectDistance, float angle,
                                                                               bool withBase);

    // Times. A reload is given as the Unix second at which it ends.

    static float GetLeftReloadTime(std::int64_t nextReloadTime);
    static bool IsReload(std::int64_t nextReloadTime);
    static std::string GetLeftReloadTimeString(std::int64_t nextReloadTime);
    static float GetLeftTime(const WaitTimeLogic& logic);

    /// The seconds between two ads, at most 9999; 0 when there was no earlier one.
    static std::int64_t GetAdsDeltaLastTime(std::int64_t prevTime, std::int64_t newTime);

    /// Reports progress from 0 to 1 once a frame over `time` scaled seconds, and always ends with 1.
    static Routine Crt(float time, std::function<void(float)> callback);

    /// The same from 1 down to 0.
    static Routine CrtDown(float time, std::function<void(float)> callback);

    // Numbers and geometry.

    /// Adds 1, but never past the largest `int`, where a save may have put it.
    static void Increment(int& counter);

    /// Drops the fraction, and stops at the limits of `int`.
    static int Truncate(double value);

    /// Where `current` lies between the two, from 0 to 1; 0 for an empty range.
    static float GetLerpDelta(float current, float min, float max);

    /// A flat offset toward `to`, turned by up to half of `angle` either way, of a length between the radii.
    static Vec3 GetCircleOffset(Vec3 from, Vec3 to, float angle, float innerRadius, float outerRadius);

    /// A flat offset in any direction, between the radii.
    static Vec3 GetCircleScatterOffset(float innerRadius, float outerRadius);
    static Vec3 GetRandomPositionInTorus(float ringRadius, float wallRadius);

    static bool IsFinite(float value) { return std::isfinite(value); }
    static bool IsFinite(Vec3 value) { return IsFinite(value.x) && IsFinite(value.y) && IsFinite(value.z); }
    static Vec3 ToVector3(Vec2 q) { return {q.x, 0, q.y}; }

    /// Whether two cells share an edge.
    static bool IsNear(IVec2 p1, IVec2 p2) { return std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y) == 1; }

    /// Where a point shows, in the canvas's units from its centre. Without a camera, through the main one.
    static Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);

    // Scene objects.

    /// Shows or hides an object, or a component's object, if it is there.
    static void SafeSetActive(Object* view, bool isActive);
    template <class T>
    static void SafeSetActive(const Ref<T>& view, bool isActive) {
        if constexpr (std::same_as<T, Object>) {
            SafeSetActive(view.Get(), isActive);
        } else if (view) {
            view->Owner().SetActive(isActive);
        }
    }

    static std::string GetPathInScene(const Object& object) { return object.Path(); }

    /// Among the active objects with the tag or, when that is empty, among all objects. Null when none matches.
    static Object* GetGameObjectByPathIsScene(std::string_view path, std::string_view tag);

    /// Destroys the children.
    static Object& Clear(Object& transform);

    /// The image shows the whole texture.
    static void SetTexture(Image& image, const RenderTexture* texture);

    template <class T>
    static std::vector<T*> GetInterfaces(const Object& object) {
        return object.GetAll<T>();
    }

    /// The registered kinds that derive from `T`.
    template <class T>
    static std::vector<const Kind*> FindInheritorTypes() {
        std::vector<const Kind*> kinds;
        for (const Kind* kind : Kind::All()) {
            if (*kind->type != typeid(T) && dynamic_cast<T*>(kind->create().get())) kinds.push_back(kind);
        }
        return kinds;
    }

    /// Reports an object that is set up wrongly.
    static void LogError(const Object& object, std::string_view reason) { LogError(object.Name(), reason); }
    static void LogError(std::string_view name, std::string_view reason);

private:
    static std::optional<std::size_t> DrawByWeight(std::span<const float> weights);
    static std::vector<std::size_t> ShuffledIndices(std::size_t count);
};

}  // namespace game
