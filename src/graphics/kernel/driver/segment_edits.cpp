// The two announcements of every segment edit: what the edit will change is
// erased in the first (drawn in the background colour at blanking level 4),
// the new state drawn in the second with the auto-blanking passes.
#include <array>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "platform/os/clock.h"
#include "platform/os/test_clock.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Keeps the screen in step with segment edits and highlights single items on request. class4_edit
// is called twice for an edit, and d.two_phase carries between the calls which half is due or that
// the second is to be skipped. Both entry points bracket their work with GKCPSH and GKCPOP, let
// enter_item choose the views and the segment context, and then walk the item in the drawing mode
// they have set.
constexpr int32_t kNotShown = 92;
constexpr int32_t kEraseMode = 2;
constexpr int32_t kHighlightMode = 3;
constexpr int32_t kFirstChild = 6;


int32_t owner_of(int32_t segment) {
    int32_t owner = 0;
    if (!HQTREE(segment, 7, owner) || owner == 0) return 0;
    return owner;
}

bool visible_with_owners(int32_t segment) {
    // The shared text work list is overwritten here, so nothing kept in it survives the call.
    const int32_t list = canvas_driver().work[driver_work::kText];
    HLENIR(list, 0);
    if (!GKATCH(segment, 0, kernel_state().default_transform, list)) return false;
    const std::span<const int32_t> words = HQIXIR(list);
    // The flag is counted from the end of the list, the eleventh word from last; with the smallest
    // accepted size of 12 that is words[1].
    return words.size() >= 12 && words[words.size() - 11] == 1;
}

// Sets up the output state for the segment's picture with the segment
// context of the owner (whole segments) or of the segment; false when no
// view shows the picture.
bool enter_item(int32_t segment, bool own_context, int32_t view = 0) {
    // The state is changed even when the result is false, so a caller needs GKCPSH before and
    // GKCPOP after in both cases.
    CanvasDriverState& d = canvas_driver();
    int32_t picture = 0;
    if (segment <= 0 || !GKELPC(segment, picture)) return false;
    GKCPIC(picture);
    if (view > 0) {
        // With a view given, that view alone is used, and only if it exists and holds this
        // picture; otherwise the count stays 0 and the call fails.
        d.context_count = 0;
        const int32_t position = view_find(view);
        if (position != 0 && view_int(position, view_word::kPicture) == picture) {
            d.context_count = 1;
            GKCTXF(position, 1);
        }
    } else {
        GKCTXB(picture);
    }
    if (d.context_count == 0) return false;
    const int32_t context = own_context ? segment : owner_of(segment);
    // The stack is emptied first so that nothing of an earlier path remains; for a whole segment
    // without an owner it stays empty.
    d.segment_stack.clear();
    if (context != 0 && is_segment(context)) GKCPTH(context);
    combine_transforms();
    return true;
}

void walk_item(const std::array<int32_t, 3>& item) { GKTRPS(primitive_visitor(), item, kFirstChild); }

void erase(const std::array<int32_t, 3>& item) {
    CanvasDriverState& d = canvas_driver();
    d.drawing_mode = kEraseMode;
    GKCLVL(4);
    walk_item(item);
    // Mode 1 and level 3 are set as fixed values, not as those found on entry, so this is meant
    // for callers that draw in the normal state.
    d.drawing_mode = 1;
    GKCLVL(3);
}

void draw(const std::array<int32_t, 3>& item) { GKDRWS(item, kFirstChild); }

// Waits a while; under the test clock the clock moves on instead, so that
// blinking runs its passes at once.
void wait_milliseconds(int64_t milliseconds) {
    if (milliseconds <= 0) return;
    if (const os::TestClock* fixed = os::test_clock()) {
        os::TestClock later = *fixed;
        // Whole seconds are carried over: 900 ms plus a wait of 201 gives 1101, which is one
        // second more and 101 ms.
        const int64_t total = later.moment.milliseconds + milliseconds;
        later.moment.seconds += total / 1000;
        later.moment.milliseconds = static_cast<int32_t>(total % 1000);
        os::set_test_clock(later);
        return;
    }
    os::sleep_milliseconds(milliseconds);
}

void rebuild_open_path() {
    // Nothing is rebuilt when GKEDPS reports no segment or the driver has no current picture.
    std::array<int32_t, 3> position{};
    GKEDPS(position);
    if (position[0] != 0 && canvas_driver().picture != 0) GKCPTH(position[0]);
}

}  // namespace

void class4_edit(int32_t operation, std::span<int32_t> ints, std::span<float> /*reals*/) {
    CanvasDriverState& d = canvas_driver();
    // State 0 means that the first half called off the second: this call is that second half, and
    // it only sets 1 so that the next edit starts afresh.
    if (d.two_phase == 0) {
        d.two_phase = 1;
        return;
    }
    const bool first = d.two_phase == 1;
    // The state moves on before the switch, 1 to 2 or 2 to 1, so a case only has to write 0 to
    // call off its second half.
    d.two_phase = first ? 2 : 1;
    const int32_t s = int_at(ints, 0);
    const std::array<int32_t, 3> item{s, int_at(ints, 1), int_at(ints, 2)};
    const std::array<int32_t, 3> whole{s, 0, 0};
    switch (operation) {
        case 42:
        case 44:
        case 45:
        case 47:
        case 48: {
            // A part is drawn in the context of its own segment, a whole segment in that of its
            // owner. Operation 42 with {s, 0, 0} is whole, with {s, 3, 0} a part.
            const bool part = operation == 45 || (operation == 48 && int_at(ints, 1) > 0) ||
                              (operation == 42 && (int_at(ints, 1) != 0 || int_at(ints, 2) != 0));
            if (first) {
                // A hidden segment has nothing on the screen to erase or to draw again, so both
                // halves are dropped.
                if (!visible_with_owners(s)) {
                    d.two_phase = 0;
                    return;
                }
                GKCPSH();
                if (!enter_item(s, part)) {
                    GKCPOP();
                    d.two_phase = 0;
                    return;
                }
                erase(operation == 42 || operation == 48 ? item : (operation == 45 ? item : whole));
                GKCPOP();
                // After 42 nothing is drawn again, so its second half is skipped.
                if (operation == 42) d.two_phase = 0;
                return;
            }
            // A cleared segment or group is drawn again: what it still holds,
            // and the segments below it, were erased with it.
            GKCPSH();
            if (enter_item(s, part)) draw(operation == 45 || operation == 48 ? item : whole);
            GKCPOP();
            rebuild_open_path();
            return;
        }
        case 43:
            if (first) {
                GKCPSH();
                if (enter_item(s, false)) erase(whole);
                GKCPOP();
                return;
            }
            GKCPSH();
            // Visibility is looked up only now, so the state after the edit decides whether the
            // segment is drawn.
            if (visible_with_owners(s) && enter_item(s, false)) draw(whole);
            GKCPOP();
            return;
        case 46: {
            const int32_t a = int_at(ints, 1);
            const int32_t v = int_at(ints, 2);
            if (a != 1 && (a < 3 || a > 5)) {
                // For attributes that are not handled here the second half is skipped too.
                if (first) d.two_phase = 0;
                return;
            }
            if (first) {
                // The owner is tested and not the segment itself, because attribute 1 may be just
                // what turns the segment on or off.
                const int32_t owner = owner_of(s);
                if (owner != 0 && is_segment(owner) && !visible_with_owners(owner)) {
                    d.two_phase = 0;
                    return;
                }
                GKCPSH();
                if (enter_item(s, false) && a == 1 && v == 0) erase(whole);
                GKCPOP();
                return;
            }
            GKCPSH();
            // For {s, 1, 0} the first half has erased and nothing follows; {s, 1, 1} is only drawn
            // here; attributes 3 to 5 are erased and drawn, both in this half.
            if ((a != 1 || v != 0) && enter_item(s, false)) {
                if (a != 1) {
                    // The old look goes before the new one is drawn.
                    erase(whole);
                }
                draw(whole);
            }
            GKCPOP();
            rebuild_open_path();
            return;
        }
        case 51: {
            std::array<int32_t, 3> position{};
            GKEDPS(position);
            if (first) {
                // Keeps where the new elements will begin. If GKEDPS gives 7 now and 9 in the
                // second half, 8 is saved and the range 8 to 9 is drawn.
                HPUTI1(d.saved_value, 1, position[2] + 1);
                return;
            }
            GKDRWR(HGETI1(d.saved_value, 1), position[2]);
            return;
        }
        case 52:
        case 53:
            if (first) d.two_phase = 0;
            return;
        default:
            if (first) d.two_phase = 0;
            return;
    }
}

void highlight_item(std::span<int32_t> ints, std::span<const float> reals) {
    CanvasDriverState& d = canvas_driver();
    const int32_t view = int_at(ints, 0);
    const int32_t s = int_at(ints, 1);
    const int32_t g = int_at(ints, 2);
    const float duration = reals.empty() ? 0.0F : reals[0];
    GKCPSH();
    if (!enter_item(s, g > 0, view)) {
        GKCPOP();
        return driver_error(kNotShown, kKernelFails);
    }
    if (!visible_with_owners(s)) {
        GKCPOP();
        return;
    }
    // Both settings are saved because the item is drawn in normal mode whatever was set, and they
    // are put back before GKCPOP. Calls 13 and 14 form a pair under the same condition.
    const int32_t transient = d.transient;
    const int32_t exclusive_or = d.exclusive_or;
    d.exclusive_or = 0;
    d.transient = kNormalDrawing;
    const bool was_transient = transient == kTransientDrawing;
    if (!was_transient) gdi_call(13, {}, {});
    const std::array<int32_t, 3> item{s, g, int_at(ints, 3)};
    auto pass = [&](int32_t mode) {
        d.drawing_mode = mode;
        walk_item(item);
        gdi_call(7, {}, {});
        if (g <= 0) GCBGMZ(74, {}, {});
    };
    GKCLVL(4);
    // Up to 0.5 the item is drawn once: -1 gives the highlight mode, 0 the normal one. Larger
    // values blink for that many tenths of a second.
    if (duration <= 0.5F) {
        d.drawing_mode = duration < -0.5F ? kHighlightMode : 1;
        walk_item(item);
        if (g <= 0) GCBGMZ(74, {}, {});
    } else {
        const os::WallClock start = os::wall_clock();
        const auto elapsed = [&start] {
            const os::WallClock now = os::wall_clock();
            // The millisecond difference may be negative and still adds up: from 10 s 900 ms to 11
            // s 100 ms is 1 - 0.8 = 0.2.
            return static_cast<double>(now.seconds - start.seconds) + (now.milliseconds - start.milliseconds) / 1000.0;
        };
        double t = 0.0;
        // Each round shows the item erased and then drawn, so it ends visible, and at least one
        // round runs. A duration of 10 is 1 second; rounds end at 0.4, 0.8 and 1.2, so three are
        // made.
        do {
            pass(kEraseMode);
            // The added millisecond makes up for the cast. With 0.4 ms left it would give 0, and
            // wait_milliseconds would return without moving the test clock, leaving this loop
            // without an end.
            t += 0.2;
            while (elapsed() < t) wait_milliseconds(static_cast<int64_t>((t - elapsed()) * 1000.0) + 1);
            pass(1);
            t += 0.2;
            while (elapsed() < t) wait_milliseconds(static_cast<int64_t>((t - elapsed()) * 1000.0) + 1);
        } while (elapsed() < duration / 10.0);
    }
    d.drawing_mode = 1;
    GKCLVL(3);
    gdi_call(7, {}, {});
    if (!was_transient) gdi_call(14, {}, {});
    d.transient = transient;
    d.exclusive_or = exclusive_or;
    GKCPOP();
    if (!ints.empty()) ints[0] = 1;
}

}  // namespace krv
