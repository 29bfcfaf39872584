// The small routines the rest of the kernel does not call: the bit runs of
// a line pattern, word and real copies, point runs, grid distances and
// steps, and the stepping of hatch entries.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "graphics/kernel/store/store_dumps.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The 15 entries of runs in GKBITR match this, since a strictly alternating pattern gives 15 runs
// of one bit.
constexpr int32_t kPatternBits = 15;
constexpr std::size_t kHatchEntryWords = 9;

}  // namespace

// Run lengths are gathered from the lowest bit upwards. Pattern 7 gives count 2 with runs 3 and
// 12; pattern 0 gives one run of 15. The runs do not say whether the first one is of ones or
// zeros; bit 0 of the pattern tells that.
void GKBITR(int32_t pattern, int32_t& count, std::array<int32_t, 15>& runs) {
    // Widened to 64 bits first, because the most negative 32-bit value has no 32-bit magnitude.
    const int64_t bits = std::llabs(int64_t{pattern});
    runs.fill(0);
    count = 1;
    runs[0] = 1;
    for (int32_t bit = 1; bit < kPatternBits; ++bit) {
        if (((bits >> bit) & 1) == ((bits >> (bit - 1)) & 1)) {
            ++runs[static_cast<std::size_t>(count - 1)];
        } else {
            runs[static_cast<std::size_t>(count++)] = 1;
        }
    }
}

void GKRDIA(int32_t element, int32_t first, int32_t count, std::span<int32_t> out) {
    HGETIA(element, first, out, std::min<int32_t>(count, static_cast<int32_t>(out.size())));
}

void GKCPYR(const float& source, float& target) { target = source; }

// Copies a list of points, each 2 * size reals, leaving out a point equal to the one kept just
// before it. Only neighbours are compared: with size 1, (0,0) (0,0) (1,0) (0,0) keeps three points
// and answers 3. Reals left over after the last whole point are not copied.
int32_t GKPLDD(int32_t element, int32_t size, int32_t out) {
    const KestroRealWords words = HQRXIR(element);
    const auto point = static_cast<std::size_t>(2 * std::max(size, 1));
    std::vector<float> kept;
    int32_t runs = 0;
    for (std::size_t at = 0; at + point <= words.size(); at += point) {
        bool same = !kept.empty();
        for (std::size_t i = 0; i < point && same; ++i) same = kept[kept.size() - point + i] == words[at + i];
        if (same) continue;
        for (std::size_t i = 0; i < point; ++i) kept.push_back(words[at + i]);
        ++runs;
    }
    // The output is changed only now, when all points have been read into the vector.
    HLENIR(out, 0);
    if (!kept.empty()) HPUTRA(out, 1, kept, static_cast<int32_t>(kept.size()));
    return runs;
}

// The larger of the distances in x and y, counted in grid cells. With origin (0,0) and grid 10,
// points (5,5) and (37,12) lie in cells (0,0) and (3,1), so the answer is 3. A grid of 0 or less
// counts as 1.
int32_t GKGRDS(const std::array<int32_t, 2>& origin, const std::array<int32_t, 2>& p1,
               const std::array<int32_t, 2>& p2, int32_t grid) {
    const int64_t g = std::max(grid, 1);
    auto cell = [&](int32_t v, int32_t o) { return (int64_t{v} - o) / g; };
    const int64_t dx = std::llabs(cell(p2[0], origin[0]) - cell(p1[0], origin[0]));
    const int64_t dy = std::llabs(cell(p2[1], origin[1]) - cell(p1[1], origin[1]));
    return static_cast<int32_t>(std::min<int64_t>(std::max(dx, dy), INT32_MAX));
}

bool GKOCTS(const std::array<float, 4>& segment, const std::array<float, 2>& steps, float& dx, float& dy) {
    const float ex = segment[2] - segment[0];
    const float ey = segment[3] - segment[1];
    dx = 0.0f;
    dy = 0.0f;
    if (ex == 0.0f && ey == 0.0f) return false;
    // A vertical segment would divide by zero; 5 merely lies above the bound of 3 and so picks the
    // step in y alone.
    const float e = ex == 0.0f ? 5.0f : std::fabs(2.0f * ey / ex);
    const float sx = ex < 0.0f ? -1.0f : 1.0f;
    const float sy = ey < 0.0f ? -1.0f : 1.0f;
    if (e > 3.0f) {
        dy = sy * steps[0];
    } else if (e > 0.0f) {
        dx = sx * steps[0];
        dy = sy * steps[1];
    } else {
        dx = sx * steps[0];
    }
    return true;
}

// Advances each entry by one step in place and drops those whose eighth word falls below limit.
// With half_width 0.5 the limit is 1, so a step of 2 turns 2.5 into 0.5 and the entry goes. The
// element keeps its length; only the first count entries are valid afterwards.
void GKHTST(int32_t element, int32_t entries, float step, float half_width, int32_t& count, float& limit) {
    limit = 2.0f * half_width;
    const KestroRealWords words = HQRXIR(element);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(entries, 0)), words.size() / kHatchEntryWords);
    std::size_t kept = 0;
    for (std::size_t e = 0; e < n; ++e) {
        std::array<float, kHatchEntryWords> entry{};
        for (std::size_t i = 0; i < kHatchEntryWords; ++i) entry[i] = words[e * kHatchEntryWords + i];
        entry[0] += entry[2] * step;
        entry[1] += entry[3] * step;
        entry[4] += (entry[5] + entry[6]) * step;
        entry[7] -= step;
        // Written as a negated comparison so that a NaN is dropped too.
        if (!(entry[7] >= limit)) continue;
        // kept never runs ahead of e, so this overwrites only entries that were already read.
        for (std::size_t i = 0; i < kHatchEntryWords; ++i) words[kept * kHatchEntryWords + i] = entry[i];
        ++kept;
    }
    count = static_cast<int32_t>(kept);
}

}  // namespace krv
