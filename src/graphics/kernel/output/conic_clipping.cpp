// The piece-by-piece clipping of conic paths: each span cut at the
// parameters where it crosses the window's edge lines, the visible parts
// kept as spans, the others as points on the window's boundary.
#include <algorithm>
#include <array>
#include <bit>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/output/window_clipping.h"

namespace krv {
namespace {

constexpr int32_t kInside = 5;

// A crossing parameter of a span and the edge (1 to 4) it crosses; edge 0
// frames the span's ends.
struct Crossing {
    float t = 0.0f;
    int32_t edge = 0;
};

// The crossings of a span sorted by parameter, framed by 0 and 1.
int32_t span_crossings(const ConicSpan& span, const KernelBox& window, std::array<Crossing, 10>& list) {
    int32_t n = 0;
    list[static_cast<std::size_t>(n++)] = {0.0f, 0};
    for (int32_t edge = 1; edge <= 4; ++edge) {
        std::array<float, 2> ts{};
        int32_t count = 0;
        GKCNAX(span, edge == 1 || edge == 3 ? 1 : 2, window[static_cast<std::size_t>(edge - 1)], ts, count);
        for (int32_t k = 0; k < count; ++k) {
            // Insertion by parameter.
            int32_t at = n++;
            while (at > 1 && list[static_cast<std::size_t>(at - 1)].t > ts[static_cast<std::size_t>(k)]) {
                list[static_cast<std::size_t>(at)] = list[static_cast<std::size_t>(at - 1)];
                --at;
            }
            list[static_cast<std::size_t>(at)] = {ts[static_cast<std::size_t>(k)], edge};
        }
    }
    list[static_cast<std::size_t>(n++)] = {1.0f, 0};
    return n;
}

// The point where an interval ends: on the crossed edge exactly, clamped
// into the window.
KernelPoint interval_end(const ConicSpan& span, const Crossing& c, const KernelBox& window) {
    KernelPoint p{};
    GKCNEV(span, c.t, p);
    KernelPoint clamped{};
    GKCLRG(p, window, clamped);
    if (c.edge >= 1) clamped[c.edge == 1 || c.edge == 3 ? 0 : 1] = window[static_cast<std::size_t>(c.edge - 1)];
    return clamped;
}

}  // namespace

void GKCLCV(std::span<const int32_t> path, const KernelBox& window, ClipState& st, ClipWords& out) {
    auto real = [&](std::size_t i) { return std::bit_cast<float>(path[i]); };
    const int32_t spans = (st.words - 2) / kSpanWords;
    out.clear();
    if (st.state == clip_state::kFirst) {
        KernelPoint clamped{};
        GKCLRG({real(0), real(1)}, window, clamped);
        out.push(clamped[0], clamped[1]);
        st.last = clamped;
        st.state = clip_state::kUndecided;
        st.vertex = 0;
        st.interval = 0;
        st.more = spans > 0 ? 1 : 0;
        if (st.more == 0) {
            st.count = out.count();
            return;
        }
    } else {
        out.push(st.last[0], st.last[1]);
        st.state = clip_state::kUndecided - st.state;
    }
    for (; st.vertex < spans; ++st.vertex, st.interval = 0) {
        ConicSpan span{};
        for (std::size_t i = 0; i < 7; ++i) span[i] = real(static_cast<std::size_t>(kSpanWords * st.vertex) + i);
        std::array<Crossing, 10> list{};
        const int32_t n = span_crossings(span, window, list);
        bool visible_before = false;
        int32_t merge_at = -1;  // the group of the visible part before, in this piece
        float merge_from = 0.0f;
        for (int32_t i = st.interval; i + 1 < n; ++i) {
            const Crossing& from = list[static_cast<std::size_t>(i)];
            const Crossing& to = list[static_cast<std::size_t>(i + 1)];
            const bool last = i + 2 == n;
            KernelPoint end{};
            if (last) {
                GKCLRG({span[5], span[6]}, window, end);
            } else {
                end = interval_end(span, to, window);
            }
            KernelPoint middle{};
            GKCNEV(span, (from.t + to.t) / 2.0f, middle);
            KernelPoint ignored{};
            const bool visible =
                GKCLRG({(end[0] + middle[0]) / 2.0f, (end[1] + middle[1]) / 2.0f}, window, ignored) == kInside;
            if (st.state == clip_state::kUndecided) {
                st.state = visible ? clip_state::kInsideConic : clip_state::kOutside;
            } else if (visible != (st.state == clip_state::kInsideConic)) {
                st.interval = i;
                st.count = out.count();
                return;
            }
            if (visible) {
                ConicSpan part = span;
                const float start = visible_before && merge_at >= 0 ? merge_from : from.t;
                if (start != 0.0f || to.t != 1.0f) GKCNSB(span, start, to.t, part);
                if (visible_before && merge_at >= 0) {
                    // The part before ends where this one starts: one span.
                    out.set(merge_at, part[2]);
                    out.set(merge_at + 1, part[3]);
                    out.set(merge_at + 2, part[4]);
                    out.set(merge_at + 3, end[0]);
                    out.set(merge_at + 4, end[1]);
                } else {
                    merge_at = out.count();
                    merge_from = from.t;
                    out.push(part[2], part[3]);
                    out.push(part[4]);
                    out.push(end[0], end[1]);
                }
            } else {
                merge_at = -1;
                out.push(end[0], end[1]);
            }
            visible_before = visible;
            st.last = end;
        }
    }
    st.more = 0;
    st.count = out.count();
}

}  // namespace krv
