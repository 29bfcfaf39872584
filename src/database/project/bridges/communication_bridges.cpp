// The system bridges over the session slots: expunging and emptying a slot.
#include <algorithm>
#include <string>

#include "database/objects/db_element.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/session/db_communication.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Both bridges turn the two slot words into an element and pass it to the one DB_Communication
// object; neither hands a result back to its caller.
DB_Element slot_of(std::span<const int32_t, 2> slot) { return DB_Element(DB_Ref(slot[0], slot[1])); }

}  // namespace

void XPGUSR(std::span<const int32_t, 2> slot, std::string_view reason, int32_t length, int32_t force) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/XPGUSR");
    // A negative length counts as 0 and one past the field as the field's size: a reason of 10
    // characters gives 10 for length 25 and none for -3.
    const std::size_t used = std::min(reason.size(), static_cast<std::size_t>(std::max(length, 0)));
    // Only the lowest bit of force counts, so 1 and -1 are both true.
    DB_Communication::instance()->expunge(slot_of(slot), reason.substr(0, used), (force & 1) != 0);
}

void XPGCOM(std::span<const int32_t, 2> slot) {
    const MTR_Entry trace(kDatabaseAccessFlag, "DB_sysdblib/XPGCOM");
    DB_Communication::instance()->clearSlot(slot_of(slot));
}

}  // namespace krv
