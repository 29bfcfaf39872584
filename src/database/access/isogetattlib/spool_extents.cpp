// What a spool is made of as a whole: the distinct owners of the elements it
// lists, and the size of its box.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/spatial_map_query.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {
namespace {

using namespace spooling;

constexpr int32_t kListed = name_code("SPLIDS");
constexpr int32_t kSize = name_code("SIZE");
// DFIND reports the end of the members through the error state, so this one code means a finished
// walk while other nonzero codes mean a failed one.
constexpr int32_t kNoMoreMembers = 6;
constexpr int32_t kNoBox = 223;

// The spools to read: the element itself, or the spools among a drawing's
// members; false (166, the kernel's code as insert) when the members could
// not be walked.
bool spools_of(std::span<const int32_t, 2> element, int32_t type, std::vector<ElementRef>& spools,
               int32_t& status) {
    if (is_spool(type)) {
        spools.push_back({element[0], element[1]});
        return true;
    }
    const GetterFrame frame;
    // A drawing that cannot be reached counts as one without spools: the answer is true with
    // nothing added, and GATSBR then returns count 0 with status 0.
    if (!go_to_reference(element)) return true;
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        // The member found last is still the current element here, so the walk climbs back to the
        // drawing before it looks for the next one. The first pass has no member to leave.
        if (direction == kDbDirectionForward) return_up();
        DFIND(direction, 1);
        // The code is copied before the error state is cleared, because the end of the members
        // also arrives as an error and would otherwise stay behind for later kernel calls.
        const int32_t code = db_last_error();
        db_clear_error();
        if (code == kNoMoreMembers) return true;
        if (code != 0) {
            MRSINT(1, code);
            status = kTableError;
            return false;
        }
        if (is_spool(current_element_type())) spools.push_back(current_reference());
    }
}

}  // namespace

// Collects the owners in three steps: spools_of lists the spools, GATIDR puts each spool's entries
// in a scratch element, and GATRFQ asks each entry for its owner. A spool whose scratch element or
// list cannot be had is passed over without changing the status. The count is in references, two
// words each, and owners keep the order in which they are first met.
void GATSBR(std::span<const int32_t, 2> element, int32_t type, int32_t qualifier, std::span<int32_t> references,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSBR");
    count = 0;
    status = 0;
    if (!is_spool(type) && type != kDrawing) {
        status = kNotServed;
        return;
    }
    std::vector<ElementRef> spools;
    if (!spools_of(element, type, spools, status)) return;
    int32_t size = 0;
    int32_t read = 0;
    ATAINT(kListed, kSize, size, read);
    std::vector<ElementRef> owners;
    for (const ElementRef& spool : spools) {
        PCRTAR();
        const ScratchElement listed(3 * std::max(size, 0), 0);
        if (listed.element() == 0) continue;
        int32_t entries = 0;
        int32_t answer = 0;
        GATIDR(spool, listed_type(spool, 0), kListed, 0, listed.element(), entries, answer);
        if (answer != 0) continue;
        for (int32_t n = 0; n < entries; ++n) {
            std::array<int32_t, 3> entry{};
            // Scratch words count from 1 and an entry takes three, two of reference and one of
            // type: n = 0 reads from word 1, n = 1 from word 4.
            HGETIA(listed.element(), 3 * n + 1, entry, 3);
            ElementRef owner{};
            GATRFQ(std::span<const int32_t, 2>(entry.data(), 2), entry[2], kOwner, qualifier, owner, answer);
            if (answer != 0 || is_null_reference(owner) ||
                std::find(owners.begin(), owners.end(), owner) != owners.end()) {
                continue;
            }
            // Room is checked only for a new owner, so repeats never cause kNoRoom. With 4 words
            // and two owners held, a third needs 2 * (2 + 1) = 6 and is refused, while the first
            // two stay valid with count 2.
            if (references.size() < 2 * (owners.size() + 1)) {
                status = kNoRoom;
                return;
            }
            references[2 * owners.size()] = owner[0];
            references[2 * owners.size() + 1] = owner[1];
            owners.push_back(owner);
            count = static_cast<int32_t>(owners.size());
        }
    }
}

void GATSPV(std::span<const int32_t, 2> element, int32_t type, std::span<float> extents, int32_t& count,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATSPV");
    count = 0;
    status = 0;
    if (type != kSpool) {
        status = kNotServed;
        return;
    }
    // SPLBOX fills two opposite corners, the first in words 0 to 2 and the second in words 3 to 5.
    std::array<float, 6> box{};
    int32_t found = 0;
    SPLBOX(element, box, found);
    if (found != 0) {
        status = kNoBox;
        return;
    }
    // The outcome is all or nothing: a missing box is reported before a short output, and extents
    // stays untouched unless all three sizes fit.
    if (extents.size() < 3) {
        status = kNoRoom;
        return;
    }
    // The absolute value makes the order of the corners irrelevant: corners (1, 2, 0) and (4, 2.5,
    // -3) give 3, 0.5 and 3.
    for (std::size_t i = 0; i < 3; ++i) extents[i] = std::fabs(box[i] - box[i + 3]);
    count = 3;
}

}  // namespace krv
