// The user-defined attribute tables until they are read from the dictionary
// databases: no attribute is defined, so every look-up fails and callers fall
// back to the name code's own text, their marker, or status 53.
#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/user_attributes.h"

namespace krv {

void LXANAM(int32_t /*key*/, std::span<int32_t> /*name*/, int32_t& length, int32_t& index, int32_t& error) {
    length = 0;
    index = 0;
    error = 1;
}

bool LXNAME(std::span<const int32_t> /*name*/, int32_t /*length*/, int32_t& /*definition_type*/,
            int32_t& /*key*/) {
    return false;
}

void LXUNIT(int32_t /*key*/, int32_t& unit, std::span<int32_t> /*units*/, int32_t& count, int32_t& status) {
    unit = 0;
    count = 0;
    status = 2;
}

void LXATTI(int32_t /*key*/, int32_t /*property*/, int32_t& value, int32_t& status) {
    value = 0;
    status = 1;
}

void LXRPTX(int32_t /*key*/, std::span<int32_t> /*text*/, int32_t& length, int32_t& status) {
    length = 0;
    status = 1;
}

}  // namespace krv

// ---- Kernel schema questions ------------------------------------------------
// No database is open before the kernel's element definitions are reached, so
// every question fails as a type without definition does.
#include "database/dictionary/kernel_schema.h"
#include "database/kernel/interface/error_state.h"

namespace krv {
namespace {
constexpr int32_t kNoDefinition = 41;

bool no_definition() {
    db_set_error(kNoDefinition);
    return false;
}
}  // namespace

bool db_get_element_info(int32_t, int32_t, int32_t, int32_t&) { return no_definition(); }
bool db_get_element_list(int32_t, int32_t, std::span<int32_t>, int32_t& count) {
    count = 0;
    return no_definition();
}
bool db_get_attribute_info(int32_t, int32_t, int32_t, int32_t&) { return no_definition(); }
bool db_switch_db(int32_t) { return no_definition(); }

}  // namespace krv
