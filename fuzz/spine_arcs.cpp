// Spine segments and the line and arc routines on outside figures: the input
// is a sequence of calls, each chosen by one byte, with reals from the bytes
// (NaN, infinities and the largest reals among them) and curve kinds from
// the table or any integer. Every call must come back without a sanitizer
// report, and the conversion's promises must hold: a known status, and a
// finite box for a finite segment.
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fuzz/fuzz_input.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/spine_segments.h"
#include "geometry/values/mathlib_lines.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

// Bounds the work of one input: a longer one stops after 64 calls, a shorter one when its bytes
// run out.
constexpr int kMostCalls = 64;
constexpr std::array<int32_t, 8> kKinds{krv::kCurveStraight, krv::kCurveRadius, krv::kCurveThrough,
                                        krv::kCurveBulge,    krv::kCurvePole,   krv::kCurveCentre,
                                        krv::kCurveRadiusOnly, krv::kCurveUnusable};

// Every method draws its operands from the one reader, so the bytes a call takes decide where the
// next call's choice is read. Adding or dropping a draw in a method shifts the meaning of all the
// bytes after it.
class Calls {
public:
    explicit Calls(FuzzInput& input) : in_(input) {}

    void run() {
        for (int i = 0; i < kMostCalls && !in_.empty(); ++i) {
            // A byte of 15 leaves 1 and runs line_and_segment; the default takes only the
            // remainder 6.
            switch (in_.byte() % 7) {
                case 0: arc_conversion(); break;
                case 1: line_and_segment(); break;
                case 2: line_and_arc(); break;
                case 3: point_and_arc(); break;
                case 4: plane_and_circle(); break;
                case 5: turns(); break;
                default: swept_vertex(); break;
            }
        }
    }

private:
    float real() {
        static constexpr std::array<float, 14> kSpecial{
            0.0F, 1.0F, -1.0F, 1000.0F, 2000.0F, 0.5F, 5e-6F, 1e6F, 1e30F, FLT_MAX, -FLT_MAX,
            std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY};
        const uint8_t choice = in_.byte();
        // Bytes below 112 (14 values times 8) pick a special value, eight bytes for each: 25
        // leaves 11, the NaN. Bytes from 112 up take the bits of a whole word as they are, which
        // can also give denormals and other NaNs.
        if (choice < kSpecial.size() * 8) return kSpecial[choice % kSpecial.size()];
        return std::bit_cast<float>(in_.word());
    }

    // The braces fix the order of the three draws, so component 0 takes the earliest bytes.
    std::array<float, 3> vector() { return {real(), real(), real()}; }

    static bool finite(const std::array<float, 3>& v) {
        return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
    }

    void arc_conversion() {
        krv::SpineSegment s;
        const uint8_t kind = in_.byte();
        // Bytes below 200 spread evenly over the eight kinds, 25 each; the other 56 pass a raw
        // word, so ARCCNV also meets kinds outside its table.
        s.kind = kind < 200 ? kKinds[kind % kKinds.size()] : in_.word();
        s.start = vector();
        s.end = vector();
        s.through = vector();
        s.condition = vector();
        s.pole = vector();
        s.centre = vector();
        s.bulge = real();
        s.requested_radius = real();
        // The radius is drawn whether or not this flag says it is given, so the flag does not move
        // the bytes that follow.
        s.radius_given = in_.byte() % 2 == 0;
        krv::ARCCNV(s);
        require(s.status >= 0 && s.status <= krv::kSegmentSideUndecided, "ARCCNV answers a status of its table");
        // Only the start and end are limited here; the other points, the bulge and the radius may
        // still be NaN or huge when the box is checked. The limit is strict, so the special value
        // 1e6 itself falls outside it.
        const bool small = finite(s.start) && finite(s.end) && std::abs(s.start[0]) < 1e6F &&
                           std::abs(s.start[1]) < 1e6F && std::abs(s.start[2]) < 1e6F && std::abs(s.end[0]) < 1e6F &&
                           std::abs(s.end[1]) < 1e6F && std::abs(s.end[2]) < 1e6F;
        if (small && s.converted != krv::kCurveUnusable) {
            for (std::size_t i = 0; i < 3; ++i) {
                // The box holds a low and a high bound for each axis in turn: axis 1 has its low
                // in box[2] and its high in box[3]. A bound equal to an end point passes.
                require(!(s.box[2 * i] > std::min(s.start[i], s.end[i])), "the box holds the start and end");
                require(!(s.box[2 * i + 1] < std::max(s.start[i], s.end[i])), "the box holds the start and end");
            }
        }
    }

    void line_and_segment() {
        float t1 = 0, t2 = 0, dist = 0;
        bool meet = false;
        int32_t k1 = 0, k2 = 0;
        // The codes are passed as k2 and then k1, here and in DISUPD below; keep the two calls in
        // step.
        krv::DLNLN(vector(), vector(), vector(), vector(), vector(), in_.byte() % 2 == 0, in_.byte() % 2 == 0,
                   in_.byte() % 2 == 0, t1, t2, meet, k2, k1, dist);
        require(k1 >= 0 && k1 <= 4 && k2 >= 0 && k2 <= 4, "DLNLN's codes are 0 to 4");
        float d = real(), s = real();
        // The codes already held are made up within 0 to 4, the range just required of DLNLN, so
        // DISUPD meets any pairing of old and new codes.
        int32_t i1 = in_.small(0, 4), i2 = in_.small(0, 4);
        krv::DISUPD(d, s, i1, i2, dist, t1, k2, k1);
    }

    void line_and_arc() {
        float s = 0, t = 0, d = 0;
        bool touch = false;
        int32_t k1 = 0, k2 = 0;
        std::array<float, 3> x{}, tangent{};
        // Only the first of the three flags follows the input; the other two stay false.
        krv::DLNARC(vector(), vector(), vector(), vector(), real(), vector(), vector(), real(), in_.byte() % 2 == 0,
                    false, false, s, t, touch, k1, k2, d, x, tangent);
        require(k1 >= 0 && k1 <= 4 && k2 >= 0 && k2 <= 4, "DLNARC's codes are 0 to 4");
    }

    void point_and_arc() {
        float dist = 0, t = 0;
        int32_t code = 0;
        std::array<float, 3> x{}, tangent{};
        krv::PONANP(vector(), vector(), real(), vector(), vector(), real(), vector(), dist, t, code, x, tangent);
        // The code starts at 0, outside the accepted pair, so a return that leaves it unset fails
        // here.
        require(code == 3 || code == 4, "PONANP's code is 3 or 4");
    }

    void plane_and_circle() {
        std::array<float, 3> x1{}, x2{};
        int32_t ierr = 0;
        // Any error code and any points are accepted: the call only has to come back.
        krv::ISPLCI(vector(), vector(), vector(), vector(), real(), x1, x2, ierr);
    }

    void turns() {
        std::array<float, 3> out{};
        int32_t ierr = 0;
        krv::VECROT(out, vector(), vector(), vector(), vector(), ierr);
        // UTQDIR gets a fresh vector, not VECROT's result, so its input does not depend on how the
        // rotation went.
        std::array<float, 3> v = vector();
        float a1 = 0, a2 = 0;
        int32_t i1 = 0, i2 = 0, i3 = 0;
        krv::UTQDIR(v, a1, a2, i1, i2, i3);
        require(i1 >= 0 && i1 <= 4 && i2 >= 0 && i2 <= 4 && (i3 == 0 || i3 == 5 || i3 == 6), "UTQDIR's axis codes");
    }

    void swept_vertex() {
        std::array<float, 12> t{};
        for (float& value : t) value = real();
        const std::array<float, 2> vertex{real(), real()};
        std::array<float, 6> box{};
        // The flag and the box are made anew for each call, so no vertex adds to the box of an
        // earlier one.
        int32_t first = 1;
        const int32_t kind = in_.byte() % 2 == 0 ? krv::kExtrusionSweep : krv::kRevolutionSweep;
        krv::MBXVER(t, vertex, real(), real(), box, first, kind);
    }

    FuzzInput& in_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Calls(input).run();
    return 0;
}
