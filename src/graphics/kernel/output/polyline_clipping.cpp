// The piece-by-piece clipping of polylines by region codes and the
// crossing table, the region code itself, the squeeze of boundary paths,
// the single-segment clipper and the points of a path in a window.
#include <algorithm>
#include <bit>
#include <vector>

#include "graphics/kernel/output/window_clipping.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kInsideRegion = 5;

// The crossing codes by (new region, old region): three-digit groups read
// from the least significant end, each an edge to cross (units digit: 1
// xmin, 2 ymin, 3 xmax, 4 ymax) with the actions for a crossing above
// (tens) and below (hundreds) the window on the other axis; within it the
// action is 1. Actions: 0 try the next group, 1 record the crossing and end
// the piece, 2 record the crossing clamped into a corner and take the vertex.
// From the top middle to the left middle (new 4, old 8) a path that passes
// left of the upper left corner takes the corner and stays outside, as its
// mirror images do.
constexpr std::array<std::array<int32_t, 9>, 9> kCrossingTable{{
    {0, 0, 0, 0, 112011, 213, 0, 214, 214203},
    {0, 0, 0, 211, 112, 213, 114201, 114, 114203},
    {0, 0, 0, 211, 113102, 0, 124201, 124, 0},
    {0, 212, 113202, 0, 111, 113, 0, 214, 113204},
    {112011, 112, 112013, 111, 0, 113, 114101, 114, 114103},
    {111022, 122, 0, 111, 113, 0, 111024, 124, 0},
    {0, 212, 123202, 0, 114101, 123, 0, 0, 0},
    {112021, 112, 112023, 121, 114, 123, 0, 0, 0},
    {122021, 122, 0, 121, 114103, 0, 0, 0, 0},
}};

int32_t crossing_code(int32_t to, int32_t from) {
    return kCrossingTable[static_cast<std::size_t>(to - 1)][static_cast<std::size_t>(from - 1)];
}

KernelPoint point_of(std::span<const int32_t> path, int32_t i) {
    return {std::bit_cast<float>(path[static_cast<std::size_t>(2 * i)]),
            std::bit_cast<float>(path[static_cast<std::size_t>(2 * i + 1)])};
}

}  // namespace

ClipWords::ClipWords(int32_t element, int32_t room) : element_(element), room_(room) {}

void ClipWords::room_for(int32_t words) {
    if (words > room_) {
        room_ = std::max(words, 2 * room_ + 16);
        HLENIR(element_, room_);
        words_ = {};
    }
    if (words_.empty()) words_ = HQIXIR(element_);
}

void ClipWords::push(float value) {
    room_for(count_ + 1);
    words_[static_cast<std::size_t>(count_++)] = std::bit_cast<int32_t>(value);
}

void ClipWords::push(float x, float y) {
    room_for(count_ + 2);
    words_[static_cast<std::size_t>(count_++)] = std::bit_cast<int32_t>(x);
    words_[static_cast<std::size_t>(count_++)] = std::bit_cast<int32_t>(y);
}

float ClipWords::at(int32_t i) const { return std::bit_cast<float>(words_[static_cast<std::size_t>(i)]); }
void ClipWords::set(int32_t i, float value) { words_[static_cast<std::size_t>(i)] = std::bit_cast<int32_t>(value); }

int32_t ClipWords::hand_out() {
    HLENIR(element_, count_);
    return element_;
}

void ClipWords::take_back() {
    // The element keeps the piece's words as its room: growing it back to
    // the path's four times would cost the whole room again per piece.
    room_ = count_;
    words_ = {};
}

int32_t GKCLRG(const KernelPoint& point, const KernelBox& window, KernelPoint& clamped) {
    clamped = point;
    int32_t column = 2;
    int32_t row = 3;
    if (point[0] < window[0]) {
        column = 1;
        clamped[0] = window[0];
    } else if (point[0] > window[2]) {
        column = 3;
        clamped[0] = window[2];
    }
    if (point[1] < window[1]) {
        row = 0;
        clamped[1] = window[1];
    } else if (point[1] > window[3]) {
        row = 6;
        clamped[1] = window[3];
    }
    return column + row;
}

void GKCLPL(std::span<const int32_t> path, const KernelBox& window, ClipState& st, ClipWords& out) {
    const int32_t points = st.words / 2;
    out.clear();
    // The crossing code of the vertex being taken: from its region and the
    // old one, or, going on inside, from its region and the window's.
    bool from_window = false;
    bool take_at_once = false;
    if (st.state == clip_state::kFirst) {
        KernelPoint clamped{};
        st.region = GKCLRG(point_of(path, 0), window, clamped);
        out.push(clamped[0], clamped[1]);
        st.last = clamped;
        st.state = st.region == kInsideRegion ? clip_state::kInsideLine : clip_state::kOutside;
        st.more = points > 1 ? 1 : 0;
        st.vertex = 1;
        if (st.more == 0) {
            st.count = out.count();
            return;
        }
    } else {
        // A piece goes on from where the last one ended, on the other side.
        const int32_t was = st.state;
        out.push(st.last[0], st.last[1]);
        st.state = clip_state::kOutside + clip_state::kInsideLine - was;
        take_at_once = was == clip_state::kInsideLine;
        from_window = !take_at_once;
    }
    for (;;) {
        const KernelPoint next = point_of(path, st.vertex);
        KernelPoint clamped{};
        const int32_t region = GKCLRG(next, window, clamped);
        const int32_t code = take_at_once ? 0 : crossing_code(region, from_window ? kInsideRegion : st.region);
        take_at_once = false;
        from_window = false;
        const KernelPoint previous = point_of(path, st.vertex - 1);
        for (int32_t rest = code; rest != 0; rest /= 1000) {
            const int32_t group = rest % 1000;
            const int32_t edge = group % 10;
            const bool on_x = edge == 1 || edge == 3;
            const std::size_t c = on_x ? 0 : 1;
            const std::size_t o = 1 - c;
            const float bound = window[static_cast<std::size_t>(edge - 1)];
            const float span = next[c] - previous[c];
            KernelPoint crossing{};
            crossing[c] = bound;
            crossing[o] = span != 0.0f ? previous[o] + (bound - previous[c]) / span * (next[o] - previous[o]) : previous[o];
            int32_t action = 1;
            if (crossing[o] < window[o]) {
                crossing[o] = window[o];
                action = group / 100;
            } else if (crossing[o] > window[o + 2]) {
                crossing[o] = window[o + 2];
                action = (group / 10) % 10;
            }
            if (action == 0) continue;
            out.push(crossing[0], crossing[1]);
            st.last = crossing;
            if (action == 1) {
                st.count = out.count();
                return;
            }
            break;
        }
        out.push(clamped[0], clamped[1]);
        st.last = clamped;
        st.region = region;
        if (++st.vertex >= points) {
            st.more = 0;
            st.count = out.count();
            return;
        }
    }
}

void GKCLSQ(std::span<float> points, int32_t& count) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(points.size())) / 2);
    std::size_t kept = 0;
    auto x = [&](std::size_t i) { return points[2 * i]; };
    auto y = [&](std::size_t i) { return points[2 * i + 1]; };
    for (std::size_t i = 0; i < n; ++i) {
        const float px = x(i);
        const float py = y(i);
        if (kept >= 1 && px == x(kept - 1) && py == y(kept - 1)) continue;
        if (kept >= 2) {
            const std::size_t a = kept - 2;
            const std::size_t b = kept - 1;
            if (px == x(a) && py == y(a)) {
                --kept;
                continue;
            }
            const bool vertical = x(a) == x(b) && x(b) == px;
            const bool horizontal = y(a) == y(b) && y(b) == py;
            if (vertical || horizontal) {
                points[2 * b] = px;
                points[2 * b + 1] = py;
                continue;
            }
        }
        points[2 * kept] = px;
        points[2 * kept + 1] = py;
        ++kept;
    }
    count = static_cast<int32_t>(2 * kept);
}

bool GKCLSG(const KernelBox& window, const std::array<float, 4>& segment, std::array<int32_t, 2>& kept,
            std::array<float, 2>& parameters, std::array<float, 4>& clipped) {
    kept = {-1, -1};
    parameters = {0.0f, 1.0f};
    clipped = segment;
    const KernelPoint from{segment[0], segment[1]};
    const KernelPoint to{segment[2], segment[3]};
    // An end moved to a bound of an axis, computed along the given segment.
    auto place = [&](std::size_t end, std::size_t axis, float bound) {
        const std::size_t other = 1 - axis;
        const float t = (bound - from[axis]) / (to[axis] - from[axis]);
        parameters[end] = t;
        clipped[2 * end + axis] = bound;
        clipped[2 * end + other] = from[other] + t * (to[other] - from[other]);
        kept[end] = 0;
    };
    for (std::size_t axis = 0; axis < 2; ++axis) {
        const float low = window[axis];
        const float high = window[axis + 2];
        const float start = clipped[axis];
        const float end = clipped[2 + axis];
        if (start < low) {
            if (end < low) return false;
            place(0, axis, low);
            if (end > high) place(1, axis, high);
        } else if (start > high) {
            if (end > high) return false;
            place(0, axis, high);
            if (end < low) place(1, axis, low);
        } else if (end < low) {
            place(1, axis, low);
        } else if (end > high) {
            place(1, axis, high);
        }
    }
    return true;
}

void GKINPT(int32_t path, const KernelBox& window, int32_t target) {
    const KestroRealWords words = HQRXIR(path);
    const bool conic = HQTYPE(path) == kConicPathType;
    std::vector<float> inside;
    for (std::size_t i = 0; i + 1 < words.size();) {
        const KernelPoint p{words[i], words[i + 1]};
        KernelPoint clamped{};
        if (GKCLRG(p, window, clamped) == kInsideRegion) {
            inside.push_back(p[0]);
            inside.push_back(p[1]);
        }
        i += conic ? 5 : 2;
    }
    if (!inside.empty()) HPUTRA(target, HQLNIR(target) + 1, inside, static_cast<int32_t>(inside.size()));
}

}  // namespace krv
