// The pen cache per PRN, the dash patterns of line patterns, the choice of
// the current canvas and the polylines handed to the GDI layer.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "system/memory/memory_areas.h"

namespace krv {

// Turns a PRN into the selected GDI pen and sends lines to the GDI layer. GKPENS finds the table
// entry, prepares its pen when needed and remembers the last request; callers then test
// pen_visible before they draw. GKSLCV selects the canvas of the current output context and must
// come before the output. GKPLN1 takes elements and GKPLN2 plain reals, and both end in the same
// send routine unless an outline is being collected. GKDASH separately turns a line pattern record
// into dash lengths. The last pen and canvas are kept in the driver state to spare repeated calls.
void count_vertices(int32_t points);
void collect_outline(int32_t element, int32_t type);

namespace {

constexpr int32_t kNoPen = 128;

// Mode 0 is run while a pen is being prepared and mode 1 each time one is about to be selected.
// Kinds other than text, marker and linear do nothing.
void kind_routine(int32_t kind, int32_t mode, int32_t position, int32_t pen) {
    if (kind == kTextPrn) GKATTX(mode, position, pen);
    if (kind == kMarkerPrn) GKATMK(mode, position, pen);
    if (kind == kLinearPrn) GKATLN(mode, position, pen);
}

// The words of an element as reals, in the driver's reused buffer.
std::span<float> element_words_as_reals(int32_t element) {
    // The result lies in one shared buffer that map_into_buffer also fills, so it must be used up
    // before either runs again.
    std::vector<float>& buffer = canvas_driver().reals_buffer;
    const std::span<const int32_t> words = HQIXIR(element);
    buffer.resize(words.size());
    std::transform(words.begin(), words.end(), buffer.begin(), [](int32_t w) { return std::bit_cast<float>(w); });
    return buffer;
}

void send_reals(std::span<float> reals, int32_t per_line) {
    // Fewer than four reals are less than two points, so nothing is sent or counted.
    if (reals.size() < 4) return;
    gdi_call(6, {}, reals, per_line);
    count_vertices(static_cast<int32_t>(reals.size() / 2));
}

}  // namespace

void GKPENS(int32_t kind, int32_t prn, int32_t& position) {
    CanvasDriverState& d = canvas_driver();
    // The same request again leaves everything as the last one made it.
    if (d.last_pen[0] == kind && d.last_pen[1] == prn && d.last_pen_position > 0 &&
        prn_get(kind, d.last_pen_position, prn_attribute::kPrepared) != 0) {
        position = d.last_pen_position;
        return;
    }
    position = prn_find(kind, prn);
    // A PRN without an entry is drawn with the fallback entry.
    if (position == 0) position = prn_find(kind, kFallbackPrn);
    if (position == 0) {
        d.pen_visible = false;
        return;
    }
    const int32_t fill = prn_find(kFillPrn, 8194);
    // The word at the entry's position holds the record length, so the last word is at fill +
    // length - 1: an entry at 10 with length 4 ends at 13. Writing the pen's colour there makes
    // fills through 8194 follow the pen chosen last.
    if (fill != 0) {
        const int32_t length = HGETI1(prn_list(kFillPrn), fill);
        HPUTI1(prn_list(kFillPrn), fill + length - 1, prn_get(kind, position, prn_attribute::kColour));
    }
    const bool prepared = prn_get(kind, position, prn_attribute::kPrepared) != 0;
    if (prepared && d.last_pen[0] == kind && d.last_pen[1] == prn) return;
    // This keeps the number asked for, while the position is that of the entry used, so repeating
    // a request that fell back finds the fallback at once.
    d.last_pen = {kind, prn};
    d.last_pen_position = position;
    d.pen_visible = prn_get(kind, position, prn_attribute::kInvisible) == 0;
    // An invisible pen is neither made nor selected, and the pen selected before stays in place.
    if (!d.pen_visible) return;
    int32_t pen = prn_get(kind, position, prn_attribute::kPen);
    if (!prepared) {
        // An entry that is no longer prepared but still has a pen keeps it; only its attributes
        // are set again.
        if (pen == 0) {
            std::array<int32_t, 1> made{0};
            gdi_call(21, made, {});
            pen = made[0];
            // The entry stays unprepared and without a pen, so the next request for it tries
            // again.
            if (pen == 0) {
                driver_error(kNoPen, kKernelFails);
                d.pen_visible = false;
                return;
            }
            prn_set(kind, position, prn_attribute::kPen, pen);
        }
        kind_routine(kind, 0, position, pen);
    }
    kind_routine(kind, 1, position, pen);
    std::array<int32_t, 1> select{pen};
    gdi_call(24, select, {});
}

std::vector<int32_t> GKDASH(int32_t pattern) {
    // An unusable record is replaced by the built-in entry, and if that is also too short the
    // answer is the single dash {1}.
    std::vector<int32_t> record = device_table_record(kLinePatternList, pattern);
    if (record.size() < 4) record = device_table_record(kLinePatternList, kBuiltInEntry);
    if (record.size() < 4) return {1};
    const std::span<const int32_t> segments(record.data() + 3, record.size() - 3);
    double sum = 0.0;
    for (int32_t s : segments) sum += s;
    // This keeps the division below away from a zero sum.
    if (segments.size() < 2 || sum <= 0.0) return {1};
    // The third word gives the length of the whole pattern in eighths, and the segments after it
    // are shares of that length. A length of 80 with segments 4, 2, 4 has scale 10 / 10 = 1 and
    // stays 4, 2, 4.
    const double scale = record[2] * 0.125 / sum;
    std::vector<int32_t> dashes;
    for (int32_t s : segments) {
        const double v = std::round(s * scale);
        // Each dash is at least 1, so a short segment cannot vanish and shift the ones after it
        // from dash to gap.
        dashes.push_back(v < 1.0 ? 1 : (v > 1.0e6 ? 1000000 : static_cast<int32_t>(v)));
    }
    // Dashes and gaps must pair up when the pattern repeats, so an odd last dash is joined to the
    // first: 4, 2, 4 becomes 8, 2. At least three entries exist here, so two or more remain.
    if (dashes.size() % 2 == 1) {
        dashes.front() += dashes.back();
        dashes.pop_back();
    }
    return dashes;
}

void GKSLCV() {
    CanvasDriverState& d = canvas_driver();
    OutputContext& c = d.contexts[static_cast<std::size_t>(std::clamp(d.current_context, 1, kOutputContexts) - 1)];
    // The token is the canvas selected last, so contexts sharing a canvas select it once.
    if (c.canvas != d.canvas_token) {
        std::array<int32_t, 1> ints{c.canvas};
        gdi_call(8, ints, {});
        d.canvas_token = c.canvas;
    }
    // The mark is looked at until it has been seen not shown; Update view
    // makes the context look again when it shows the view.
    if (c.mark_unshown || c.mark_position <= 0 || d.view_table == 0) return;
    // A mark of 1 is set to 0 and other values are left alone. Either way the table is not looked
    // at again until GKCTXF refills the context.
    if (HGETI1(d.view_table, c.mark_position) == 1) HPUTI1(d.view_table, c.mark_position, 0);
    c.mark_unshown = true;
}

void GKPLN1(int32_t element, int32_t type, bool collect) {
    if (collect) {
        collect_outline(element, type);
        return;
    }
    if (element == 0 || HQLNIR(element) < 4) return;
    if (type == kPolyconicElement) {
        // Curves are flattened into the polyline work element, so a polyconic must not be stored
        // there itself. It is emptied first, so that no points of an earlier line are sent with
        // it.
        const int32_t polyline = canvas_driver().work[driver_work::kPolyline];
        HLENIR(polyline, 0);
        GKCNFL(element, canvas_driver().curve_tolerance, polyline);
        send_reals(element_words_as_reals(polyline), 0);
        return;
    }
    if (type != kPolylineElement && type != kSegmentSetElement) return;
    // A segment set goes out with two points per line, a polyline with 0.
    send_reals(element_words_as_reals(element), type == kSegmentSetElement ? 2 : 0);
}

void GKPLN2(std::span<float> reals, int32_t per_line) { send_reals(reals, per_line); }

}  // namespace krv
