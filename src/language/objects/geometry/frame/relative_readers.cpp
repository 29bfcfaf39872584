// Readers of objects re-expressed relative to an element: each works on a
// copy, so that the object itself keeps its numbers.
#include <array>
#include <string>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/object_values.h"

namespace krv {
namespace {

// A copy of the variable of its own type; 0 when it cannot be made.
int32_t copy_of(int32_t token) {
    std::string type;
    zek_type_name(token, type);
    // A token without a type name ends here, before a variable is created for it.
    if (type.empty()) return 0;
    const int32_t copy = zek_create_variable({}, 0, type, static_cast<int32_t>(type.size()), false);
    // Both steps have to succeed: a variable that was created but could not be assigned is
    // answered as 0, so that no reader takes numbers from it.
    return copy != 0 && zek_assign(copy, token) ? copy : 0;
}

// The copy re-expressed in its members (none: the copy itself).
int32_t expressed_copy(int32_t token, int32_t dbref, std::initializer_list<std::string_view> members) {
    const int32_t copy = copy_of(token);
    if (copy == 0) return 0;
    // The empty list suits an object that carries its own ORIGIN, such as a position. In a line or
    // an arc the members carry it, and each is re-expressed inside the copy.
    if (members.size() == 0) return geo_express_wrt(copy, dbref) ? copy : 0;
    for (const std::string_view member : members) {
        // A failure at the second member gives up the whole copy: the first has been dealt with
        // already, and reading on could mix two frames.
        if (!geo_express_wrt(zek_member(copy, member), dbref)) return 0;
    }
    return copy;
}

// The WRT method's result whatever the ORIGIN; 0 when it fails.
int32_t in_frame(int32_t token, int32_t dbref) {
    // The object comes first and the DBREF second. The numbers are then read from the result of
    // WRT, so no copy is made beforehand.
    const std::array<int32_t, 2> arguments{token, dbref};
    int32_t result = 0;
    return zek_invoke_method("WRT", 3, arguments, 2, result) ? result : 0;
}

}  // namespace

bool geo_position_wrt(int32_t token, int32_t dbref, D3_Point& point) {
    const int32_t copy = expressed_copy(token, dbref, {});
    return copy != 0 && geo_position(copy, point);
}

bool geo_position_wrt_mm(int32_t token, int32_t dbref, D3_Point& point) {
    const int32_t copy = expressed_copy(token, dbref, {});
    // Millimetres come last: the copy is re-expressed in the current distance unit, and the factor
    // is applied only to the numbers read from it.
    return copy != 0 && geo_position_mm(copy, point);
}

bool geo_orientation_wrt(int32_t token, int32_t dbref, double& alpha, double& beta, double& gamma) {
    const int32_t copy = expressed_copy(token, dbref, {});
    return copy != 0 && geo_orientation(copy, alpha, beta, gamma);
}

bool geo_line_wrt(int32_t token, int32_t dbref, D3_Point& start, D3_Point& end) {
    const int32_t copy = expressed_copy(token, dbref, {"STARTPOSITION", "ENDPOSITION"});
    // Coincident ends are not refused here, unlike in geo_line_ends, as each end is read by
    // itself.
    return copy != 0 && geo_position(zek_member(copy, "STARTPOSITION"), start) &&
           geo_position(zek_member(copy, "ENDPOSITION"), end);
}

bool geo_line_wrt_mm(int32_t token, int32_t dbref, D3_Point& start, D3_Point& end) {
    const int32_t copy = expressed_copy(token, dbref, {"STARTPOSITION", "ENDPOSITION"});
    return copy != 0 && geo_position_mm(zek_member(copy, "STARTPOSITION"), start) &&
           geo_position_mm(zek_member(copy, "ENDPOSITION"), end);
}

bool geo_arc_wrt(int32_t token, int32_t dbref, mthOrientedPlane& plane, mth2Arc& arc) {
    // The two members together make the plane, so both must reach the new frame. Radius and angles
    // are measured within that plane and stay as held.
    const int32_t copy = expressed_copy(token, dbref, {"ORIENTATION", "POSITION"});
    return copy != 0 && geo_arc(copy, plane, arc);
}

bool geo_arc_wrt_mm(int32_t token, int32_t dbref, mthOrientedPlane& plane, mth2Arc& arc) {
    const int32_t copy = expressed_copy(token, dbref, {"ORIENTATION", "POSITION"});
    return copy != 0 && geo_arc_mm(copy, plane, arc);
}

bool geo_position_in(int32_t token, int32_t dbref, D3_Point& point) {
    const int32_t result = in_frame(token, dbref);
    return result != 0 && geo_position(result, point);
}

bool geo_position_in_mm(int32_t token, int32_t dbref, D3_Point& point) {
    const int32_t result = in_frame(token, dbref);
    return result != 0 && geo_position_mm(result, point);
}

bool geo_orientation_in(int32_t token, int32_t dbref, double& alpha, double& beta, double& gamma) {
    const int32_t result = in_frame(token, dbref);
    return result != 0 && geo_orientation(result, alpha, beta, gamma);
}

bool geo_direction_in(int32_t token, int32_t dbref, D3_Vector& direction) {
    const int32_t result = in_frame(token, dbref);
    // geo_direction tests the result as well, so a zero vector raises (2, 891) here.
    return result != 0 && geo_direction(result, direction);
}

}  // namespace krv
