// The p-point of any element from the source its type selects, and the
// p-points kept as members of an element's p-point set.
#include <algorithm>
#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/element_ppoint_roles.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/ppoint_attributes.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ppoint_reads::Vector;
namespace roles = element_ppoint_roles;
namespace pp = ppoint_attributes;

constexpr int32_t kNoMessage = 0;

// The zeros set here are what a caller of CPOINX receives for whatever its source did not fill in.
struct Point {
    Vector direction{};
    Vector position{};
    float bore = 0.0F;
    int32_t connection = 0;
};

// The head (1) or tail (2) of a branch or hanger; false for another number.
bool end_point(int32_t number, Point& p) {
    // Tested before anything is read, so a wrong number leaves the point as it was.
    if (number != 1 && number != 2) return false;
    const auto& attributes = number == 1 ? roles::kHeadAttributes : roles::kTailAttributes;
    ppoint_reads::three_reals(attributes[0], p.position);
    ppoint_reads::three_reals(attributes[1], p.direction);
    ppoint_reads::real(attributes[2], p.bore);
    if (!read_integer(attributes[3], p.connection)) p.connection = 0;
    return true;
}

bool catalogue_point(int32_t number, Point& p, int32_t& status) {
    PPOINT(number, p.position, p.direction, p.bore, p.connection, 0, status);
    return status == 0;
}

bool is_plain_catalogue_user(int32_t type) {
    return IPCOMP(type) > 0 || IHCOMP(type) > 0 || type == roles::kCatalogueFixed;
}

bool is_own_geometry_user(int32_t type) {
    return IECOMP(type) > 0 || INCOMP(type) > 0 || LPOINT(type) || type == roles::kFlatPanel;
}

// Places a p-point of a p-line-placed element by the placement its p-lines
// derive for it.
void apply_derived_placement(const ElementRef& self, int32_t type, Point& p) {
    // A p-point becomes m times its position plus the shift. For the two types placed by offset
    // the element's own position comes off the shift first: a shift of (100, 0, 0) with an own
    // position of (30, 0, 0) leaves (70, 0, 0).
    std::array<float, 9> m{};
    Vector shift{};
    int32_t status = 0;
    DERORI(self, type, m, status);
    DERPOS(self, type, shift, status);
    if (roles::one_of(roles::kPlinePlacedByOffset, type)) {
        Vector own{};
        ppoint_reads::three_reals(roles::kPosition, own);
        for (std::size_t i = 0; i < 3; ++i) shift[i] -= own[i];
    }
    Vector turned{};
    MVMULT(turned, m, p.position);
    for (std::size_t i = 0; i < 3; ++i) p.position[i] = turned[i] + shift[i];
    // A direction is turned but not shifted. The buffer can be used again because the position has
    // already been taken from it.
    MVMULT(turned, m, p.direction);
    p.direction = turned;
}

// The p-point and the message its failure gives.
int32_t point_of(int32_t number, int32_t type, const ElementRef& self, bool quiet, bool derived, Point& p,
                 int32_t& status) {
    status = 0;
    // The tests run in a fixed order and the first that fits decides the source, so a type that
    // meets two of them follows the earlier one. Moving a block changes the source for such types.
    if (type == roles::kBranch || type == roles::kHanger) {
        if (end_point(number, p)) return kNoMessage;
        status = 1;
        return roles::kNoSuchHeadOrTail;
    }
    if (is_plain_catalogue_user(type)) {
        return catalogue_point(number, p, status) ? kNoMessage : roles::kCataloguePpointFailed;
    }
    if (roles::one_of(roles::kPlinePlaced, type)) {
        if (!catalogue_point(number, p, status)) return roles::kCataloguePpointFailed;
        if (derived) apply_derived_placement(self, type, p);
        return kNoMessage;
    }
    if (is_own_geometry_user(type)) {
        // The catalogue goes before the element's own dimensions: ECPP1 is reached when neither
        // reference of the element is set.
        if (current_element_names_catalogue()) {
            return catalogue_point(number, p, status) ? kNoMessage : roles::kCataloguePpointFailed;
        }
        ECPP1(type, number, p.direction, p.position, quiet, status);
        // ECPP1 gives a direction and a position but no bore or connection, so both are set to
        // zero here.
        p.bore = 0.0F;
        p.connection = 0;
        return status == 0 ? kNoMessage : roles::kOwnGeometryFailed;
    }
    status = 1;
    return roles::kNoPpointsForType;
}

// The p-point set among the current element's members, made current.
bool go_to_ppoint_set() {
    return ppoint_reads::find_member([] { return current_element_type() == pp::kSetType; });
}

// The stored p-point, the current element, into p.
void stored_point(Point& p) {
    // Fills the position for the positioned kinds alone; for the others p.position keeps what the
    // caller put there, which DPOIN1 relies on.
    const int32_t kind = current_element_type();
    if (pp::is_positioned_kind(kind)) {
        int32_t status = 0;
        QSCPOS(kind, p.position, status);
    }
    ppoint_reads::real(pp::kPlainBore, p.bore);
    Vector angles{};
    ppoint_reads::three_reals(pp::kOrientation, angles);
    std::array<float, 9> m{};
    GTORI1(m, angles);
    // The direction is the last three of the nine matrix elements, so an identity matrix gives (0,
    // 0, 1).
    p.direction = {m[6], m[7], m[8]};
    if (!read_integer(pp::kPlainConnection, p.connection)) p.connection = 0;
}

void copy_out(const Point& p, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
              int32_t& connection) {
    std::copy(p.direction.begin(), p.direction.end(), direction.begin());
    std::copy(p.position.begin(), p.position.end(), position.begin());
    bore = p.bore;
    connection = p.connection;
}

}  // namespace

bool current_element_names_catalogue() {
    // An unset reference is none.
    std::array<int32_t, 2> reference{};
    // The specification reference is tried first; one that is unreadable or null passes the
    // question on to the catalogue reference.
    for (const int32_t attribute : {roles::kSpecReference, roles::kCatalogueReference}) {
        if (read_reference(attribute, reference) && !is_null_reference(reference)) return true;
    }
    return false;
}

void CPOINX(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, bool derived, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/CPOINX");
    const int32_t type = current_element_type();
    const ElementRef self = current_reference();
    // The element is set as message argument before the work, for messages given on the way, and
    // again after it, so that nothing point_of's calls stored there reaches the final message.
    MRSREF(1, self);
    Point p;
    const int32_t message = point_of(number, type, self, quiet, derived, p, status);
    // Reads that failed on the way, such as an absent connection, must not leave their error for
    // the caller to find; the outcome is told by status.
    db_clear_error();
    // The outputs are written after a failure too, so the caller's former values are lost whatever
    // the status says.
    copy_out(p, direction, position, bore, connection);
    MRSINT(1, number);
    MRSREF(1, self);
    if (message != kNoMessage && !quiet) PRMESS(roles::kMessageModule, message);
}

void CPOINT(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, int32_t& status) {
    CPOINX(number, direction, position, bore, connection, false, true, status);
}

void CPOIN1(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status) {
    CPOINX(number, direction, position, bore, connection, quiet, true, status);
}

// The false for derived matters for the p-line-placed types alone: they keep the point as the
// catalogue gives it.
void CPOIN2(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status) {
    CPOINX(number, direction, position, bore, connection, quiet, false, status);
}

void DPOIN1(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, float& bore,
            int32_t& connection, bool quiet, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/DPOIN1");
    const ppoint_reads::StackKeeper keep;
    status = 1;
    const ElementRef self = current_reference();
    MRSREF(1, self);
    // A member whose number cannot be read does not match, so the search passes over it.
    const auto numbered = [number] {
        int32_t held = 0;
        return read_integer(pp::kNumber, held) && held == number;
    };
    // The order matters: the first search makes the set current, and the second then looks among
    // the set's members. If either fails, status stays 1 and the outputs are left untouched,
    // unlike in CPOINX.
    if (go_to_ppoint_set() && ppoint_reads::find_member(numbered)) {
        Point p;
        // Seeds the point with the caller's position, since stored_point reads none for a kind
        // that is not positioned, and copy_out would otherwise return zeros.
        std::copy(position.begin(), position.end(), p.position.begin());
        stored_point(p);
        copy_out(p, direction, position, bore, connection);
        status = 0;
    }
    db_clear_error();
    if (status != 0 && !quiet) {
        MRSINT(1, number);
        PRMESS(roles::kMessageModule, roles::kStoredPpointNotFound);
    }
}

}  // namespace krv
