#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Launch.h"

namespace engine {

/// The running components of one type, in the order in which they joined. They join in `OnEnable` and leave in
/// `OnDisable`, so that a system need not search the scene for them.
template <class T>
class Roster {
public:
    static void Add(T& member) {
        Roster& roster = PerLaunch<Roster>();
        if (roster._places.emplace(&member, roster._members.size()).second) roster._members.push_back(&member);
    }

    static void Remove(T& member) {
        Roster& roster = PerLaunch<Roster>();
        const auto place = roster._places.find(&member);
        if (place == roster._places.end()) return;
        roster._members[place->second] = nullptr;
        roster._places.erase(place);
        if (roster._members.size() > 2 * roster._places.size()) roster.CloseGaps();
    }

    /// Valid until one joins or leaves. A loop that calls out to hooks or listeners must use `ForEach`.
    static std::span<T* const> All() {
        Roster& roster = PerLaunch<Roster>();
        if (roster._members.size() != roster._places.size()) roster.CloseGaps();
        return roster._members;
    }

    /// Visits those who are members now and still running when their turn comes.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        const std::span<T* const> all = All();
        for (T* member : std::vector<T*>(all.begin(), all.end())) {
            if (member->IsRunning()) visit(*member);
        }
    }

    /// The same, for members whose visits wait on memory: before each visit, `fetch(member, steps)` is called on those
    /// 1 to `Ahead` steps further on, running or not, to start bringing in what their own visits will read. `fetch` may
    /// read those who left during the loop: it relies on a component being freed only at the end of the frame.
    template <std::size_t Ahead, class Visit, class Fetch>
    static void ForEach(Visit&& visit, Fetch&& fetch) {
        const std::span<T* const> all = All();
        const std::vector<T*> members(all.begin(), all.end());
        for (std::size_t index = 0; index < members.size(); ++index) {
            for (std::size_t steps = 1; steps <= Ahead && index + steps < members.size(); ++steps) {
                fetch(static_cast<const T&>(*members[index + steps]), steps);
            }
            if (members[index]->IsRunning()) visit(*members[index]);
        }
    }

private:
    void CloseGaps() {
        std::size_t next = std::ranges::find(_members, nullptr) - _members.begin();
        std::erase(_members, nullptr);
        for (; next < _members.size(); ++next) _places[_members[next]] = next;
    }

    std::vector<T*> _members;  ///< Null where one has left.
    std::unordered_map<const T*, std::size_t> _places;
};

}  // namespace engine
