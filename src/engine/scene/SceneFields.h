// The field list, with the two kinds of field that point into scenes: references and templates.
// This is the header that a component's source file includes.
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

/// The object that a field names; null after a reported fault.
///
/// "." is the field's own object, ".." its parent, and "/A/B" a full path in the scene. Anything else is the end of a
/// path: it is looked for below the field's object, then below its parent and so on, and the nearest match must be the
/// only one at that distance (a direct child wins over deeper ones).
Object* ReadReference(const Value& value, Reader& reader);

template <class T>
struct Codec<Ref<T>> {
    static bool Read(Ref<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) {
            field = nullptr;
            return true;
        }
        Object* object = ReadReference(value, reader);
        if (!object) return false;
        if constexpr (std::same_as<T, Object>) {
            field = object;
        } else {
            T* component = object->Get<T>();
            if (!component) return reader.Expected(value, "an object with a " + ShortTypeName(typeid(T)));
            field = component;
        }
        return true;
    }
};

template <class T>
struct Codec<Template<T>> {
    static bool Read(Template<T>& field, const Value& value, Reader& reader) {
        if (value.IsNull()) {
            field = {};
            return true;
        }
        if (!value.IsText() || !TemplateFile::Load(value.text)) return reader.Expected(value, "the path of a template");
        const auto loaded = Template<T>::Load(value.text);
        if (!loaded) return reader.Expected(value, "a template whose root has a " + ShortTypeName(typeid(T)));
        field = loaded;
        return true;
    }
};

}  // namespace engine
