/*
 * Reads the current element's two reference words from the kernel; a zero return is taken as
 * nothing current, and its error is cleared.
 */
#include "database/objects/current_element_reference.h"

#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"

DB_Ref current_element_reference() {
    std::array<int32_t, 2> words{};
    if (krv::db_get_reference(ATT_REF->hashValue(), words) == 0) {
        krv::db_clear_error();
        return DB_Ref();
    }
    return DB_Ref(words[0], words[1]);
}
