// The types that content and saves can name.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

namespace engine {

class Fields;

/// Base of every type that is chosen by name: components, assets, and the records of a list of mixed kinds.
class Described {
public:
    virtual ~Described() = default;

    /// Lists the fields, those of the base class first.
    virtual void Describe(Fields& /*fields*/) {}
};

/// What a kind may declare about itself.
struct KindTraits {
    /// Components: lower numbers are created first; equal ones in scene order.
    int creationOrder = 0;
    /// Components: one of its fields which, written straight on an object, gives the object this component.
    std::string_view keyword;
    /// Components: the kind of a component that is added first to an object that lacks it.
    std::string_view needs;
    /// Components: in content, the children of an object with this component have one too.
    bool inherited = false;
    /// Assets: the ending of the files, other than YAML, that hold one each.
    std::string_view extension;
};

struct Kind {
    /// Null when no kind has that name or type.
    static const Kind* Find(std::string_view name);
    static const Kind* Find(const std::type_info& type);

    /// Every kind, by name.
    static std::span<const Kind* const> All();

    /// Use `REGISTER_KIND`.
    static bool Register(const Kind& kind);

    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Described> (*create)();
    KindTraits traits;
};

}  // namespace engine

/// Makes a type known by its name. Write it in the type's source file, followed by any traits:
/// `REGISTER_KIND(Image, .keyword = "image");`
#define REGISTER_KIND(Type, ...)                                                                                  \
    [[maybe_unused]] static const bool registered##Type = ::engine::Kind::Register(                               \
        {#Type, &typeid(Type), []() -> std::unique_ptr<::engine::Described> { return std::make_unique<Type>(); }, \
         ::engine::KindTraits{__VA_ARGS__}})
