/*
 * Fills records from value trees, under strict rules for content and lenient ones for saves.
 * `ReadKind` picks and creates the record, `ReadRecord` flattens a map and its templates into one
 * list of members, and `ReadMembers` hands a `MemberReader` to the record's `Describe`, which
 * pulls out the members it lists. Nested records come back into the same `Reader` through their
 * codecs, so its stack of steps spells the path that `Fail` reports. The members are held by
 * pointer, so the trees must outlive the reading.
 */
#include "engine/content/Reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Gives each listed field the member of its name, and remembers which members were asked for.
class MemberReader final : public Fields {
public:
    MemberReader(Reader& reader, std::span<const Value* const> members, const Value& place)
        : _reader(reader), _members(members), _place(place), _known(members.size()) {}

    // Points at the member if it was given, or else at the whole record. Saves skip the check, so
    // a loaded record may break the rule it states.
    void Check(std::string_view name, bool holds, std::string_view message) override {
        if (holds || !_reader.IsContent()) return;
        const Reader::Step step(_reader, name);
        const Value* member = Claim(name);
        _reader.Fail(member ? *member : _place, message);
    }

    // Must run after `Describe`, since a member counts as known only once a field or a failed
    // check has claimed its name.
    void ReportUnknown() {
        for (std::size_t index = 0; index < _members.size(); ++index) {
            if (_known[index]) continue;
            const Reader::Step step(_reader, _members[index]->key);
            _reader.Fail(*_members[index], "unknown field");
        }
    }

private:
    void Visit(std::string_view name, const Binding& binding, Use use) override {
        if (use == Use::WriteOnly) return;
        const Value* member = Claim(name);
        // An explicit null counts as missing for a required field in content. In a save nothing is
        // required: an absent member leaves the field as it is, and a null goes to the codec.
        const bool missing = use == Use::Required && _reader.IsContent() && (!member || member->IsNull());
        if (!member && !missing) return;
        const Reader::Step step(_reader, name);
        if (missing) {
            _reader.Fail(member ? *member : _place, "must be given");
        } else {
            binding.read(binding.field, *member, _reader);
        }
    }

    /// The last member of that name, since later ones override earlier ones.
    const Value* Claim(std::string_view name) {
        const Value* found = nullptr;
        for (std::size_t index = 0; index < _members.size(); ++index) {
            if (_members[index]->key != name) continue;
            found = _members[index];
            // Overridden members are marked too. With `speed` 3 from a template and `speed` 5 from
            // the record, 5 is returned and the 3 is not reported as unknown.
            _known[index] = true;
        }
        return found;
    }

    Reader& _reader;
    std::span<const Value* const> _members;
    const Value& _place;
    std::vector<bool> _known;
};

std::string Spelling(const Value& value) {
    switch (value.type) {
        case Value::Type::Null:
            return "nothing";
        case Value::Type::Bool:
            return value.number != 0 ? "true" : "false";
        case Value::Type::Number:
            return fmt::format("{}", value.number);
        case Value::Type::Text:
            return fmt::format("\"{:.80}\"", value.text);
        case Value::Type::List:
            return "a list";
        case Value::Type::Map:
            return "a map";
    }
    return {};
}

/// The kind that a value names, if it does, and the map that holds its fields, if there is one.
struct KindChoice {
    std::optional<std::string_view> name;
    const Value* fields;
};

// A bare text is a kind without fields. A map with one member is ambiguous: where a kind must be
// chosen, its key is taken as the name even if unknown, so that `ReadKind` can report it.
// Otherwise `{speed: 3}` is read as a field of the declared type, because a key is taken as a kind
// only if it is registered and its value is a map or null.
KindChoice ChoiceInContent(const Value& value, bool mustChoose) {
    if (value.IsText()) return {value.text, nullptr};
    if (!value.IsMap() || value.items.size() != 1) return {std::nullopt, &value};
    const Value& only = value.items.front();
    if (!mustChoose && !(Kind::Find(only.key) && (only.IsMap() || only.IsNull()))) return {std::nullopt, &value};
    return {only.key, only.IsNull() ? nullptr : &only};
}

KindChoice ChoiceInSave(const Value& value) {
    const Value* tag = value.Find(KindTag);
    if (!tag) return {std::nullopt, &value};
    // The tag stays among the members that are read; in a save, one that no field lists is passed
    // over.
    return {tag->text, &value};
}

}  // namespace

bool Reader::Fail(const Value& place, std::string_view message) {
    // Nested steps are joined by dots, as in `states.idle.speed`.
    const std::string field = fmt::format("{}", fmt::join(_steps, "."));
    if (IsContent()) {
        Content::ReportFault(place, field, message);
    } else {
        Log::Warning("Passed over the saved {}: {}", field, message);
    }
    return false;
}

bool Reader::Expected(const Value& place, std::string_view what) {
    return Fail(place, fmt::format("expected {}, found {}", what, Spelling(place)));
}

bool Reader::ReadRecord(const Value& map, const Describe& describe) {
    if (!map.IsMap()) return Expected(map, "a map of fields");
    std::vector<const Value*> members;
    members.reserve(map.items.size());
    GatherMembers(map, members, 0);
    ReadMembers(members, map, describe);
    return true;
}

// Appends pointers in order of rising precedence, the deepest template first, for `Claim` to take
// the last of each name. After a template fault the map's own members are still gathered, so their
// faults show up in the same run.
void Reader::GatherMembers(const Value& map, std::vector<const Value*>& members, int depth) {
    // A record template is read first, so that the record's own fields override it.
    const Value* path = IsContent() ? map.Find(RecordTemplateKey) : nullptr;
    if (path) {
        const Step step(*this, RecordTemplateKey);
        const Value* base =
            path->IsText() && path->text.starts_with(RecordTemplateFolder) ? Content::Document(path->text) : nullptr;
        // The record itself is at depth 0, so a chain of 16 templates is read, and a 16th that
        // names another is refused. This is also what ends a cycle.
        if (depth >= MaxRecordTemplateDepth) {
            Fail(*path, "the template contains itself");
        } else if (!base || !base->IsMap()) {
            Expected(*path, fmt::format("the path of a record template under {}", RecordTemplateFolder));
        } else {
            GatherMembers(*base, members, depth + 1);
        }
    }
    for (const Value& member : map.items) {
        // Compares addresses, so just the template member that was followed is left out. In a save
        // `path` is null and everything is kept.
        if (&member != path) members.push_back(&member);
    }
}

void Reader::ReadMembers(std::span<const Value* const> members, const Value& place, const Describe& describe) {
    MemberReader fields(*this, members, place);
    describe(fields);
    if (IsContent()) fields.ReportUnknown();
}

std::unique_ptr<Described> Reader::ReadKind(const Value& value, const std::type_info& declared,
                                            std::unique_ptr<Described> (*createDeclared)(), bool (*fits)(Described&)) {
    // Without a way to create the declared type, the value itself has to name a kind.
    const KindChoice choice = IsContent() ? ChoiceInContent(value, !createDeclared) : ChoiceInSave(value);
    std::unique_ptr<Described> record;
    if (choice.name) {
        if (const Kind* kind = Kind::Find(*choice.name)) record = kind->create();
        if (!record || !fits(*record)) {
            Fail(value, fmt::format("\"{:.80}\" is no kind of {}", *choice.name, ShortTypeName(declared)));
            return nullptr;
        }
    } else if (createDeclared) {
        record = createDeclared();
    } else {
        Expected(value, "a kind of " + ShortTypeName(declared));
        return nullptr;
    }

    const Described& made = *record;
    // `typeid` on the reference gives the type actually created, so a record made through
    // `createDeclared` is noted as well, if its type is registered.
    if (const Kind* kind = Kind::Find(typeid(made)); kind && IsContent()) Content::NoteKindInUse(*kind);
    // Optional because just a kind named in content adds to the path; it then lasts until the
    // record has been read.
    std::optional<Step> step;
    if (choice.name && IsContent()) step.emplace(*this, *choice.name);
    const Describe describe = [&](Fields& fields) { record->Describe(fields); };
    // A kind named without fields is still described, so that its required fields are reported as
    // missing at `value`.
    if (!choice.fields) {
        ReadMembers({}, value, describe);
    } else if (!ReadRecord(*choice.fields, describe)) {
        return nullptr;
    }
    return record;
}

}  // namespace engine
