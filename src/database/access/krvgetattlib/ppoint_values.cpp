// The four p-point value getters share one scheme: branches and hangers from
// their head and tail attributes, catalogue-placed elements from their
// catalogue's geometry set, elements with p-points of their own geometry
// from that; they differ only in the value read and its defaults.
#include <array>
#include <cmath>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/geometry_numbers.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv {
namespace {

// Answers the position, direction, bore or connection of one numbered p-point of an element. Each
// getter calls ppoint_value with its quantity and takes one field of the result. The element's
// type picks the source: stored head and tail attributes, the catalogue or the element's own
// geometry. The first matching type test wins, so their order matters, and a failure in any source
// replaces a partly read value with the quantity's default.
constexpr float kDegrees = static_cast<float>(degrees_to_radians);

// The order is fixed by the head and tail role tables, which slot indexes with these values:
// position 0, direction 1, bore 2, connection 3.
enum class Quantity { position, direction, bore, connection };

// Only the field of the asked quantity carries an answer; vector serves both position and
// direction.
struct PpointValue {
    std::array<float, 3> vector{};
    float bore = 0.0F;
    int32_t connection = 0;
};

std::size_t slot(Quantity quantity) { return static_cast<std::size_t>(quantity); }

bool head_tail_type(int32_t type) { return type == kElementRoles.branch || type == kElementRoles.hanger; }

bool catalogue_placed(int32_t type, Quantity quantity) {
    if (IPCOMP(type) > 0 || IHCOMP(type) > 0 || is_one_of(kElementRoles.catalogue_placed, type)) return true;
    // For the other three quantities this type falls through to the later tests in ppoint_value.
    return quantity == Quantity::position && type == kElementRoles.placed_position_only;
}

bool ppoint_derived(int32_t type) {
    return IECOMP(type) > 0 || INCOMP(type) > 0 || LPOINT(type) || type == kElementRoles.structural_ppoint;
}

// The head or tail attribute of the quantity, as stored.
void head_tail(Quantity quantity, int32_t number, PpointValue& value, int32_t& status) {
    // Number 1 is the head and 2 the tail; any other number, 0 included, is refused before a read.
    if (number != 1 && number != 2) {
        status = getter_status::not_answered;
        return;
    }
    // For example, number 2 with the bore quantity reads tail[2].
    const int32_t attribute = (number == 1 ? kElementRoles.head : kElementRoles.tail)[slot(quantity)];
    switch (quantity) {
        case Quantity::position:
        case Quantity::direction: {
            // Goes in as the room and comes back as the count held; a vector without exactly three
            // values is no_value.
            int32_t count = 3;
            DGETRA(attribute, value.vector, count);
            if (db_last_error() == 0 && count != 3) status = getter_status::no_value;
            break;
        }
        case Quantity::bore: DGETR(attribute, value.bore); break;
        case Quantity::connection: DGETI(attribute, value.connection); break;
    }
    if (db_last_error() != 0) status = getter_status::not_answered;
    db_clear_error();
}

// Zero everywhere except a direction, which is +Z, and a connection, which is kDefaultConnection.
// It serves both as the answer for p-point 0 and as the value returned on failure.
void origin_value(Quantity quantity, PpointValue& value) {
    value = PpointValue{};
    if (quantity == Quantity::direction) value.vector = {0.0F, 0.0F, 1.0F};
    if (quantity == Quantity::connection) value.connection = kDefaultConnection;
}

// The direction a bend lacking p-point 1 or 2 in its catalogue still has.
void default_direction(std::span<const int32_t, 2> element, int32_t type, int32_t number, PpointValue& value) {
    if (number == 1) {
        value.vector = {1.0F, 0.0F, 0.0F};
    } else if (number == 2) {
        float angle = 0.0F;
        int32_t status = 0;
        GATRE1(element, type, kElementRoles.angle, angle, status);
        // An angle that cannot be read counts as 0, which makes p-point 2 point straight away from
        // p-point 1.
        if (status != 0) angle = 0.0F;
        // The angle is in degrees: 0 gives (-1, 0, 0) and 90 gives (0, 1, 0).
        value.vector = {-std::cos(angle * kDegrees), std::sin(angle * kDegrees), 0.0F};
    } else {
        // From from_catalogue only negative numbers get here: 0 returns early there and numbers
        // above 2 are not sent.
        value.vector = {0.0F, 0.0F, 1.0F};
    }
}

void from_catalogue(std::span<const int32_t, 2> element, int32_t type, Quantity quantity, int32_t number,
                    PpointValue& value, int32_t& status) {
    // P-point 0 is the element's origin, so it is answered without a catalogue lookup.
    if (number == 0) {
        origin_value(quantity, value);
        return;
    }
    {
        // The inner block ends the guard before default_direction reads the element's angle.
        const DB_StackGuard keep;
        CSTCT2(element, type);
        // Selects the p-point that the calls below read; they take no element or number, so they
        // must follow it and run only when it succeeds.
        GATGOP(type, number, status);
        if (status == 0) {
            switch (quantity) {
                case Quantity::position: QPPOS(value.vector); break;
                case Quantity::direction: QPDIR(value.vector); break;
                case Quantity::bore: QPBOR(value.bore); break;
                case Quantity::connection: QPCON(value.connection); break;
            }
        }
        db_clear_error();
    }
    // Only a missing direction is filled in; a missing position, bore or connection, or a
    // different failure status, goes back to the caller.
    if (quantity == Quantity::direction && status == getter_status::not_answered && number <= 2) {
        status = 0;
        default_direction(element, type, number, value);
    }
}

void from_own_geometry(int32_t type, Quantity quantity, int32_t number, PpointValue& value, int32_t& status) {
    // No bore or connection is taken from an element's own geometry.
    if (quantity == Quantity::bore || quantity == Quantity::connection) {
        status = getter_status::not_answered;
        return;
    }
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t answer = 0;
    // Direction comes before position in this call; both have the same type, so a swap would
    // compile unnoticed.
    ECPP1(type, number, direction, position, true, answer);
    db_clear_error();
    if (answer != 0) {
        status = getter_status::not_answered;
        return;
    }
    value.vector = quantity == Quantity::position ? position : direction;
}

// The element must already be current: the head and tail reads and the test for a catalogue name
// use the current element, not the reference passed in.
PpointValue ppoint_value(std::span<const int32_t, 2> element, int32_t type, Quantity quantity, int32_t number,
                         int32_t& status) {
    status = 0;
    PpointValue value;
    origin_value(quantity, value);
    if (head_tail_type(type)) {
        head_tail(quantity, number, value, status);
    } else if (catalogue_placed(type, quantity)) {
        from_catalogue(element, type, quantity, number, value, status);
    } else if (type == kElementRoles.implied_tube && quantity == Quantity::connection) {
        // An end meeting a tube is matched against the connection of the
        // tube's own catalogue.
        from_catalogue(element, type, quantity, number, value, status);
    } else if (ppoint_derived(type)) {
        // An element of its own geometry that names a catalogue component
        // (a nozzle through its catalogue reference) has the catalogue's
        // p-points, bores and connections, as CPOINX gives them.
        if (current_element_names_catalogue()) from_catalogue(element, type, quantity, number, value, status);
        else from_own_geometry(type, quantity, number, value, status);
    } else {
        status = getter_status::not_answered;
    }
    // Drops what a failed read may have left, such as a vector with only some of its values.
    if (status != 0) origin_value(quantity, value);
    return value;
}

}  // namespace

// The position is written on failure too, as (0, 0, 0), so callers must go by status.
void GTPPOS(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<float, 3> position,
            int32_t& status) {
    const PpointValue value = ppoint_value(element, type, Quantity::position, number, status);
    std::copy(value.vector.begin(), value.vector.end(), position.begin());
}

// On failure the direction is (0, 0, 1), a usable unit vector that only status tells apart from a
// real answer.
void GTPDIR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<float, 3> direction,
            int32_t& status) {
    const PpointValue value = ppoint_value(element, type, Quantity::direction, number, status);
    std::copy(value.vector.begin(), value.vector.end(), direction.begin());
}

void GTPBOR(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& bore, int32_t& status) {
    bore = ppoint_value(element, type, Quantity::bore, number, status).bore;
}

void GTPCON(std::span<const int32_t, 2> element, int32_t type, int32_t number, int32_t& connection,
            int32_t& status) {
    connection = ppoint_value(element, type, Quantity::connection, number, status).connection;
}

}  // namespace krv
