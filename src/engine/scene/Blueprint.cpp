/*
 * Turns scene and template documents into trees of blueprints, cached by resolved path. OfScene
 * and OfTemplate go through Cached and read objects with an EntryReader, which copies the template
 * if there is one, reads the object's own keys, makes further readers for its children and applies
 * the overrides last. A template inside another leads back into OfTemplate, and the shared
 * Blueprints record stops circles. Component fields are not decoded here: each part gathers
 * pointers into the documents, in order of rising precedence.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Launch.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

class NameCollector final : public Fields {
public:
    std::set<std::string, std::less<>> names;

private:
    void Visit(std::string_view name, const Binding&, Use) override { names.emplace(name); }
};

/// The kinds of component, as content sees them.
struct Vocabulary {
    // Makes one sample of each kind to learn its field names. Kinds that are not components are
    // passed over, so fieldNames also tells ComponentKind which kinds are.
    Vocabulary() {
        for (const Kind* kind : Kind::All()) {
            const std::unique_ptr<Described> sample = kind->create();
            if (!dynamic_cast<Component*>(sample.get())) continue;
            NameCollector collector;
            sample->Describe(collector);
            fieldNames[kind->name] = std::move(collector.names);
            if (!kind->traits.keyword.empty()) keywords[kind->traits.keyword] = kind;
        }
    }

    const Kind* ComponentKind(std::string_view name) const {
        return fieldNames.contains(name) ? Kind::Find(name) : nullptr;
    }

    std::map<std::string_view, std::set<std::string, std::less<>>> fieldNames;
    std::map<std::string_view, const Kind*> keywords;
};

struct Blueprints {
    std::map<std::string, std::optional<Blueprint>> byPath;
    std::set<std::string> beingRead;
    std::set<std::string> nested;
};

// Gathers the descendants whose path ends in the tail. The caller starts the tail with a slash so
// that only whole names match: "/Arm/Hand" finds "/Body/Arm/Hand", while "/Hand" does not find
// "/LeftHand".
void CollectByTail(Blueprint& parent, const std::string& path, std::string_view tail, std::vector<Blueprint*>& found) {
    for (Blueprint& child : parent.children) {
        const std::string childPath = path + "/" + child.name;
        if (childPath.ends_with(tail)) found.push_back(&child);
        CollectByTail(child, childPath, tail, found);
    }
}

/// Applies one entry of a content file to a blueprint, which is either new or comes from a template.
class EntryReader {
public:
    EntryReader(Blueprint& blueprint, const Value& entry) : _blueprint(blueprint), _entry(entry) {}

    // The order matters. Copying a template replaces the whole blueprint, so it comes first.
    // Inherited components must be there before the keys are read, so that loose fields reach them
    // and the children can inherit them in turn.
    void ReadNew(const Blueprint* parent) {
        if (!_entry.IsMap()) {
            _reader.Expected(_entry, "an object");
            return;
        }
        if (const Value* path = _entry.Find("template")) {
            if (!CopyTemplate(*path)) return;
        }
        if (parent) {
            for (const Blueprint::Part& part : parent->components) {
                if (part.kind->traits.inherited) Ensure(*part.kind, _entry);
            }
        }
        ReadKeys();
        if (parent && _blueprint.name.empty()) _blueprint.name = "Object";
    }

    // Fields read here go behind those the object has from its template, and a later field wins,
    // so even a loose field here beats one that the template gave under a kind.
    void ReadOverride() {
        if (!_entry.IsMap()) {
            _reader.Expected(_entry, "the fields to change");
        } else if (const Value* path = _entry.Find("template")) {
            Content::ReportFault(*path, path->key, "the template of an object cannot be changed");
        } else {
            ReadKeys();
        }
    }

private:
    bool CopyTemplate(const Value& path) {
        const Reader::Step step(_reader, path.key);
        Blueprints& all = PerLaunch<Blueprints>();
        const std::optional<std::string> fullPath = Content::Resolve(path.text);
        // OfTemplate would return null for a template that is still being read; checking first
        // lets the fault name the true cause.
        if (fullPath && all.beingRead.contains(*fullPath)) return _reader.Fail(path, "the template contains itself");
        const Blueprint* base = Blueprint::OfTemplate(path.text);
        if (!base) return _reader.Expected(path, "the path of a template");
        all.nested.insert(*fullPath);
        // This is a copy, so overrides leave the cached template as it is. Its parts still point
        // into the template's document, which must therefore stay loaded.
        _blueprint = *base;
        return true;
    }

    void ReadKeys() {
        // Loose fields wait until all the components are known, so a field may stand before the
        // key that brings its component.
        std::vector<const Value*> looseFields;
        for (const Value& member : _entry.items) {
            const Reader::Step step(_reader, member.key);
            if (ReadOwnField(member)) continue;
            if (member.key == "components") {
                ReadComponentList(member);
            } else if (const Kind* kind = _vocabulary.ComponentKind(member.key)) {
                Configure(Ensure(*kind, member), member);
            } else {
                const auto keyword = _vocabulary.keywords.find(member.key);
                if (keyword != _vocabulary.keywords.end()) Ensure(*keyword->second, member);
                looseFields.push_back(&member);
            }
        }
        for (const Value* field : looseFields) Distribute(*field);
        for (const auto& [index, field] : _namedFields) _blueprint.components[index].fields.push_back(field);

        // Children come after the components, which they may inherit, and before the overrides,
        // which look them up by name.
        if (const Value* children = _entry.Find("children")) ReadChildren(*children);
        if (const Value* overrides = _entry.Find("set")) ReadOverrides(*overrides);
    }

    /// Whether the key is one that every object has.
    bool ReadOwnField(const Value& member) {
        // The result tells whether the key matched, not whether its value could be read, so a bad
        // value is not taken for a loose field as well.
        const auto read = [&]<class T>(std::string_view key, T& field) {
            if (member.key == key) Codec<T>::Read(field, member, _reader);
            return member.key == key;
        };
        return read("name", _blueprint.name) || read("tag", _blueprint.tag) || read("active", _blueprint.active) ||
               read("position", _blueprint.position) || read("rotation", _blueprint.rotation) ||
               read("scale", _blueprint.scale) || member.key == "template" || member.key == "children" ||
               member.key == "set";
    }

    /// The first entry of a kind means the component that the object has already; further ones add another each.
    void ReadComponentList(const Value& list) {
        if (!list.IsList()) {
            _reader.Expected(list, "a list");
            return;
        }
        std::set<std::string_view> seen;
        for (const Value& item : list.items) {
            const Value* named = item.IsMap() && item.items.size() == 1 ? &item.items.front() : nullptr;
            const std::string_view name = named ? named->key : item.text;
            const Kind* kind = _vocabulary.ComponentKind(name);
            if (!kind) {
                _reader.Fail(item, name.empty() ? "expected \"Kind\" or \"Kind: { fields }\""
                                                : fmt::format("\"{}\" is no kind of component", name));
                continue;
            }
            // If the template brought one of a kind and the list names that kind twice, the first
            // item means the existing one and the second adds another, making two.
            const std::size_t index = seen.insert(name).second ? Ensure(*kind, item) : Append(*kind, item);
            if (named) Configure(index, *named);
        }
    }

    // Gives an index, since a pointer to a part could dangle once another part is appended.
    std::size_t Ensure(const Kind& kind, const Value& place) {
        const auto found = std::ranges::find(_blueprint.components, &kind, &Blueprint::Part::kind);
        return found == _blueprint.components.end() ? Append(kind, place) : found - _blueprint.components.begin();
    }

    // What a kind needs goes in before it, and so is also attached earlier by Builder. Because the
    // kind itself is entered last, needs must not form a circle, which would recurse without end.
    std::size_t Append(const Kind& kind, const Value& place) {
        if (const Kind* needed = Kind::Find(kind.traits.needs)) Ensure(*needed, place);
        Content::NoteKindInUse(kind);
        _blueprint.components.push_back({&kind, &place});
        return _blueprint.components.size() - 1;
    }

    void Configure(std::size_t index, const Value& fields) {
        if (fields.IsNull()) return;
        if (!fields.IsMap()) {
            _reader.Expected(fields, "a map of fields");
            return;
        }
        Blueprint::Part& part = _blueprint.components[index];
        part.place = &fields;
        for (const Value& field : fields.items) {
            if (field.key == "enabled") {
                Codec<bool>::Read(part.enabled, field, _reader);
            } else {
                _namedFields.emplace_back(index, &field);
            }
        }
    }

    /// Gives a field written straight on the object to each of its components that has one of that name.
    void Distribute(const Value& field) {
        bool taken = false;
        for (Blueprint::Part& part : _blueprint.components) {
            if (!_vocabulary.fieldNames.at(part.kind->name).contains(field.key)) continue;
            part.fields.push_back(&field);
            taken = true;
        }
        if (!taken) Content::ReportFault(field, field.key, "no kind of component, nor a field of one on this object");
    }

    void ReadChildren(const Value& list) {
        if (!list.IsList()) {
            Content::ReportFault(list, list.key, "expected a list of objects");
            return;
        }
        for (const Value& entry : list.items)
            EntryReader(_blueprint.children.emplace_back(), entry).ReadNew(&_blueprint);
    }

    void ReadOverrides(const Value& overrides) {
        if (!overrides.IsMap()) {
            Content::ReportFault(overrides, overrides.key, "expected a map of object names to fields");
            return;
        }
        for (const Value& entry : overrides.items) {
            std::vector<Blueprint*> found;
            CollectByTail(_blueprint, "", "/" + entry.key, found);
            // A direct child wins over deeper objects of the same name. Without one, several
            // matches are reported and none is changed.
            const auto direct = std::ranges::find(_blueprint.children, entry.key, &Blueprint::name);
            if (direct != _blueprint.children.end()) found = {&*direct};
            if (found.size() == 1) {
                EntryReader(*found.front(), entry).ReadOverride();
            } else {
                Content::ReportFault(entry, "set." + entry.key,
                                     found.empty() ? "no object has that name" : "several objects have that name");
            }
        }
    }

    Blueprint& _blueprint;
    const Value& _entry;
    const Vocabulary& _vocabulary = PerLaunch<Vocabulary>();
    Reader _reader{Reader::Source::Content};
    /// Fields given under a component's kind, by its index. They are applied last, to win over loose ones.
    std::vector<std::pair<std::size_t, const Value*>> _namedFields;
};

template <class Read>
const Blueprint* Cached(std::string_view path, Value::Type form, Read read) {
    const Value* document = Content::Document(path);
    if (!document || document->type != form) return nullptr;
    Blueprints& all = PerLaunch<Blueprints>();
    const std::string fullPath = *Content::Resolve(path);
    // The empty entry goes in before the reading, so a circular request finds it and gets null
    // instead of recursing. References into a std::map stay valid while nested reads add entries.
    const auto [entry, isNew] = all.byPath.try_emplace(fullPath);
    if (isNew && !Content::HoldsAsset(path)) {
        all.beingRead.insert(fullPath);
        entry->second = read(*document);
        all.beingRead.erase(fullPath);
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace

const Blueprint* Blueprint::OfTemplate(std::string_view path) {
    return Cached(path, Value::Type::Map, [path](const Value& document) {
        Blueprint root;
        EntryReader(root, document).ReadNew(nullptr);
        // A template without a name of its own takes the last piece of its path, even over a name
        // copied from its base: "ui/button" gives "button". With no slash, rfind returns npos,
        // adding 1 wraps to 0, and the whole path is used.
        if (!document.Find("name")) root.name = path.substr(path.rfind('/') + 1);
        return root;
    });
}

const Blueprint* Blueprint::OfScene(std::string_view path) {
    return Cached(path, Value::Type::List, [](const Value& document) {
        Blueprint scene;
        // The scene has no components to inherit, but passing it as the parent gives unnamed roots
        // the name "Object".
        for (const Value& entry : document.items) EntryReader(scene.children.emplace_back(), entry).ReadNew(&scene);
        return scene;
    });
}

bool Blueprint::IsNested(std::string_view path) {
    // The set holds paths as Content::Resolve returned them, so the one asked for must be in that
    // form.
    return PerLaunch<Blueprints>().nested.contains(std::string(path));
}

}  // namespace engine
