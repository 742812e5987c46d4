/*
 * Separates setting a text, its colour and an icon into three small interfaces, so a caller can
 * depend on just the one it needs.
 */
#pragma once

#include <string_view>

#include "engine/core/Colour.h"
#include "game/framework/Prelude.h"

namespace game {

class ISetText {
public:
    virtual ~ISetText() = default;
    virtual void SetText(std::string_view text) = 0;
};

class ISetTextColor {
public:
    virtual ~ISetTextColor() = default;
    virtual void SetTextColor(Colour colour) = 0;
};

class ISetIcon {
public:
    virtual ~ISetIcon() = default;
    virtual void SetIcon(const Sprite* sprite) = 0;
};

}  // namespace game
