#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Kind.h"
#include "engine/content/Value.h"

namespace engine {

class Object;

/// The state of one reading of fields: which rules apply, which field is being read, and where faults go.
class Reader {
public:
    /// Content is strict, and every fault is an error. A save is forgiving: unknown members are passed over, and a
    /// member that does not fit keeps its default, with a warning.
    enum class Source { Content, Save };

    using Describe = std::function<void(Fields&)>;

    /// `owner` is the object from which references are looked up.
    explicit Reader(Source source, Object* owner = nullptr) : _source(source), _owner(owner) {}

    bool IsContent() const { return _source == Source::Content; }
    Object* Owner() const { return _owner; }

    /// Reports a fault of the field being read. Returns false, for a codec to pass on.
    bool Fail(const Value& place, std::string_view message);

    /// Reports that `place` should have been `what`, as in "a number".
    bool Expected(const Value& place, std::string_view what);

    /// Fills a record from a map. False when it is no map; faults of single members are reported and do not count.
    /// In content, the member `template: records/...` first fills it from that file, a map of fields of its own.
    bool ReadRecord(const Value& map, const Describe& describe);

    /// Fills a record from members gathered from several maps. A missing field is reported at `place`.
    void ReadMembers(std::span<const Value* const> members, const Value& place, const Describe& describe);

    /// Makes and fills the record of the kind that `value` names, or else of the declared type through `createDeclared`
    /// (null for an abstract type). `fits` tells whether a record may stand here. Null after a reported fault.
    std::unique_ptr<Described> ReadKind(const Value& value, const std::type_info& declared,
                                        std::unique_ptr<Described> (*createDeclared)(), bool (*fits)(Described&));

    /// Names the field being read, for as long as it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view name) : _reader(reader) { reader._steps.push_back(name); }
        ~Step() { _reader._steps.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Reader& _reader;
    };

private:
    static constexpr int MaxRecordTemplateDepth = 16;

    /// The members of a map, those of its templates first.
    void GatherMembers(const Value& map, std::vector<const Value*>& members, int depth);

    Source _source;
    Object* _owner;
    std::vector<std::string_view> _steps;
};

/// The member of a record in content that names the file it starts from, and the folder that such files are kept in.
inline constexpr std::string_view RecordTemplateKey = "template";
inline constexpr std::string_view RecordTemplateFolder = "records/";

/// The member of a saved record that names its kind.
inline constexpr std::string_view KindTag = "$type";

}  // namespace engine
