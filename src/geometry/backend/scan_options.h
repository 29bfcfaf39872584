#pragma once
// The options of the element scan that builds modelling-library geometry.
// Callers set them before each build; they stay as last set.
#include <cstdint>

namespace krv {

struct OVX_ScanOptions {
    int32_t representation_level = 0;
    bool hole_mode_is_1 = false;
    bool hole_mode_is_not_2 = true;
    bool flag1 = false;
    bool flag2 = false;
    int32_t option_integer = 0;
    bool flag3 = false;
    // Whether a caller set the options for the item classes to follow.
    bool options_set = true;
};

OVX_ScanOptions& ovx_scan_options();

// The flags are read through their lowest bit; the options count as set.
void ovx_set_scan_options(int32_t representation_level, int32_t hole_mode, int32_t flag1, int32_t flag2,
                          int32_t option_integer, int32_t flag3);
// The same, the mark that the options were set taken from mark's lowest bit.
void ovx_set_scan_options_marked(int32_t representation_level, int32_t hole_mode, int32_t flag1, int32_t flag2,
                                 int32_t option_integer, int32_t flag3, int32_t mark);

void ovx_representation_level(int32_t& level);
bool ovx_hole_mode_is_1();
bool ovx_hole_mode_is_not_2();

// Type codes of the solid primitives and the profile.
bool ovx_kind_is_primitive(int32_t type);

}  // namespace krv
