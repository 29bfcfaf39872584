// Dictionary texts until the attribute dictionary and the user-defined
// attributes are read: nothing is defined, so every look-up fails and callers
// fall back to the name code's own text or their marker.
#include "database/dictionary/attribute_texts.h"

namespace krv {

void LXANAM(int32_t /*key*/, std::span<int32_t> /*name*/, int32_t& length, int32_t& index,
            int32_t& error) {
    length = 0;
    index = 0;
    error = 1;
}

void ATATXT(int32_t /*attribute*/, int32_t /*property*/, std::span<int32_t> /*text*/,
            char /*option*/, int32_t& length, int32_t& error) {
    length = 0;
    error = 1;
}

void ATNTXT(int32_t /*type*/, int32_t /*property*/, std::span<int32_t> /*text*/,
            char /*option*/, int32_t& length, int32_t& error) {
    length = 0;
    error = 1;
}

}  // namespace krv

// ---- Definition objects -----------------------------------------------------
// The element types and attributes that the message layer names before the
// dictionary is built: their identities and name codes.
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/dictionary/name_codes.h"

constinit const DB_Noun NOUN_TUBI(krv::name_code("TUBI"));
constinit const DB_Attribute ATT_NAMTYP(krv::name_code("NAMTYP"));
