// Glyph definitions: strokes appended to a working glyph with its pen, last
// point and pending fill code, base glyphs copied as they are or scaled,
// offset and mirrored.
#include <cmath>
#include <cstdlib>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/device_table_items.h"
#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"

namespace krv {
namespace {

constexpr int32_t kGlyphBadDefinition = 99;
constexpr int32_t kStrokeDoesNotFit = 122;
constexpr int32_t kBeyondExtent = 123;
// A span's words are its middle point (x, y), its bulge and its end point (x, y). Its start isn't
// stored: it is the end of the span before, or the point where the path stands.
constexpr std::size_t kSpanWords = 5;

// Rounds halves away from zero, so -2.5 gives -3, and bounds the result to plus or minus 1.0e9 so
// that the cast stays within int32_t. The negated test also catches NaN, which fails every
// comparison and so comes out as -1000000000.
int32_t round_half_away(double value) {
    const double r = std::round(value);
    if (!(r > -1.0e9)) return -1000000000;
    if (r > 1.0e9) return 1000000000;
    return static_cast<int32_t>(r);
}

// The largest absolute coordinate, 0 for an empty span. INT32_MIN has no positive counterpart in
// 32 bits, so it counts as INT32_MAX instead of going through std::abs.
int32_t largest_point(std::span<const int32_t> points) {
    int32_t m = 0;
    for (int32_t v : points) m = std::max(m, v == INT32_MIN ? INT32_MAX : std::abs(v));
    return m;
}

// Builds one glyph record from definition items applied in order. While pen_down_ is set, last_ is
// the end of the path and the next stroke continues from it; otherwise the next stroke must bring
// its own start point and takes the pending fill code. Nothing reaches the glyph table from here:
// record() only hands back the words, so a failed item leaves the stored glyph as it was.
class GlyphBuilder {
public:
    explicit GlyphBuilder(int32_t entry) : entry_(entry) {
        const std::vector<int32_t> existing = device_table_record(kGlyphList, entry);
        // A record begins with its word count, its entry and its extent, so fewer than three words
        // means there is no glyph to extend. An existing glyph is resumed with the pen down at its
        // last point, so that a first stroke without a pen lift continues its path.
        if (existing.size() >= 3) {
            extent_ = std::max(1, existing[2]);
            strokes_.assign(existing.begin() + 3, existing.end());
            if (!glyph_strokes(existing).empty()) {
                pen_down_ = true;
                last_ = {strokes_[strokes_.size() - 2], strokes_.back()};
            }
        }
    }

    bool apply(const DefinitionItem& item) {
        const std::span<const int32_t> values = item.words.subspan(2);
        switch (item.code) {
            case 1: return base_glyph(values);
            case 2:
                strokes_.clear();
                extent_ = 1;
                pen_down_ = false;
                return true;
            // An extent item can only widen the square. A smaller one comes into force only after
            // code 2 has put the extent back to 1.
            case 3: extent_ = std::max(extent_, values[0]); return true;
            case 4: pen_down_ = false; return true;
            case 5: return polyline(stroke_data(values));
            case 6: return polyconic(stroke_data(values));
            case 7:
            case 8:
                // The fill code is only remembered here. Lifting the pen makes the next stroke
                // start a path, and such a stroke is what picks the code up.
                pending_ = item.code == 7 ? kStrokeFill : kStrokeNoFill;
                pen_down_ = false;
                return true;
            default: return false;
        }
    }

    // The word count in front includes the three leading words themselves: 12 words of strokes
    // give a record that begins with 15.
    std::vector<int32_t> record() const {
        std::vector<int32_t> r{static_cast<int32_t>(strokes_.size() + 3), entry_, extent_};
        r.insert(r.end(), strokes_.begin(), strokes_.end());
        return r;
    }

private:
    struct Point {
        int32_t x = 0;
        int32_t y = 0;
    };

    // A stroke item's integers: their number, then the integers.
    static std::span<const int32_t> stroke_data(std::span<const int32_t> values) {
        // A negative count is taken as 0 and one larger than the words present is cut down. With
        // the values {6, 1, 2, 3} three integers come back, which polyline then refuses as an odd
        // number.
        const auto n = static_cast<std::size_t>(std::max(values[0], 0));
        return values.subspan(1, std::min(n, values.size() - 1));
    }

    // Strokes beyond the square are not refused: the caller gets a warning and the extent grows to
    // hold them.
    void raise_extent(int32_t largest) {
        if (largest <= extent_) return;
        GKERR(kBeyondExtent, kKernelWarning, "WSM");
        extent_ = largest;
    }

    void append(int32_t code, std::span<const int32_t> data) {
        // The count covers itself and the code, so two points, four integers, are stored behind a
        // count of 6.
        strokes_.push_back(static_cast<int32_t>(data.size() + 2));
        strokes_.push_back(code);
        strokes_.insert(strokes_.end(), data.begin(), data.end());
    }

    // The code of a stroke that starts a path, with the pending fill code.
    int32_t start_code(int32_t base) {
        // Taking the fill code clears it, so one fill item affects only the next path that starts
        // and not the paths after it.
        const int32_t code = base + pending_;
        pending_ = 0;
        return code;
    }

    bool polyline(std::span<const int32_t> values) {
        if (values.size() < 2 || values.size() % 2 != 0) {
            GKERR(kStrokeDoesNotFit, kKernelFails, "WSM");
            return false;
        }
        // With the pen down the stroke gets the continuing code and its data leaves out the start
        // point, which the renderer supplies from the stroke before. The choice reads pen_down_,
        // so it must come before the flag is set below.
        append(pen_down_ ? kStrokePolylineOn : start_code(kStrokePolyline), values);
        raise_extent(largest_point(values));
        last_ = {values[values.size() - 2], values.back()};
        pen_down_ = true;
        return true;
    }

    // A bulge may be at most half its chord. From (0, 0) to (30, 40) the chord is 50, so a bulge
    // of 25 passes and 26 fails, as 52 exceeds 50. A span that ends where it starts passes only
    // with a bulge of 0. The limit keeps the ratio computed in StrokeRenderer::stroke between -1
    // and 1.
    static bool bulges_fit(Point start, std::span<const int32_t> spans) {
        for (std::size_t at = 0; at + kSpanWords <= spans.size(); at += kSpanWords) {
            const Point end{spans[at + 3], spans[at + 4]};
            const double chord = std::hypot(double(end.x) - start.x, double(end.y) - start.y);
            if (2.0 * std::abs(double(spans[at + 2])) > chord) return false;
            start = end;
        }
        return true;
    }

    // The largest coordinate reached by a conic path from its start point.
    static int32_t conic_extent(Point start, std::span<const int32_t> spans) {
        std::vector<int32_t> path{start.x, start.y};
        path.insert(path.end(), spans.begin(), spans.end());
        return GKCNMX(path, static_cast<int32_t>(path.size()));
    }

    bool polyconic(std::span<const int32_t> values) {
        // With the pen down the data is whole spans, 5, 10 or more words. With the pen up a start
        // point comes first, which makes 7, 12 and so on; a start point alone is refused.
        const bool fits = pen_down_ ? (!values.empty() && values.size() % kSpanWords == 0)
                                    : (values.size() > 2 && values.size() % kSpanWords == 2);
        if (!fits) {
            GKERR(kStrokeDoesNotFit, kKernelFails, "WSM");
            return false;
        }
        const Point start = pen_down_ ? last_ : Point{values[0], values[1]};
        const std::span<const int32_t> spans = pen_down_ ? values : values.subspan(2);
        // The check comes before the extent, the strokes or the pending code are touched, so a
        // refused conic leaves the builder unchanged.
        if (!bulges_fit(start, spans)) {
            GKERR(kGlyphBadDefinition, kKernelFails, "WSM");
            return false;
        }
        raise_extent(conic_extent(start, spans));
        append(pen_down_ ? kStrokePolyconicOn : start_code(kStrokePolyconic), values);
        last_ = {values[values.size() - 2], values.back()};
        pen_down_ = true;
        return true;
    }

    // Appends one stroke of a base glyph, its code raised by a pending fill
    // code when it starts a path.
    void append_copied(int32_t code, std::span<const int32_t> data) {
        // Even codes start a path and odd ones continue it. A pending fill code replaces the one
        // the base stroke carried, as code % 100 drops the hundreds; it is used up by the first
        // path start, and later strokes keep their own codes.
        if (pending_ != 0 && code % 2 == 0) code = start_code(code % 100);
        append(code, data);
    }

    bool base_glyph(std::span<const int32_t> values) {
        // The base comes from the stored table, not from the working glyph. If it names the entry
        // being defined, the strokes added so far in this run are not part of it.
        const std::vector<int32_t> base = device_table_record(kGlyphList, values[0]);
        if (base.size() < 3) {
            GKERR(kMissingBaseGlyph, kKernelFails, "WSM");
            return false;
        }
        const std::vector<GlyphStroke> strokes = glyph_strokes(base);
        const int32_t base_extent = std::max(1, base[2]);
        // With nothing but the entry number the strokes are copied word for word, without scaling,
        // and the extent only grows to the base's own.
        if (values.size() < 2) {
            extent_ = std::max(extent_, base_extent);
            for (const GlyphStroke& s : strokes) append_copied(s.code, s.data);
            if (!strokes.empty() && strokes.back().data.size() >= 2) {
                last_ = {strokes.back().data[strokes.back().data.size() - 2], strokes.back().data.back()};
                pen_down_ = true;
            }
            return true;
        }
        int32_t scale = values[1];
        // A scale of 0 means the working glyph's extent, and a negative one a percentage of it:
        // -50 with an extent of 200 gives 100. A small percentage can round to 0, which the next
        // test refuses.
        if (scale == 0) scale = extent_;
        if (scale < 0) scale = round_half_away(-static_cast<double>(scale) * extent_ / 100.0);
        if (scale < 1) {
            GKERR(kGlyphBadDefinition, kKernelFails, "WSM");
            return false;
        }
        extent_ = std::max(extent_, scale);
        const int32_t x_offset = values.size() > 2 ? values[2] : 0;
        const int32_t y_offset = values.size() > 3 ? values[3] : 0;
        const int32_t mirror = values.size() > 4 ? values[4] : 0;
        // The base's square is brought to the scale about its origin, then offset. With a base
        // extent of 200 and a scale of 100 the factor is 0.5, so x = 40 with an offset of 10
        // becomes 30, or -10 when mirrored in x. Mirror 1 turns x, 2 turns y and 3 both.
        const double fb = static_cast<double>(scale) / base_extent;
        const double fx = mirror % 2 != 0 ? -fb : fb;
        const double fy = mirror / 2 != 0 ? -fb : fb;
        // The offset is added before the rounding's bounds apply, so that a
        // word of any size moves a point only as far as any scaled one.
        const auto map_x = [&](int32_t x) { return round_half_away(static_cast<double>(x_offset) + x * fx); };
        const auto map_y = [&](int32_t y) { return round_half_away(static_cast<double>(y_offset) + y * fy); };
        int32_t largest = scale;
        // A base glyph that opens with a continuing stroke is measured from the working glyph's
        // last point.
        Point previous = last_;
        for (const GlyphStroke& s : strokes) {
            std::vector<int32_t> data(s.data.begin(), s.data.end());
            const int32_t base_code = s.code % 100;
            if (base_code <= kStrokePolylineOn) {
                for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
                    data[i] = map_x(data[i]);
                    data[i + 1] = map_y(data[i + 1]);
                }
                largest = std::max(largest, largest_point(data));
            } else {
                const std::size_t first = base_code == kStrokePolyconic ? 2 : 0;
                for (std::size_t i = 0; i + 1 < first; i += 2) {
                    data[i] = map_x(data[i]);
                    data[i + 1] = map_y(data[i + 1]);
                }
                for (std::size_t at = first; at + kSpanWords <= data.size(); at += kSpanWords) {
                    data[at] = map_x(data[at]);
                    data[at + 1] = map_y(data[at + 1]);
                    // The bulge is a length, not a position, so it takes the plain factor without
                    // offset or mirror sign.
                    data[at + 2] = round_half_away(data[at + 2] * fb);
                    data[at + 3] = map_x(data[at + 3]);
                    data[at + 4] = map_y(data[at + 4]);
                }
                const Point start = first == 2 && data.size() >= 2 ? Point{data[0], data[1]} : previous;
                largest = std::max(largest, conic_extent(start, std::span<const int32_t>(data).subspan(std::min(first, data.size()))));
            }
            append_copied(s.code, data);
            // This is the mapped end point, as the next continuing conic is measured in the new
            // coordinates.
            if (data.size() >= 2) previous = {data[data.size() - 2], data.back()};
        }
        // Raised once after the last stroke, so a base glyph gives at most one warning however
        // many of its strokes reach too far.
        raise_extent(largest);
        if (!strokes.empty()) {
            last_ = previous;
            pen_down_ = true;
        }
        return true;
    }

    static constexpr int32_t kMissingBaseGlyph = 124;

    int32_t entry_;
    std::vector<int32_t> strokes_;
    // Stays at 1 or more, as percentage scales are taken from it and a scale of 0 uses it
    // directly.
    int32_t extent_ = 1;
    bool pen_down_ = false;
    Point last_;
    int32_t pending_ = 0;
};

}  // namespace

// The glyph is stored only when each item was accepted and the element was well formed. The
// malformed mark is tested after the items have run, so errors in the readable items are still
// reported.
void GKDGLY(int32_t entry, int32_t element) {
    GlyphBuilder glyph(entry);
    const DefinitionItems items = definition_items(element);
    for (const DefinitionItem& item : items.list) {
        if (!glyph.apply(item)) return;
    }
    if (items.malformed) return;
    store_record(kGlyphList, glyph.record());
}

}  // namespace krv
