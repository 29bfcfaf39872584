// Two PROFILE outlines decoded from the input, spans of (x, y, bulge) in the
// world plane of a small design model, through the measures, the
// containment tests, the merges, the polyline, the mirror, the reversal and
// the three set operations. Nothing may crash, every outcome is a closed
// outline whose last vertex is its first, and every geometry made is freed
// with the variables that own it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/plant_value_methods.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/variable/zek_variable.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/profile/profile_store.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "language/objects/geometry_objects.h"
#include "module/krvact/command_dispatch.h"
#include "language/objects/system_objects.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

// Bounds the work per input: an outline has at most 24 spans after its start vertex.
constexpr int kMostSpans = 24;

// Filled once by started() and only read afterwards; world_reference() copies the two words into
// each DBREF it makes.
std::array<int32_t, 2> world_words{};

// The static initialiser runs the set-up once per process and keeps its result, so a failed model
// stays failed for every later input and the entry point's require reports it each time.
bool started() {
    static const bool ready = [] {
        int32_t master = 0;
        if (!krv::fuzzing::new_small_model(1, master, world_words)) return false;
        krv::INIGM2();
        krv::CISCIN();
        krv::CISMOD(krv::KRVSYN, krv::KRVACT);
        krv::PXINIT();
        krv::install_plant_value_services();
        krv::register_geometry_methods();
        krv::CXINI();
        krv::db_clear_error();
        return true;
    }();
    return ready;
}

// Takes one byte to choose the kind and a second only for the scaled kinds. Two choices in eight
// are straight, two are exactly 1 or -1, one is nearly flat and three range widely.
double bulge_of(FuzzInput& input) {
    switch (input.byte() % 8) {
        case 0:
        case 1:
            return 0.0;
        case 2:
            return 1.0;
        case 3:
            return -1.0;
        case 4:
            // Runs from -0.0384 to 0.0381; a byte of 138 gives 0.003.
            return 0.0003 * (input.byte() - 128);
        default:
            // Runs from -3.2 to 3.175, so bulges beyond 1 in size occur too; a byte of 128 gives
            // exactly 0.
            return (static_cast<int>(input.byte()) - 128) / 40.0;
    }
}

// A DBREF of the world element of the model.
int32_t world_reference() {
    const int32_t world = krv::profile_new_variable("DBREF");
    krv::ZEKSOR(world, "REF1", world_words[0]);
    krv::ZEKSOR(world, "REF2", world_words[1]);
    // The world's own mark, which the readers take for no frame to leave.
    krv::ZEKSOR(world, "TYPE", krv::name_code("WORL"));
    return world;
}

// A profile in the world plane; closed unless the input says otherwise.
int32_t profile_of(FuzzInput& input, int32_t world) {
    const int32_t token = krv::profile_new_variable("PROFILE");
    // The wrapper is local and works on the variable behind the token; the token is what callers
    // keep and wrap again.
    krv::ZEKProfile profile(token, world);
    krv::geo_set_position(krv::zek_member(token, "POSITION"), profile.originToken(), D3_Point(0, 0, 0));
    krv::geo_set_orientation_angles(krv::zek_member(token, "ORIENTATION"), profile.originToken(), 0, 0, 0);
    const int spans = input.small(0, kMostSpans);
    // The low 16 bits are read as a signed count of eighths, so 0xFFF8 is -8 and gives -1.0. The
    // range is -4096 to 4095.875, and every value is exact in a double.
    const auto coordinate = [&input] { return static_cast<double>(static_cast<int16_t>(input.word() & 0xFFFF)) / 8.0; };
    auto geometry = std::make_unique<D2_Profile>(D2_Point(coordinate(), coordinate()), spans);
    for (int i = 0; i < spans; ++i) {
        // Drawn in a statement of its own so that its bytes come before those of the vertex; the
        // order of evaluation within one argument list is not fixed.
        const double bulge = bulge_of(input);
        geometry->addSpan(bulge, D2_Point(coordinate(), coordinate()));
    }
    // The last vertex becomes an exact copy of the first for 224 of 256 byte values, seven in
    // eight. With fewer than two spans no byte is drawn and the outline stays as decoded.
    if (spans > 1 && input.byte() < 224) geometry->setVertex(spans, geometry->firstVertex());
    profile.setProfileData(std::move(geometry));
    return token;
}

// Every profile of the array closed, its last vertex its first.
void check_results(int32_t array) {
    const int32_t size = krv::zek_array_size(array);
    // Elements count from 1, and an empty array passes, since a set operation may leave nothing.
    for (int32_t i = 1; i <= size; ++i) {
        const D2_Profile* geometry = krv::ZEKProfile::profileDataOf(krv::zek_element(array, i));
        require(geometry != nullptr, "a result profile has geometry");
        // Three vertices are the least accepted: two spans, with the last vertex repeating the
        // first.
        require(geometry->numberOfVertices() > 2, "a result profile has spans");
        require(geometry->lastVertex() == geometry->firstVertex(), "a result profile is closed exactly");
    }
}

// The answers are dropped; the calls are made for what they do on odd outlines. Two bytes are
// drawn whatever the outline, so its validity does not shift the input that follows.
void measure(int32_t token, int32_t world, FuzzInput& input) {
    krv::ZEKProfile profile(token, world);
    profile.numberOfEdges();
    profile.perimeter();
    profile.area();
    profile.sense();
    profile.profileIsCircle(nullptr);
    profile.limits();
    // Signed bytes times 4 put the probe between -512 and 508 on each axis; a byte of 0xFF gives
    // -4.
    const D2_Point probe(static_cast<int8_t>(input.byte()) * 4.0, static_cast<int8_t>(input.byte()) * 4.0);
    // Containment is asked only of a valid closed outline, while the nearest point below is asked
    // of open ones too.
    if (profile.isValidClosed()) profile.pointIsInside(probe);
    D3_Point nearest;
    profile.nearestPoint(D3_Point(probe.x(), probe.y(), 0.0), nearest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    require(started(), "the model and the PROFILE type are made");
    FuzzInput input(data, size);
    krv::db_clear_error();
    // Taken before this input makes any variable, so the check at the end compares against what
    // was already live rather than against zero.
    const std::size_t before = krv::profile_store().live();
    const int32_t world = world_reference();
    const int32_t a = profile_of(input, world);
    const int32_t b = profile_of(input, world);
    measure(a, world, input);
    measure(b, world, input);
    {
        krv::ZEKProfile first(a, world);
        krv::ZEKProfile second(b, world);
        first.isWithout(second, true);
        first.isWithout(second, false);
        first.isIntersecting(second);
        // Runs while both outlines are still as decoded; the edits below come later. Each result
        // array stays in the store until the temporaries are cleared.
        for (const int32_t code : {1, 2, 4}) check_results(first.setOp(second, code));
    }
    for (const int32_t token : {a, b}) {
        krv::ZEKProfile profile(token, world);
        // Each outline draws its own edit, and the remainder 5 falls to the default, the reversal.
        switch (input.byte() % 6) {
            case 0:
                profile.mergeArcs(270.0, 0.0001);
                break;
            case 1:
                profile.mergeLines(0.0001);
                break;
            case 2:
                profile.mergePoints(input.byte() / 16.0);
                break;
            case 3:
                // The added 1 keeps the argument between 1 and 256, never zero.
                profile.polyLine(1.0 + input.byte());
                break;
            case 4: {
                const int32_t line = krv::profile_new_variable("LINE");
                // The line starts at the profile's origin and lies in its plane. Two bytes of 128
                // make both ends the same point, so a line without length is tried as well.
                krv::geo_set_line_mm(line, profile.originToken(), D3_Point(0, 0, 0),
                                     D3_Point(input.byte() - 128.0, input.byte() - 128.0, 0));
                profile.mirror(line);
                break;
            }
            default:
                profile.reverse();
                break;
        }
        // Measures the edited outline again, through a fresh wrapper on the same token.
        measure(token, world, input);
    }
    // The outlines and every result are temporaries of the store.
    krv::zek_current_store().clearTemporaries();
    krv::db_clear_error();
    // Takes off any error the calls above left pending, so that the next input does not start with
    // it.
    krv::zek_take_pending_error();
    // Holds only after the temporaries are cleared, as the variables own the geometry until then.
    require(krv::profile_store().live() == before, "every geometry is freed with its variable");
    return 0;
}
