// The spool add list of the DETAIL command: spool drawings, fields and
// spools added as they are, and the spool drawings below an isometric
// register, department or a design world.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_queries.h"
#include "drawings/isometric/extraction/element_names.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/detail_command.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "runtime/messages/message_routines.h"
#include "system/text/terminal_writer.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// These type numbers are compared directly with the element types handed in by callers and read
// during the walk.
constexpr int32_t kSpoolDrawing = 110627659;
// Elements of these types go into the list themselves, under their own type; nothing below them is
// searched.
constexpr std::array<int32_t, 3> kSpoolLevelTypes = {2897295, kSpoolDrawing, 7215364};
constexpr int32_t kDesignWorld = 781187;
constexpr int32_t kDesignDatabase = 6;
constexpr std::array<int32_t, 2> kSpoolContainers = {103996746, 232861347};
constexpr int32_t kDetailTraceFlag = 17;
constexpr int32_t kAlreadyListed = 750;
// Must stay kAlreadyListed + 1, because REMSPL adds the status 1 of REMSP1 to that number.
constexpr int32_t kNoneRemoved = 751;
constexpr int32_t kElementNotFoundModule = 61;
constexpr int32_t kElementNotFound = 282;
constexpr int32_t kKernelStatusModule = 2;
constexpr int32_t kKernelStatus = 166;

bool one_of(std::span<const int32_t> types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Gives a reference to the shared slot, so that ADDSP1 can have HCRTEL write a new list there.
// Zero means that no list exists yet.
int32_t& spool_list() { return iso_shared().detailList[kSpoolAddListIndex]; }

std::string name_of(std::span<const int32_t, 2> reference) {
    std::string name;
    bool found = false;
    DNAMER(reference, false, false, name, found);
    return name;
}

void trace(std::string_view before, std::span<const int32_t, 2> reference, std::string_view after) {
    // The flag is tested first, so the name lookup is made only when tracing is on.
    if (trace_flag(kDetailTraceFlag) <= 0) return;
    TTYTRL(std::string(before) + name_of(reference) + std::string(after));
}

// Reported on the current channel and in the message file.
void report(int32_t number, std::span<const int32_t, 2> reference) {
    MRSREF(1, reference);
    ISSMES(kIsoMessageModule, number, -1, 0);
}

enum class Kind { NotSpool, Direct, Container };

// A design world counts as a container only when its database type is 6; otherwise it is NotSpool,
// and ADDSPL and REMSPL return false for it.
Kind kind_of(std::span<const int32_t, 2> reference, int32_t type) {
    if (one_of(kSpoolLevelTypes, type)) return Kind::Direct;
    if (type == kDesignWorld) return MDBTYP(reference) == kDesignDatabase ? Kind::Container : Kind::NotSpool;
    return one_of(kSpoolContainers, type) ? Kind::Container : Kind::NotSpool;
}

// Every spool drawing at or below the container, the container first; the
// number of them the entry routine took (status 0).
template <typename Entry>
int32_t walk_spool_drawings(std::span<const int32_t, 2> container, Entry entry) {
    // The walk moves the current element, so the guard spans the whole routine, early return
    // included.
    const DB_StackGuard keep;
    if (!go_to_reference(container)) {
        db_clear_error();
        MRSREF(1, container);
        ISSMES(kElementNotFoundModule, kElementNotFound, 0, 0);
        return 0;
    }
    int32_t taken = 0;
    std::vector<ElementRef> pending{current_reference()};
    while (!pending.empty()) {
        const ElementRef element = pending.back();
        pending.pop_back();
        if (!go_to_reference(element)) {
            // Read before the error is cleared, as the message needs the number. The element is
            // then skipped with everything below it, and the walk goes on.
            const int32_t status = db_last_error();
            db_clear_error();
            if (status != 0) {
                MRSINT(1, status);
                ISSMES(kKernelStatusModule, kKernelStatus, 0, 0);
            }
            continue;
        }
        if (current_element_type() == kSpoolDrawing) {
            int32_t status = 0;
            entry(element, status);
            if (status == 0) ++taken;
        }
        // Works on the current element, so the entry routine must leave the position where it
        // found it. Spool drawings are descended into as well.
        const std::vector<ElementRef> members = keyed::all_members();
        // Pushed in reverse because the last one pushed is taken first: members A, B, C go on as
        // C, B, A, so A and its whole subtree come before B.
        pending.insert(pending.end(), members.rbegin(), members.rend());
    }
    db_clear_error();
    return taken;
}

}  // namespace

// Returns the one-based word position of the entry, so the entry at offset 0 gives 1 and 0 is free
// to mean absent. Only the two reference words are compared; the same element under another type
// still counts as found.
int32_t ISSFND(std::span<const int32_t, 2> reference, int32_t list) {
    if (list == 0 || !HQEXST(list)) return 0;
    const std::span<int32_t> words = HQIXIR(list);
    // The bound admits complete entries only, so words[k + 1] stays inside the list.
    for (std::size_t k = 0; k + kDetailEntryWords <= words.size(); k += kDetailEntryWords) {
        const std::array<int32_t, 2> entry{words[k], words[k + 1]};
        if (EQREF(entry, reference)) return static_cast<int32_t>(k) + 1;
    }
    return 0;
}

void ADDSP1(std::span<const int32_t, 2> reference, int32_t type, int32_t& status) {
    status = 0;
    if (ISSFND(reference, spool_list()) != 0) {
        status = 1;
        trace("", reference, " already in add list");
        return;
    }
    trace("Adding ", reference, " to add list");
    if (spool_list() == 0) {
        const int32_t area = iso_shared().area(IsoArea::DetailElements);
        if (area == 0) return;
        HCRTEL(area, 0, 0, spool_list());
    }
    const std::array<int32_t, kDetailEntryWords> entry{reference[0], reference[1], type};
    // Positions are one-based, so length + 1 appends behind the last entry.
    HPUTIA(spool_list(), HQLNIR(spool_list()) + 1, entry, kDetailEntryWords);
}

void REMSP1(std::span<const int32_t, 2> reference, int32_t& status) {
    status = 0;
    const int32_t at = ISSFND(reference, spool_list());
    if (at == 0) {
        status = 1;
        return;
    }
    trace("Removing ", reference, " from add list");
    // Takes the position from ISSFND unchanged; the negative count removes one entry's words. A
    // missing list has already returned above, as ISSFND gives 0 for it.
    HEXTIR(spool_list(), at, -kDetailEntryWords);
}

// The result tells whether the type belongs to the spool list, not whether something was added: a
// duplicate is reported and still gives true.
bool ADDSPL(std::span<const int32_t, 2> reference, int32_t type) {
    switch (kind_of(reference, type)) {
    case Kind::NotSpool: return false;
    case Kind::Direct: {
        int32_t status = 0;
        ADDSP1(reference, type, status);
        if (status != 0) report(kAlreadyListed, reference);
        return true;
    }
    case Kind::Container: break;
    }
    const int32_t added =
        walk_spool_drawings(reference, [](const ElementRef& e, int32_t& s) { ADDSP1(e, kSpoolDrawing, s); });
    // Single duplicates below a container stay silent. With three drawings, two of them listed,
    // added is 1 and no message appears; with all three listed it is 0.
    if (added == 0) report(kAlreadyListed, reference);
    return true;
}

bool REMSPL(std::span<const int32_t, 2> reference, int32_t type) {
    switch (kind_of(reference, type)) {
    case Kind::NotSpool: return false;
    case Kind::Direct: {
        int32_t status = 0;
        REMSP1(reference, status);
        // REMSP1 fails with status 1 only, so this is 750 + 1 = 751, the same message as
        // kNoneRemoved.
        if (status != 0) report(kAlreadyListed + status, reference);
        return true;
    }
    case Kind::Container: break;
    }
    const int32_t removed = walk_spool_drawings(reference, [](const ElementRef& e, int32_t& s) { REMSP1(e, s); });
    if (removed == 0) report(kNoneRemoved, reference);
    return true;
}

}  // namespace krv
