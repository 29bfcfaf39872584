// Orienting an element so that one of its p-points points along a
// direction, by choosing its angle attribute or with the angle kept.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/values/element_identifiers.h"
#include "model/modelling/orient/orient_names.h"
#include "model/modelling/orient/orientation.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace orient_names;

constexpr int32_t kOppositeTarget = 34;
constexpr int32_t kNoEndPpoint = 43;
constexpr int32_t kAlreadyThere = 47;
constexpr int32_t kReachedRoughly = 48;
constexpr int32_t kNoCandidate = 49;
// The segment-graphics flag's bit 8 shows the candidates' directions.
constexpr int32_t kDebugFlag = 40;
constexpr int32_t kDebugBit = 8;
constexpr float kPi = std::numbers::pi_v<float>;
// Angles are compared in radians here; they are turned into degrees only for the angle attribute.
constexpr float kHundredthDegree = 0.00017453292F;

bool debugging() { return (trace_flag(kDebugFlag) & kDebugBit) != 0; }

void debug_direction(std::string_view text, std::span<const float, 3> v) {
    OCMESR(text, v[0], 2);
    OCRDEC(v[1], 2);
    OCTEXT(" ");
    OCRDEC(v[2], 2);
    OCTEXT("  ");
}

template <typename Write>
void on_debug_channel(Write write) {
    // The writer is not called at all when debugging is off, so it must hold nothing but output.
    // The push and pop around it give the earlier channel back.
    if (!debugging()) return;
    OCPUSH();
    OCSEL("DEBUG");
    write();
    OCPOP();
}

float angle_between(std::span<const float, 3> a, std::span<const float, 3> b, bool& ok) {
    float angle = 0.0F;
    int32_t ierr = 0;
    VANGLE(a, b, angle, ierr);
    // The angle means something only when ok is true; on failure callers must not compare it.
    ok = ierr == 0;
    return angle;
}

bool ppoint_direction(int32_t number, std::array<float, 3>& direction) {
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(number, position, direction, bore, connection, 0, status);
    // Failure is told by the status alone, so that a missing p-point leaves no error behind for
    // the next database call.
    db_clear_error();
    return status == 0;
}

// The direction of the p-point the element is arrived at (forward) or left
// (backward).
bool end_direction(std::array<float, 3>& direction) {
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    if (IDQFOR()) {
        PARRIV(position, direction, bore, connection, number, found);
    } else {
        PLEAVE(position, direction, bore, connection, number, found);
    }
    db_clear_error();
    return found;
}

// (61, 43) when the element has no end p-point to orient by.
bool has_end_ppoint() {
    std::array<float, 3> direction{};
    if (end_direction(direction)) return true;
    ERROR(kPositioningModule, kNoEndPpoint, true);
    return false;
}

// The direction given in the owner's frame, in the element's present frame.
std::array<float, 3> in_element_frame(std::span<const float, 3> direction) {
    // Starts as a copy of the given direction, which is returned unchanged when the owner can't be
    // read or the transform fails.
    std::array<float, 3> result{direction[0], direction[1], direction[2]};
    const ElementRef element = current_reference();
    ElementRef owner{};
    if (!read_reference(kOwner, owner)) return result;
    std::array<float, 12> transform{};
    int32_t status = 0;
    CSTRAM(transform, element, owner, status);
    db_clear_error();
    if (status != 0) return result;
    // Only the first nine of the twelve numbers are used: a direction is turned but must not be
    // shifted.
    MVMULT(result, std::span<const float, 12>(transform).first<9>(), direction);
    return result;
}

// The element's angle and orientation, put back exactly as read.
struct KeptPose {
    float angle = 0.0F;
    bool angle_read = false;
    std::array<float, 3> orientation{};
    bool orientation_read = false;

    // Reads from the current element, and the puts write to whichever element is current then, so
    // the same one must be current both times. A value that could not be read is never written
    // back.
    KeptPose() {
        angle_read = ppoint_reads::real(kAngle, angle);
        orientation_read = ppoint_reads::three_reals(kOrientation, orientation);
    }
    void put_orientation() const {
        bool ok = false;
        if (orientation_read) {
            BPUTRA(kOrientation, orientation, 3, current_reference(), current_element_type(), ok);
        }
    }
    void put_angle() const {
        bool ok = false;
        if (angle_read) BPUTR(kAngle, angle, current_reference(), current_element_type(), ok);
    }
};

// The orientation that sends the end p-point against the target and the
// requested p-point along t; the angle left between them afterwards.
bool orient_ppoint(int32_t ppoint, std::span<const float, 3> direction, std::span<const float, 3> reverse,
                   std::span<const float, 3> t, float& remaining) {
    // Read afresh on each call, since the caller may just have put a new angle and the p-point
    // directions can depend on it.
    std::array<float, 3> d1{};
    if (!end_direction(d1)) return false;
    std::array<float, 3> d2{};
    if (!ppoint_direction(ppoint, d2)) return false;
    on_debug_channel([&] {
        debug_direction("DIR1 = $S  ", d1);
        debug_direction("DIR2 = $S  ", d2);
    });
    bool ok = false;
    // The end p-point is the first clause and is met; the requested p-point is the second and
    // comes only as near as the angle between the two allows. That shortfall is what remaining
    // measures.
    STORI(current_reference(), current_element_type(), d1, reverse, d2, t, ok);
    if (!ok) return false;
    // STORI has changed the element's frame, so the wanted direction is converted again; t belongs
    // to the frame before the turn.
    const std::array<float, 3> now = in_element_frame(direction);
    remaining = angle_between(now, d2, ok);
    return ok;
}

}  // namespace

// Tries the element at two angles and compares the results. If the angle between the p-points
// follows the attribute, 60 and 30 degrees give readings about 0.52 radians apart, well over the
// 0.05 limit; if it doesn't, they agree. A failed put or read ends the trials and answers false.
bool LVARNG(int32_t ppoint1, int32_t ppoint2) {
    float kept = 0.0F;
    if (!ppoint_reads::real(kAngle, kept)) return false;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    std::array<float, 2> angles{};
    bool result = true;
    for (std::size_t trial = 0; trial < 2 && result; ++trial) {
        bool ok = false;
        BPUTR(kAngle, trial == 0 ? 60.0F : 30.0F, element, type, ok);
        std::array<float, 3> first{};
        std::array<float, 3> second{};
        result = ok && ppoint_direction(ppoint1, first) && ppoint_direction(ppoint2, second);
        if (result) angles[trial] = angle_between(first, second, result);
    }
    bool ok = false;
    // Runs after failed trials too, so the element does not keep a trial angle.
    BPUTR(kAngle, kept, element, type, ok);
    return result && std::fabs(angles[0] - angles[1]) > 0.05F;
}

bool LDRANG(int32_t ppoint, std::span<const float, 3> direction, std::span<const float, 3> target) {
    using namespace mathlib;
    // Worked out once, in the frame the element has on entry. The loop below relies on that frame
    // being put back before each candidate.
    const std::array<float, 3> t = in_element_frame(direction);
    on_debug_channel([&] { debug_direction("TVDIR = $S  ", t); });
    bool ok = false;
    const float a = angle_between(t, target, ok);
    if (!ok || std::fabs(a) <= kHundredthDegree) {
        ERROR(kPositioningModule, kAlreadyThere, true);
        return false;
    }
    if (std::fabs(kPi - a) <= kHundredthDegree) {
        ERROR(kPositioningModule, kOppositeTarget, true);
        return false;
    }
    if (!has_end_ppoint()) return false;
    // Taken after the early refusals, which change nothing, and before the first put.
    const KeptPose kept;
    const std::array<float, 3> reverse = negate(load(target));
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    // The attribute may measure the turn, its supplement, or half of either kind, so four values
    // are tried in order. With a at 60 degrees they are 60, 120, 30 and 150.
    for (const float candidate : {a, kPi - a, a / 2.0F, kPi - a / 2.0F}) {
        // An earlier candidate may have stored its own turn, which would make t and the target
        // wrong for this one.
        kept.put_orientation();
        const float degrees = std::fabs(candidate) * kDegreesPerRadian;
        BPUTR(kAngle, degrees, element, type, ok);
        on_debug_channel([&] {
            OCMESR("RBANG = $S$/", degrees, 2);
            debug_direction("RQDIR1 = $S  ", reverse);
        });
        float remaining = kPi;
        const bool turned = ok && orient_ppoint(ppoint, direction, reverse, t, remaining);
        // A candidate that fails must not leave its error for the next one to trip over.
        if (db_last_error() != 0) db_clear_error();
        // The angle still left closes the candidate's line (pi when it gave
        // no orientation).
        on_debug_channel([&] { OCMESR("BANG = $S$/", remaining, 2); });
        // Less than 0.01 radians, about 0.57 degrees, counts as reached. The first such candidate
        // stays stored, angle and orientation both.
        if (turned && remaining < 0.01F) return true;
    }
    kept.put_orientation();
    kept.put_angle();
    ERROR(kPositioningModule, kNoCandidate, true);
    return false;
}

// Makes a single attempt with the angle attribute untouched, so it needs no candidates. The
// already-there and opposite limits are 0.01 radians, wider than the hundredth of a degree in
// LDRANG.
bool LDRFIX(int32_t ppoint, std::span<const float, 3> direction, std::span<const float, 3> target) {
    using namespace mathlib;
    const std::array<float, 3> t = in_element_frame(direction);
    bool ok = false;
    const float a = angle_between(t, target, ok);
    if (!ok || std::fabs(a) <= 0.01F) {
        ERROR(kPositioningModule, kAlreadyThere, true);
        return false;
    }
    if (std::fabs(kPi - a) <= 0.01F) {
        ERROR(kPositioningModule, kOppositeTarget, true);
        return false;
    }
    if (!has_end_ppoint()) return false;
    const std::array<float, 3> reverse = negate(load(target));
    float remaining = 0.0F;
    if (!orient_ppoint(ppoint, direction, reverse, t, remaining)) {
        ERROR(kPositioningModule, kOppositeTarget, true);
        return false;
    }
    // A miss is reported but accepted: 0.02 radians left over gives message 48, the orientation
    // stays stored and the answer is still true.
    if (remaining > 0.001F) ERROR(kPositioningModule, kReachedRoughly, true);
    return true;
}

}  // namespace krv
