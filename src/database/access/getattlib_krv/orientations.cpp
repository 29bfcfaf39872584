// The orientations of modelling elements as three angles in the frame of
// the wrt element: the element's own (stored, derived, the world's unit
// frame, the implied tube's along its piece), relative to the world, of a
// p-line and of a port.
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/access/getattlib_krv/modelling_rows.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace orientation_rows {

using namespace modelling_rows;

constexpr int32_t kWorldOrientation = name_code("WORI");
constexpr int32_t kPlineOrientation = name_code("PLOR");
constexpr int32_t kPortOrientation = name_code("POOR");

struct OrientationRequest {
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

// A matrix in the frame the transform leaves, as three angles.
void turned_angles(OrientationRequest& request, std::span<const float, 12> transform, std::span<const float, 9> matrix) {
    std::array<float, 9> turned{};
    // The transform stands on the left, so the matrix is applied first and the rotation into the
    // wrt frame second. The shift plays no part in an orientation.
    MMUL33(turned, transform.first<9>(), matrix);
    PTORI1(turned, request.value);
}

// For a matrix given in the frame of the current element's owner. The request's own element is not
// consulted, so the caller decides the starting frame by what it leaves current. When no transform
// can be formed the angles stay unwritten.
void angles_from_owner(OrientationRequest& request, std::span<const float, 9> matrix) {
    std::array<float, 12> transform{};
    if (!owner_transform(request.wrt, request.wrt_type, transform, request.found, request.status)) return;
    turned_angles(request, transform, matrix);
}

// Tries the sources in turn: the world has a fixed frame, the implied tube a computed one, and
// other types first their stored orientation, then a derived one. Derivation is reached only when
// GATROR ends with status 0 and found false.
void own_orientation_row(OrientationRequest& request) {
    std::array<float, 9> matrix{};
    if (request.type == kWorldRole) {
        // With a unit matrix the product is the transform's rotation itself, so the answer is how
        // the frame stands as seen from the wrt element.
        MUNIT(matrix);
        angles_from_owner(request, matrix);
        return;
    }
    if (request.type == kTubeRole) {
        DUCTTR(1, matrix);
        std::array<float, 12> transform{};
        // The tube's matrix lies in the element's own frame, so it takes own_transform and not the
        // owner's as the other matrices do.
        if (!own_transform(request.element, request.type, request.wrt, transform, request.found, request.status)) {
            return;
        }
        turned_angles(request, transform, matrix);
        return;
    }
    GATROR(kOrientationAttribute, request.wrt, request.value, request.found, request.status);
    // A failure and a found orientation both end here; GATROR has been given the wrt element and
    // the result span, so nothing is left to turn.
    if (request.status != 0 || request.found) return;
    // Kept apart from the request's status, so that kFrameNotDerived can end the row with found
    // false and status 0 and does not reach the caller as an error.
    int32_t status = 0;
    DERORI(request.element, request.type, matrix, status);
    db_clear_error();
    // No derived orientation: the stored outcome stands.
    if (status == kFrameNotDerived) return;
    if (status != 0) {
        pseudo_fail(status, request.found, request.status);
        return;
    }
    // GATROR left found false. It has to be true again before the transform is formed, because
    // owner_transform only ever changes it to false.
    request.found = true;
    angles_from_owner(request, matrix);
}

// Asks GATORI for the stored-orientation code, not for WORI, and passes the world as the frame.
// The request's own wrt element has no influence on the answer.
void world_orientation_row(OrientationRequest& request) {
    relative_to_world(GATORI, request.element, request.type, kOrientationAttribute, request.qualifier, request.value, request.found,
                      request.status);
}

// The qualifier picks the p-line. The two lookups fail differently: a p-line that cannot be
// identified gives no_pline, one whose frame cannot be read gives no_value. The set and the origin
// are received only because the calls deliver them.
void pline_orientation_row(OrientationRequest& request) {
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    PIPLID(request.qualifier, pline, set, status);
    if (status != 0) {
        pseudo_fail(getter_status::no_pline, request.found, request.status);
        return;
    }
    std::array<float, 9> matrix{};
    std::array<float, 3> origin{};
    PIPLOR(pline, matrix, origin, status);
    if (status != 0) {
        pseudo_fail(getter_status::no_value, request.found, request.status);
        return;
    }
    angles_from_owner(request, matrix);
}

void port_orientation_row(OrientationRequest& request) {
    PortData port{};
    // The frame must stay open to the end of the function: read_port makes the connected element
    // current, and angles_from_owner relies on that when it forms the owner's transform.
    const GetterFrame frame;
    read_port(request.qualifier, port, request.status);
    if (request.status != 0) {
        // read_port has no found argument, so a failed port is marked here.
        request.found = false;
        return;
    }
    angles_from_owner(request, port.orientation);
}

}  // namespace orientation_rows

void KRVPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_krv/KRVPOR");
    found = true;
    status = 0;
    // Binds the caller's angles, found and status, so the rows write their outcome straight into
    // them; the presets above are what a successful row returns.
    orientation_rows::OrientationRequest request{element, type, attribute, qualifier, wrt, wrt_type, value, found, status};
    if (attribute == orientation_rows::kOrientationAttribute) {
        orientation_rows::own_orientation_row(request);
    } else if (attribute == orientation_rows::kWorldOrientation) {
        orientation_rows::world_orientation_row(request);
    } else if (attribute == orientation_rows::kPlineOrientation) {
        orientation_rows::pline_orientation_row(request);
    } else if (attribute == orientation_rows::kPortOrientation) {
        orientation_rows::port_orientation_row(request);
    } else {
        pseudo_not_served(found, status);
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
