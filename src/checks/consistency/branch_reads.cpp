/*
 * Turns stored branch data into values that can be compared directly: nominal bores, points and
 * directions in one common frame, and angles in radians. The frame conversions for a branch's own
 * data start from the current element's transform, so the caller must be positioned on that
 * element first. Alignment builds on the angle routine and returns a result that the explanation
 * writer turns into text. The catalogue and tube reads answer with a step or a flag, and their
 * outputs count only on success.
 */
#include "checks/consistency/branch_reads.h"

#include <algorithm>
#include <cmath>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"

namespace krv::datacon {

namespace {

constexpr int32_t kMillimetres = name_code("MM");

// Nine rotation terms come first, then three offsets, and the array starts as the identity. The
// kernel's answer is dropped, so a failed read is not passed on to the caller.
std::array<float, 12> own_transform() {
    std::array<float, 12> transform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    GETRAM(transform);
    kernel_ok();
    return transform;
}

}  // namespace

float nominal_bore(float bore) {
    float nominal = bore;
    CNOMBO(bore, nominal, kMillimetres);
    return nominal;
}

Vector own_point(const Vector& point) {
    const std::array<float, 12> transform = own_transform();
    Vector converted{};
    TRAVEC(converted, transform, point);
    return converted;
}

Vector own_direction(const Vector& direction) {
    const std::array<float, 12> transform = own_transform();
    Vector converted{};
    // Only the nine rotation terms are used: a direction is turned but must not be shifted by the
    // offsets.
    MVMULT(converted, std::span<const float, 12>(transform).first<9>(), direction);
    return converted;
}

void partner_frame(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b, Vector& point, Vector& direction) {
    std::array<float, 12> transform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int32_t status = 0;
    CSTRAM(transform, a, b, status);
    db_clear_error();
    Vector converted{};
    TRAVEC(converted, transform, point);
    point = converted;
    MVMULT(converted, std::span<const float, 12>(transform).first<9>(), direction);
    direction = converted;
}

bool angle_between(const Vector& a, const Vector& b, float& angle) {
    int32_t ierr = 0;
    VANGLE(a, b, angle, ierr);
    return ierr == 0;
}

float distance(const Vector& a, const Vector& b) { return PTDIST(a, b); }

Vector unit(Vector v) {
    int32_t ierr = 0;
    VNORM(v, ierr);
    return v;
}

bool incompatible(int32_t first, int32_t second) { return CMPTBL(first, second) == kIncompatibleWord; }

Alignment alignment(const Vector& first, const Vector& second, float gap, const Vector& vector, const Vector& across,
                    float tolerance) {
    Alignment result;
    float a = kHalfTurn;
    // Ends that line up face each other, so the measure is how far their angle falls short of half
    // a turn.
    if (angle_between(first, second, a) && kHalfTurn - a > tolerance) {
        result.fault = AlignmentFault::direction;
        result.angle = a;
        return result;
    }
    if (gap <= 1.0F || !angle_between(across, vector, a)) return result;
    result.angle = a;
    // A misalignment of 0.01 over a gap of 500 gives an offset of about 5. A long gap can
    // therefore fail on offset while its angle is within tolerance.
    result.offset = std::sin(kHalfTurn - a) * gap;
    if (kHalfTurn - a > tolerance) {
        result.fault = AlignmentFault::direction;
    } else if (result.offset > GETTOL() + 0.001F) {
        result.fault = AlignmentFault::offset;
    }
    return result;
}

void write_alignment_explanation(const Alignment& fault, float tolerance) {
    constexpr float kDegrees = 57.29578F;
    QADNC(' ', 14);
    if (fault.fault == AlignmentFault::direction) {
        QADMSG(111, kCheckModule);
        // The tolerance is treated as a sine, so 0.01 prints as about 0.57 degrees. The cap at 1
        // keeps asin within its range.
        QADR1(std::asin(std::min(tolerance, 1.0F)) * kDegrees);
        QADNC(' ', 1);
        QADMSG(177, kCheckModule);
        QADR1((kHalfTurn - fault.angle) * kDegrees);
    } else {
        QADMSG(110, kCheckModule);
        QADDST(GETTOL());
        QADMSG(176, kCheckModule);
        QADDST(fault.offset);
    }
    QADNL();
}

bool tube_end(std::span<const int32_t, 2> tube, float& bore, int32_t& connection) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t status = 0;
    APPOIN(tube, 1, position, direction, bore, connection, 0, status);
    db_clear_error();
    bore = nominal_bore(bore);
    return status == 0;
}

SpecificationStep catalogue_kind(std::span<const int32_t, 2> specification, int32_t& kind) {
    const KeptStack kept;
    if (is_null(specification)) return SpecificationStep::unset;
    if (!go_to(specification)) return SpecificationStep::unreachable;
    CheckReference catalogue{};
    if (!read_reference(name_code("CATR"), catalogue) || is_null(catalogue)) return SpecificationStep::catalogueUnset;
    if (!go_to(catalogue)) return SpecificationStep::catalogueUnreachable;
    // A catalogue element without a readable type word still counts as reached, with kind 0. On
    // the earlier failing steps kind is left untouched.
    kind = 0;
    if (!read_word(name_code("GTYP"), kind)) kind = 0;
    return SpecificationStep::ok;
}

}  // namespace krv::datacon
