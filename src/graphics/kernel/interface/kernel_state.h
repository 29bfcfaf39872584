#pragma once
// The graphics kernel's one state record: the error queue and its callback,
// the committed and next state with the entry-check table, the kernel area
// with its standing elements, and the fixed tables the interface routines
// read (bundle kind names, attribute keyword lists and defaults).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/kernel/geometry/kernel_geometry.h"
#include "graphics/kernel/graphics_kernel.h"

namespace krv {

// Kernel states.
inline constexpr int32_t kKernelClosed = 1;
inline constexpr int32_t kKernelOpen = 2;
inline constexpr int32_t kKernelPictureOpen = 3;

// Error severities.
inline constexpr int32_t kKernelWarning = 1;
inline constexpr int32_t kKernelFails = 2;
inline constexpr int32_t kKernelInvalid = 3;
inline constexpr int32_t kKernelFatal = 4;

inline constexpr int32_t kKernelErrorSlots = 10;
inline constexpr int32_t kKernelErrorTextLength = 50;
inline constexpr int32_t kKernelRoutineCount = 139;
inline constexpr int32_t kKernelAttributeLists = 10;
inline constexpr int32_t kKernelAttributeListLength = 236;
inline constexpr int32_t kKernelAttributeDefaults = 220;
inline constexpr int32_t kKernelKeywordSlots = 22;  // defaults per attribute list

// The entry-check table: per check class 1 to 6 the step of states 1 to 3.
inline constexpr std::array<int32_t, 18> kEntryCheckTable{101, 2, 3,   101, -3, 302, 101, 202, 3,
                                                          101, 2, 302, 101, 2,  3,   101, -1,  302};

// Area-error modes and the "no status" mark of the tolerant section.
inline constexpr int32_t kAreaErrorsNormal = 99;
inline constexpr int32_t kAreaErrorsTolerant = 98;
inline constexpr int32_t kNoAreaStatus = 90;

struct KernelState {
    int32_t trace_word = 0;
    int32_t routine_number = 1;
    int32_t dump_unit = 6;
    int32_t error_count = 0;
    std::array<int32_t, 2 * kKernelErrorSlots> error_pairs{};
    std::array<char, kKernelErrorSlots * kKernelErrorTextLength> error_texts{};
    int32_t maximum_severity = 0;
    GraphicsErrorCallback callback = nullptr;
    int32_t area_error_mode = kAreaErrorsNormal;
    int32_t last_area_status = kNoAreaStatus;
    int32_t committed_state = kKernelClosed;
    int32_t new_state = kKernelClosed;
    std::array<int32_t, 18> entry_table = kEntryCheckTable;
    int32_t area = 0;
    int32_t picture_directory = 0;
    int32_t open_picture = 0;
    int32_t font_list = 0;
    int32_t scratch = 0;
    int32_t primitive_data = 0;
    int32_t escape_character = 38;
    std::array<std::array<char, 6>, 4> bundle_kind_names{};
    std::array<int32_t, 4> bundle_kind_least{};
    std::array<std::array<char, kKernelAttributeListLength>, kKernelAttributeLists> attribute_lists{};
    std::array<int32_t, kKernelAttributeLists> attribute_list_lengths{};
    std::array<int32_t, kKernelAttributeDefaults> attribute_defaults{};
    KernelTransform default_transform = kIdentityTransform;
};

KernelState& kernel_state();

// The text slot k (1 to 10) of the error queue.
std::span<char> kernel_error_text(int32_t slot);

}  // namespace krv
