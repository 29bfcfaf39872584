// Profiles for the 2D set operations come from macro files and panel
// definitions, so their points are whatever a user wrote: the input becomes
// a sequence of front-end calls, objects of 1 to 6 k-curves of 1 to 40
// points on a 64 x 64 grid with small offsets, bulges drawn from the values
// that stress arcs (half circles, quarters, all but straight, huge) with a
// NaN now and then, and operations 1 to 10 and 99, every result read back.
// Nothing may crash or hang, the front end's states must stay in step with
// the driver's objects, and every read must end as a read ends.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "fuzz/fuzz_input.h"
#include "geometry/planar/setops/boolean_session_2d.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr std::array<double, 11> kBulges = {0.0, 1.0, -1.0, 0.41421356, -0.41421356, 1e-9,
                                            -1e-9, 3e-5, -3e-5, 1e9, 0.0};
constexpr std::array<int32_t, 12> kOperations = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99, 1};

void start_once() {
    static const bool started = [] {
        krv::HINIT(krv::kestro_default_handler);
        krv::INIGM2();
        return true;
    }();
    static_cast<void>(started);
}

double coordinate(FuzzInput& input) {
    const double grid = input.small(0, 63);
    // Now and then a point a hair off the grid, where tolerances decide.
    const int32_t offset = input.small(0, 15);
    return offset < 12 ? grid : grid + (offset - 13) * 1e-9;
}

double bulge(FuzzInput& input) {
    const int32_t pick = input.small(0, 40);
    if (pick == 40) return std::numeric_limits<double>::quiet_NaN();
    return kBulges[static_cast<std::size_t>(pick) % kBulges.size()];
}

void feed_object(FuzzInput& input) {
    BooleanSession2D& s = BooleanSession2D::instance();
    s.beginObject();
    const int32_t curves = input.small(0, 6);
    for (int32_t c = 0; c < curves; ++c) {
        if (s.beginKCurve() != 0) break;
        const int32_t points = input.small(1, 40);
        for (int32_t p = 0; p < points; ++p) {
            const double x = coordinate(input);
            const double y = coordinate(input);
            s.addSpan(x, y, bulge(input));
        }
        s.endKCurve();
    }
    s.endObject();
}

void read_all(int32_t depth) {
    BooleanSession2D& s = BooleanSession2D::instance();
    int32_t records = 0;
    if (s.openObject(depth, records) != 0 || records == 0) return;
    int32_t outer = 0;
    int32_t error = 0;
    for (int32_t curves = 0; (error = s.openKCurve(outer)) == 0; ++curves) {
        require(curves <= records, "no more curves than loop records");
        double x = 0, y = 0, b = 0;
        int32_t span = 0;
        for (int32_t spans = 0; (span = s.readSpan(x, y, b)) == 0; ++spans) {
            require(spans <= 4 * krv::z2q_work_area().lastEdge + 8, "a curve ends");
        }
        require(span == -2, "a curve ends with its first point");
    }
    require(error == -1, "an object ends after its last curve");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    start_once();
    FuzzInput input(data, size);
    BooleanSession2D& s = BooleanSession2D::instance();
    s.reset();
    for (int32_t step = 0; step < 24 && !input.empty(); ++step) {
        if (input.small(0, 2) != 0) {
            feed_object(input);
        } else {
            s.operate(kOperations[static_cast<std::size_t>(input.small(0, 11))]);
        }
        const auto present = std::count(s.states().begin(), s.states().end(), 1);
        require(present == krv::z2q_work_area().objectCount, "the front end's objects are the driver's");
        for (int32_t depth = 0; depth < static_cast<int32_t>(s.states().size()); ++depth) read_all(depth);
    }
    return 0;
}
