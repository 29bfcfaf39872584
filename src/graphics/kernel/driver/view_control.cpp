// View control: views on canvases, their windows and redraw marks, the
// copy to the windows, transient drawing and the driver's PRNs.
#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/primitive_definitions.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/driver/view_table.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "system/memory/memory_areas.h"

namespace krv {

void redefine_prn(std::span<int32_t> ints);
void query_prn(std::span<int32_t> ints);

namespace {

constexpr int32_t kPictureNotListed = 4;
constexpr int32_t kViewNotOpen = 8;
constexpr int32_t kShownTooOften = 57;
constexpr int32_t kNoFreeView = 86;
constexpr int32_t kXorOutsideTransient = 100;
constexpr int32_t kTransientTwice = 101;
constexpr int32_t kNoCanvas = 128;
// start_view compares this with the views already open on a listed picture, so with seven open an
// eighth is accepted, and with eight open the next one is refused.
constexpr int32_t kMostViewsOfPicture = 8;


// Returns 0 after reporting an unopened view. Callers must stop on 0, because added to a word
// number it would address words of the first record.
int32_t find_view(int32_t view) {
    const int32_t position = view_find(view);
    if (position == 0) driver_error(kViewNotOpen, kKernelFails);
    return position;
}

void close_view_canvas(int32_t canvas) {
    std::array<int32_t, 1> ints{canvas};
    gdi_call(3, ints, {});
    // The driver state must not go on naming a canvas that has just been closed.
    if (canvas_driver().canvas_token == canvas) canvas_driver().canvas_token = 0;
}

// The output contexts follow the views of the current output picture.
void rebuild_if_current(int32_t position) {
    // Picture 0 means that there is no current output picture, hence nothing to rebuild.
    const int32_t picture = canvas_driver().picture;
    if (picture != 0 && view_int(position, view_word::kPicture) == picture) GKCTXB(picture);
}

void recompute_transform(int32_t position) {
    // Both boxes are read from the record, so a changed window or device box must be stored before
    // this is called.
    set_view_transform(position, fit_window(view_box(position, view_word::kWindow), view_box(position, view_word::kDeviceBox)));
}

void show_view(int32_t position) {
    std::array<int32_t, 1> ints{view_int(position, view_word::kCanvas)};
    gdi_call(11, ints, {});
}

// The view is shown up to date; output contexts on it look at the mark again.
void mark_shown(int32_t position) {
    set_view_int(position, view_word::kMark, kShown);
    for (OutputContext& c : canvas_driver().contexts) {
        // A context keeps the table position of its view's mark word, not the view number: for a
        // record that starts at 23 the mark is at 23 + 20 = 43. Such positions go stale when an
        // earlier record is removed.
        if (c.mark_position == position + view_word::kMark) c.mark_unshown = false;
    }
}

void redraw(int32_t position) {
    std::array<int32_t, 2> ints{position, 1};
    std::array<float, 1> reals{};
    GKDSTC(2, 24, ints, reals);
}

void start_device(std::span<int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    d.output_state = kOutputIdle;
    d.two_phase = 1;
    // A slot that is absent, zero or negative falls back to the driver's own slot.
    d.slot = int_at(ints, 2) > 0 ? int_at(ints, 2) : kCanvasDriverSlot;
    int32_t status = 0;
    GKDVOP(status, int_at(ints, 3), int_at(ints, 4));
    // The status replaces the first word only after the other parameters have been read, and a
    // caller with an empty span gets none.
    if (!ints.empty()) ints[0] = status;
}

void finish_device(std::span<int32_t> ints) {
    CanvasDriverState& d = canvas_driver();
    if (!d.open) return;
    // The canvases are closed while the view table can still be walked; the driver is closed and
    // its slot cleared after that.
    for (int32_t p : view_positions()) close_view_canvas(view_int(p, view_word::kCanvas));
    GKDVCL(int_at(ints, 1));
    GKWCLR(d.slot);
}

// Opens the canvas first, since its size is needed for the record, then obtains a view number and
// checks the picture. Each failure after the canvas exists must close it again. On success the
// first word of ints changes from an input of the canvas call to the new view number; on failure
// it is left as it was.
void start_view(std::span<int32_t> ints, std::span<const float> reals) {
    CanvasDriverState& d = canvas_driver();
    const int32_t picture = int_at(ints, 1);
    std::array<int32_t, 2> open{int_at(ints, 0), 0};
    std::array<float, 2> size{};
    gdi_call(2, open, size);
    const int32_t canvas = open[0];
    if (canvas == 0) return driver_error(kNoCanvas, kKernelFails);
    const int32_t view = GKWFRE();
    if (view == 0) {
        close_view_canvas(canvas);
        return driver_error(kNoFreeView, kKernelFails);
    }
    // Remembered before the regenerate request, so that the last step can still tell a picture
    // that was new here from one that was already listed.
    const bool listed = picture_listed(picture);
    if (!listed) {
        std::array<int32_t, 1> regenerate{picture};
        std::array<float, 1> none{};
        GKDSTC(3, 23, regenerate, none);
    } else if (views_of_picture(picture).size() >= kMostViewsOfPicture) {
        close_view_canvas(canvas);
        return driver_error(kShownTooOften, kKernelFails);
    }
    if (!ints.empty()) ints[0] = view;
    const KernelBox box{0.0F, 0.0F, size[0], size[1]};
    const KernelBox window{real_at(reals, 0), real_at(reals, 1), real_at(reals, 2), real_at(reals, 3)};
    const KernelTransform t = fit_window(window, box);
    // The order must follow view_word exactly: six leading integers, 4 + 6 + 4 reals kept as bit
    // patterns, then the mark and the buffered flag, 22 words in all. Background and highlight
    // both start at 1.
    std::vector<int32_t> record{view_word::kWords, view, canvas, 1, 1, picture};
    for (float v : box) record.push_back(std::bit_cast<int32_t>(v));
    for (float v : t) record.push_back(std::bit_cast<int32_t>(v));
    for (float v : window) record.push_back(std::bit_cast<int32_t>(v));
    record.push_back(kMustRedraw);
    record.push_back(open[1]);
    // Appending leaves the positions of the existing records unchanged, so the mark positions held
    // by output contexts stay valid.
    HADDIA(d.view_table, HQLNIR(d.view_table) + 1, record, view_word::kWords);
    GKWSET(view, d.slot);
    // A picture that was not listed is synchronised; for one that was, the contexts need
    // rebuilding only if it is the current output picture.
    if (!listed) {
        GKCSYN(picture);
    } else if (picture == d.picture) {
        GKCTXB(picture);
    }
}

void finish_view(int32_t view) {
    CanvasDriverState& d = canvas_driver();
    const int32_t position = find_view(view);
    if (position == 0) return;
    // The canvas number has to be read before the record that holds it is removed.
    close_view_canvas(view_int(position, view_word::kCanvas));
    HEXTIR(d.view_table, position, -view_word::kWords);
    GKWSET(view, 0);
    // Rebuilt whichever picture the closed view showed, because later records have moved down:
    // with records at 1, 23 and 45, removing the one at 23 puts the last one at 23.
    if (d.picture != 0) GKCTXB(d.picture);
}

// Mode 1 scales the window about its centre, 2 scales it about a given point, 3 sets it from two
// corners and 4 shifts it. Unknown modes and refused values leave the view as it was, without an
// error.
void change_view(std::span<const int32_t> ints, std::span<const float> reals) {
    const int32_t position = find_view(int_at(ints, 0));
    if (position == 0) return;
    KernelBox w = view_box(position, view_word::kWindow);
    const int32_t mode = int_at(ints, 1);
    const float r0 = real_at(reals, 0);
    if (mode == 4) {
        // A shift by (5, -2) turns the window 0, 0, 100, 50 into 5, -2, 105, 48.
        w = {w[0] + r0, w[1] + real_at(reals, 1), w[2] + r0, w[3] + real_at(reals, 1)};
    } else if (mode >= 1 && mode <= 3) {
        KernelBox next = w;
        if (mode == 3) {
            // The two corners may come in either order; the smaller coordinates always go first.
            next = {std::min(r0, real_at(reals, 2)), std::min(real_at(reals, 1), real_at(reals, 3)), std::max(r0, real_at(reals, 2)),
                    std::max(real_at(reals, 1), real_at(reals, 3))};
        } else {
            // Factors from 0.1 to 10 are accepted, which also keeps zero out of the division.
            // Outside that range mode 1 does nothing, while mode 2 keeps the size and only moves
            // the centre. Factor 2 on a window from 0 to 100 gives s = 0.5 and, about the centre
            // 50, a window from 25 to 75.
            const bool in_range = r0 >= 0.1F && r0 <= 10.0F;
            if (mode == 1 && !in_range) return;
            const float s = in_range ? 1.0F / r0 : 1.0F;
            const float cx = mode == 1 ? (w[0] + w[2]) / 2.0F : real_at(reals, 1);
            const float cy = mode == 1 ? (w[1] + w[3]) / 2.0F : real_at(reals, 2);
            const float hw = (w[2] - w[0]) / 2.0F;
            const float hh = (w[3] - w[1]) / 2.0F;
            next = {cx - s * hw, cy - s * hh, cx + s * hw, cy + s * hh};
        }
        // Written as a negated comparison so that a width or height that is not a number is
        // refused along with one that is nearly zero.
        if (!(std::abs(next[2] - next[0]) >= 1e-6F) || !(std::abs(next[3] - next[1]) >= 1e-6F)) return;
        w = next;
    } else {
        return;
    }
    set_view_box(position, view_word::kWindow, w);
    recompute_transform(position);
    rebuild_if_current(position);
    set_view_int(position, view_word::kMark, kMustRedraw);
}

// The views a request names: one view, the views of a picture, or all.
bool concerned_views(int32_t view, int32_t picture, std::vector<int32_t>& positions) {
    // A positive view number takes precedence over the picture, and when neither is positive all
    // views are meant. False means that an error has been reported; a listed picture without views
    // gives true and an empty list.
    if (view > 0) {
        const int32_t position = find_view(view);
        if (position == 0) return false;
        positions = {position};
    } else if (picture > 0) {
        if (!picture_listed(picture)) {
            driver_error(kPictureNotListed, kKernelFails);
            return false;
        }
        positions = views_of_picture(picture);
    } else {
        positions = view_positions();
    }
    return true;
}

void update_view(std::span<const int32_t> ints) {
    // During transient drawing the request goes straight to the drawing layer, and neither the
    // parameters nor the marks are looked at.
    if (canvas_driver().transient == kTransientDrawing) {
        gdi_call(7, {}, {});
        return;
    }
    std::vector<int32_t> positions;
    if (!concerned_views(int_at(ints, 0), int_at(ints, 1), positions)) return;
    for (int32_t p : positions) {
        const int32_t mark = view_int(p, view_word::kMark);
        if (mark == kShown) continue;
        // Only kMustRedraw repeats the drawing. A mark that is neither this nor kShown needs just
        // the copy to the window.
        if (mark == kMustRedraw) redraw(p);
        show_view(p);
        mark_shown(p);
    }
}

void resize_view(int32_t view) {
    const int32_t position = find_view(view);
    if (position == 0) return;
    std::array<int32_t, 1> ints{view_int(position, view_word::kCanvas)};
    std::array<float, 2> size{};
    gdi_call(9, ints, size);
    // The drawing layer returns the buffered flag in the word that carried the canvas number in.
    set_view_int(position, view_word::kBuffered, ints[0]);
    // Only the second corner of the device box changes; the first stays at the 0, 0 that
    // start_view stored. The transform is recomputed after both words are in place.
    set_view_int(position, view_word::kDeviceBox + 2, std::bit_cast<int32_t>(size[0]));
    set_view_int(position, view_word::kDeviceBox + 3, std::bit_cast<int32_t>(size[1]));
    recompute_transform(position);
    set_view_int(position, view_word::kMark, kMustRedraw);
    rebuild_if_current(position);
}

void repair_view(std::span<const int32_t> ints) {
    const int32_t position = find_view(int_at(ints, 0));
    if (position == 0 || int_at(ints, 1) > 0) return;
    // A copy is enough only for a buffered view whose contents are not marked for redrawing;
    // otherwise the picture has to be drawn again before it is shown.
    if (view_int(position, view_word::kBuffered) == 0 || view_int(position, view_word::kMark) == kMustRedraw) {
        redraw(position);
        show_view(position);
        mark_shown(position);
        return;
    }
    show_view(position);
}

void untransform(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t position = find_view(int_at(ints, 0));
    if (position == 0 || ints.size() < 4 || reals.size() < 2) return;
    // The view number is overwritten by the canvas for the call, which is why the record position
    // was looked up beforehand.
    ints[0] = view_int(position, view_word::kCanvas);
    gdi_call(15, ints, reals);
    KernelTransform inverse = kIdentityTransform;
    float det = 0.0F;
    GKTRIV(view_transform(position), inverse, det);
    // Both coordinates are saved first, since the second result still needs the original x after
    // reals[0] has been replaced.
    const float x = reals[0];
    const float y = reals[1];
    // A vector takes the scale but not the shift. With the inverse 0.5, 0, 0, 0.5, 10, 20 the
    // point (100, 40) becomes (60, 40), but the vector (100, 40) becomes (50, 20).
    const bool vector = ints[1] != 0;
    reals[0] = inverse[0] * x + inverse[2] * y + (vector ? 0.0F : inverse[4]);
    reals[1] = inverse[1] * x + inverse[3] * y + (vector ? 0.0F : inverse[5]);
}

// Code 0 begins transient drawing with exclusive-or on, and 1 returns to normal drawing from
// either state. Codes 2 and 3 switch exclusive-or on and off and are refused outside transient
// drawing; other codes are ignored.
void transient_mode(int32_t code) {
    CanvasDriverState& d = canvas_driver();
    const bool transient = d.transient == kTransientDrawing;
    switch (code) {
        case 0:
            if (transient) return driver_error(kTransientTwice, kKernelFails);
            gdi_call(13, {}, {});
            d.transient = kTransientDrawing;
            d.exclusive_or = 1;
            return;
        case 1:
            gdi_call(14, {}, {});
            d.transient = kNormalDrawing;
            d.exclusive_or = 0;
            return;
        case 2:
        case 3:
            if (!transient) return driver_error(kXorOutsideTransient, kKernelFails);
            d.exclusive_or = code == 2 ? 1 : 0;
            return;
        default: return;
    }
}

void view_attribute(std::span<const int32_t> ints) {
    const int32_t position = find_view(int_at(ints, 0));
    if (position == 0) return;
    if (int_at(ints, 1) == 1) {
        set_view_int(position, view_word::kBackground, int_at(ints, 2));
        set_view_int(position, view_word::kMark, kMustRedraw);
    } else if (int_at(ints, 1) == 2) {
        // The old highlight is handed over before the new value replaces it, as the record is
        // where it is read from.
        GKBTDL(view_int(position, view_word::kHighlight));
        set_view_int(position, view_word::kHighlight, int_at(ints, 2));
    }
    rebuild_if_current(position);
}

void regenerate_view(std::span<const int32_t> ints) {
    std::vector<int32_t> positions;
    if (!concerned_views(int_at(ints, 0), int_at(ints, 1), positions)) return;
    // Nothing is drawn here; the mark makes the next update_view draw these views again.
    for (int32_t p : positions) set_view_int(p, view_word::kMark, kMustRedraw);
}

void query_window(std::span<const int32_t> ints, std::span<float> reals) {
    const int32_t position = find_view(int_at(ints, 0));
    if (position == 0 || reals.size() < 4) return;
    KernelBox box = view_box(position, view_word::kWindow);
    // With 1 the caller gets the region that fills the device box rather than the stored window.
    // Since one scale serves both directions, the two can differ: under an identity default
    // transform, a window of 100 by 100 in a box of 200 by 100 shows x from -50 to 150.
    if (int_at(ints, 1) == 1) {
        KernelTransform inverse = kIdentityTransform;
        float det = 0.0F;
        GKTRIV(view_transform(position), inverse, det);
        GKBXTR(view_box(position, view_word::kDeviceBox), inverse, box);
    }
    std::copy(box.begin(), box.end(), reals.begin());
}

// Picture 0 stands for all pictures, and an unlisted one is ignored without an error.
void delete_picture(int32_t picture) {
    CanvasDriverState& d = canvas_driver();
    if (picture != 0 && !picture_listed(picture)) return;
    std::array<int32_t, 1> ints{picture};
    std::array<float, 1> none{};
    GKDSTC(3, 25, ints, none);
    const std::vector<int32_t> positions = picture == 0 ? view_positions() : views_of_picture(picture);
    // Removal runs from the last record to the first, because taking out a record moves those
    // behind it. Removing the record at 1 first would leave the collected position 23 pointing 22
    // words too far.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        close_view_canvas(view_int(*it, view_word::kCanvas));
        GKWSET(view_int(*it, view_word::kView), 0);
        HEXTIR(d.view_table, *it, -view_word::kWords);
    }
    if (picture == 0) d.canvas_token = 0;
    if (d.picture != 0) GKCTXB(d.picture);
}

}  // namespace

// Operations take their parameters from ints and reals and return results in the same spans. Those
// that alter settings shared by the views end in mark_all_views, so the change appears when the
// views are next updated.
void GCCVMZ(int32_t operation, std::span<int32_t> ints, std::span<float> reals) {
    GKDTRC("GCCVMZ", 10, operation, ints, reals);
    CanvasDriverState& d = canvas_driver();
    switch (operation) {
        case 1: return start_device(ints);
        case 2: return finish_device(ints);
        case 3: return start_view(ints, reals);
        case 4: return finish_view(int_at(ints, 0));
        case 5: return change_view(ints, reals);
        case 6: return update_view(ints);
        case 7: return resize_view(int_at(ints, 0));
        case 8: return repair_view(ints);
        case 9: return untransform(ints, reals);
        case 10: return transient_mode(int_at(ints, 0));
        case 11: return view_attribute(ints);
        case 12: return regenerate_view(ints);
        case 13:
            GKBTDK(int_at(ints, 0));
            return mark_all_views();
        case 14: return query_window(ints, reals);
        case 15:
            if (int_at(ints, 0) != 1) return;
            d.segment_highlight = int_at(ints, 1);
            GKBTDF();
            return mark_all_views();
        case 19: return delete_picture(int_at(ints, 0));
        case 20:
            GKBTDW(int_at(ints, 0), int_at(ints, 1));
            return mark_all_views();
        case 21:
            define_primitive_attributes(int_at(ints, 0));
            return mark_all_views();
        case 22:
            redefine_prn(ints);
            return mark_all_views();
        case 23: return query_prn(ints);
        case 24: return GKESC(int_at(ints, 0));
        case 27:
            d.auto_blanking = int_at(ints, 0) != 0 ? 1 : 0;
            return mark_all_views();
        case 16:
        case 17:
        case 18:
        case 25:
        // These numbers are recognised but not provided, which is an ordinary failure; a number
        // outside the list is reported as fatal.
        case 26: return driver_error(kDriverNotProvided, kKernelFails);
        default: return driver_error(kDriverNotProvided, kKernelFatal);
    }
}

}  // namespace krv
