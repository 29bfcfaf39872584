/*
 * Holds the scan options in one static record that the setters overwrite whole and the small
 * readers answer from. Both setters end in ovx_set_scan_options_marked, which reduces the integer
 * arguments to booleans before storing them. ovx_kind_is_primitive stands apart and looks only at
 * its argument.
 */
#include "geometry/backend/scan_options.h"

namespace krv {

namespace {

// Not a test for nonzero: 3 counts as set, 2 does not.
bool flag_is_set(int32_t flag) { return (flag & 1) != 0; }

}  // namespace

OVX_ScanOptions& ovx_scan_options() {
    static OVX_ScanOptions record;
    return record;
}

void ovx_set_scan_options(int32_t representation_level, int32_t hole_mode, int32_t flag1, int32_t flag2,
                          int32_t option_integer, int32_t flag3) {
    ovx_set_scan_options_marked(representation_level, hole_mode, flag1, flag2, option_integer, flag3, 1);
}

void ovx_set_scan_options_marked(int32_t representation_level, int32_t hole_mode, int32_t flag1, int32_t flag2,
                                 int32_t option_integer, int32_t flag3, int32_t mark) {
    OVX_ScanOptions& options = ovx_scan_options();
    options.representation_level = representation_level;
    // Mode 1 makes both booleans true, mode 2 makes both false, and any other value gives false
    // and true.
    options.hole_mode_is_1 = hole_mode == 1;
    options.hole_mode_is_not_2 = hole_mode != 2;
    options.flag1 = flag_is_set(flag1);
    options.flag2 = flag_is_set(flag2);
    options.option_integer = option_integer;
    options.flag3 = flag_is_set(flag3);
    options.options_set = flag_is_set(mark);
}

void ovx_representation_level(int32_t& level) { level = ovx_scan_options().representation_level; }
bool ovx_hole_mode_is_1() { return ovx_scan_options().hole_mode_is_1; }
bool ovx_hole_mode_is_not_2() { return ovx_scan_options().hole_mode_is_not_2; }

bool ovx_kind_is_primitive(int32_t type) {
    return type == 17 || (type >= 19 && type <= 25) || (type >= 27 && type <= 32) || (type >= 39 && type <= 42) ||
           type == 47;
}

}  // namespace krv
