// References found through a cross-reference table of the project's
// databases.
#include <algorithm>

#include "database/access/keyed_properties.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_tables.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr std::size_t kReferenceRoom = 1000;

}  // namespace

void GATXRF(std::span<const int32_t, 2> element, int32_t database_type, int32_t table,
            std::span<int32_t> references, int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GATXRF");
    count = 0;
    status = 0;
    // A reference takes two words, so a span of 7 words has room for 3 references; an empty span
    // skips the loop and leaves count at 0.
    const std::size_t room = std::min(references.size() / 2, kReferenceRoom);
    for (std::size_t held = 0; held < room; ++held) {
        std::array<int32_t, 2> entry{};
        int32_t end = 0;
        // The first argument is true on the first call only; the later calls carry on from it.
        GTTBLM(held == 0, table, database_type, element, entry, end);
        if (end != 0) break;
        references[2 * held] = entry[0];
        references[2 * held + 1] = entry[1];
        count = static_cast<int32_t>(held) + 1;
    }
    // Status stays 0 whether the table ended or the room ran out.
    db_clear_error();
}

}  // namespace krv
