// ADDISO: a spool or field put on the draw list gets its own segment
// structure and one segment for each element it lists, made anew so that
// the segments of the elements follow the spool's membership.
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_module_table.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/drawing_services.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using namespace spool_command_names;

// Room for the triples of a spool's listed elements (the 500 rows of its
// table).
constexpr int32_t kListedRoom = 3 * 500;

void kernel_stopped(int32_t status) {
    MRSINT(1, status);
    ERROR(kGeneralModule, kKernelStopped, true);
}

// One triple of the element list: two reference words, then the type.
struct Listed {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

}  // namespace

void ADDISO(std::span<const int32_t, 2> element, int32_t colour, int32_t translucency, bool edges) {
    const RoutineTrace<kGraphicsFlag> trace("krv_spool/ADDISO");
    if (current_module_code() != kSpoolingModule) {
        ERROR(kSpoolingModule, kNotSpoolingModule, true);
        return;
    }
    // Stands before the first move, since both go_to_reference here and the last loop change the
    // current element.
    const DB_StackGuard keep;
    if (is_null_reference(element) || !go_to_reference(element)) {
        MRSREF(1, element);
        ERROR(kModelMessages, kUnreachable, true);
        return;
    }
    const int32_t type = current_element_type();
    if (!is_spool_element(type)) {
        ERROR(kSpoolingModule, kInternalError, true);
        return;
    }
    // The list is copied out because the scratch element lives only to the end of the block below,
    // while the members are needed twice after it.
    std::vector<Listed> listed;
    {
        PCRTAR();
        const ScratchElement list(kListedRoom, 0);
        if (list.element() == 0) return;
        int32_t count = 0;
        int32_t status = 0;
        // A failure here returns before any segment is deleted, so the existing graphics stay as
        // they were.
        GATIDR(element, type, kListedElements, 0, list.element(), count, status);
        if (status != 0) {
            kernel_stopped(status);
            return;
        }
        for (int32_t n = 0; n < count; ++n) {
            std::array<int32_t, 3> entry{};
            // Positions count from 1 and each member takes three words: n = 0 reads from 1, n = 1
            // from 4, n = 2 from 7.
            HGETIA(list.element(), 3 * n + 1, entry, 3);
            listed.push_back({{entry[0], entry[1]}, entry[2]});
        }
    }
    // All old segments go before the structure is made. The last loop builds the same names from
    // the same reference and type, so each would otherwise meet its old segment.
    for (const Listed& member : listed) SEGDEL(segment_name(member.element, member.type));
    TOPCRE(element, colour, translucency, edges);
    for (const Listed& member : listed) {
        // SEGCRE gets only a name, so the member is made current first. One that cannot be reached
        // is passed over and stays without a segment, its old one being deleted already.
        if (!go_to_reference(member.element)) continue;
        SEGCRE(segment_name(member.element, member.type));
        // The kernel error is cleared before it is reported, and the members after this one get no
        // new segment.
        if (const int32_t status = db_last_error(); status != 0) {
            db_clear_error();
            kernel_stopped(status);
            return;
        }
    }
}

}  // namespace krv
