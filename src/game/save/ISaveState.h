#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/framework/Prelude.h"

namespace game {

/// Marks a record of the saved tree. Its field names are the names in the save, so they must never change.
struct ISaveState {};

/// Saved records by id. An entry stays where it is in memory for as long as it is in the map.
template <class T>
using StatesById = std::map<std::string, T, std::less<>>;

/// The record of that id, added with its `Id` set if it is new.
template <class T>
T& GetOrAddWithId(StatesById<T>& states, const std::string& id) {
    const auto [entry, isNew] = states.try_emplace(id);
    if (isNew) entry->second.Id = id;
    return entry->second;
}

}  // namespace game
