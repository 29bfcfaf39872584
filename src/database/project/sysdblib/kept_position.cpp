/*
 * Turns the kernel's pending errors into return values: the helpers make a kernel call, take the
 * error away and answer false, 0 or null if there was one. KeptPosition instead sets the pending
 * error aside around its own save and restore, so that neither disturbs it.
 */
#include "database/project/sysdblib/kept_position.h"

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/name_table.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kTypeSetting = name_code("TYPE");

}  // namespace

KeptPosition::KeptPosition() {
    DSVERR();
    DSAVE(stack_);
    // Judged before DRSERR brings the earlier error back, so it reflects DSAVE alone. After a
    // failed save the destructor restores nothing.
    saved_ = db_last_error() == 0;
    db_clear_error();
    DRSERR();
}

KeptPosition::~KeptPosition() {
    if (!saved_) return;
    DSVERR();
    DRESTO(stack_);
    db_clear_error();
    DRSERR();
}

int32_t take_kernel_error() {
    const int32_t code = db_last_error();
    if (code != 0) db_clear_error();
    return code;
}

bool reach(std::span<const int32_t, 2> reference) {
    // A null reference is refused before any kernel call, so the current element does not move.
    if (is_null_reference(reference)) return false;
    DGOTO(reference);
    return take_kernel_error() == 0;
}

bool reach_named(int32_t dbno, std::string_view name) {
    ElementWords world{};
    DNTGTS(dbno, kNameTable, name, static_cast<int32_t>(name.size()), world);
    if (take_kernel_error() != 0) return false;
    return reach(world);
}

ElementWords read_reference(int32_t attribute) {
    ElementWords value{};
    DGETF(attribute, value);
    // Whatever the failed read left in value is dropped, so callers can test for null alone.
    if (take_kernel_error() != 0) return {};
    return value;
}

int32_t current_type() {
    int32_t type = 0;
    DGETI(kTypeSetting, type);
    if (take_kernel_error() != 0) return 0;
    return type;
}

bool down_to_first(int32_t type) {
    DFINDI(kDbDirectionFromStart, kDbSettingSoftType, type, type);
    return take_kernel_error() == 0;
}

}  // namespace krv
