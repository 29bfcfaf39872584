#pragma once
// The cursor routines' shared state: the cursor-pick record that the view
// handlers fill for a waiting cursor command (the picked element, the 3D
// point under the cursor, the view the pick ended on and the p-line pick
// key), and the pick state that the PICK command sets while it waits.
// Implemented in graphics/drawlist/view_events/pick_records.cpp.
#include <array>
#include <cstdint>

namespace krv {

struct CursorPickRecord {
    std::array<int32_t, 2> element{};  // the result reference; 0, 0 for none
    std::array<float, 3> position{};
    int32_t view = 0;
    std::array<int32_t, 2> pick_key{};
};
CursorPickRecord& cursor_pick_record();

// PICK kind codes.
inline constexpr int32_t kPickElementKind = 4;
inline constexpr int32_t kPickPointKind = 7;
inline constexpr int32_t kPickLineKind = 19;
inline constexpr int32_t kPickExpressionWords = 1000;

struct PickStateRecord {
    std::array<int32_t, 2> null_reference{};
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    std::array<int32_t, kPickExpressionWords> expression{};
    int32_t kind = 0;  // 0 while no PICK command waits
    bool expression_given = false;
};
PickStateRecord& pick_state_record();

}  // namespace krv
