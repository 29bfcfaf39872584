#include "graphics/kernel/output/line_patterns.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/driver/glyph_strokes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int64_t kMostGaps = 65536;
constexpr int32_t kConicTarget = 3;

int64_t nearest(double x) { return static_cast<int64_t>(std::llround(std::clamp(x, -1e15, 1e15))); }

struct Gap {
    float start;
    float centre;
    float end;
};

KernelPoint scaled(KernelPoint v, float length) {
    const float n = std::hypot(v[0], v[1]);
    if (n == 0.0F) return {0.0F, 0.0F};
    return {v[0] * length / n, v[1] * length / n};
}

// The point at position u (segment index and fraction).
KernelPoint point_at(std::span<const float> points, float u) {
    const auto segments = static_cast<int64_t>(points.size() / 2) - 1;
    const int64_t k = std::clamp<int64_t>(static_cast<int64_t>(u), 0, std::max<int64_t>(segments - 1, 0));
    const float f = u - static_cast<float>(k);
    const auto i = static_cast<std::size_t>(2 * k);
    if (i + 3 >= points.size()) return {points[points.size() - 2], points.back()};
    return {(1 - f) * points[i] + f * points[i + 2], (1 - f) * points[i + 1] + f * points[i + 3]};
}

// The pieces between the gaps, by arc length.
std::vector<float> piece(std::span<const float> points, const LengthTable& table, float from, float to) {
    float ua = 0.0F;
    float ub = 0.0F;
    KernelPoint p{};
    KernelPoint t{};
    GKPTAT(points, table, from, ua, p, t);
    GKPTAT(points, table, to, ub, p, t);
    std::vector<float> out;
    if (!(ua < ub)) return out;
    const KernelPoint a = point_at(points, ua);
    out.insert(out.end(), {a[0], a[1]});
    for (int64_t v = static_cast<int64_t>(std::floor(ua)) + 1; static_cast<float>(v) < ub; ++v) {
        const auto i = static_cast<std::size_t>(2 * v);
        if (i + 1 < points.size()) out.insert(out.end(), {points[i], points[i + 1]});
    }
    const KernelPoint b = point_at(points, ub);
    out.insert(out.end(), {b[0], b[1]});
    return out;
}

// Gaps of a pitch along a stretch of the path (kinds 1 to 3).
bool pitched_gaps(const LinePattern& p, float start, float length, bool cut, bool fit, std::vector<Gap>& gaps) {
    int64_t n = nearest(length / p.pitch);
    if (n < 1) return true;
    float pitch = fit ? length / static_cast<float>(n) : p.pitch;
    if (fit && cut && pitch < (p.gap + p.pitch) / 2.0F) {
        if (--n < 1) return true;
        pitch = length / static_cast<float>(n);
    }
    if (n + static_cast<int64_t>(gaps.size()) > kMostGaps) return false;
    for (int64_t i = 1; i <= n; ++i) {
        const float centre = start + (static_cast<float>(i) - 0.5F) * pitch;
        gaps.push_back({centre - p.gap / 2.0F, centre, centre + p.gap / 2.0F});
    }
    return true;
}

}  // namespace

LinePattern GKPTST(int32_t picture, int32_t default_picture, int32_t glyph, int32_t default_glyph) {
    LinePattern p;
    std::vector<int32_t> record = device_table_record(kLinePictureList, picture);
    if (record.size() < 7) record = device_table_record(kLinePictureList, default_picture);
    if (record.size() < 7) return p;
    p.found = true;
    p.size = std::bit_cast<float>(record[2]);
    p.pitch = std::bit_cast<float>(record[3]);
    p.gap = std::bit_cast<float>(record[4]);
    p.kind = record[5];
    p.annotative = record[6] == 1;
    if (glyph != kNoEntry) {
        std::vector<int32_t> g = device_table_record(kGlyphList, glyph);
        if (g.size() < 3) g = device_table_record(kGlyphList, default_glyph);
        if (g.size() >= 3) {
            p.unit = static_cast<float>(std::max(g[2], 1));
            p.strokes.assign(g.begin() + 3, g.end());
            p.fill_mode = GKGFCK(p.strokes);
        }
    }
    return p;
}

LengthTable GKPLLN(std::span<const float> points) {
    LengthTable table{{0.0F, 0.0F}};
    float s = 0.0F;
    for (std::size_t i = 2; i + 1 < points.size(); i += 2) {
        s += std::hypot(points[i] - points[i - 2], points[i + 1] - points[i - 1]);
        table.push_back({static_cast<float>(i / 2), s});
    }
    return table;
}

void GKPTAT(std::span<const float> points, const LengthTable& table, float s, float& u, KernelPoint& point,
            KernelPoint& tangent) {
    u = 0.0F;
    std::size_t i = 1;
    while (i < table.size() && table[i][1] < s) ++i;
    if (i >= table.size()) i = table.size() - 1;
    if (i >= 1) {
        const float ds = table[i][1] - table[i - 1][1];
        u = ds == 0.0F ? table[i - 1][0] : table[i - 1][0] + (s - table[i - 1][1]) * (table[i][0] - table[i - 1][0]) / ds;
    }
    point = point_at(points, u);
    const auto segments = static_cast<int64_t>(points.size() / 2) - 1;
    const int64_t k = std::clamp<int64_t>(static_cast<int64_t>(u), 0, std::max<int64_t>(segments - 1, 0));
    const auto j = static_cast<std::size_t>(2 * k);
    tangent = j + 3 < points.size() ? KernelPoint{points[j + 2] - points[j], points[j + 3] - points[j + 1]}
                                    : KernelPoint{0.0F, 0.0F};
}

PatternLayout GKPTGN(const LinePattern& p, std::span<const float> points) {
    PatternLayout layout;
    const LengthTable table = GKPLLN(points);
    const float total = table.back()[1];
    const std::vector<float> whole(points.begin(), points.end() - static_cast<std::ptrdiff_t>(points.size() % 2));
    if (!p.found || !(total > 0.0F) || (p.pitch <= 0.0F && p.kind < 4) || !std::isfinite(total)) {
        layout.pieces.push_back(whole);
        return layout;
    }
    const bool cut = p.gap > 0.0F && (p.gap < p.pitch || p.kind >= 4);
    std::vector<Gap> gaps;
    bool fits = true;
    if (p.kind >= 1 && p.kind <= 2) {
        fits = pitched_gaps(p, 0.0F, total, cut, p.kind == 2, gaps);
    } else if (p.kind == 3) {
        for (std::size_t i = 1; i < table.size() && fits; ++i) {
            fits = pitched_gaps(p, table[i - 1][1], table[i][1] - table[i - 1][1], cut, true, gaps);
        }
    }
    // More gaps than one primitive can hold: the path is drawn as one piece.
    if (!fits) {
        layout.pieces.push_back(whole);
        return layout;
    }
    float u = 0.0F;
    KernelPoint at{};
    KernelPoint tangent{};
    if (p.kind >= 1 && p.kind <= 3) {
        for (const Gap& g : gaps) {
            GKPTAT(points, table, g.centre, u, at, tangent);
            layout.symbols.push_back({at, scaled(tangent, p.size)});
        }
    } else if (p.kind >= 4 && p.kind <= 6) {
        const bool start = p.kind == 5 || p.kind == 6;
        const bool end = p.kind == 4 || p.kind == 6;
        if (start) {
            if (p.pitch > 0.0F) {
                GKPTAT(points, table, p.pitch, u, at, tangent);
                const KernelPoint v{points[0], points[1]};
                layout.symbols.push_back({{(v[0] + at[0]) / 2, (v[1] + at[1]) / 2}, scaled({v[0] - at[0], v[1] - at[1]}, p.size)});
            } else {
                GKPTAT(points, table, p.pitch, u, at, tangent);
                layout.symbols.push_back({at, scaled({-tangent[0], -tangent[1]}, p.size)});
            }
            if (cut) gaps.push_back({p.pitch / 2 - p.gap / 2, p.pitch / 2, p.pitch / 2 + p.gap / 2});
        }
        if (end) {
            const KernelPoint v{points[whole.size() - 2], points[whole.size() - 1]};
            GKPTAT(points, table, total - p.pitch, u, at, tangent);
            if (p.pitch > 0.0F) {
                layout.symbols.push_back({{(v[0] + at[0]) / 2, (v[1] + at[1]) / 2}, scaled({v[0] - at[0], v[1] - at[1]}, p.size)});
            } else {
                layout.symbols.push_back({at, scaled(tangent, p.size)});
            }
            if (cut) gaps.push_back({total - p.pitch / 2 - p.gap / 2, total - p.pitch / 2, total - p.pitch / 2 + p.gap / 2});
        }
        std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.start < b.start; });
    } else {
        gaps.clear();
    }
    if (!cut || gaps.empty()) {
        layout.pieces.push_back(whole);
        return layout;
    }
    float from = 0.0F;
    for (const Gap& g : gaps) {
        if (g.start > from) {
            std::vector<float> pc = piece(points, table, from, std::min(g.start, total));
            if (pc.size() >= 4) layout.pieces.push_back(std::move(pc));
        }
        from = std::max(from, g.end);
    }
    if (from < total) {
        std::vector<float> pc = piece(points, table, from, total);
        if (pc.size() >= 4) layout.pieces.push_back(std::move(pc));
    }
    return layout;
}

void GKXFEL(int32_t element, int32_t first, int32_t count, const KernelTransform& t, int32_t target) {
    const std::span<const int32_t> words = element != 0 && HQEXST(element) ? HQIXIR(element) : std::span<const int32_t>{};
    const auto from = static_cast<std::size_t>(std::max(first, 1) - 1);
    const std::size_t n =
        from < words.size() ? std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() - from) : 0;
    std::vector<float> in(n);
    for (std::size_t i = 0; i < n; ++i) in[i] = std::bit_cast<float>(words[from + i]);
    std::vector<float> out(n);
    const bool conic = HQTYPE(target) == kConicTarget;
    if (conic) {
        GKTRCN(in, static_cast<int32_t>(n), t, out);
    } else {
        out.resize(n - n % 2);
        GKTRPT(in, static_cast<int32_t>(out.size()), t, out);
    }
    HLENIR(target, static_cast<int32_t>(out.size()));
    const std::span<int32_t> target_words = HQIXIR(target);
    for (std::size_t i = 0; i < out.size(); ++i) target_words[i] = std::bit_cast<int32_t>(out[i]);
}

}  // namespace krv
