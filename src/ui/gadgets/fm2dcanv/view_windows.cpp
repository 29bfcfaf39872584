// The window of a 2D view: changed through its kernel view and held within
// the limits, the scroll bars kept in step, moved by fractions of the
// limits, and four windows remembered and gone back to.
#include <algorithm>
#include <array>

#include "graphics/kernel/interface/kernel_views.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm2dcanv/view_2d_element.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The deepest zoom: the window never shrinks below this part of the limits.
constexpr float kDeepestZoom = 300.0F;

// Both sides must differ from zero, so {0, 0, 10, 0} has no extent.
bool has_extent(const KernelWindow& box) { return box[2] - box[0] != 0.0F && box[3] - box[1] != 0.0F; }

// Gives an all-zero window when there is no workstation or the kernel is closed. That window fails
// has_extent, which is how FCHBOX and FZ2SSP notice it.
KernelWindow requested_window(int32_t workstation) {
    KernelWindow window{};
    if (workstation != 0 && kernel_is_open()) GQUWIN(workstation, "REQUESTED", window);
    return window;
}

void set_bar(int32_t bar, float visible, float position) {
    if (bar == 0) return;
    kandor::UISTRL(bar, kBarVisiblePart, visible);
    kandor::UISTRL(bar, kBarPosition, position);
}

// The first word of slot n (1 to 4): its flag, then limits and window.
constexpr int32_t kSlotBase = 25;
// Slots count from 1, so slot 1 starts at kSlotWords + 25. FV2CLS clears from FIRST_SLOT, and both
// must mean the same word.
int32_t slot_word(int32_t slot) { return view2d_word::kSlotWords * slot + kSlotBase; }

}  // namespace

// Lets the kernel make the change, reads back the window that came of it, and corrects that if it
// breaks the limits. The bars and the picture follow once the window is final.
void F2ZOOM(int32_t view, int32_t mode, std::span<const float> values) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/F2ZOOM");
    const int32_t workstation = view_2d_word(view, view2d_word::WORKSTATION);
    if (workstation == 0 || !kernel_is_open()) return;
    // Modes take different numbers of values. Missing ones are passed as 0 and any beyond four are
    // dropped.
    std::array<float, 4> given{};
    std::copy_n(values.begin(), std::min(values.size(), given.size()), given.begin());
    GCHVEW(workstation, mode, given);
    KernelWindow limits{};
    FQG2LM(view, limits);
    KernelWindow window = requested_window(workstation);
    bool changed = false;
    bool beep = false;
    FCHBOX(limits, window, changed, beep);
    if (changed) GCHVEW(workstation, window_mode::NEW_WINDOW, window);
    if (beep) FWSBEL();
    FZ2SSP(view);
    FUP2VW(view, 0);
}

// Slides the window back inside the limits at its own size, cuts it when it is too large, and
// enlarges it when it is too small. A mere slide sets changed without a beep: with limits 0 to
// 100, a window of 70 to 110 becomes 60 to 100.
void FCHBOX(const KernelWindow& limits, KernelWindow& window, bool& changed, bool& beep) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FCHBOX");
    changed = false;
    beep = false;
    // Without an extent on either side there is nothing to fit to, and the
    // zoom limit below would divide by zero.
    if (!has_extent(limits) || !has_extent(window)) return;
    auto& [wx1, wy1, wx2, wy2] = window;
    const auto& [lx1, ly1, lx2, ly2] = limits;
    const auto shift = [&changed](float& low, float& high, float by) {
        low += by;
        high += by;
        changed = true;
    };
    // The high side goes first and the low side second, so a window wider than the limits ends up
    // with its low side on theirs.
    if (wx2 > lx2) shift(wx1, wx2, lx2 - wx2);
    if (wx1 < lx1) shift(wx1, wx2, lx1 - wx1);
    if (wy2 > ly2) shift(wy1, wy2, ly2 - wy2);
    if (wy1 < ly1) shift(wy1, wy2, ly1 - wy1);
    // Still too high after both shifts means too wide. With limits 0 to 10, a window of -1 to 12
    // slides to -3 to 10, then to 0 to 13, and is cut to 0 to 10. The shift has already set
    // changed.
    if (wx2 > lx2) {
        wx2 = lx2;
        beep = true;
    }
    if (wy2 > ly2) {
        wy2 = ly2;
        beep = true;
    }
    // The side zoomed deepest decides, and the new window takes the proportions of the limits.
    // Limits of 600 by 300 with a window of 1 by 1 give ratios of 600 and 300, so the window
    // becomes 2 by 1 about the same centre.
    if (std::max((ly2 - ly1) / (wy2 - wy1), (lx2 - lx1) / (wx2 - wx1)) > kDeepestZoom) {
        const float cx = (wx1 + wx2) / 2.0F;
        const float cy = (wy1 + wy2) / 2.0F;
        const float half_width = (lx2 - lx1) / (2.0F * kDeepestZoom);
        const float half_height = (ly2 - ly1) / (2.0F * kDeepestZoom);
        window = {cx - half_width, cy - half_height, cx + half_width, cy + half_height};
        changed = true;
        beep = true;
    }
}

void FUP2VW(int32_t view, int32_t picture) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FUP2VW");
    if (!kernel_is_open()) return;
    // A picture number takes precedence over the view: the view's own workstation is used only
    // when picture is 0.
    if (view != 0 && is_2d_view(view) && picture == 0) {
        GUPVEW(HGETI1(view, view2d_word::WORKSTATION), 0);
    } else {
        GUPVEW(0, picture);
    }
}

void FZ2SSP(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FZ2SSP");
    if (!is_2d_view(view)) return;
    KernelWindow limits{};
    FQG2LM(view, limits);
    const KernelWindow window = requested_window(HGETI1(view, view2d_word::WORKSTATION));
    const int32_t across = HGETI1(view, view2d_word::HORIZONTAL_BAR);
    const int32_t down = HGETI1(view, view2d_word::VERTICAL_BAR);
    // With nothing to measure, the bars show the whole range from its start, which also avoids a
    // division by zero.
    if (!has_extent(limits) || !has_extent(window)) {
        set_bar(across, 1.0F, 0.0F);
        set_bar(down, 1.0F, 0.0F);
        return;
    }
    const float width = limits[2] - limits[0];
    const float height = limits[3] - limits[1];
    set_bar(across, (window[2] - window[0]) / width, (window[0] - limits[0]) / width);
    const float visible = (window[3] - window[1]) / height;
    // The vertical bar counts from the top while y grows upwards, so its position is the part
    // above the window. With limits 0 to 100 and a window of 70 to 90, visible is 0.2 and the
    // position 1 - (0.2 + 0.7) = 0.1.
    set_bar(down, visible, 1.0F - (visible + (window[1] - limits[1]) / height));
}

// Moves the window's centre by fractions of the limits. Unlike F2ZOOM it neither fits the result
// to the limits, nor sets the bars, nor redraws; follow calls FUP2VW afterwards.
void FZ2MSP(int32_t workstation, const KernelWindow& limits, float horizontal, float vertical) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FZ2MSP");
    if (workstation == 0 || !kernel_is_open()) return;
    const KernelWindow window = requested_window(workstation);
    // A factor of 1 keeps the size. With limits 200 wide, a centre at 50 and a horizontal part of
    // 0.1, the new centre is 70. The vertical part is subtracted because the bar's position grows
    // downwards.
    std::array<float, 3> values{1.0F, (window[0] + window[2]) / 2.0F + (limits[2] - limits[0]) * horizontal,
                                (window[1] + window[3]) / 2.0F - (limits[3] - limits[1]) * vertical};
    GCHVEW(workstation, window_mode::ZOOM_ABOUT_POINT, values);
}

void FV2SAV(int32_t view, int32_t slot) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FV2SAV");
    if (slot < 1 || slot > view2d_word::kSlots || view_2d_word(view, view2d_word::PICTURE) == 0) return;
    // The limits are saved with the window, as a window means little against other limits.
    KernelWindow limits{};
    FQG2LM(view, limits);
    const KernelWindow window = requested_window(HGETI1(view, view2d_word::WORKSTATION));
    const int32_t first = slot_word(slot);
    HPUTI1(view, first, 1);
    // The slot's layout is the flag, four words of limits from first + 1 and four of window from
    // first + 5. FV2RES reads the same offsets.
    HPUTRA(view, first + 1, limits, 4);
    HPUTRA(view, first + 5, window, 4);
}

void FV2RES(int32_t view, int32_t slot) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FV2RES");
    if (slot < 1 || slot > view2d_word::kSlots || !is_2d_view(view)) return;
    const int32_t first = slot_word(slot);
    // A slot never saved, or cleared by FV2CLS, changes nothing.
    if (HGETI1(view, first) != 1) return;
    KernelWindow limits{};
    KernelWindow window{};
    HGETRA(view, first + 1, limits, 4);
    HGETRA(view, first + 5, window, 4);
    FSG2LM(view, limits);
    if (const int32_t workstation = HGETI1(view, view2d_word::WORKSTATION); workstation != 0 && kernel_is_open()) {
        GCHVEW(workstation, window_mode::NEW_WINDOW, window);
    }
    if (HGETI1(view, view2d_word::BORDERS) == 1) FZ2SSP(view);
}

}  // namespace krv
