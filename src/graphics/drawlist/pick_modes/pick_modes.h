#pragma once
// What the pick input modes' handlers share: the state each keeps between
// the events of one pick, the event as they read it, the frame every
// handler follows (prompt, overlay, escape, popup), the qualification and
// flash of a candidate by the mode's INPUT array, and the result of a pick
// computed and written into the mode's DATA array.
// Implemented in mode_frame.cpp, mode_qualification.cpp, mode_arrays.cpp
// and pick_result.cpp; the handlers in element_modes.cpp and
// detail_mode.cpp.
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
// A DATA slot's STRING given the text; an object slot marked as holding a
// value once its members are written; a DBREF slot's three members.
void set_data_text(int32_t token, std::string_view text);
void mark_data_set(int32_t token);
void set_data_reference(int32_t dbref, std::span<const int32_t, 2> reference, int32_t type);
// The element named "/*", as the DATA and INPUT arrays' origins carry it;
// the null reference when there is none.
std::array<int32_t, 2> world_reference();
// The TYPE those origins carry.
int32_t world_type_code();

// The kind a segment name or a pick number decodes to, without blanks.
std::string decoded_pick_kind(std::array<int32_t, 2> name, std::string_view option);

// Refines an element candidate of "KRV_PICK_ANY" to a p-point or p-line
// under the cursor.
void KRVRPA(int32_t view, const PickModeEvent& e, std::array<int32_t, 2>& candidate, bool moving, bool& valid,
            int32_t& pick);

// ---- The detail mode.

// What a detail pick delivers besides the pick's result: the detail's kind
// and text, its vertex, edge and face (world points; a face's four corners)
// and the two matrices the segment library gives.
struct DetailResult {
    PickResult pick;
    std::string detail_kind = " ";
    std::string detail_text = " ";
    int32_t vertices = 0;
    std::array<float, 3> vertex{};
    int32_t edges = 0;
    std::array<float, 6> edge{};
    int32_t faces = 0;
    std::array<float, 12> face{};
    std::array<float, 16> detail_matrix{};
    std::array<float, 16> segment_matrix{};
};

// Decides and describes the detail under the cursor while the button is
// held.
void KRVDET(int32_t view, const PickModeEvent& e, std::array<int32_t, 2>& candidate, bool& valid);
// Whether INPUT slot 6 lets a detail of that text be picked.
bool EVQDET(int32_t mode, std::string_view detail_text);
// The result of a detail pick; false when it is refused.
bool KRVDDT(int32_t view, int32_t saved_cursor, const PickModeEvent& e, std::span<const int32_t, 2> candidate,
            DetailResult& result);
// The transform of world points into the frame chosen for the pick (INPUT
// slots 11 and 10, else "/*"), with that element; status 1 when it cannot
// be reached.
void KRVDTR(int32_t mode, std::span<const int32_t, 2> reference, std::string_view kind, std::span<float, 12> transform,
            std::array<int32_t, 2>& frame, int32_t& frame_type, int32_t& status);
// Writes DATA slots 10 to 17; status as KRVDTR's, nothing written unless 0.
void KRVDCB(int32_t mode, const DetailResult& result, int32_t& status);

}  // namespace krv
