// The reals of the modelling family read at p-points and positions.
#include <array>
#include <cmath>

#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/access/getattlib_krv/real_rows.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv::modelling_rows {
namespace {

// The qualifier that names no position: below it p-point numbers, above it
// the codes of position attributes.
constexpr int32_t kFirstAttributeQualifier = 531442;
// Passed to GATPPO when the qualifier is 0, to ask for the element's stored position instead of a
// numbered p-point.
constexpr int32_t kStoredPosition = name_code("POS");

// The order carries meaning: each pair shares an axis, and the second of the pair is its negative.
// coordinate_rows relies on this for its index arithmetic.
constexpr std::array<int32_t, 6> kCoordinates{name_code("E"), name_code("W"), name_code("N"),
                                              name_code("S"), name_code("U"), name_code("D")};

constexpr int32_t kQBore = name_code("PPBO");
constexpr int32_t kArriveBore = name_code("ABOR");
constexpr int32_t kLeaveBore = name_code("LBOR");
constexpr int32_t kLargerBore = name_code("MAXB");
// The index of a code here is used directly in kEndSelectors, so the two lists must keep the same
// order.
constexpr std::array<int32_t, 4> kEndBores{name_code("PHBO"), name_code("PTBO"), name_code("HHBO"),
                                           name_code("HTBO")};
constexpr int32_t kElementPpointBore = name_code("DPBO");

// Runs parallel to kSlopeSelectors below: entry 3, PHGR, reads with selector H1. An entry added to
// one list needs its partner at the same place in the other.
constexpr std::array<int32_t, 8> kSlopes{name_code("PGRD"), name_code("AGRD"), name_code("LGRD"),
                                         name_code("PHGR"), name_code("PTGR"), name_code("HHGR"),
                                         name_code("HTGR"), name_code("DPGR")};
constexpr std::array<PpointSelector, 8> kSlopeSelectors{PpointSelector::Q,  PpointSelector::A,  PpointSelector::L,
                                                        PpointSelector::H1, PpointSelector::T1, PpointSelector::H2,
                                                        PpointSelector::T2, PpointSelector::D};

// Follows the first seven entries of kSlopeSelectors, which outside_diameter_rows indexes with
// positions from this list.
constexpr std::array<int32_t, 7> kOutsideDiameters{name_code("POD"),  name_code("AOD"),  name_code("LOD"),
                                                   name_code("PHOD"), name_code("PTOD"), name_code("HHOD"),
                                                   name_code("HTOD")};

// One tolerance serves both tests in slope_rows, for the horizontal length and for the vertical
// component.
constexpr float kFlat = 1.0e-6F;
constexpr float kVertical = 1.0e6F;

// The bore of the selector's p-point; found false when there is none.
void selected_bore(RealRequest& request, PpointSelector selector, int32_t number) {
    // Only the bore is asked for, so for selector Q a p-point with a bore but no readable
    // direction still answers from the catalogue.
    SelectedPpoint ppoint;
    if (!read_selected_ppoint(request.element, request.type, selector, number, kPpointBore, ppoint,
                              request.status)) {
        request.found = false;
        return;
    }
    one_value(request, ppoint.bore);
}

// The bore at the p-point whose number the element's attribute holds; 201
// without the number.
bool numbered_bore(RealRequest& request, int32_t number_attribute, float& bore) {
    int32_t number = 0;
    // The number must be read before GTPBOR can be asked for anything; without it the row ends
    // here and the bore is left as it was.
    if (!stored_integer(number_attribute, number)) {
        request.found = false;
        request.status = getter_status::not_answered;
        return false;
    }
    GTPBOR(request.element, request.type, number, bore, request.status);
    if (request.status == 0) return true;
    request.found = false;
    return false;
}

}  // namespace

// Writes the first slot without a check, so callers must have passed room_for with at least 1.
void one_value(RealRequest& request, float value) {
    request.values[0] = value;
    request.count = 1;
}

// On false the request already carries the too_small status. The row functions then return true,
// since the attribute was theirs although it could not be answered.
bool room_for(RealRequest& request, int32_t count) {
    if (static_cast<std::size_t>(count) <= request.values.size()) return true;
    request.found = false;
    request.status = getter_status::too_small;
    return false;
}

bool coordinate_rows(RealRequest& request) {
    const int axis = index_of(kCoordinates, request.attribute);
    if (axis < 0) return false;
    if (!room_for(request, 1)) return true;
    std::array<float, 3> position{};
    const int32_t q = request.qualifier;
    if (q == kFirstAttributeQualifier) {
        // Neither a p-point nor a position attribute.
        request.found = false;
        request.status = getter_status::not_answered;
        return true;
    }
    // Above the limit the qualifier is itself an attribute code, so GATPOS gets it as the
    // attribute to read.
    if (q > kFirstAttributeQualifier) {
        GATPOS(request.element, request.type, q, 0, request.wrt, request.wrt_type, position, request.status);
        if (request.status != 0) {
            request.found = false;
            return true;
        }
    } else {
        // Here the answer can be missing in two ways, through found or through a status, and both
        // are already in the request. That is why the return below sets neither.
        GATPPO(request.element, request.type, q == 0 ? kStoredPosition : kQPosition, q, request.wrt,
               request.wrt_type, position, request.found, request.status);
        if (request.status != 0 || !request.found) return true;
    }
    // The index halves to the axis and its parity gives the sign. S is index 3, so 3 / 2 picks
    // component 1 and the odd index negates it: a northing of 250 is answered as -250.
    const float value = position[static_cast<std::size_t>(axis / 2)];
    one_value(request, axis % 2 == 0 ? value : -value);
    return true;
}

bool bore_rows(RealRequest& request) {
    const int32_t a = request.attribute;
    // Despite the name this only says that the attribute is one of the three with a special case
    // for tubes; the element's type is tested separately below.
    const bool tube_bore = a == kQBore || a == kArriveBore || a == kLeaveBore;
    const int end = index_of(kEndBores, a);
    if (!tube_bore && a != kLargerBore && end < 0 && a != kElementPpointBore) return false;
    if (!room_for(request, 1)) return true;
    float bore = 0.0F;
    if (tube_bore && request.type == kTubeRole) {
        // A tube's arrive and leave bores are both read at p-point 1, without looking up an arrive
        // or leave number; only PPBO uses the qualifier.
        GTPBOR(request.element, kTubeRole, a == kQBore ? request.qualifier : 1, bore, request.status);
        if (request.status != 0) {
            request.found = false;
            return true;
        }
        one_value(request, bore);
        return true;
    }
    if (a == kQBore) {
        // The catalogue's p-point, else the element p-point of the p-point
        // member.
        selected_bore(request, PpointSelector::Q, request.qualifier);
        return true;
    }
    if (a == kArriveBore || a == kLeaveBore) {
        if (numbered_bore(request, a == kArriveBore ? kArriveNumber : kLeaveNumber, bore)) one_value(request, bore);
        return true;
    }
    if (a == kLargerBore) {
        float leave = 0.0F;
        // Both bores are needed. If the arrive bore fails, the leave bore is not read, and the
        // request keeps the status of the first failure.
        if (numbered_bore(request, kArriveNumber, bore) && numbered_bore(request, kLeaveNumber, leave)) {
            one_value(request, std::max(bore, leave));
        }
        return true;
    }
    if (end >= 0) {
        // The qualifier is passed along for a uniform call, but read_selected_ppoint uses it only
        // for Q and D, so it has no effect on heads and tails.
        selected_bore(request, kEndSelectors[static_cast<std::size_t>(end)], request.qualifier);
        return true;
    }
    selected_bore(request, PpointSelector::D, request.qualifier);
    return true;
}

bool slope_rows(RealRequest& request) {
    const int which = index_of(kSlopes, request.attribute);
    if (which < 0) return false;
    if (!room_for(request, 1)) return true;
    SelectedPpoint ppoint;
    // The direction must be in the wrt frame, because the slope is measured against that frame's z
    // axis. The bore and outside diameter rows need no frame and use the plain read.
    if (!read_ppoint_in_frame(request.element, request.type, kSlopeSelectors[static_cast<std::size_t>(which)],
                              request.qualifier, kPpointDirection, request.wrt, request.wrt_type, ppoint,
                              request.status)) {
        request.found = false;
        return true;
    }
    const float x = ppoint.direction[0];
    const float y = ppoint.direction[1];
    const float z = ppoint.direction[2];
    const float h = std::sqrt(x * x + y * y);
    float slope = 0.0F;
    // Without a horizontal part the division would be by zero or nearly so, so a fixed limit
    // stands in for the slope: 1000000 upwards, or its negative downwards.
    if (std::fabs(h) < kFlat) {
        slope = z >= 0.0F ? kVertical : -kVertical;
    } else if (std::fabs(z) >= kFlat) {
        // Rise over horizontal run: direction (0.6, 0, 0.8) gives h = 0.6 and a slope of about
        // 1.33, and a negative z gives a falling slope. A z smaller than the tolerance skips this
        // line and leaves exactly 0.
        slope = z / h;
    }
    one_value(request, slope);
    return true;
}

bool outside_diameter_rows(RealRequest& request) {
    const int which = index_of(kOutsideDiameters, request.attribute);
    if (which < 0) return false;
    if (!room_for(request, 1)) return true;
    // The selectors of the slopes in the same order, without D.
    SelectedPpoint ppoint;
    if (!read_selected_ppoint(request.element, request.type, kSlopeSelectors[static_cast<std::size_t>(which)],
                              request.qualifier, kPpointBore, ppoint, request.status)) {
        request.found = false;
        return true;
    }
    // For POD the caller names the p-point. For the other selectors the number is known only after
    // the read, which stored it beside the bore.
    const int32_t number = which == 0 ? request.qualifier : ppoint.number;
    float diameter = 0.0F;
    // The diameter is derived from the p-point number, the element type and the bore together, so
    // the bore has to be read first. PPOD hands back no status, and whatever it leaves in diameter
    // is the answer.
    PPOD(number, request.type, ppoint.bore, diameter);
    db_clear_error();
    one_value(request, diameter);
    return true;
}

}  // namespace krv::modelling_rows
