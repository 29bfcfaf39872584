// The rubber-band zoom of a 2D view: a rectangle dragged on the view's
// picture becomes the window, a click zooms about its point; and the
// comparison of two items' identifiers.
#include <array>
#include <cmath>
#include <string>

#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm2dcanv/view_2d_element.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

enum DragCode : int32_t { kPress = 22, kMove = 23, kRelease = 24, kReleaseOther = 25 };
constexpr int32_t kRubberBandBundle = 8191;
constexpr int32_t kControlBit = 0;
constexpr int32_t kShiftBit = 1;
// A drag shorter than this many pixels is no rectangle.
constexpr int32_t kTolerancePixels = 10;
constexpr float kZoomIn = 1.5F;
constexpr float kZoomOut = 2.0F / 3.0F;
// In the order of DragState::bundles: end_drag pairs the two by index when it sets the bundles
// back.
constexpr std::array<std::string_view, 4> kBundleKinds{"TEXT", "MARKER", "LINEAR", "FILL"};

// One drag happens at a time.
struct DragState {
    // True from a successful start_drag to the release; moves and releases without it are ignored.
    bool active = false;
    int32_t view = 0;
    int32_t workstation = 0;
    int32_t picture = 0;
    int32_t cursor = 0;
    // The picture open before the drag and the position in it, which end_drag returns to.
    int32_t open_picture = 0;
    std::array<int32_t, 3> position{};
    std::array<int32_t, 4> bundles{};
    bool had_transform = false;
    KernelTransform transform{};
    std::array<float, 2> first{};
    std::array<float, 2> corner{};
    int32_t segment = 0;
    bool first_move = false;
};

DragState& drag_state() {
    static DragState state;
    return state;
}

// Takes the point from the current event packet, so it must be called while that event is being
// handled. The pixels are converted through the workstation to the picture's coordinates.
std::array<float, 2> event_point(int32_t workstation) {
    int32_t x = 0;
    int32_t y = 0;
    FZEVXY(QEVPKT(), x, y);
    std::array<float, 2> point{};
    GUTPNT(workstation, {x, y}, point);
    return point;
}

void start_rectangle(DragState& d) {
    GDFSEG("DF", d.segment);
    GDFPGP(1);
}

void start_drag(int32_t view) {
    DragState& d = drag_state();
    // Cleared before the checks, so a press that cannot start a drag leaves active false and the
    // moves after it do nothing.
    d = DragState{};
    d.workstation = FQG2VW(view);
    d.picture = FQG2PC(view);
    if (d.picture == 0 || d.workstation == 0 || !kernel_is_open()) return;
    d.active = true;
    d.view = view;
    d.cursor = FQVCTY(view);
    FSGVCU(view, kDragCursor);
    // The kernel's state is read before it is changed: the open picture before GSTPIC, the bundles
    // before GSTPRN and the transform before GSTMTR deletes it. In another order end_drag would
    // put back the drag's own settings.
    GQUCPS(d.open_picture, d.position);
    GSTPIC(d.picture);
    GQUPRN(d.picture, d.bundles);
    d.had_transform = GQUMTR(d.picture, d.transform);
    int32_t highlight = 0;
    FQVHLC(view, highlight);
    GDFPRN(FGTWID(), "LINEAR", kRubberBandBundle, "COL " + std::to_string(highlight) + ",THICK,SOLID");
    GSTPRN("LINEAR", kRubberBandBundle);
    start_rectangle(d);
    GSTMTR("DELETE", d.transform);
    d.first = event_point(d.workstation);
    // Both corners start at the press, so a release with no move between has no extent and counts
    // as a click.
    d.corner = d.first;
    d.first_move = true;
}

void move_drag() {
    DragState& d = drag_state();
    if (!d.active) return;
    // The first move has no rectangle to remove: it draws into the segment that start_drag opened.
    if (d.first_move) {
        GSTTMD();
        d.first_move = false;
    } else {
        // The rectangle's segment goes with what it holds, and a new one
        // takes the next rectangle.
        GDLSTE({d.segment, 0, 0});
        start_rectangle(d);
    }
    d.corner = event_point(d.workstation);
    FZ2BOX(d.first, d.corner);
}

void zoom_to_drag(const DragState& d) {
    std::array<float, 2> tolerance{};
    // The pixel tolerance is turned into picture units, so it follows the current zoom. If 10
    // pixels measure 5 units, a drag of 6 by 8 gives a window, one under 0.5 both ways is a click,
    // and one of 20 by 3 does nothing.
    GUTVEC(d.workstation, {kTolerancePixels, 0}, tolerance);
    const float t = std::abs(tolerance[0]);
    const float dx = std::abs(d.corner[0] - d.first[0]);
    const float dy = std::abs(d.corner[1] - d.first[1]);
    if (dx > t && dy > t) {
        // Low corner first, whichever way the rectangle was dragged.
        const std::array<float, 4> window{std::min(d.first[0], d.corner[0]), std::min(d.first[1], d.corner[1]),
                                          std::max(d.first[0], d.corner[0]), std::max(d.first[1], d.corner[1])};
        F2ZOOM(d.view, window_mode::NEW_WINDOW, window);
    } else if (dx < t / 10.0F && dy < t / 10.0F) {
        const int32_t packet = QEVPKT();
        // Shift chooses 1.5 rather than 2/3, and Control squares the choice: 2.25 with both, 4/9
        // with Control alone.
        float factor = FZEVBT(packet, kShiftBit) ? kZoomIn : kZoomOut;
        if (FZEVBT(packet, kControlBit)) factor *= factor;
        const std::array<float, 3> values{factor, (d.first[0] + d.corner[0]) / 2.0F,
                                          (d.first[1] + d.corner[1]) / 2.0F};
        F2ZOOM(d.view, window_mode::ZOOM_ABOUT_POINT, values);
    }
}

// The corner is the one from the last move, as the release's own position is not read; its packet
// gives only the modifier bits. The rectangle is deleted before the zoom, and the kernel's state
// is put back after it.
void end_drag() {
    DragState& d = drag_state();
    if (!d.active) return;
    // Cleared at once, so a second release code for the same drag finds nothing to end.
    d.active = false;
    GDLSTE({d.segment, 0, 0});
    GFITMD();
    zoom_to_drag(d);
    FSGVCU(d.view, d.cursor);
    GSTPIC(d.picture);
    for (std::size_t k = 0; k < kBundleKinds.size(); ++k) {
        if (d.bundles[k] > 0) GSTPRN(kBundleKinds[k], d.bundles[k]);
    }
    GSTMTR(d.had_transform ? "REPLACE" : "DELETE", d.transform);
    // The position belongs to the picture that was open, so that picture is opened again first.
    // With none open before, the view's picture is released instead.
    if (d.open_picture > 0) {
        GSTPIC(d.open_picture);
        if (d.position[0] > 0) GSTCPA(d.position);
    } else {
        GRLPIC();
    }
}

}  // namespace

void FV2WIN(int32_t mode, int32_t view, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FV2WIN");
    if (mode != 0 || !is_2d_view(view)) return;
    switch (code) {
        case kPress: start_drag(view); break;
        case kMove: move_drag(); break;
        case kRelease:
        case kReleaseOther: end_drag(); break;
        // What the drag does not know is the application's.
        default: FVHNDL(view_action::EVENT, view, code); break;
    }
}

void FZ2BOX(const std::array<float, 2>& first, const std::array<float, 2>& second) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FZ2BOX");
    // Goes round the corners and back to the first: (0, 0) and (2, 1) give (0, 0), (2, 0), (2, 1),
    // (0, 1), (0, 0).
    const std::array<float, 10> points{first[0], first[1], second[0], first[1], second[0],
                                       second[1], first[0], second[1], first[0], first[1]};
    GOPPLN(4, points);
}

bool V2GCMP(const std::array<int32_t, 3>& first, const std::array<int32_t, 3>& second) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/V2GCMP");
    return first == second;
}

}  // namespace krv
