// The handlers of six pick modes: "KRV_PICK" and "KRV_NAVIGATE" (an element
// or tube piece), "KRV_PICK_ANY" (anything drawn), "KRV_PICK_POINT" and
// "KRV_PICK_PLINE" (a p-point or p-line of an element) and "KRV_3D_LINE"
// (the line through the cursor along the view direction).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using HandlerTrace = RoutineTrace<kGeneralCommandsFlag>;
using Name = std::array<int32_t, 2>;

namespace pick_cursor {
// Shown while a segment is held; kValid replaces it once a p-point or p-line that the mode takes
// is under the cursor.
inline constexpr int32_t kCandidate = 3;
inline constexpr int32_t kValid = 6;
}  // namespace pick_cursor

// The class goes to EVQELE with each segment, telling it which family of modes is asking.
constexpr int32_t kPointLineModeClass = 1;
constexpr int32_t kElementModeClass = 2;
constexpr int32_t kAnyModeClass = 3;

std::string kind_of_segment(Name name) {
    std::array<char, kPickKindLength> kind{};
    PKDECD(kind, name, "FULL");
    return std::string(trim_right(view_of(kind)));
}

// Decodes pick words, not a segment name: the answers used here are PPOINT, DPOINT and PLINE.
std::string kind_of_pick(Name pick) {
    std::array<char, kPickKindLength> kind{};
    PKDECD(kind, pick, "RESTRICTED");
    return std::string(trim_right(view_of(kind)));
}

// The routine writes into a fixed buffer and reports a length, which is clamped to 0 to 256 before
// the text is built.
template <typename Describe>
std::string description(Describe describe) {
    std::array<char, 256> text{};
    int32_t length = 0;
    describe(std::span<char>(text), length);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 256)));
}

// A refusal may come with an error, which stays in the state for the release and is not shown
// during the drag.
bool accepted(const Name& picked, const PickModeEvent& e, bool navigate, int32_t mode_class, PickModeState& state) {
    bool accept = true;
    EVQELE(picked, e.mode, navigate, mode_class, accept, state.qualification_error);
    return accept;
}

// The candidate is stored together with the flashing, because unflash finds the segment to restore
// through it.
void flash_candidate(const Name& picked, const PickModeEvent& e, PickModeState& state) {
    state.candidate = picked;
    FLASHE(picked, e.mode, state.pline_error, state.ppoint_error);
}

void unflash(PickModeState& state) {
    // A zero first word means that nothing is held, and so nothing is flashing.
    if (state.candidate[0] != 0) pelvane::GLUNFL(state.candidate, pelvane::kNullName);
}

// The candidate must be cleared last: unflash still needs its name, and a cleared one would stay
// flashing.
void drop_candidate(int32_t view, const PickModeEvent& e, PickModeState& state) {
    state.valid = false;
    FSGVCU(view, state.saved_cursor);
    restore_pick_prompt(view, e);
    unflash(state);
    state.candidate = {};
}

// A p-point or p-line of the held element under the cursor that the mode
// takes; its description, empty when none passes.
std::string refined_text(const Name& element, const Name& pick, bool points, bool lines) {
    const std::string kind = kind_of_pick(pick);
    if (kind == "PPOINT" || kind == "DPOINT") {
        if (!points) return {};
        // The first pick word is the p-point number plus one, or the d-point number negated: word
        // 3 gives 2 or -3. GTPPTF below takes the raw word instead.
        const int32_t number = kind == "PPOINT" ? pick[0] - 1 : -pick[0];
        bool passes = false;
        GTPPNO(number, passes);
        if (!passes) return {};
        return description([&](std::span<char> t, int32_t& l) { GTPPTF(element, pick[0], t, l); });
    }
    if (kind == "PLINE" && lines) {
        int32_t key = 0;
        GTPKEY(pick, key);
        return description([&](std::span<char> t, int32_t& l) { GTPLF(element, key, t, l); });
    }
    // Reached by a p-line in a mode that wants points alone, and by any other kind of pick.
    return {};
}

// Each handler keeps its own state between events. KRV_PICK and KRV_NAVIGATE share this one, since
// KRV3PN serves both.
PickModeState& navigate_state() {
    static PickModeState state;
    return state;
}
PickModeState& any_state() {
    static PickModeState state;
    return state;
}
PickModeState& line_state() {
    static PickModeState state;
    return state;
}
PickModeState& line3d_state() {
    static PickModeState state;
    return state;
}

// ---- KRV_PICK and KRV_NAVIGATE.

void navigate_take(int32_t view, const PickModeEvent& e, PickModeState& state, const Name& picked) {
    // The old segment is restored before flash_candidate overwrites its name. When the cursor is
    // still over the same segment, it goes on flashing without a break.
    if (state.candidate[0] != 0 && state.candidate != picked) unflash(state);
    flash_candidate(picked, e, state);
    state.valid = true;
    FSGVCU(view, pick_cursor::kCandidate);
    show_pick_prompt(view, e, element_type_text(picked));
}

// ---- KRV_PICK_ANY.

void any_take(int32_t view, const PickModeEvent& e, PickModeState& state, const Name& picked) {
    // Set before the kind is looked at, since KRVRPA may turn it off again for an element whose
    // p-point is refused.
    state.valid = true;
    const std::string kind = kind_of_segment(picked);
    flash_candidate(picked, e, state);
    FSGVCU(view, pick_cursor::kCandidate);
    if (kind == "ELEMENT") {
        int32_t pick = 0;
        // The press has just found this segment under the cursor, so moving is false and KRVRPA
        // need not search for it again. The pick word is not used here.
        KRVRPA(view, e, state.candidate, false, state.valid, pick);
    } else if (kind == "TUBING") {
        show_pick_prompt(view, e, element_type_text(picked));
    } else if (kind == "PIN") {
        show_pick_prompt(view, e, description([&](std::span<char> t, int32_t& l) { GTPIN(picked, t, l); }));
    } else if (kind == "KORVALAID") {
        show_pick_prompt(view, e, description([&](std::span<char> t, int32_t& l) { GTAID(picked, t, l); }));
    } else if (kind == "AXES") {
        show_pick_prompt(view, e, "AXES");
    } else {
        // A segment of unknown kind stays the flashing candidate but is not valid.
        state.valid = false;
    }
}

void any_without_candidate(int32_t view, const PickModeEvent& e, PickModeState& state) {
    Name picked{};
    // The segment is qualified only after one was found; the short circuit keeps an empty name
    // away from EVQELE.
    if (!segment_under(e, picked) || !accepted(picked, e, false, kAnyModeClass, state)) {
        state.candidate = {};
        state.valid = false;
        return;
    }
    any_take(view, e, state, picked);
}

// ---- KRV_PICK_POINT and KRV_PICK_PLINE.

void line_refine(int32_t view, const PickModeEvent& e, PickModeState& state, std::string_view mode) {
    // For a tube piece, pin or other segment nothing changes, and valid stays false as
    // line_without_candidate left it.
    if (kind_of_segment(state.candidate) != "ELEMENT") return;
    Name refined = state.candidate;
    Name pick{pelvane::kNoPick, 0};
    pelvane::GLPKPR(e.view3d, refined, pick, e.x, e.y);
    std::string text;
    // GLPKPR may answer with another segment in refined; its p-points must not be taken for those
    // of the held element.
    if (refined == state.candidate && pick[0] != pelvane::kNoPick) {
        text = refined_text(state.candidate, pick, mode == "KRV_PICK_POINT", mode == "KRV_PICK_PLINE");
    }
    if (!text.empty()) {
        show_pick_prompt(view, e, text);
        FSGVCU(view, pick_cursor::kValid);
        state.valid = true;
    } else {
        restore_pick_prompt(view, e);
        FSGVCU(view, pick_cursor::kCandidate);
        // The element stays held, so a later move onto one of its points can still make the pick
        // valid.
        state.valid = false;
    }
}

void line_without_candidate(int32_t view, const PickModeEvent& e, PickModeState& state, std::string_view mode) {
    Name picked{};
    if (!segment_under(e, picked)) {
        state.valid = false;
        state.candidate = {};
        return;
    }
    if (!accepted(picked, e, false, kPointLineModeClass, state)) {
        state.valid = false;
        state.candidate = {};
        return;
    }
    // Flashed before the kind is known: a segment that is no element is held too, but cannot
    // become valid.
    flash_candidate(picked, e, state);
    if (kind_of_segment(picked) == "ELEMENT") {
        FSGVCU(view, pick_cursor::kCandidate);
        line_refine(view, e, state, mode);
    } else {
        state.valid = false;
    }
}

}  // namespace

// Decides what the cursor is on within a held element: a p-point or p-line, or the element itself.
// GLPKPR may change candidate, so every path puts the copy back. pick returns the raw first word,
// kNoPick when there was none.
void KRVRPA(int32_t view, const PickModeEvent& e, Name& candidate, bool moving, bool& valid, int32_t& pick) {
    const HandlerTrace trace("krv_feedback/KRVRPA");
    const Name copy = candidate;
    Name number{pelvane::kNoPick, 0};
    pelvane::GLPKPR(e.view3d, candidate, number, e.x, e.y);
    pick = number[0];
    if (candidate == copy && number[0] != pelvane::kNoPick) {
        const std::string text = refined_text(copy, number, true, true);
        if (!text.empty()) {
            show_pick_prompt(view, e, text);
            FSGVCU(view, pick_cursor::kValid);
            valid = true;
        } else {
            // A p-point or p-line that is refused makes the pick invalid; it does not fall back to
            // the element under it.
            restore_pick_prompt(view, e);
            FSGVCU(view, pick_cursor::kCandidate);
            valid = false;
        }
        candidate = copy;
        return;
    }
    if (moving) {
        FSGVCU(view, pick_cursor::kCandidate);
        Name again{};
        // During a drag the cursor may have left the element. The element is kept as candidate but
        // is valid only while it is still the segment under the cursor.
        if (segment_under(e, again) && again == copy) {
            valid = true;
            show_pick_prompt(view, e, element_type_text(copy));
        } else {
            valid = false;
            restore_pick_prompt(view, e);
        }
        candidate = copy;
        return;
    }
    candidate = copy;
    show_pick_prompt(view, e, element_type_text(copy));
    valid = true;
}

void KRV3PN(int32_t notification, int32_t view, int32_t event, std::string_view mode) {
    const HandlerTrace trace("krv_feedback/KRV3PN");
    PickModeState& state = navigate_state();
    PickModeEvent e;
    if (!pick_mode_frame(notification, view, event, state, e)) return;
    const bool navigate = mode == "KRV_NAVIGATE";
    // The release acts on the candidate left by the last press or move, before any new search
    // could change it.
    if (is_pick_release(event)) return finish_pick_release(view, mode, e, state);
    if (event == view_event::kStartMouse) {
        start_pick_press(view, e, state);
        state.candidate = {};
    }
    Name picked{};
    const bool found = segment_under(e, picked);
    const bool taken = found && accepted(picked, e, navigate, kElementModeClass, state);
    // An empty kind stands for both nothing found and a refusal, so the single test below covers
    // these and the kinds this mode does not take.
    const std::string kind = taken ? kind_of_segment(picked) : std::string();
    if (kind != "ELEMENT" && kind != "TUBING") {
        // On the press the candidate has just been cleared and there is nothing to drop.
        if (event != view_event::kStartMouse) drop_candidate(view, e, state);
        return;
    }
    // Runs on moves as well, so the candidate follows the cursor from segment to segment until the
    // release.
    navigate_take(view, e, state, picked);
}

void KRV3PA(int32_t notification, int32_t view, int32_t event, std::string_view mode) {
    const HandlerTrace trace("krv_feedback/KRV3PA");
    PickModeState& state = any_state();
    PickModeEvent e;
    if (!pick_mode_frame(notification, view, event, state, e)) return;
    if (is_pick_release(event)) {
        // The view is recorded before finish_pick_release, so that it is in the cursor record by
        // the time the pick is finished.
        cursor_pick_record().view = view;
        return finish_pick_release(view, mode, e, state);
    }
    if (event == view_event::kStartMouse) {
        start_pick_press(view, e, state);
        any_without_candidate(view, e, state);
        return;
    }
    if (state.candidate[0] == 0) return any_without_candidate(view, e, state);
    if (kind_of_segment(state.candidate) == "ELEMENT") {
        int32_t pick = 0;
        // An element is held for the whole drag: KRVRPA changes its validity and not the
        // candidate.
        KRVRPA(view, e, state.candidate, true, state.valid, pick);
        return;
    }
    Name picked{};
    if (!segment_under(e, picked)) return drop_candidate(view, e, state);
    // Still on the same tube piece, pin or aid: prompt and flashing already fit.
    if (picked == state.candidate) return;
    unflash(state);
    // Another segment is not taken at once. This move lets the old one go, and the next move finds
    // no candidate and takes what is then under the cursor.
    state.candidate = {};
    state.valid = false;
    FSGVCU(view, state.saved_cursor);
}

void KRV3PL(int32_t notification, int32_t view, int32_t event, std::string_view mode) {
    const HandlerTrace trace("krv_feedback/KRV3PL");
    PickModeState& state = line_state();
    PickModeEvent e;
    if (!pick_mode_frame(notification, view, event, state, e)) return;
    if (is_pick_release(event)) {
        cursor_pick_record().view = view;
        return finish_pick_release(view, mode, e, state);
    }
    if (event == view_event::kStartMouse) {
        start_pick_press(view, e, state);
        state.candidate = {};
        return line_without_candidate(view, e, state, mode);
    }
    // As long as a segment is held, moves refine on it and never change to another; the search
    // runs again only when nothing is held.
    if (state.candidate[0] != 0) return line_refine(view, e, state, mode);
    line_without_candidate(view, e, state, mode);
}

void KRV3P3(int32_t notification, int32_t view, int32_t event, std::string_view mode) {
    const HandlerTrace trace("krv_feedback/KRV3P3");
    PickModeState& state = line3d_state();
    PickModeEvent e;
    if (!pick_mode_frame(notification, view, event, state, e)) return;
    if (event == view_event::kStartMouse) {
        // No segment is involved in this mode, so the press just arms the escape and keeps the
        // cursor for the release.
        state.escape_armed = true;
        state.saved_cursor = FQVCTY(view);
        FSGVCU(view, pick_cursor::kCandidate);
        return;
    }
    // Moves are ignored: the line is taken where the button is released.
    if (!is_pick_release(event)) return;
    state.escape_armed = false;
    PickResult result;
    // The null name goes in because there is no candidate. The data is filled by KRVPCB before the
    // form's callback runs, and when KRVPDT gives false neither happens.
    if (KRVPDT(view, mode, state.saved_cursor, e, Name{}, result)) {
        KRVPCB(e.mode, result);
        FEXVCB(view);
    }
}

}  // namespace krv
