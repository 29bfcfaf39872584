/*
 * Evaluates a p-point of the current element for its connection type and classes that type by its
 * letter: F and L take bolts, W is passed over, and any other letter is neither.
 */
#include "drawings/spool/prtnum/joint_connections.h"

#include <array>

#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/walk_reads.h"

namespace krv {

bool ppoint_connection(int32_t ppoint, int32_t& connection) {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t status = 0;
    connection = 0;
    PPOINT(ppoint, position, direction, bore, connection, 0, status);
    // The error is cleared here, so the result is the only sign of failure.
    db_clear_error();
    return status == 0;
}

bool bolted_connection(int32_t connection) {
    const char letter = prtnum::connection_letter(connection);
    return letter == 'F' || letter == 'L';
}

bool passed_connection(int32_t connection) { return prtnum::connection_letter(connection) == 'W'; }

}  // namespace krv
