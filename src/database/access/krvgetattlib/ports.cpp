// The data of an element's port: the port set member of the port's number
// names the element it connects to (followed on through pass-through
// elements) and the p-point there. Bad data may chain ports or port sets
// into a cycle, so every walk is bounded.
#include <algorithm>
#include <array>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/krvgetattlib/element_roles.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_names.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"

namespace krv {
namespace {

// Finds what a numbered port of the current element leads to and reports that element's name and
// the data of the p-point there. PORT finds the port set, picks the member with the port's number
// and follows its connection through pass-through elements. The element reached either describes
// its own p-point or is asked through CPOIN1; if that gives no answer, the next round searches its
// port set for the same port number. One step counter spans both loops.
constexpr int32_t kDefaultNameForm = 0;

// A member whose number cannot be read does not match. PORT reads attributes straight after a true
// result, so the member found has to be current then.
bool find_numbered_member(int32_t number) {
    return ppoint_reads::find_member([number] {
        int32_t held = 0;
        return read_integer(kElementRoles.ppoint_number, held) && held == number;
    });
}

// The orientation's third column is the p-point's direction.
void self_described(std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
                    std::span<float, 9> orientation, int32_t& status) {
    PPELDT(position, orientation, bore, connection, status);
    // Elements 6 to 8 are the third column because the matrix is stored by columns; an identity
    // orientation gives direction (0, 0, 1).
    std::copy(orientation.begin() + 6, orientation.end(), direction.begin());
    status = status == 0 ? 0 : getter_status::no_port;
}

}  // namespace

void PORT(int32_t port, int32_t& number, std::span<int32_t, 2> element, std::span<int32_t> name, int32_t& length,
          std::span<float, 3> position, std::span<float, 3> direction, float& bore, int32_t& connection,
          std::span<float, 9> orientation, int32_t& status) {
    status = 0;
    number = 0;
    length = 0;
    element[0] = element[1] = 0;
    const DB_StackGuard keep;
    ElementRef top = current_reference();
    int32_t steps = 0;
    const auto fail = [&] {
        status = getter_status::no_port;
        db_clear_error();
    };
    for (;;) {
        element[0] = element[1] = 0;
        // A port set that is already current is used as it stands, with its owner as top for the
        // COMOWN checks.
        if (current_element_type() == kElementRoles.port_set) {
            top = current_owner();
        } else if (!ppoint_reads::find_member([] { return current_element_type() == kElementRoles.port_set; })) {
            return fail();
        }
        // The number and the connection below belong to the same member, so both are read before
        // go_to_reference moves away from it.
        if (!find_numbered_member(port) || !read_integer(kElementRoles.port_ppoint, number)) return fail();
        ElementRef target{};
        if (!read_reference(kElementRoles.connection, target)) return fail();
        // Holds the connection as stored, before pass-through elements are followed; a failure
        // further on leaves it set, while a new round clears it.
        element[0] = target[0];
        element[1] = target[1];
        for (;;) {
            // A direct connection costs one step, each pass-through element one more, and each
            // further round another.
            if (++steps > kElementRoles.port_steps || !go_to_reference(target)) return fail();
            const ElementRef reached = current_reference();
            if (!COMOWN(reached, target, top)) return fail();
            if (current_element_type() != kElementRoles.pass_through) break;
            if (!read_reference(kElementRoles.connection, target)) return fail();
        }
        const ElementRef named = current_reference();
        std::array<int32_t, kGetterTextRoom> text{};
        int32_t named_length = 0;
        int32_t named_status = 0;
        ELNAME(named, 0, kDefaultNameForm, text, named_length, named_status);
        // A name longer than the caller's room is cut without a change of status, and a negative
        // length counts as empty.
        length = std::clamp(named_length, 0, static_cast<int32_t>(std::min(name.size(), text.size())));
        std::copy_n(text.begin(), length, name.begin());
        const int32_t type = current_element_type();
        if (is_one_of(kElementRoles.self_describing, type)) {
            // Only the first self-describing type needs its numbered member made current first;
            // PPELDT is given no number.
            if (type == kElementRoles.self_describing[0] && !find_numbered_member(number)) return fail();
            self_described(position, direction, bore, connection, orientation, status);
            db_clear_error();
            return;
        }
        std::fill(orientation.begin(), orientation.end(), 0.0F);
        int32_t answer = 0;
        CPOIN1(number, direction, position, bore, connection, true, answer);
        db_clear_error();
        if (answer == 0) {
            std::array<float, 3> place{};
            ppoint_reads::three_reals(kElementRoles.position, place);
            // The element's position is added to the p-point's: (0, 0, 100) on an element at (500,
            // 0, 0) gives (500, 0, 100).
            for (std::size_t i = 0; i < 3; ++i) position[i] += place[i];
            orientation[0] = orientation[4] = orientation[8] = 1.0F;
            db_clear_error();
            return;
        }
        // The connected element's own port set names the element further on.
        if (++steps > kElementRoles.port_steps) return fail();
    }
}

}  // namespace krv
