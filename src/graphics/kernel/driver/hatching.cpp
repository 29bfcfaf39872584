// Fill buffers, their area tables, the passes of a fill over the FILL PRN
// table and the driver's hatch and span procedures.
#include "graphics/kernel/driver/hatching.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/picture_output.h"
#include "graphics/kernel/driver/prn_tables.h"
#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/pen_attributes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kHatchPairs = 6;
constexpr int32_t kSolidType = 1;
// Stands in for a hatch number when a solid record is turned into a pair, so solid fills take the
// same path through the hatch procedure as hatched ones.
constexpr int32_t kSolidHatch = 8192;
constexpr float kDegreesPerRadian = 57.29579F;
constexpr float kFillTolerance = 0.25F;

// The boundary turned clockwise by an angle (radians), conic pieces as
// polylines within the fill tolerance.
FillBuffer turned(const FillBuffer& buffer, float angle) {
    FillBuffer out;
    out.area_table = buffer.area_table;
    out.filling = buffer.filling;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    std::size_t at = 0;
    std::vector<float> points;
    for (std::size_t i = 0; i < buffer.pieces.size(); ++i) {
        const int32_t piece = buffer.pieces[i];
        // A zero and the area number behind it have no coordinates, so they are copied as a pair
        // without moving on in the reals. Read singly, the area number would pass for a piece
        // length.
        if (piece == 0) {
            out.pieces.push_back(0);
            if (i + 1 < buffer.pieces.size()) out.pieces.push_back(buffer.pieces[++i]);
            continue;
        }
        const auto n = static_cast<std::size_t>(piece < 0 ? -piece : piece);
        // A piece that claims more reals than are left ends the copy, with the pieces before it
        // kept.
        if (at + n > buffer.coordinates.size()) break;
        const std::span<const float> data(buffer.coordinates.data() + at, n);
        at += n;
        points.clear();
        if (piece < 0) {
            conic_polyline(data, kFillTolerance, points);
        } else {
            points.assign(data.begin(), data.end() - static_cast<std::ptrdiff_t>(n % 2));
        }
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
            const float x = points[k];
            const float y = points[k + 1];
            out.coordinates.push_back(c * x + s * y);
            out.coordinates.push_back(-s * x + c * y);
        }
        // The new count is positive for conics too, as they have become polylines, and it counts
        // the reals after flattening, not before.
        out.pieces.push_back(static_cast<int32_t>(points.size() - points.size() % 2));
    }
    return out;
}

// The (hatch, colour) pairs of a FILL record: type 6 its pairs, type 1 a
// solid fill in its colour.
std::vector<std::pair<int32_t, int32_t>> hatch_pairs(const std::vector<int32_t>& record) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (record.size() < 4) return pairs;
    if (record[2] == kSolidType) {
        pairs.emplace_back(kSolidHatch, record[3]);
    } else if (record[2] == kHatchPairs) {
        // The words in front are length, PRN and type, so {7, 3, 6, 1, 2, 4, 5} gives the pairs
        // (1, 2) and (4, 5). A last word without a partner is left out.
        for (std::size_t i = 3; i + 1 < record.size(); i += 2) pairs.emplace_back(record[i], record[i + 1]);
    }
    return pairs;
}

}  // namespace

void GKFBNW(int32_t& buffer) {
    // The element is created empty and serves for its number; the boundary itself lives in the
    // driver's map under that number.
    HCRTEL(kernel_state().area, 0, 0, buffer);
    canvas_driver().fill_buffers[buffer] = FillBuffer{};
}

// The pointer is null for an unknown number and must not be kept past delete_fill_buffer, which
// removes what it points to.
FillBuffer* fill_buffer(int32_t buffer) {
    auto& buffers = canvas_driver().fill_buffers;
    const auto it = buffers.find(buffer);
    return it == buffers.end() ? nullptr : &it->second;
}

void delete_fill_buffer(int32_t buffer) {
    canvas_driver().fill_buffers.erase(buffer);
    if (buffer != 0 && HQEXST(buffer)) HDLTEL(buffer);
}

void GKFBCL(int32_t buffer) {
    // The area table goes as well as the boundary, so GKFBMP has to be called again before a fill
    // finds a PRN to use. The element and its number stay.
    if (FillBuffer* b = fill_buffer(buffer)) *b = FillBuffer{};
}

// The map holds the table size, a negated PRN for all combinations, then words of 0 or below that
// choose a PRN and positive ones that assign it. {4, 0, -7, 1, 3, -9, 2} starts with four zeros,
// gives 7 to combinations 1 and 3 and 9 to combination 2, and so ends as 7, 9, 7, 0. Combinations
// above the size are skipped.
void GKFBMP(int32_t buffer, std::span<const int32_t> map) {
    FillBuffer* b = fill_buffer(buffer);
    if (b == nullptr || map.size() < 2) return;
    const int32_t n = std::clamp(map[0], 0, 1 << 16);
    b->area_table.assign(static_cast<std::size_t>(n), -map[1]);
    int32_t current = -map[1];
    for (std::size_t i = 2; i < map.size(); ++i) {
        const int32_t w = map[i];
        if (w <= 0) {
            current = -w;
        } else if (w <= n) {
            b->area_table[static_cast<std::size_t>(w - 1)] = current;
        }
    }
}

void GKFBAR(int32_t buffer, int32_t area) {
    if (FillBuffer* b = fill_buffer(buffer)) {
        b->pieces.push_back(0);
        b->pieces.push_back(area);
    }
}

void fill_buffer_add(FillBuffer& buffer, std::span<const float> reals, bool conic) {
    if (reals.size() < 2) return;
    buffer.coordinates.insert(buffer.coordinates.end(), reals.begin(), reals.end());
    const auto n = static_cast<int32_t>(reals.size());
    // The sign carries the kind of piece, which is why a length of 0 is free to mark an area.
    buffer.pieces.push_back(conic ? -n : n);
}

void GKFBAD(int32_t buffer, int32_t element, int32_t type) {
    FillBuffer* b = fill_buffer(buffer);
    if (b == nullptr || element == 0 || !HQEXST(element)) return;
    const std::span<const int32_t> words = HQIXIR(element);
    std::vector<float> reals(words.size());
    std::transform(words.begin(), words.end(), reals.begin(), [](int32_t w) { return std::bit_cast<float>(w); });
    fill_buffer_add(*b, reals, type == kPolyconicElement);
}

// Besides answering whether a combination uses the PRN, this records it as the one being filled,
// whatever the answer. GKFILL relies on that when it scans the buffer itself and not a turned
// copy.
bool GKFBUS(FillBuffer& buffer, int32_t prn) {
    buffer.filling = prn;
    return std::find(buffer.area_table.begin(), buffer.area_table.end(), prn) != buffer.area_table.end();
}

// Goes through the FILL PRN records, skips those the area table doesn't name and scans the
// boundary once for each (hatch, colour) pair. The variable current is the angle at which the
// scanned boundary stands, so pairs with the same angle share one turned copy.
void GKFILL(int32_t buffer, const HatchProcedure& hatch, const SpanProcedure& span) {
    FillBuffer* b = fill_buffer(buffer);
    if (b == nullptr || b->pieces.empty()) return;
    CanvasDriverState& d = canvas_driver();
    const int32_t list = prn_list(kFillPrn);
    const std::span<const int32_t> words = HQIXIR(list);
    float current = 0.0F;
    d.fill_rotation = {1.0F, 0.0F};
    // Unturned straight outlines are scanned where they lie.
    const bool straight = std::none_of(b->pieces.begin(), b->pieces.end(), [](int32_t p) { return p < 0; });
    // Conic pieces need flattening even at angle 0, so such a buffer is scanned from a copy from
    // the start.
    FillBuffer work = straight ? FillBuffer{} : turned(*b, 0.0F);
    const FillBuffer* scanned = straight ? b : &work;
    for (std::size_t at = 0; at < words.size();) {
        const int32_t length = words[at];
        if (length < 1 || static_cast<std::size_t>(length) > words.size() - at) break;
        const std::vector<int32_t> record(words.begin() + static_cast<std::ptrdiff_t>(at),
                                          words.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
        if (length <= 2 || !GKFBUS(*b, record[1])) continue;
        // The copy may be left over from an earlier record with the same angle, so it has to be
        // told the new PRN.
        work.filling = record[1];
        for (const auto& [h, colour] : hatch_pairs(record)) {
            const HatchLines lines = hatch(h, colour);
            const float r = lines.angle / kDegreesPerRadian;
            if (std::abs(r - current) >= 1e-6F) {
                // Each turn starts from the untouched boundary and not from the last copy, so
                // rounding doesn't add up over several angles.
                work = turned(*b, r);
                work.filling = record[1];
                scanned = &work;
                current = r;
                d.fill_rotation = {std::cos(r), std::sin(r)};
            }
            scan_fill(*scanned, lines.phase, lines.spacing, span);
            // The spans have to go out before the next pair, as its hatch procedure may set a pen
            // of another colour.
            flush_spans();
        }
    }
}

// The position comes back as 0 when there is no such PRN, and callers must test for it. An
// unchanged colour leaves the last pen and the prepared mark alone, so pairs in the same colour
// cost no new preparation.
void GKLCOL(int32_t prn, int32_t colour, int32_t& position) {
    position = prn_find(kLinearPrn, prn);
    if (position == 0) return;
    if (prn_get(kLinearPrn, position, prn_attribute::kColour) != colour) {
        canvas_driver().last_pen = {-32767, -32767};
        prn_set(kLinearPrn, position, prn_attribute::kColour, colour);
        prn_set(kLinearPrn, position, prn_attribute::kPrepared, 0);
    }
}

HatchLines GKFHAT(int32_t hatch, int32_t colour) {
    CanvasDriverState& d = canvas_driver();
    std::vector<int32_t> record = device_table_record(kHatchList, hatch);
    // An unknown hatch or a short record falls back to entry 1. If that is too short as well, the
    // lines keep their defaults: phase 0, spacing 1, angle 0.
    if (record.size() < 5) record = device_table_record(kHatchList, 1);
    HatchLines lines;
    if (record.size() >= 5) {
        lines.phase = static_cast<float>(record[2] + 2) / 4.0F;
        // A stored spacing of 10 gives (10 + 2) / 4 = 3.0, while 0 asks for the driver's default.
        // The phase has the same formula but no such special case.
        lines.spacing = record[3] == 0 ? d.default_hatch : static_cast<float>(record[3] + 2) / 4.0F;
        lines.angle = static_cast<float>(record[4]);
    }
    int32_t position = 0;
    // The colour is set before GKPENS is called, because a change of colour clears the prepared
    // mark of the PRN.
    GKLCOL(8194, colour, position);
    GKPENS(kLinearPrn, 8194, position);
    if (position != 0) GKATPR(kLinearPrn, position);
    return lines;
}

namespace {

// Out of GKFSPN's way: the buffer grows a few times in a whole redraw.
[[gnu::noinline]] void grow_span_buffer(std::vector<float>& buffer, std::size_t words) {
    // At least doubling keeps growth rare: 1000 floats that need 1004 become 2000. The spans
    // already gathered survive the resize.
    buffer.resize(std::max(2 * buffer.size(), words));
}

}  // namespace

// Gathers the inside pieces of one scan line as two end points each, four floats, turned back to
// the boundary's own position. An odd last crossing is ignored. span_count counts floats, not
// spans.
void GKFSPN(float y, std::span<const float> crossings) {
    CanvasDriverState& d = canvas_driver();
    const auto [c, s] = d.fill_rotation;
    const std::size_t pairs = crossings.size() / 2;
    std::vector<float>& out = d.span_buffer;
    if (out.size() < d.span_count + 4 * pairs) grow_span_buffer(out, d.span_count + 4 * pairs);
    // Taken only after the buffer has grown, since a resize can move its storage.
    float* to = out.data() + d.span_count;
    d.span_count += 4 * pairs;
    // Unturned lines keep their crossings as they are.
    if (c == 1.0F && s == 0.0F) {
        for (std::size_t i = 0; i < pairs; ++i, to += 4) {
            to[0] = crossings[2 * i];
            to[1] = y;
            to[2] = crossings[2 * i + 1];
            to[3] = y;
        }
        return;
    }
    for (std::size_t i = 0; i < pairs; ++i, to += 4) {
        const float x1 = crossings[2 * i];
        const float x2 = crossings[2 * i + 1];
        // This is the reverse of the turn in turned(): at 90 degrees the scanned point (1, 0) goes
        // back to (0, 1).
        to[0] = c * x1 - s * y;
        to[1] = s * x1 + c * y;
        to[2] = c * x2 - s * y;
        to[3] = s * x2 + c * y;
    }
}

// The spans of a pass go out together, each as a polyline of its two ends.
void flush_spans() {
    CanvasDriverState& d = canvas_driver();
    if (d.span_count == 0) return;
    // Only the first span_count floats belong to this pass; the buffer behind them may hold old
    // spans. The count is cleared afterwards while the buffer keeps its size for the next pass.
    GKPLN2(std::span<float>(d.span_buffer.data(), d.span_count), 2);
    d.span_count = 0;
}

void GKFBLK() {
    const int32_t position = prn_find(kFillPrn, 8195);
    if (position == 0) return;
    const int32_t list = prn_list(kFillPrn);
    // Positions count from 1 and a record's first word is its length, so this is the record's last
    // word: at position 11 with length 4 it is word 14. In a four-word solid record that word is
    // the colour.
    HPUTI1(list, position + HGETI1(list, position) - 1, current_output_context().background);
}

}  // namespace krv
