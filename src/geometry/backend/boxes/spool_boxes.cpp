// The box of a spool or field of a list database: the stored map boxes of
// the model elements it lists, for it and every spool or field below it.
#include <algorithm>
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/box_accumulation.h"
#include "geometry/backend/spatial_map_access.h"
#include "geometry/backend/spatial_map_query.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kListedMembers = name_code("SPLMEM");
constexpr int32_t kListSize = name_code("EXPSIZ");
constexpr int32_t kSpoolTube = name_code("TUBI");
// Codes 5 and 6 from DFIND both count as the normal end of the members, so visit returns without a
// message; other nonzero codes are reported and stop the walk.
constexpr int32_t kNoSuchMember = 5;
constexpr int32_t kMembersEnded = 6;
constexpr int32_t kBottomReached = 13;

// One walk's state: the union box, its first flag and a stop flag shared by the levels of the
// recursion. Make a fresh object for each query, since nothing resets these fields.
class SpoolBoxes {
public:
    // Merges the element's own list first, then recurses into its members. DBEFOR sets the
    // position ahead of the first member, so each DFIND takes the next one, and the DRETUR after
    // the recursive call brings the walk back to this level before the next DFIND.
    void visit(int32_t type, int32_t depth) {
        if (type == name_code("SPOOL") || type == name_code("FIELD")) merge_listed(type);
        if (depth >= kMaxOwnerSteps || stopped_) return;
        DBEFOR();
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        for (;;) {
            DFIND(kDbDirectionForward, 1);
            const int32_t down = db_last_error();
            db_clear_error();
            if (down == kNoSuchMember || down == kMembersEnded) return;
            if (down != 0) return report(down);
            visit(current_element_type(), depth + 1);
            DRETUR();
            const int32_t back = db_last_error();
            db_clear_error();
            if (back == kBottomReached) {
                stopped_ = true;
                return;
            }
            if (back != 0) return report(back);
            // A deeper level may have set the flag. It is tested after DRETUR, so the current
            // element has already climbed back to this level when the loop ends.
            if (stopped_) return;
        }
    }

    // The low bit of first_ still set means that nothing was merged: the caller then gets six
    // zeros and status 1, otherwise the union and 0.
    int32_t give(std::span<float, 6> box) const {
        if ((first_ & 1) != 0) {
            std::fill(box.begin(), box.end(), 0.0F);
            return 1;
        }
        std::copy(box_.begin(), box_.end(), box.begin());
        return 0;
    }

private:
    void report(int32_t code) {
        MRSINT(1, code);
        ERROR(2, 166, true);
        stopped_ = true;
    }

    // Reads the list as triples, two integers of reference and one of type, and merges the stored
    // box of each entry. An unreadable size or list adds nothing, and the walk carries on below
    // the element.
    void merge_listed(int32_t type) {
        int32_t size = 0;
        int32_t status = 0;
        ATAINT(kListedMembers, kListSize, size, status);
        db_clear_error();
        if (status != 0) return;
        PCRTAR();
        // Three integers per entry: a size of 4 asks for 12. A size of 0 still asks for 3, so the
        // request is never empty.
        const ScratchElement listed(3 * std::max(size, 1), 0);
        if (listed.element() == 0) return;
        int32_t entries = 0;
        GATIDR(current_reference(), type, kListedMembers, 0, listed.element(), entries, status);
        db_clear_error();
        if (status != 0) return;
        // The count is capped by the whole triples the scratch element holds: with 12 integers, a
        // count of 5 is cut to 4.
        entries = std::min(entries, HQLNIR(listed.element()) / 3);
        // The loop moves the current element to each listed reference, while visit goes on to the
        // members of the spool, so the guard must span the loop.
        const DB_StackGuard kept;
        for (int32_t i = 0; i < entries; ++i) {
            std::array<int32_t, 3> entry{};
            // Positions count from 1, so entry 0 starts at 1 and entry 2 at 7.
            HGETIA(listed.element(), 3 * i + 1, entry, 3);
            if (!go_to_reference(std::span<const int32_t, 2>(entry.data(), 2))) {
                db_clear_error();
                continue;
            }
            std::array<float, 6> stored{};
            // Starts as not found, so the empty box is merged only after an explicit 0.
            int32_t found = 1;
            stored_map_box(entry[2] == kSpoolTube, stored, found);
            if (found == 0) MBXADD(box_, stored, first_);
        }
    }

    std::array<float, 6> box_{};
    int32_t first_ = 1;
    bool stopped_ = false;
};

}  // namespace

// An element that cannot be reached gives the same answer as one with no stored boxes: zeros and
// status 1.
void SPLBOX(std::span<const int32_t, 2> element, std::span<float, 6> box, int32_t& status) {
    process_map_changes();
    const DB_StackGuard kept;
    SpoolBoxes boxes;
    if (go_to_reference(element)) boxes.visit(current_element_type(), 0);
    db_clear_error();
    status = boxes.give(box);
}

}  // namespace krv
