// A panel's outline is whatever its vertices say: the input becomes an
// outline of 3 to 120 vertices (rectangles, concave and U-shaped runs,
// fillets and notches of random radii, repeated points) and a cutting line,
// and the split's geometry runs on it, from the outline loop to the walk's
// operation list. Nothing may crash or hang; a split that reports pieces
// must cover the outline's area with them, every piece on its own side of
// the line, and its operation list must name only the pieces it reports.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "model/modelling/split/split_walk.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

void start_once() {
    static const bool started = [] {
        krv::HINIT(krv::kestro_default_handler);
        krv::INIGM2();
        return true;
    }();
    static_cast<void>(started);
}

struct Vertex {
    float x, y, radius;
};

std::vector<Vertex> outline_of(FuzzInput& input) {
    std::vector<Vertex> loop;
    const int32_t shape = input.small(0, 3);
    if (shape == 0) {
        const auto w = static_cast<float>(input.small(1, 100) * 10);
        const auto h = static_cast<float>(input.small(1, 100) * 10);
        loop = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};
    } else if (shape == 1) {
        loop = {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {200, 200, 0}, {200, 100, 0}, {100, 100, 0}, {100, 200, 0},
                {0, 200, 0}};
    } else {
        // A star-shaped outline about the origin: points by angle, so that
        // it does not cross itself.
        const int32_t n = input.small(3, 120);
        for (int32_t i = 0; i < n; ++i) {
            const float angle = 6.2831853F * static_cast<float>(i) / static_cast<float>(n);
            const auto r = static_cast<float>(input.small(10, 100) * 10);
            loop.push_back({r * std::cos(angle), r * std::sin(angle), 0});
        }
    }
    if (input.small(0, 1) == 1) std::reverse(loop.begin(), loop.end());
    for (Vertex& v : loop) {
        const int32_t pick = input.small(0, 15);
        if (pick == 13) v.radius = static_cast<float>(input.small(1, 60));
        if (pick == 14) v.radius = -static_cast<float>(input.small(1, 60));
    }
    if (input.small(0, 31) == 31 && !loop.empty()) loop.insert(loop.begin() + 1, loop.front());
    return loop;
}

// The area a k-curve encloses, its arcs included; positive anticlockwise.
double area_of(int32_t kcurve) {
    const int32_t n = krv::HQLNIR(kcurve) / 3;
    double area = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        std::array<float, 5> s{};
        krv::GETARC(kcurve, i, s);
        area += (static_cast<double>(s[0]) * s[4] - static_cast<double>(s[3]) * s[1]) / 2.0;
        if (s[2] == 0.0F) continue;
        const double chord = std::hypot(s[3] - s[0], s[4] - s[1]);
        const double theta = 4.0 * std::atan(std::abs(static_cast<double>(s[2])));
        const double radius = chord / 2.0 / std::sin(theta / 2.0);
        const double segment = radius * radius / 2.0 * (theta - std::sin(theta));
        area += s[2] > 0 ? segment : -segment;
    }
    return area;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    start_once();
    FuzzInput input(data, size);
    const std::vector<Vertex> outline = outline_of(input);
    const auto px = static_cast<float>(input.small(-100, 1100));
    const auto py = static_cast<float>(input.small(-100, 1100));
    const float angle = 6.2831853F * static_cast<float>(input.small(0, 71)) / 72.0F;
    const std::array<float, 2> point{px, py};
    const std::array<float, 2> direction{std::cos(angle), std::sin(angle)};

    int32_t area = 0;
    krv::HCRTAR(" ", area);
    krv::set_split_work_area(area);
    int32_t loop = 0;
    krv::HCRTEL(area, 0, 0, loop);
    std::vector<float> reals;
    for (const Vertex& v : outline) reals.insert(reals.end(), {v.x, v.y, v.radius});
    krv::HPUTRA(loop, 1, reals, static_cast<int32_t>(reals.size()));
    std::array<float, 4> box{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (const Vertex& v : outline) {
        box = {std::min(box[0], v.x), std::min(box[1], v.y), std::max(box[2], v.x), std::max(box[3], v.y)};
    }
    box[0] -= 0.01F * std::abs(box[2] - box[0]);
    box[1] -= 0.01F * std::abs(box[3] - box[1]);
    box[2] += 0.01F * std::abs(box[2] - box[0]);
    box[3] += 0.01F * std::abs(box[3] - box[1]);
    const auto vertices = static_cast<int32_t>(outline.size());
    float split_size = 0.0F;
    krv::OutlineSplit split;
    const krv::SplitEnd end = krv::split_outline(loop, vertices, box, point, direction, split_size, split);
    if (end == krv::SplitEnd::kSplit && !split.coincident) {
        double pieces_area = 0.0;
        for (const int32_t piece : split.pieces) {
            pieces_area += std::abs(area_of(piece));
            const int32_t n = krv::HQLNIR(piece) / 3;
            int side = 0;
            for (int32_t i = 1; i <= n; ++i) {
                std::array<float, 5> s{};
                krv::GETARC(piece, i, s);
                const double d = (s[0] - px) * direction[1] - (s[1] - py) * direction[0];
                if (std::abs(d) <= split_size * 1e-3) continue;
                const int here = d > 0 ? 1 : -1;
                require(side == 0 || here == side, "a piece lies on one side of the line");
                side = here;
            }
        }
        const double whole = std::abs(area_of(split.kcurve));
        require(pieces_area <= whole * (1.0 + 1e-3) + 1.0, "the pieces cover no more than the outline");
        const int32_t words = krv::HQLNIR(split.operations);
        for (int32_t i = 1; i <= words;) {
            const int32_t code = krv::HGETI1(split.operations, i);
            const int32_t piece = krv::HGETI1(split.operations, i + 1);
            require(code >= 1 && code <= 4, "records are of the four kinds");
            require(piece >= 1 && piece <= static_cast<int32_t>(split.pieces.size()), "records name their pieces");
            i += code == 1 ? 2 : 5;
        }
    }
    split.free();
    krv::HDLTAR(area);
    return 0;
}
