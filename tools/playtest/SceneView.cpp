/*
 * Looks objects up by path in the current world and turns them into touch points or printable
 * text. A lookup that needs one answer builds on the one that returns a list, and treats none or
 * several as an error. The text functions share one depth-first walk, so parents come before their
 * children in what they return.
 */
#include "playtest/SceneView.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Json.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Ui.h"

namespace playtest {
namespace {

using engine::Object;

template <class Visit>
void ForEachActive(const Object& object, const Visit& visit) {
    // Stops the whole branch here, so a child that is itself active goes unseen under an inactive
    // parent.
    if (!object.IsActive()) return;
    visit(object);
    for (const auto& child : object.Children()) ForEachActive(*child, visit);
}

std::vector<std::string> TextsOn(const Object& object) {
    std::vector<std::string> texts;
    for (const auto& component : object.Components()) {
        const auto* label = dynamic_cast<const engine::Label*>(component.get());
        // A disabled label still holds its text, so it is left out here rather than reported as
        // shown.
        if (label && component->IsEnabled()) texts.push_back(label->GetText());
    }
    return texts;
}

std::string Coordinate(float value) {
    const std::string text = fmt::format("{:.2f}", value);
    // A tiny negative such as -0.004 rounds to "-0.00"; dropping the sign makes it print the same
    // as 0.004.
    return text == "-0.00" ? "0.00" : text;
}

}  // namespace

std::vector<Object*> Matches(std::string_view path) {
    const engine::World& world = engine::World::Current();
    if (!path.starts_with('/')) return world.FindByTail(path);
    // The search for "/A/B" looks for the tail "A/B", which could also turn up "/X/A/B"; comparing
    // the whole path drops that one. Of several objects with the same full path only the first is
    // returned, so Locate does not call a full path ambiguous.
    for (Object* object : world.FindByTail(path.substr(1))) {
        if (object->Path() == path) return {object};
    }
    return {};
}

Object& Locate(std::string_view path) {
    const std::vector<Object*> found = Matches(path);
    if (found.size() == 1) return *found.front();
    if (found.empty()) throw std::runtime_error(fmt::format("no active object matches {}", path));
    // At least two were found by now, so reading found[1] is in range.
    throw std::runtime_error(fmt::format("{} active objects match {}, among them {} and {}", found.size(), path,
                                         found[0]->Path(), found[1]->Path()));
}

engine::Vec2 TapPoint(const Object& object) {
    const engine::Vec2 point = engine::Ui::ScreenCentre(object);
    // Asks what would really receive the touch, as something else may lie over the object's
    // centre.
    const Object* taker = engine::Ui::TouchTarget(point);
    if (!taker) throw std::runtime_error(fmt::format("nothing takes a touch at the centre of {}", object.Path()));
    // A button is as well named by its label as by the cell that holds it.
    if (!taker->IsWithin(object) && !object.IsWithin(*taker)) {
        throw std::runtime_error(fmt::format("{} would take the touch meant for {}", taker->Path(), object.Path()));
    }
    return point;
}

std::vector<std::string> TextsUnder(const Object& object) {
    std::vector<std::string> texts;
    ForEachActive(object, [&](const Object& each) { std::ranges::move(TextsOn(each), std::back_inserter(texts)); });
    return texts;
}

std::string DescribeTree(const Object& object) {
    std::string lines;
    ForEachActive(object, [&](const Object& each) {
        const engine::Vec3 at = each.Position();
        lines += fmt::format("{} ({}, {}, {})", each.Path(), Coordinate(at.x), Coordinate(at.y), Coordinate(at.z));
        for (std::string& text : TextsOn(each)) lines += ' ' + Quoted(std::move(text));
        lines += '\n';
    });
    return lines;
}

std::string Quoted(std::string text) {
    // A JSON string escapes quotes and line breaks, so a text of several lines cannot break the
    // one-line-per-object layout of DescribeTree.
    return engine::FormatJson(engine::Value::FromText(std::move(text)));
}

}  // namespace playtest
