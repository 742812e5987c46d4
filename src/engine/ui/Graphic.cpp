/*
 * Describes the fields that painting widgets share; Image calls this before adding its own.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields.Add("colour", _colour);
    fields.Add("blocksTouches", _blocksTouches);
}

}  // namespace engine
