/*
 * Sends pen attributes to the device and remembers in each attribute record what its pen was last
 * prepared for, so unchanged output sends nothing again. GKATPR handles colour and mix and stores
 * the key and background it used. GKATLN, GKATTX and GKATMK send width and dashes in mode 0, and
 * otherwise fill the shared pen settings of the canvas driver. The GKBT functions select the
 * records affected by a change and pass that test to unprepare_prns_where.
 */
#include "graphics/kernel/output/pen_attributes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/gdi_layer.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kHighlightMode = 3;
constexpr int32_t kEraseMode = 2;

void send_solid(int32_t pen) {
    std::array<int32_t, 2> width{pen, 0};
    gdi_call(27, width, {});
    // Same layout as in GKATLN: pen, 0, number of dashes, then the dashes; here a single one of 1.
    std::array<int32_t, 4> dashes{pen, 0, 1, 1};
    gdi_call(28, dashes, {});
}

const OutputContext& current_context() {
    const CanvasDriverState& d = canvas_driver();
    // Contexts are numbered from 1; the clamp keeps the index inside the array for a number out of
    // range.
    return d.contexts[static_cast<std::size_t>(std::clamp(d.current_context, 1, kOutputContexts) - 1)];
}

}  // namespace

void GKATPR(int32_t kind, int32_t position) {
    const CanvasDriverState& d = canvas_driver();
    const OutputContext& c = current_context();
    const int32_t xor_flag = d.exclusive_or;
    const int32_t mode = d.drawing_mode;
    // The key packs the drawing state: exclusive-or in bit 0, mode in the next two bits, the
    // highlighted segment as 8, and the highlight from bit 4 up. Mode 3 with exclusive-or, a
    // highlighted segment and highlight 2 gives 6 + 1 + 8 + 32 = 47. GKBTDF and GKBTDL take these
    // bits apart, so the layout must change in all three places.
    int32_t key = mode * 2 + xor_flag + (d.segment.highlighted != 0 ? 8 : 0);
    if (mode == kHighlightMode) key += 16 * c.highlight;
    // The record read in place: this runs for every primitive in every view.
    const std::span<const int32_t> words = HQIXIR(prn_list(kind));
    const auto at = static_cast<std::size_t>(std::max(position, 1) - 1);
    // The record's first word is its length, limited to the words left in the list. A position
    // past the end gives length 0, and then each attribute reads as 0.
    const std::size_t length = at < words.size() ? std::min<std::size_t>(static_cast<std::size_t>(std::max(words[at], 0)), words.size() - at) : 0;
    const auto word = [&words, at, length, kind](int32_t attribute) {
        const int32_t w = prn_word_of(kind, attribute);
        return w >= 0 && static_cast<std::size_t>(w) < length ? words[at + static_cast<std::size_t>(w)] : 0;
    };
    const int32_t prepared = word(prn_attribute::kPrepared);
    const int32_t background = word(prn_attribute::kBackground);
    if (prepared == key && background == c.background) return;
    // A new background alone matters when erasing or with exclusive-or; highlight mode and plain
    // drawing return below without touching the device.
    const bool background_only = prepared == key;
    const int32_t own = d.segment.highlighted != 0 ? d.segment_highlight : word(prn_attribute::kColour);
    int32_t colour = own;
    if (mode == kEraseMode) {
        colour = xor_flag != 0 ? own : c.background;
    } else if (mode == kHighlightMode) {
        if (background_only) return;
        colour = c.highlight;
    } else if (background_only && xor_flag == 0) {
        return;
    }
    const int32_t pen = word(prn_attribute::kPen);
    std::array<int32_t, 4> ints{pen, xor_flag, colour, c.background};
    gdi_call(25, ints, {});
    std::array<int32_t, 2> mix{pen, xor_flag};
    gdi_call(29, mix, {});
    // Stored with the background once the calls are made, so the next primitive in the same state
    // returns early.
    prn_set(kind, position, prn_attribute::kPrepared, key);
    prn_set(kind, position, prn_attribute::kBackground, c.background);
}

void GKATLN(int32_t mode, int32_t position, int32_t pen) {
    if (mode == 0) {
        int32_t width = prn_get(kLinearPrn, position, prn_attribute::kWidth);
        if (width == 8192) width = 0;
        if (width == 8193) width = 3;
        std::array<int32_t, 2> ints{pen, width};
        gdi_call(27, ints, {});
        const std::vector<int32_t> dashes = GKDASH(prn_get(kLinearPrn, position, prn_attribute::kLinePattern));
        std::vector<int32_t> pattern{pen, 0, static_cast<int32_t>(dashes.size())};
        pattern.insert(pattern.end(), dashes.begin(), dashes.end());
        gdi_call(28, pattern, {});
        return;
    }
    PenSettings& s = canvas_driver().settings;
    const int32_t picture = prn_get(kLinearPrn, position, prn_attribute::kLinePicture);
    // A picture without a record is stored as no entry, so later output need not look for it.
    s.line_picture = device_table_record(kLinePictureList, picture).empty() ? kNoEntry : picture;
    s.line_glyph = prn_get(kLinearPrn, position, prn_attribute::kGlyph);
}

void GKATTX(int32_t mode, int32_t position, int32_t pen) {
    if (mode == 0) return send_solid(pen);
    PenSettings& s = canvas_driver().settings;
    s.text_quality = 3;
    std::vector<int32_t> boxing = device_table_record(kBoxingList, prn_get(kTextPrn, position, prn_attribute::kBoxing));
    // Boxing without a record falls back to the entry for none; if that is absent or short, level
    // and flags become 0.
    if (boxing.empty()) boxing = device_table_record(kBoxingList, kNoEntry);
    s.boxing_level = boxing.size() >= 3 ? boxing[2] : 0;
    s.boxing_flags = boxing.size() >= 4 ? boxing[3] : 0;
}

void GKATMK(int32_t mode, int32_t position, int32_t pen) {
    if (mode == 0) return send_solid(pen);
    PenSettings& s = canvas_driver().settings;
    const int32_t glyph = prn_get(kMarkerPrn, position, prn_attribute::kGlyph);
    s.marker_glyph = device_table_record(kGlyphList, glyph).empty() ? 8196 : glyph;
    s.marker_scale = prn_get(kMarkerPrn, position, prn_attribute::kScale);
}

void GKBTDK(int32_t colour) {
    unprepare_prns_where(
        [colour](int32_t kind, int32_t position) { return prn_get(kind, position, prn_attribute::kColour) == colour; });
}

void GKBTDW(int32_t attribute, int32_t pattern) {
    if (attribute != 4) return;
    unprepare_prns_where([pattern](int32_t kind, int32_t position) {
        return kind == kLinearPrn && prn_get(kind, position, prn_attribute::kLinePattern) == pattern;
    });
}

void GKBTDF() {
    // 8 is the highlighted segment's bit in the key, so records prepared with the segment
    // highlight colour are chosen.
    unprepare_prns_where(
        [](int32_t kind, int32_t position) { return (prn_get(kind, position, prn_attribute::kPrepared) & 8) != 0; });
}

void GKBTDL(int32_t highlight) {
    unprepare_prns_where([highlight](int32_t kind, int32_t position) {
        const int32_t prepared = prn_get(kind, position, prn_attribute::kPrepared);
        // Both mode bits set mean highlight mode, and the bits from 4 up hold the highlight: key
        // 47 passes the first test and gives 47 >> 4 = 2.
        return (prepared & 6) == 6 && ((prepared >> 4) & 0xFF) == highlight;
    });
}

}  // namespace krv
