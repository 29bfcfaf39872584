// The handlers of a waiting cursor command on a 3D view: the position
// under the cursor, the view alone, and the pick of an element, p-point or
// p-line with its candidate flashed while the button is held.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks/clash/clash_display.h"
#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "module/cursor_pick.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmalert/status_line.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Name = pelvane::SegmentName;

namespace cursor_shape {
// Serves the mouse events of a 3D view while a cursor command waits. One handler records the
// position under the cursor, one the view alone, and the third runs a press, move and release
// cycle that flashes a candidate and refines it to the primitive below the cursor. The candidate
// is kept in shared storage between events, and results go into the shared cursor pick record
// before UISPND is called. The press sets or clears the candidate first, since moves and the
// release act on what it left.
inline constexpr int32_t kNormal = 1;
inline constexpr int32_t kCandidate = 3;
inline constexpr int32_t kPositioning = 5;
inline constexpr int32_t kValid = 6;
}  // namespace cursor_shape

constexpr std::size_t kDescriptionLength = 256;
constexpr int32_t kAxesAid = 3;
constexpr int32_t kFirstPin = 4;
constexpr int32_t kPickPromptModule = 61;
constexpr int32_t kPickPromptNumber = 521;

// The event as the handlers read it.
struct CursorEvent {
    int32_t button = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t widget = 0;
    int32_t view = 0;  // the segment library's view
};

CursorEvent read_event(int32_t view) {
    CursorEvent e;
    const int32_t packet = QEVPKT();
    e.button = FZEVTY(packet);
    FZEVXY(packet, e.x, e.y);
    e.widget = FQVWGT(view);
    e.view = FQG3VW(view);
    return e;
}

// Either event ends a press, so a click is handled exactly like a stop.
bool is_release(int32_t event) { return event == view_event::kStopMouse || event == view_event::kClickMouse; }

// The model point under the cursor; the library counts y from the bottom.
void position_under(const CursorEvent& e, std::span<float, 3> point) {
    // The event's y is turned over against the mapped height: at height 600, y 100 asks the
    // library for 500.
    const int32_t height = kandor::UIGTIN(e.widget, widget_property::MAPPED_HEIGHT);
    pelvane::GLGPOS(e.view, e.x, height - e.y, point);
}

struct Conditions {
    bool element = false;
    bool point = false;
    bool line = false;
};
// The input mode code and the recorded kind each can set a flag, so two may be true at once. The
// order of the tests then decides: press and move look at point, line and element in that order,
// while release looks at element first.
Conditions conditions_of(int32_t code) {
    const int32_t kind = pick_state_record().kind;
    auto either = [&](int32_t wanted) { return code == wanted || kind == wanted; };
    return {either(kPickElementKind), either(kPickPointKind), either(kPickLineKind)};
}

// The segment named under the cursor, false for none.
bool pick_at(const CursorEvent& e, Name& name) {
    // The count goes in as the room in the buffer and comes back as the words found; fewer than
    // two cannot make a name.
    std::array<int32_t, pelvane::kLargestPickPath> buffer{};
    int32_t count = pelvane::kLargestPickPath;
    pelvane::GLGTPK(e.view, count, buffer, e.x, e.y);
    if (count < 2) return false;
    name = {buffer[0], buffer[1]};
    return true;
}

// The primitive under the cursor in the named segment: true when the
// library keeps the name (still over that segment); pick its number.
bool primitive_at(const CursorEvent& e, const Name& held, Name& refined, int32_t& pick) {
    // The library may change the name, so it works on a copy and the held candidate stays as it
    // was. A true result does not promise a primitive, since pick can still be kNoPick.
    refined = held;
    pick = pelvane::kNoPick;
    pelvane::GLPKPR(e.view, refined, pick, e.x, e.y);
    return refined == held;
}

void status(int32_t code, std::string_view text) {
    if (code == 0) {
        FSTSTL(text);
    } else {
        FEDSTL(text);
    }
}

std::string described(std::span<const char> text, int32_t length) {
    // A reported length outside the buffer is brought into range: for 256 characters, 300 gives
    // 256 and -1 gives an empty string.
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, int32_t(text.size()))));
}

std::string point_text(const Name& name, int32_t pick) {
    std::array<char, kDescriptionLength> text{};
    int32_t length = 0;
    GTPPTF(name, pick, text, length);
    return described(text, length);
}

std::string line_text(const Name& name, int32_t pick, int32_t& key) {
    // GTPLF wants the p-line's key, not the primitive's number, so the number is translated first.
    GTPKEY(name, pick, key);
    std::array<char, kDescriptionLength> text{};
    int32_t length = 0;
    GTPLF(name, key, text, length);
    return described(text, length);
}

std::string type_text(const Name& name) {
    std::array<char, kDescriptionLength> text{};
    int32_t length = 0;
    GTTYPF(name, text, length);
    return described(text, length);
}

void unflash_held() {
    Name& held = held_pick_candidate();
    // Takes the flash off but keeps the name, which a release still needs afterwards. Clearing the
    // candidate first would leave nothing to unflash.
    if (held[0] != 0) pelvane::GLUNFL(held, pelvane::kNullName);
}

void clear_held() { held_pick_candidate() = {}; }

// Drops the signs, so the companion name 12, -7 gives the element 12, 7.
Name absolute(const Name& name) { return {std::abs(name[0]), std::abs(name[1])}; }

void press(int32_t code, int32_t view, const CursorEvent& e) {
    if (code == 0) {
        std::array<char, kDescriptionLength> text{};
        int32_t length = 0;
        MRMESL(kPickPromptModule, kPickPromptNumber, text, length);
        FSTSTL(described(text, length));
    }
    // Starts each press at 0, so a pick that saves no number does not leave that of an earlier
    // one.
    SAVNOP(0);
    Name picked{};
    if (!pick_at(e, picked)) return clear_held();
    const Conditions c = conditions_of(code);
    // A name with a zero second word becomes the candidate of a press only under a point pick.
    if (picked[1] == 0 && !c.point) return clear_held();
    Name& held = held_pick_candidate();
    held = picked;
    FLASHI(held);
    if (c.point) {
        FSGVCU(view, cursor_shape::kCandidate);
        // Without a second word there is no primitive to refine to, so the cursor keeps its
        // candidate shape.
        if (held[1] == 0) return;
        Name refined{};
        int32_t pick = 0;
        if (primitive_at(e, held, refined, pick) && pick != pelvane::kNoPick) {
            FSGVCU(view, cursor_shape::kValid);
            FEDSTL(point_text(refined, pick));
        }
    } else if (c.line) {
        FSGVCU(view, cursor_shape::kCandidate);
        Name refined{};
        int32_t pick = 0;
        if (primitive_at(e, held, refined, pick)) {
            FSGVCU(view, cursor_shape::kValid);
            int32_t key = 0;
            FEDSTL(line_text(refined, pick, key));
        }
    } else if (c.element) {
        FEDSTL(type_text(held));
    }
}

void move(int32_t code, int32_t view, const CursorEvent& e) {
    const Conditions c = conditions_of(code);
    Name& held = held_pick_candidate();
    // A held point candidate is not exchanged during the move. With a second word only the
    // primitive under the cursor is looked up again; without one the candidate is dropped once the
    // cursor is over another name or nothing.
    if (held[0] > 0 && c.point) {
        if (held[1] != 0) {
            Name refined{};
            int32_t pick = 0;
            if (primitive_at(e, held, refined, pick) && pick != pelvane::kNoPick) {
                FSGVCU(view, cursor_shape::kValid);
                FEDSTL(point_text(refined, pick));
            } else {
                FSGVCU(view, cursor_shape::kCandidate);
                FEDSTL(" ");
            }
            return;
        }
        Name picked{};
        if (pick_at(e, picked) && picked == held) return;
        unflash_held();
        clear_held();
        FSGVCU(view, cursor_shape::kNormal);
        return;
    }
    // A line candidate stays held even when the cursor leaves it; only the cursor shape and the
    // status text change.
    if (held[0] > 0 && c.line) {
        Name refined{};
        int32_t pick = 0;
        if (primitive_at(e, held, refined, pick)) {
            FSGVCU(view, cursor_shape::kValid);
            int32_t key = 0;
            FEDSTL(line_text(refined, pick, key));
        } else {
            FSGVCU(view, cursor_shape::kCandidate);
            FEDSTL(" ");
        }
        return;
    }
    Name picked{};
    if (!pick_at(e, picked)) {
        unflash_held();
        clear_held();
        status(code, " ");
        return;
    }
    // Still over the same candidate: returning here avoids flashing it again on every mouse
    // movement.
    if (picked == held) return;
    // Must come before held is replaced, because it reads the old name from there.
    unflash_held();
    FLASHI(picked);
    if (picked[1] != 0 && c.element) FEDSTL(type_text(picked));
    held = picked;
}

// The release over a p-point or p-line candidate: the primitive under the
// cursor, the cursor back to normal and the flash taken off.
struct Refined {
    bool same = false;
    Name name{};
    int32_t pick = pelvane::kNoPick;
};
Refined release_on_primitive(int32_t view, const CursorEvent& e, const Name& held) {
    FSGVCU(view, cursor_shape::kNormal);
    Refined r;
    r.same = primitive_at(e, held, r.name, r.pick);
    unflash_held();
    return r;
}

// The release: true when the pick is finished and the wait ends.
bool release(int32_t code, int32_t view, const CursorEvent& e) {
    CursorPickRecord& result = cursor_pick_record();
    result.view = view;
    status(code, " ");
    Name& held = held_pick_candidate();
    if (held[0] == 0) return false;
    PickStateRecord& state = pick_state_record();
    // Position and direction are stored for any release with a candidate, before it is known
    // whether the pick will be accepted.
    position_under(e, state.position);
    V3XDIR(view, state.direction);
    // A negative first word with a zero second stands for an element that AIDPCK looks up. The
    // flash comes off first, because the flashed name is overwritten by the element's.
    if (held[0] < 0 && held[1] == 0) {
        unflash_held();
        std::array<int32_t, 2> element{};
        AIDPCK(held[0], element);
        held = {element[0], element[0] == 0 ? 0 : element[1]};
        if (held[0] == 0) return false;
    }
    const Conditions c = conditions_of(code);
    // These codes finish as element picks whatever kind is recorded. The flash is left on here,
    // since KRV3PK removes it when release returns true.
    if (c.element || code == 23 || code == 4 || code == 5 || code == 20 || code == 21) {
        // A positive first word with a zero second is no element and gives the zero name.
        result.element = (held[1] == 0 && held[0] > 0) ? Name{} : absolute(held);
        return true;
    }
    if (c.point) {
        const Refined r = release_on_primitive(view, e, held);
        // Companion names, with a negative second word, are not accepted here. The saved number is
        // one below the primitive's: pick 5 saves 4.
        if (r.same && r.name[1] > 0 && r.pick != pelvane::kNoPick) {
            SAVNOP(r.pick - 1);
            result.element = absolute(r.name);
            return true;
        }
        if (held[1] == 0 && held[0] > 0) {
            // First words 3 and 4 both save 0, and 6 saves 2. The zero element set below marks a
            // point that belongs to no element.
            SAVNOP(held[0] == kAxesAid ? 0 : held[0] - kFirstPin);
            result.element = {};
            return true;
        }
        return false;
    }
    if (c.line) {
        // The pick key is the p-line's own two-word identifier; a release
        // over nothing drawn is no p-line, though the name stays the held one.
        FSGVCU(view, cursor_shape::kNormal);
        Name refined = held;
        Name key{pelvane::kNoPick, 0};
        pelvane::GLPKPR(e.view, refined, key, e.x, e.y);
        unflash_held();
        if (refined != held || key[0] == pelvane::kNoPick) return false;
        result.pick_key = key;
        result.element = absolute(refined);
        return true;
    }
    if (code == 6) {
        unflash_held();
        // Here the sign of the first word is kept: -8, -2 gives -8, 2. A name with a positive
        // first word gives the zero name.
        result.element = held[0] < 0 ? Name{held[0], std::abs(held[1])} : Name{};
        return true;
    }
    // With code 0 the release reports the reference through FEXVNC and returns false, so UISPND is
    // not called. The flash must therefore come off here.
    if (code == 0) {
        if (held[1] != 0) {
            const std::array<int32_t, 2> reference{std::abs(held[0]), held[1]};
            std::array<char, 32> text{};
            int32_t length = 0;
            UTRFCH(reference, text, length);
            FEXVNC(view, std::string_view(text.data(), static_cast<std::size_t>(length)));
        }
        unflash_held();
        return false;
    }
    OCMES(" KORVAL - unknown 3D cursor fn$/ ");
    // An unknown code still finishes, so the wait is not left standing.
    return true;
}

}  // namespace

void KRV3DP(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("krv_cursor/KRV3DP");
    if (notification != 0) return;
    const CursorEvent e = read_event(view);
    if (e.button != view_event::kSelectButton) return;
    // The press only changes the cursor shape; the position is taken at the release, and stored
    // before UISPND.
    if (event == view_event::kStartMouse) {
        FSGVCU(view, cursor_shape::kPositioning);
    } else if (is_release(event)) {
        CursorPickRecord& result = cursor_pick_record();
        result.view = view;
        position_under(e, result.position);
        FSGVCU(view, cursor_shape::kNormal);
        kandor::UISPND();
    }
}

void KRVCAN(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("krv_cursor/KRVCAN");
    // Presses and moves are ignored, and the view is the only result this handler records.
    if (notification != 0 || !is_release(event)) return;
    if (read_event(view).button != view_event::kSelectButton) return;
    cursor_pick_record().view = view;
    kandor::UISPND();
}

void KRV3PK(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("krv_cursor/KRV3PK");
    if (notification != 0) return;
    const int32_t code = QCURIN();
    const CursorEvent e = read_event(view);
    // The popup button is dealt with first and leaves the held candidate alone.
    if (e.button == view_event::kPopupButton) {
        if (is_release(event)) FSHPOP(view);
        return;
    }
    if (e.button != view_event::kSelectButton) return;
    if (event == view_event::kStartMouse) {
        press(code, view, e);
    } else if (event == view_event::kMoveMouse) {
        move(code, view, e);
    } else if (is_release(event) && release(code, view, e)) {
        unflash_held();
        kandor::UISPND();
    }
}

}  // namespace krv
