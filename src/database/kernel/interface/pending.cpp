// No database is open before the kernel's element definitions are reached, so
// every question fails as a type without definition does.
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/schema_calls.h"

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

}  // namespace krv
