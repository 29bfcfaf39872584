// The p-point data an element gives of itself: its place, its orientation's
// matrix, its bore and its connection type.
#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

void PPELDT(std::span<float, 3> position, std::span<float, 9> orientation, float& bore, int32_t& connection,
            int32_t& status) {
    namespace pp = ppoint_attributes;
    const RoutineTrace<kLibrariesFlag> trace("pplib/PPELDT");
    status = 0;
    std::fill(position.begin(), position.end(), 0.0F);
    const int32_t type = current_element_type();
    // Positioned p-points place themselves by their kind's own attributes.
    if (pp::is_positioned_kind(type)) QSCPOS(type, position, status);
    else if (!ppoint_reads::three_reals(pp::kBasePosition, position)) status = 1;
    if (status != 0) std::fill(position.begin(), position.end(), 0.0F);
    int32_t unread = 0;
    GTDORI(pp::kOrientation, orientation, unread);
    if (!ppoint_reads::real(pp::kPlainBore, bore)) bore = 0.0F;
    if (!read_integer(pp::kPlainConnection, connection)) connection = kDefaultConnection;
    db_clear_error();
}

}  // namespace krv
