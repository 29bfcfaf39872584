// Rectangles, annuli and profiles placed in a plane by p-line axes, and the
// data of p-line elements.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/pplib/evaluation_scope.h"
#include "model/catalogue/pplib/primitive_roles.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

namespace prim = primitive_roles;
// Places sections in a plane and reads p-line data. The rectangle, annulus and profile routines
// read their position from the current element and then ask section_angle for the turn. That goes
// through PIPLAX, which either works the angle out of the two axis words or answers that they name
// a p-line, whose frame is then looked up on the design element in the catalogue context. GPLDET
// reads a single p-line by reference and keeps the result when it rests on constants alone. Angles
// are passed on in radians.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0F;
constexpr float kPlaneRadiansPerDegree = kPi / 180.0F;
constexpr float kHalfCircleDegrees = 180.0F;

// The angle of a direction turned by a from the first axis towards the
// second, by the two-digit plane code (1 X, 2 Y, 4 -X, 5 -Y).
bool plane_angle(int32_t code, float a, float& angle) {
    // The first digit is the axis the turn starts from and the second the axis it heads for. Code
    // 24 with 30 degrees starts at Y, 90 degrees, and goes towards -X, giving 120. Pairs on one
    // line, such as 11 or 14, define no turn and leave the angle unwritten.
    switch (code) {
        case 12: angle = a; return true;
        case 15: angle = -a; return true;
        case 21: angle = kHalfPi - a; return true;
        case 24: angle = kHalfPi + a; return true;
        case 42: angle = kPi - a; return true;
        case 45: angle = kPi + a; return true;
        case 51: angle = a - kHalfPi; return true;
        case 54: angle = -a - kHalfPi; return true;
        default: return false;
    }
}

bool is_pline_plane_code(int32_t code) {
    float unused = 0.0F;
    return plane_angle(code, 0.0F, unused);
}

// The code of a p-line named by the two words, 0 for none.
int32_t named_pline(std::span<const int32_t, 2> axis) {
    // The first word is widened before abs and the product, so neither can overflow. Words 850 and
    // 123 make the key 850123, which must then lie in the range of plain names.
    const int64_t key = static_cast<int64_t>(std::abs(static_cast<int64_t>(axis[0]))) * 1000 + axis[1];
    if (key > kBlankNameCode && key <= kLastPlainNameCode) return static_cast<int32_t>(key);
    return 0;
}

// The details of p-lines whose position, changes and axis are worked out
// of their own words alone (no expression, no parameter or design value):
// every section of a profile asks for the same few, each time evaluating
// the same constants. Kept while no database has changed or opened since;
// none while a trace is on.
struct KeptPlineDetail {
    std::array<int32_t, 2> pline{};
    std::array<float, 5> values{};  // x, y, angle, value1, value2
    int32_t status = 0;
    // Both counters are stored as they stood when the details were kept; the slot answers only
    // while both are unchanged.
    uint64_t changes = 0;
    uint64_t openings = 0;
    bool held = false;
};

struct KeptPlineDetails {
    bool on = true;
    std::array<KeptPlineDetail, 8> slots{};
    // The slot that the next new p-line takes, going round the array.
    std::size_t next = 0;
};

KeptPlineDetails& kept_pline_details() {
    static KeptPlineDetails kept;
    return kept;
}

bool kept_pline_detail(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, float& value1,
                       float& value2, int32_t& status) {
    for (const KeptPlineDetail& slot : kept_pline_details().slots) {
        if (!slot.held || slot.pline[0] != pline[0] || slot.pline[1] != pline[1]) continue;
        // A p-line has at most one slot, so a stale match ends the search. The fresh evaluation
        // that follows can refill the same slot.
        if (slot.changes != db_change_total() || slot.openings != db_openings()) return false;
        x = slot.values[0];
        y = slot.values[1];
        angle = slot.values[2];
        value1 = slot.values[3];
        value2 = slot.values[4];
        status = slot.status;
        // The evaluations leave the kernel's error clear.
        db_clear_error();
        return true;
    }
    return false;
}

void keep_pline_detail(std::span<const int32_t, 2> pline, float x, float y, float angle, float value1,
                       float value2, int32_t status) {
    KeptPlineDetails& kept = kept_pline_details();
    KeptPlineDetail* slot = nullptr;
    for (KeptPlineDetail& s : kept.slots) {
        // Reusing the p-line's own slot keeps the references in the array unique, which the lookup
        // relies on.
        if (s.held && s.pline[0] == pline[0] && s.pline[1] == pline[1]) slot = &s;
    }
    if (slot == nullptr) {
        slot = &kept.slots[kept.next];
        // Slots are replaced in turn, so after eight different p-lines the ninth overwrites the
        // first.
        kept.next = (kept.next + 1) % kept.slots.size();
    }
    *slot = {{pline[0], pline[1]}, {x, y, angle, value1, value2}, status, db_change_total(), db_openings(), true};
}

// Whether the current element's value of the attribute is its four stored
// words worked out without a design value (as YPARAM and SPARAM do).
bool constant_dimension(int32_t attribute) {
    CompiledForm form;
    // The negated code asks for an expression; if there is one, the value may change without the
    // p-line's own words changing.
    if (read_compiled(-attribute, form)) return false;
    std::array<int32_t, 4> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(attribute, words, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    // A value that is missing or shorter than four words has no dimension to depend on a design
    // value, so it counts as constant.
    return !read || count < 4 || dimension_is_constant(words);
}

// Whether the current p-line's details are its words alone, its axis words
// read.
bool pline_detail_constant(std::span<const int32_t, 2> axis) {
    for (const int32_t attribute : {prim::kX, prim::kY, prim::kPlineDx, prim::kPlineDy}) {
        if (!constant_dimension(attribute)) return false;
    }
    const int32_t first = axis[0];
    // Only a positive plane code passes its second word through DECARG in GTPLAX, so only then can
    // the argument vary. The other forms are settled by the words themselves.
    if (first > 0 && first != 1 && first != 2 && is_pline_plane_code(first)) return argument_is_constant(axis[1]);
    return true;
}

// Brings an angle into the range above -pi up to and including pi; 270 degrees becomes -90.
float within_half_turns(float angle) {
    while (angle > kPi) angle -= 2.0F * kPi;
    while (angle < -kPi) angle += 2.0F * kPi;
    // A half turn could be written with either sign, so it is given the positive one.
    if (angle == -kPi) angle = kPi;
    return angle;
}

bool axis_words(std::array<int32_t, 2>& axis, int32_t attribute = prim::kPlineAxis) {
    // The count goes in as the room available and comes back as the number of words read; anything
    // but two is refused.
    int32_t count = static_cast<int32_t>(axis.size());
    DGETIA(attribute, axis, count);
    if (db_last_error() != 0 || count != 2) {
        db_clear_error();
        return false;
    }
    return true;
}

// The origin (x, y) and angle of a p-line of the design element named by
// the axis words.
bool named_pline_frame(std::span<const int32_t, 2> axis, float& x, float& y, float& angle, int32_t& status) {
    std::array<int32_t, 2> element{};
    int32_t word = 0;
    // The name is resolved on the design element of the evaluation context, not on the current
    // catalogue element, so that context must be set beforehand.
    CGTCT2(element, word);
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        status = kPlineDataUnreadable;
        return false;
    }
    // The sign of the first word is left out of the key; it means a reversed direction and is
    // applied to the angle below.
    const int32_t key = std::abs(axis[0]) * 1000 + std::abs(axis[1]);
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    PIPLID(key, pline, set, status);
    if (status != 0) return false;
    std::array<float, 9> orientation{};
    std::array<float, 3> origin{};
    PIPLOR(pline, orientation, origin, status);
    if (status != 0) return false;
    x = origin[0];
    y = origin[1];
    // The first three matrix words are the p-line frame's X axis, so this is that axis's angle in
    // the section plane.
    angle = std::atan2(orientation[1], orientation[0]);
    // Adding or taking away half a turn by sign keeps the result within half a turn either way: 30
    // degrees becomes -150 and -30 becomes 150.
    if (axis[0] < 0) angle += angle < 0.0F ? kPi : -kPi;
    return true;
}

// The plane angle of the current section and the shift its named p-line
// gives; false with the status.
bool section_angle(std::span<float, 3> position, float& angle, int32_t& status) {
    std::array<int32_t, 2> axis{};
    if (!axis_words(axis)) {
        status = kPlineDataUnreadable;
        return false;
    }
    PIPLAX(axis, angle, status);
    // The named status is not a failure but a request to look the p-line up; any other nonzero
    // status ends here.
    if (status != kPlineAxisNamed) return status == 0;
    status = 0;
    float x = 0.0F;
    float y = 0.0F;
    if (!named_pline_frame(axis, x, y, angle, status)) return false;
    // The shift is added to what is already there, so callers must fill in the position before
    // calling.
    position[0] += x;
    position[1] += y;
    return true;
}

void rotation_about_z(std::span<float, 9> orientation, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The turned X axis comes first, then the turned Y axis, then Z. At 90 degrees X becomes (0,
    // 1, 0) and Y becomes (-1, 0, 0).
    const std::array<float, 9> m{c, s, 0.0F, -s, c, 0.0F, 0.0F, 0.0F, 1.0F};
    std::copy(m.begin(), m.end(), orientation.begin());
}

void turn_sizes(float angle, float& x_size, float& y_size) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Both results are worked out before either size is overwritten. Sizes 100 and 50 turned by 90
    // degrees give 50 and -100, so a size can come out negative.
    const float x = c * x_size + s * y_size;
    const float y = c * y_size - s * x_size;
    x_size = x;
    y_size = y;
}

// The placement the rectangle and the annulus share; quarter turns the
// rectangle's frame from the p-line.
void place_section(std::span<float, 9> orientation, std::span<float, 3> position, float depth, float& x_size,
                   float& y_size, bool quarter, int32_t& status) {
    x_size = YPARAM(prim::kXLength);
    y_size = YPARAM(prim::kYLength);
    // The stored point is a corner and the result is the centre: X 10 with length 100 gives 60.
    // This needs the sizes before they are turned.
    position[0] = YPARAM(prim::kX) + x_size / 2.0F;
    position[1] = YPARAM(prim::kY) + y_size / 2.0F;
    position[2] = depth / 2.0F;
    float angle = 0.0F;
    // On failure the orientation is not written and the sizes stay unturned, so the status must be
    // checked first.
    if (!section_angle(position, angle, status)) return;
    // The quarter turn comes before both uses of the angle, so that the matrix and the sizes stay
    // in the same frame.
    if (quarter) angle -= kHalfPi;
    rotation_about_z(orientation, angle);
    turn_sizes(angle, x_size, y_size);
}

}  // namespace

void PLXVLD(std::span<const int32_t, 2> axis, int32_t& kind, bool& valid) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/PLXVLD");
    valid = true;
    if (axis[0] == 1 || axis[0] == 2) {
        kind = 1;
    } else if (axis[0] < 0 && is_pline_plane_code(-axis[0])) {
        kind = 2;
    } else if (axis[0] > 0 && is_pline_plane_code(axis[0])) {
        kind = 3;
    } else {
        kind = 4;
        // Only this kind can be invalid. The test is on the range of the name, not on whether such
        // a p-line exists.
        valid = axis[0] != 0 && named_pline(axis) != 0;
    }
}

void GTPLAX(std::span<const int32_t, 2> /*element*/, std::span<const int32_t, 2> axis, float& angle,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/GTPLAX");
    angle = 0.0F;
    status = 0;
    const int32_t first = axis[0];
    if (first == 1 || first == 2) {
        // First word 1 gives 0 or 90 degrees and first word 2 gives 180 or -90, chosen by the
        // second word.
        if (axis[1] == 1) angle = first == 1 ? 0.0F : kPi;
        else if (axis[1] == 2) angle = first == 1 ? kHalfPi : -kHalfPi;
        else status = kPlineAxisInvalid;
        return;
    }
    const int32_t code = std::abs(first);
    if (first != 0 && is_pline_plane_code(code)) {
        // With a negative code the second word is plain hundredths of a degree: words -12 and 4500
        // give 45 degrees in plane 12.
        const float degrees = first > 0 ? DECARG(axis[1]) : static_cast<float>(axis[1]) / 100.0F;
        plane_angle(code, degrees * kPlaneRadiansPerDegree, angle);
        angle = within_half_turns(angle);
        return;
    }
    status = first != 0 && named_pline(axis) != 0 ? kPlineAxisNamed : kPlineAxisInvalid;
}

void PIPLAX(std::span<const int32_t, 2> axis, float& angle, int32_t& status) {
    GTPLAX(current_reference(), axis, angle, status);
}

void QSRECT(std::span<float, 9> orientation, std::span<float, 3> position, float& value1, float& value2,
            float depth, float& x_size, float& y_size, float& value3, float& value4, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSRECT");
    status = 0;
    value1 = YPARAM(prim::kPlainValues[0]);
    value2 = YPARAM(prim::kPlainValues[1]);
    value3 = YPARAM(prim::kPlainValues[2]);
    value4 = YPARAM(prim::kPlainValues[3]);
    place_section(orientation, position, depth, x_size, y_size, true, status);
}

void QSANNU(std::span<float, 9> orientation, std::span<float, 3> position, float& value1, float& value2,
            float& angle, float depth, float& x_size, float& y_size, float& value3, float& value4,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSANNU");
    status = 0;
    value1 = YPARAM(prim::kPlainValues[0]);
    value2 = YPARAM(prim::kPlainValues[1]);
    value3 = YPARAM(prim::kPlainValues[2]);
    value4 = YPARAM(prim::kPlainValues[3]);
    // The angle is limited while still in degrees, so 270 is taken as 180 and comes out as pi.
    angle = std::clamp(YPARAM(prim::kAngle), -kHalfCircleDegrees, kHalfCircleDegrees) * kPlaneRadiansPerDegree;
    place_section(orientation, position, depth, x_size, y_size, false, status);
}

void QSPROF(std::span<float, 9> orientation, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/QSPROF");
    // A profile whose angle cannot be found returns a zero matrix.
    std::fill(orientation.begin(), orientation.end(), 0.0F);
    position[0] = YPARAM(prim::kX);
    position[1] = YPARAM(prim::kY);
    position[2] = 0.0F;
    float angle = 0.0F;
    if (!section_angle(position, angle, status)) return;
    rotation_about_z(orientation, angle - kHalfPi);
}

void GPLDET(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, float& value1, float& value2,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pplib/GPLDET");
    x = y = angle = value1 = value2 = 0.0F;
    const bool keep_details = kept_pline_details().on && !db_memos_hidden_by_trace();
    // The lookup comes before the move to the p-line, so a hit touches neither the current element
    // nor the parameters.
    if (keep_details && kept_pline_detail(pline, x, y, angle, value1, value2, status)) return;
    const DB_StackGuard keep;
    if (!go_to_reference(pline)) {
        status = kPlineDataUnreadable;
        return;
    }
    if (current_element_type() != prim::kPlineType) {
        status = kPlineNotAPline;
        return;
    }
    x = YPARAM(prim::kX);
    y = YPARAM(prim::kY);
    value1 = YPARAM(prim::kPlineDx);
    value2 = YPARAM(prim::kPlineDy);
    std::array<int32_t, 2> axis{};
    if (!axis_words(axis, prim::kPlineAxisWords)) {
        status = kPlineDataUnreadable;
        return;
    }
    // A p-line whose axis is named by another comes back with angle 0 and the named status; the
    // name is not followed here.
    GTPLAX(pline, axis, angle, status);
    // The check reads the current element's attributes, so it must run while the p-line is still
    // current. The status is kept with the values, and the early returns above keep nothing.
    if (keep_details && pline_detail_constant(axis)) keep_pline_detail(pline, x, y, angle, value1, value2, status);
}

void keep_pline_details(bool keep) {
    kept_pline_details().on = keep;
    // The slots are emptied whichever way the switch goes, so turning it back on starts with
    // nothing kept.
    for (KeptPlineDetail& slot : kept_pline_details().slots) slot.held = false;
}

void PIPLDT(std::span<const int32_t, 2> pline, float& x, float& y, float& angle, float& value1, float& value2,
            int32_t& status) {
    GPLDET(pline, x, y, angle, value1, value2, status);
}

}  // namespace krv
