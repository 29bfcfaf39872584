// The position, direction, bore and connection of one p-point element by its
// kind, the axis expressions that direct catalogue p-points, and the data of
// a positioned p-point.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_vectors.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_roles.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace pp = ppoint_attributes;
namespace ppr = ppoint_roles;

constexpr float kDegreesPerRadian = 57.29578F;
// Added to a p-point number in an axis word to ask for the opposite direction: 1002 means p-point
// 2, reversed.
constexpr int32_t kReversedReference = 1000;
constexpr int32_t kNestingMode = 1;
constexpr int32_t kTooDeep = 208;
constexpr int32_t kPpointMissingError = 2;

// The callers below drop the result and hand in values already set to zero, so they must go on
// clearing them before the call.
bool plain_reals(int32_t attribute, std::span<float, 3> values) { return ppoint_reads::three_reals(attribute, values); }

// A value that cannot be read counts as zero, so a missing radius or height simply adds nothing to
// a position.
float plain_real(int32_t attribute) {
    float value = 0.0F;
    return ppoint_reads::real(attribute, value) ? value : 0.0F;
}

// The first column of the orientation the element's three angles give.
void orientation_of_angles(std::span<float, 9> orientation) {
    std::array<float, 3> angles{};
    plain_reals(pp::kOrientation, angles);
    GTORI1(orientation, angles);
}

void xyz_expressions(std::span<float, 3> position) {
    position[0] = YPARAM(pp::kX);
    position[1] = YPARAM(pp::kY);
    position[2] = YPARAM(pp::kZ);
}

// The unit axis of the code digit (1 to 3 plus, 4 to 6 minus): its index
// and sign.
void digit_axis(int32_t digit, std::size_t& index, float& sign) {
    // Digit 5 gives index 1 and a minus sign, the minus y axis. The digit must already have passed
    // is_axis_plane_code: a 0 would make the remainder negative and the index far out of range.
    index = static_cast<std::size_t>((digit - 1) % 3);
    sign = digit > 3 ? -1.0F : 1.0F;
}

bool is_axis_plane_code(int64_t k) {
    const int64_t a = k / 10;
    const int64_t b = k % 10;
    // Both digits are tested as well as the whole, since 17, 20 and 39 lie between 11 and 66 but
    // name no pair of axes.
    return k >= 11 && k <= 66 && a >= 1 && a <= 6 && b >= 1 && b <= 6;
}

// The p-point that the axis refers to, as its position and direction.
void referenced_axis(int32_t attribute, int32_t word, std::span<float, 3> direction, std::span<float, 3> base,
                     int32_t& status) {
    // The word 1003 is split into p-point number 3 and a reversal; the plain word 3 gives the same
    // p-point as it stands. The number counts among the p-points of the design element in the
    // catalogue context.
    const bool reversed = word >= kReversedReference;
    const int32_t number = reversed ? word - kReversedReference : word;
    std::array<int32_t, 2> design{};
    int32_t type = 0;
    CGTCT2(design, type);
    std::array<int32_t, 2> target{};
    int32_t read = 0;
    GATRFQ(design, type, ppr::kPpointReference, number, target, read);
    if (read != 0 || is_null_reference(target)) {
        status = kAxisNoSuchPpoint;
        MRSINT(1, number);
        MRSREF(1, design);
        catalogue_context().error = kPpointMissingError;
        return;
    }
    int32_t deeper = 0;
    // The target may itself be directed by another p-point, so QPPOS and QPDIR can come back here
    // through NAXIS. The nesting count stops p-points that refer to each other in a ring.
    EXPUPN(kNestingMode, 1, deeper);
    if (deeper != 0) {
        status = kTooDeep;
        MRSHSH(1, attribute);
        MRSREF(1, design);
        MRSINT(1, number);
        PRMESS(2, kTooDeep);
        return;
    }
    {
        // QPPOS and QPDIR work on the current element, so the target has to be made current before
        // them; the guard covers just this block.
        const DB_StackGuard keep;
        if (go_to_reference(target)) {
            QPPOS(base);
            QPDIR(direction);
            if (reversed) {
                // Only the direction turns round; the base stays at the position of the p-point
                // referred to.
                for (float& v : direction) v = -v;
            }
        }
        db_clear_error();
    }
    int32_t unused = 0;
    // Gives back the level taken above, so that references read one after another do not add up to
    // a false depth.
    EXPUPN(kNestingMode, -1, unused);
}

}  // namespace

// The axis is two words, a kind and a value. Kind 3 takes direction and base from another p-point;
// the other kinds give a direction through axis_code_direction and leave the base at the origin.
void NAXIS(int32_t attribute, std::span<float, 3> direction, std::span<float, 3> base, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/NAXIS");
    status = 0;
    // axis_code_direction sets one component or adds to two and never clears the rest, so the
    // direction has to start at zero.
    std::fill(direction.begin(), direction.end(), 0.0F);
    std::fill(base.begin(), base.end(), 0.0F);
    std::array<int32_t, 2> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(attribute, words, count);
    if (db_last_error() != 0 || count != 2) {
        db_clear_error();
        status = kAxisInvalid;
        return;
    }
    const int32_t k = std::abs(words[0]);
    const int32_t w = words[1];
    if (k == 3) {
        referenced_axis(attribute, w, direction, base, status);
    } else if (!axis_code_direction(words[0], w, direction)) {
        status = kAxisInvalid;
    }
}

// Kinds below 3 name a single axis: kind 2 with word 3 is minus z. Two-digit kinds name a plane
// and an angle in it: kind -12 with word 3000 is 30 degrees from x towards y, about (0.866, 0.5,
// 0). The caller passes a zeroed direction; on false it is unchanged.
bool axis_code_direction(int32_t kind, int32_t word, std::span<float, 3> direction) {
    // Widened before the sign is dropped, since the lowest 32-bit integer has no positive
    // counterpart in 32 bits.
    const int64_t k = std::abs(static_cast<int64_t>(kind));
    if (k < 3) {
        const int64_t axis = std::abs(static_cast<int64_t>(word));
        if (axis < 1 || axis > 3) return false;
        direction[static_cast<std::size_t>(axis - 1)] = k == 2 ? -1.0F : 1.0F;
        return true;
    }
    if (!is_axis_plane_code(k)) return false;
    // A negative kind holds the angle in hundredths of a degree, so 4500 is 45 degrees; a positive
    // kind leaves the word to DECARG.
    const float degrees = kind > 0 ? DECARG(word) : static_cast<float>(word) / 100.0F;
    const float angle = degrees / kDegreesPerRadian;
    std::size_t first = 0;
    std::size_t second = 0;
    float first_sign = 0.0F;
    float second_sign = 0.0F;
    digit_axis(static_cast<int32_t>(k / 10), first, first_sign);
    digit_axis(static_cast<int32_t>(k % 10), second, second_sign);
    // Added rather than assigned, so that a code whose two digits name the same axis, such as 14,
    // keeps both parts.
    direction[first] += std::cos(angle) * first_sign;
    direction[second] += std::sin(angle) * second_sign;
    return true;
}

// Gives the base position plus an offset that depends on the kind; a kind with neither branch
// below stays at the base. For a kind that is not positioned, status is 1 and the position is left
// untouched.
void QSCPOS(int32_t kind, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSCPOS");
    if (!pp::is_positioned_kind(kind)) {
        status = 1;
        return;
    }
    status = 0;
    std::array<float, 3> base{};
    plain_reals(pp::kBasePosition, base);
    const DB_StackGuard keep;
    std::array<float, 3> offset{};
    if (kind == pp::kPositionedDirection) {
        plain_reals(pp::kDirection, offset);
        // The direction is brought to unit length first, so that the radius alone sets the
        // distance. The outcome becomes the status of the whole routine.
        VNORM(offset, status);
        const float radius = plain_real(pp::kRadius);
        for (float& v : offset) v *= radius;
    } else if (kind == pp::kPositionedCylindrical) {
        const float radius = plain_real(pp::kRadius);
        const float angle = plain_real(pp::kAngle) * std::numbers::pi_v<float> / 180.0F;
        // The angle is stored in degrees: radius 100, angle 90 and height 50 give the offset (0,
        // 100, 50).
        offset = {radius * std::cos(angle), radius * std::sin(angle), plain_real(pp::kHeight)};
    }
    for (std::size_t i = 0; i < 3; ++i) position[i] = base[i] + offset[i];
}

// Starts from the origin, which is also the answer for a kind that no branch takes. The routine
// has no status, so a failed axis is not reported to the caller.
void QPPOS(std::span<float, 3> position) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QPPOS");
    std::fill(position.begin(), position.end(), 0.0F);
    const int32_t kind = current_element_type();
    if (kind == pp::kCartesian || kind == pp::kAxial) {
        xyz_expressions(position);
    } else if (kind == pp::kDistance) {
        std::array<float, 3> direction{};
        std::array<float, 3> base{};
        int32_t status = 0;
        NAXIS(pp::kAxis, direction, base, status);
        const float distance = YPARAM(pp::kDistanceAlong);
        // With the axis taken from a p-point at (10, 0, 0) facing x, a distance of 50 gives (60,
        // 0, 0); with a plain axis the base is the origin.
        for (std::size_t i = 0; i < 3; ++i) position[i] = base[i] + direction[i] * distance;
    } else if (kind == pp::kGeneral) {
        DPARAM(pp::kCompiledPosition, position);
    } else if (pp::is_positioned_kind(kind)) {
        int32_t status = 0;
        QSCPOS(kind, position, status);
    }
}

void QPDIR(std::span<float, 3> direction) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QPDIR");
    std::fill(direction.begin(), direction.end(), 0.0F);
    const int32_t kind = current_element_type();
    if (kind == pp::kCartesian || kind == pp::kGeneral) {
        // A general p-point and a cartesian one share this compiled direction, although QPPOS
        // finds their positions in different ways.
        DPARAM(pp::kCompiledDirection, direction);
    } else if (kind == pp::kAxial || kind == pp::kDistance) {
        std::array<float, 3> base{};
        int32_t status = 0;
        NAXIS(pp::kAxis, direction, base, status);
    } else if (pp::is_positioned_kind(kind)) {
        std::array<float, 9> m{};
        orientation_of_angles(m);
        // The first three of the nine values are the first column, so a positioned p-point faces
        // along the x axis of its own orientation.
        std::copy_n(m.begin(), 3, direction.begin());
    }
}

void QPBOR(float& bore) {
    // Catalogue kinds hold the bore as an expression to evaluate; other kinds hold a plain number,
    // zero if it cannot be read.
    bore = pp::is_catalogue_kind(current_element_type()) ? YPARAM(pp::kBoreExpression) : plain_real(pp::kPlainBore);
}

void QPCON(int32_t& connection) {
    if (pp::is_catalogue_kind(current_element_type())) {
        // The expression gives a real, and its fraction is cut off towards zero: 2.9 becomes 2.
        connection = static_cast<int32_t>(std::trunc(YPARAM(pp::kConnectionExpression)));
    } else if (!read_integer(pp::kPlainConnection, connection)) {
        connection = 0;
    }
}

void PORTDT(std::span<float, 3> position, std::span<float, 9> orientation, float& bore, int32_t& connection,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PORTDT");
    // The status returned is the one from the orientation; the reads of bore, connection and
    // position do not change it.
    GETORI(pp::kOrientation, orientation, status);
    bore = plain_real(pp::kPlainBore);
    if (!read_integer(pp::kPlainConnection, connection)) connection = 0;
    std::fill(position.begin(), position.end(), 0.0F);
    const int32_t kind = current_element_type();
    if (kind == pp::kPositionedCartesian) {
        plain_reals(pp::kBasePosition, position);
    } else if (kind == pp::kPositionedDirection) {
        std::array<float, 3> along{};
        plain_reals(pp::kDirection, along);
        int32_t unit = 0;
        VNORM(along, unit);
        const float radius = plain_real(pp::kRadius);
        for (std::size_t i = 0; i < 3; ++i) position[i] = along[i] * radius;
    } else {
        // Whatever is neither of the two kinds above is read as cylindrical, so the current
        // element must already be a positioned p-point.
        const float radius = plain_real(pp::kRadius);
        const float angle = plain_real(pp::kAngle) * std::numbers::pi_v<float> / 180.0F;
        position[0] = radius * std::cos(angle);
        position[1] = radius * std::sin(angle);
        position[2] = plain_real(pp::kHeight);
    }
}

}  // namespace krv
