// The directions of modelling elements in the frame of the wrt element: at
// the arrive and leave p-points, at heads and tails, at an element p-point,
// of a port, and the stored directions of sections.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/getattlib_krv/ppoint_selectors.h"
#include "database/access/ppoint_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace direction_rows {

using namespace modelling_rows;

// Neither code names a p-point itself: answer_direction pairs each with the stored attribute that
// holds the point's number, kArriveNumber or kLeaveNumber.
constexpr int32_t kArriveDirection = name_code("ADIR");
constexpr int32_t kLeaveDirection = name_code("LDIR");
// Read by position: the index of a code here picks the entry of kEndSelectors, so the two orders
// must agree.
constexpr std::array<int32_t, 4> kEndDirections{name_code("PHDR"), name_code("PTDR"), name_code("HHDR"),
                                                name_code("HTDR")};
constexpr int32_t kElementPpointDirection = name_code("DPDI");
constexpr int32_t kPortDirection = name_code("PODI");
// Stored on sections; the start-end types compute them along the spine.
constexpr std::array<int32_t, 4> kStoredDirections{name_code("DRNS"), name_code("DRNE"), name_code("SDIR"),
                                                   name_code("EDIR")};

// Carries one request through the rows. The value span and the found and status references point
// at the caller's own variables, so a row's writes are visible outside at once. KRVPDI fills it by
// position, which ties the member order to that initializer.
struct DirectionRequest {
    GetterElement element;
    int32_t type;
    int32_t attribute;
    int32_t qualifier;
    GetterElement wrt;
    int32_t wrt_type;
    std::span<float, 3> value;
    bool& found;
    int32_t& status;
};

// Called by the rows as their last step, once the direction is in the wrt frame. A refused request
// therefore leaves the caller's value as it was.
void set_direction(DirectionRequest& request, std::span<const float, 3> direction) {
    std::copy(direction.begin(), direction.end(), request.value.begin());
}

// Reads the p-point number from the current element, looks up the direction of that p-point and
// carries it by the element's own transform. An element that stores no number is reported as not
// served, not as a failure.
void numbered_direction_row(DirectionRequest& request, int32_t number_attribute) {
    int32_t number = 0;
    if (!stored_integer(number_attribute, number)) {
        pseudo_not_served(request.found, request.status);
        return;
    }
    std::array<float, 3> direction{};
    GTPDIR(request.element, request.type, number, direction, request.status);
    std::array<float, 12> transform{};
    // The transform is not computed when GTPDIR failed, so the status of the first failure is the
    // one that remains.
    if (request.status != 0 ||
        !own_transform(request.element, request.type, request.wrt, transform, request.found, request.status)) {
        request.found = false;
        return;
    }
    carry_direction(transform, direction);
    set_direction(request, direction);
}

// read_ppoint_in_frame already gets the wrt element and answers in its frame. Carrying the
// direction again here would turn it twice.
void selected_direction_row(DirectionRequest& request, PpointSelector selector) {
    SelectedPpoint ppoint;
    if (!read_ppoint_in_frame(request.element, request.type, selector, request.qualifier, kPpointDirection,
                              request.wrt, request.wrt_type, ppoint, request.status)) {
        request.found = false;
        return;
    }
    set_direction(request, ppoint.direction);
}

void port_direction_row(DirectionRequest& request) {
    PortData port{};
    // Declared before the port is read and held to the end, so the port and the owner's transform
    // are both obtained inside this frame.
    const GetterFrame frame;
    read_port(request.qualifier, port, request.status);
    std::array<float, 12> transform{};
    if (request.status != 0 || !owner_transform(request.wrt, request.wrt_type, transform, request.found,
                                                request.status)) {
        request.found = false;
        return;
    }
    carry_direction(transform, port.direction);
    set_direction(request, port.direction);
}

// Tries the stored attribute first and computes only when the kernel read fails. Both sources give
// a direction that is then carried by the owner's transform.
void stored_direction_row(DirectionRequest& request) {
    std::array<float, 3> direction{};
    int32_t count = 3;
    DGETRA(request.attribute, direction, count);
    if (db_last_error() != 0) {
        // The failed read is expected for computed types, so its error is cleared before GTDIRS
        // starts.
        db_clear_error();
        const int32_t type = request.type;
        if (type != kElementRoles.start_end_1 && type != kElementRoles.start_end_2) {
            // The p-line data types are not in the dictionary yet.
            pseudo_not_served(request.found, request.status);
            return;
        }
        // Along the spine: start, end, reference and axis, one code each.
        std::array<std::array<float, 3>, 4> spine{};
        int32_t status = 0;
        GTDIRS(spine[0], spine[1], spine[2], spine[3], status);
        // Drops kernel errors left by GTDIRS; its status alone decides.
        db_clear_error();
        if (status != 0) {
            pseudo_fail(getter_status::no_text, request.found, request.status);
            return;
        }
        // The order of kStoredDirections must match the four outputs of GTDIRS. SDIR, for
        // instance, is at index 2 and takes the third one.
        direction = spine[static_cast<std::size_t>(index_of(kStoredDirections, request.attribute))];
    } else if (count != 3) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    std::array<float, 12> transform{};
    // On refusal the row ends with what owner_transform left in found and status.
    if (!owner_transform(request.wrt, request.wrt_type, transform, request.found, request.status)) return;
    carry_direction(transform, direction);
    set_direction(request, direction);
}

// True means that a row took the attribute, even if that row then refused it; only false makes
// KRVPDI report the request as not served.
bool answer_direction(DirectionRequest& request) {
    const int32_t a = request.attribute;
    if (a == kArriveDirection || a == kLeaveDirection) {
        numbered_direction_row(request, a == kArriveDirection ? kArriveNumber : kLeaveNumber);
    } else if (serves(kEndDirections, a)) {
        selected_direction_row(request, kEndSelectors[static_cast<std::size_t>(index_of(kEndDirections, a))]);
    } else if (a == kElementPpointDirection) {
        selected_direction_row(request, PpointSelector::D);
    } else if (a == kPortDirection) {
        port_direction_row(request);
    } else if (serves(kStoredDirections, a)) {
        stored_direction_row(request);
    } else {
        return false;
    }
    return true;
}

}  // namespace direction_rows

void KRVPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPDI");
    // Success is assumed before the rows run, because they write these two only through a refusal
    // or a called routine.
    found = true;
    status = 0;
    direction_rows::DirectionRequest request{element, type, attribute, qualifier, wrt, wrt_type, value, found, status};
    if (!direction_rows::answer_direction(request)) pseudo_not_served(found, status);
    // Kernel errors left by a row are cleared before finishing, so the caller learns the outcome
    // from found and status and no stale error remains for the next call.
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
