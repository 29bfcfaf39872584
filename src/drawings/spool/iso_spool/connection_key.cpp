// The connection compatibility of two item ends: each end's connection type
// looked up together in the catalogue's compatibility table.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "drawings/isometric/compatibility_table.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/iso_spool/record_tables.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_names;

bool same_reference(std::span<const int32_t, 2> a, const SpoolEndWords& end) { return a[0] == end[0] && a[1] == end[1]; }

// A nozzle's end is the head or tail of the branch it connects, and takes
// that end's connection type; any other end the type of its p-point (an
// implied tube's of its first).
bool connection_type(const SpoolEndWords& end, int32_t& type) {
    const std::array<int32_t, 2> element{end[0], end[1]};
    int32_t status = 0;
    if (end[2] == kNozzle) {
        std::array<int32_t, 2> branch{};
        GATRF1(element, end[2], kConnectedBranch, branch, status);
        if (status != 0 || (branch[0] == 0 && branch[1] == 0)) return false;
        if (CGETTY(branch) != kBranch) return false;
        for (const auto& [reference, connection] : {std::array<int32_t, 2>{kHeadReference, kHeadConnection},
                                                    std::array<int32_t, 2>{kTailReference, kTailConnection}}) {
            std::array<int32_t, 2> at{};
            GATRF1(branch, kBranch, reference, at, status);
            if (status == 0 && same_reference(at, end)) {
                GATWR1(branch, kBranch, connection, type, status);
                return status == 0;
            }
        }
        return false;
    }
    const int32_t point = end[2] == kImpliedTube ? 1 : end[3];
    GATWRQ(element, end[2], kPointConnection, point, type, status);
    return status == 0;
}

}  // namespace

void GTCKEY(const SpoolEndWords& first, const SpoolEndWords& second, int32_t& result, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/GTCKEY");
    const spool_records::RecordFrame frame;
    status = 0;
    int32_t first_type = 0;
    int32_t second_type = 0;
    if (!connection_type(first, first_type)) {
        status = 1;
        return;
    }
    if (!connection_type(second, second_type)) {
        status = 2;
        return;
    }
    if (compatibility_table().handle == 0) COMPTA();
    int32_t found = 0;
    GTCOCO(first_type, second_type, result, found);
    if (found != 0) status = 3;
}

}  // namespace krv
