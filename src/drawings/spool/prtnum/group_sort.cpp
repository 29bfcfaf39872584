// The order of a group list by branch and position, with the entries whose
// element is gone taken out, and the catalogue reference that identical
// parts share.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/number_assignment.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kIdenticalBy = name_code("SPRE");
constexpr int32_t kTubeIdenticalBy = name_code("LSTU");
constexpr int32_t kHeadTubeIdenticalBy = name_code("HSTU");

}  // namespace

// The same sort for callers with no use for the types; count still comes back changed.
void SRTLST(int32_t list, int32_t& count, int32_t k) { sort_list_with_types(list, count, k); }

// Collects the live entries, sorts them and writes them back from slot 1. k is the entry word that
// holds the position and word k + 1 the branch, so the entries PRTCMB builds would take k = 10.
// The types come back in list order, slot n at index n - 1.
std::vector<int32_t> sort_list_with_types(int32_t list, int32_t& count, int32_t k) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/SRTLST");
    struct Keyed {
        int32_t handle;
        int32_t branch;
        int32_t position;
        int32_t type;
    };
    std::vector<Keyed> kept;
    kept.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t slot = 1; slot <= count; ++slot) {
        const int32_t handle = HGETI1(list, slot);
        if (handle == 0) continue;
        const std::array<int32_t, 2> element{HGETI1(handle, 3), HGETI1(handle, 4)};
        const int32_t type = CGETTY(element);
        if (type == 0) {
            MRSREF(1, element);
            ERROR(kNumberingModule, 282, true);
            continue;
        }
        kept.push_back({handle, HGETI1(handle, k + 1), HGETI1(handle, k), type});
    }
    // Branch, then position, compared as they stand: a key of branch times
    // 10000 plus position would misplace a position past 9999.
    std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
        // Entries level on both keys, such as several bolt items of one component, keep their list
        // order because the sort is stable.
        return a.branch != b.branch ? a.branch < b.branch : a.position < b.position;
    });
    // Cleared while count is still the old one. With 5 slots, one empty and one element gone, 3
    // handles are written and slots 4 and 5 stay 0.
    for (int32_t slot = 1; slot <= count; ++slot) HPUTI1(list, slot, 0);
    count = static_cast<int32_t>(kept.size());
    std::vector<int32_t> types;
    types.reserve(kept.size());
    for (int32_t slot = 1; slot <= count; ++slot) {
        const Keyed& entry = kept[static_cast<std::size_t>(slot - 1)];
        HPUTI1(list, slot, entry.handle);
        types.push_back(entry.type);
    }
    return types;
}

bool& group_types_from_sort() {
    // One setting shared by all callers, true until one of them writes through the reference.
    static bool from_sort = true;
    return from_sort;
}

void PRTREF(int32_t handle, bool tube, std::array<int32_t, 2>& reference) {
    const std::array<int32_t, 2> element{HGETI1(handle, 3), HGETI1(handle, 4)};
    shared_reference(handle, tube, CGETTY(element), reference);
}

// The caller supplies the type, so one that has it from the sort needs no second CGETTY. Without
// tube, or for other kinds, the attribute stays SPRE.
void shared_reference(int32_t handle, bool tube, int32_t type, std::array<int32_t, 2>& reference) {
    reference[0] = reference[1] = 0;
    const std::array<int32_t, 2> element{HGETI1(handle, 3), HGETI1(handle, 4)};
    const int32_t kind = HGETI1(handle, 2);
    int32_t attribute = kIdenticalBy;
    if (tube && kind == kPartTube) attribute = kTubeIdenticalBy;
    if (tube && kind == kPartHeadTube) attribute = kHeadTubeIdenticalBy;
    int32_t status = 0;
    GATRF1(element, type, attribute, reference, status);
    // A failed read answers the null reference, and the error is cleared so that it does not
    // outlive the call.
    if (status != 0) reference[0] = reference[1] = 0;
    db_clear_error();
}

}  // namespace krv
