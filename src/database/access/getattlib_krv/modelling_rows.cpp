/*
 * Shared steps for the geometric and stored-value rows of the family: finding the world element,
 * forming a transform into the wrt frame, and applying it to points, directions and angles. A row
 * first obtains its local value, then calls owner_transform or own_transform according to the
 * frame that value lies in, and finally one of the carry functions. Several helpers work on the
 * kernel's current element, so the caller must have moved to the right one beforehand. The readers
 * that query the kernel directly clear its error before they return.
 */
#include "database/access/getattlib_krv/modelling_rows.h"

#include <cmath>

#include "database/access/getattlib/database_readers.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"

namespace krv::modelling_rows {

bool world_element(std::array<int32_t, 2>& world) {
    // Zeroed first, so that a lookup that reports no error but leaves the reference at (0, 0)
    // still counts as not found.
    world = {0, 0};
    DNTGTS(0, name_code("NAME"), "/*", 2, world);
    const bool found = db_last_error() == 0 && (world[0] != 0 || world[1] != 0);
    db_clear_error();
    return found;
}

void relative_to_world(ThreeGetter getter, GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                       std::span<float, 3> value, bool& found, int32_t& status) {
    std::array<int32_t, 2> world{};
    if (!world_element(world)) {
        found = false;
        status = getter_status::no_world;
        return;
    }
    // The world takes the place of a wrt element, with its own role as the wrt type. The getter
    // reports by status alone, so found is derived from it.
    getter(element, type, attribute, qualifier, world, kWorldRole, value, status);
    if (status != 0) found = false;
}

void carry_position(std::span<const float, 12> transform, std::span<float, 3> position) {
    // The local copy keeps the input intact while TRAVEC writes its result to the same three
    // values.
    const std::array<float, 3> local{position[0], position[1], position[2]};
    TRAVEC(position, transform, local);
}

void carry_direction(std::span<const float, 12> transform, std::span<float, 3> direction) {
    const std::array<float, 3> local{direction[0], direction[1], direction[2]};
    // Only the first nine numbers, the rotation, are used: a direction must not pick up the shift
    // that carry_position applies.
    MVMULT(direction, transform.first<9>(), local);
}

void carry_angles(std::span<const float, 12> transform, std::span<float, 3> angles) {
    std::array<float, 9> own{};
    std::array<float, 9> turned{};
    // Angles cannot be multiplied, so they become a matrix, are turned with the transform on the
    // left, and are converted back.
    GTORI1(own, angles);
    MMUL33(turned, transform.first<9>(), own);
    PTORI1(turned, angles);
}

bool owner_transform(GetterElement wrt, int32_t wrt_type, std::span<float, 12> transform, bool& found,
                     int32_t& status) {
    GATTRO(wrt, wrt_type, transform, status);
    if (status == 0) return true;
    found = false;
    return false;
}

bool own_transform(GetterElement element, int32_t type, GetterElement wrt, std::span<float, 12> transform,
                   bool& found, int32_t& status) {
    GATTRC(element, type, wrt, transform, status);
    if (status == 0) return true;
    found = false;
    return false;
}

bool stored_integer(int32_t attribute, int32_t& value) {
    value = 0;
    return read_integer(attribute, value);
}

void read_port(int32_t port, PortData& data, int32_t& status) {
    std::array<int32_t, kGetterTextRoom> name{};
    int32_t length = 0;
    PORT(port, data.number, data.element, name, length, data.position, data.direction, data.bore, data.connection,
         data.orientation, status);
    db_clear_error();
    if (status != 0) return;
    // Callers form the owner transform straight after this call, and it starts from the current
    // element. When the move fails, status becomes no_port although PORT itself succeeded.
    DGOTO(data.element);
    if (db_last_error() != 0) {
        db_clear_error();
        status = getter_status::no_port;
    }
}

int32_t whole_word(float value) {
    // Tested in double first: a NaN or an infinity compares false with every
    // bound, and the cast of a value outside the integers is undefined.
    const double held = value;
    // The upper bound is exact in double. The largest float below it, 2147483520, still converts,
    // while 2147483648 gives 0.
    if (!std::isfinite(held) || held < 0.0 || held >= 2147483648.0) return 0;
    return static_cast<int32_t>(held);
}

}  // namespace krv::modelling_rows
