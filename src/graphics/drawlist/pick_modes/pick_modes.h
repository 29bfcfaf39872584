#pragma once
// What the pick input modes' handlers share: the state each keeps between
// the events of one pick, the event as they read it, the frame every
// handler follows (prompt, overlay, escape, popup), the qualification and
// flash of a candidate by the mode's INPUT array, and the result of a pick
// computed and written into the mode's DATA array.
// Implemented in mode_frame.cpp, mode_qualification.cpp, mode_arrays.cpp
// and pick_result.cpp; the handlers in element_modes.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// One handler's state between the events of a pick.
struct PickModeState {
    std::array<int32_t, 2> candidate{};  // first word 0: none
    bool valid = false;
    int32_t saved_cursor = 0;
    int32_t qualification_error = 0;
    int32_t pline_error = 0;
    int32_t ppoint_error = 0;
    bool escape_armed = false;
};

// The event as a handler reads it.
struct PickModeEvent {
    int32_t mode = 0;   // the view's input mode
    int32_t button = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t widget = 0;
    int32_t view3d = 0;  // the segment library's view
};

// The frame's handling of the event; true when it is a SELECT press, move
// or release that the handler itself goes on with.
bool pick_mode_frame(int32_t notification, int32_t view, int32_t event, PickModeState& state, PickModeEvent& e);
bool is_pick_release(int32_t event);
// The start steps of a press: escape armed, prompt saved, cursor shape
// remembered, error tokens and valid cleared.
void start_pick_press(int32_t view, const PickModeEvent& e, PickModeState& state);
// The segment under the cursor; false for none.
bool segment_under(const PickModeEvent& e, std::array<int32_t, 2>& name);
// The common release of the handlers but KRV3P3's: the prompt put back,
// and with a valid candidate and no error the result written and the
// callback run; otherwise the cursor restored, the flash taken off and the
// errors reported.
void finish_pick_release(int32_t view, std::string_view mode_name, const PickModeEvent& e, PickModeState& state);
// The view's prompt with the description after the mode's own.
void show_pick_prompt(int32_t view, const PickModeEvent& e, std::string_view text);
void restore_pick_prompt(int32_t view, const PickModeEvent& e);
// The one-line descriptions as strings.
std::string element_type_text(std::span<const int32_t, 2> segment);

// Qualifies a picked segment for the mode: mode class 1 (KRV3PL), 2
// (KRV3PN) or 3 (KRV3PA).
void EVQELE(std::span<const int32_t, 2> segment, int32_t mode, bool navigate, int32_t mode_class, bool& accept,
            int32_t& error_object);
// Flashes the candidate by the classes the mode shows.
void FLASHE(std::span<const int32_t, 2> segment, int32_t mode, int32_t& pline_error, int32_t& ppoint_error);

// The result of a pick.
struct PickResult {
    std::string kind = " ";
    std::string sub_kind = " ";
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    std::string aid_name = " ";
    int32_t number = 0;
    std::string pline_name = " ";
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
};
// Computes the result; false when the pick is refused.
bool KRVPDT(int32_t view, std::string_view mode_name, int32_t saved_cursor, const PickModeEvent& e,
            std::span<const int32_t, 2> candidate, PickResult& result);
// Writes the result into slots 1 to 8 of the mode's DATA array.
void KRVPCB(int32_t mode, const PickResult& result);
// The element named "/*", as the DATA and INPUT arrays' origins carry it;
// the null reference when there is none.
std::array<int32_t, 2> world_reference();
// The TYPE those origins carry.
int32_t world_type_code();

// Refines an element candidate of "KRV_PICK_ANY" to a p-point or p-line
// under the cursor.
void KRVRPA(int32_t view, const PickModeEvent& e, std::array<int32_t, 2>& candidate, bool moving, bool& valid,
            int32_t& pick);

}  // namespace krv
