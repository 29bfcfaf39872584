// GTSELF and EXDEAD: the slots of this host and login whose process has gone,
// and the expunge of the slots that died.
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "platform/os/process.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/text/environment_text.h"

namespace krv {
namespace {

constexpr std::size_t kMaxPidDigits = 8;

// The process id that a unique text names: the hexadecimal number before its
// first "-", of 1 to 8 digits; none when the text does not have that form.
std::optional<int> process_of(std::string_view unique) {
    const std::string_view digits = unique.substr(0, unique.find('-'));
    if (digits.empty() || digits.size() > kMaxPidDigits || digits.size() == unique.size()) return std::nullopt;
    uint32_t pid = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), pid, 16);
    if (failure != std::errc() || end != digits.data() + digits.size() || pid == 0 ||
        pid > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    return static_cast<int>(pid);
}

bool unique_text_is_set() {
    std::array<char, kSlotTextLength> value{};
    return SYGENV("SYUNIQ", value) == 1;
}

// Makes the slot of the entry current when it still is the entry's: the slot
// whose unique text is the entry's, at the entry's position, with the
// entry's reference; false otherwise (nothing is current then).
bool go_to_entry_slot(const DeadSession& entry) {
    if (!go_to_comms_world("EXDEAD - find dead slot")) return false;
    int32_t found = 0;
    walk_slots([&](int32_t position) {
        if (current_text(kSlotUnique) != entry.identifier) return true;
        found = position;
        return false;
    });
    return found == entry.slot && current_element() == entry.reference;
}

}  // namespace

void GTSELF(std::vector<DeadSession>& entries) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/GTSELF");
    // With a unique text of its own choosing the process ids are not in the
    // slots' texts.
    if (unique_text_is_set()) return;
    const SlotIdentity identity = slot_identity();
    int32_t stack = 0;
    DSAVE(stack);
    if (go_to_comms_world("GTSELF - find dead selves")) {
        walk_slots([&](int32_t position) {
            if (current_text(kSlotHost) != identity.host || current_text(kSlotLogin) != identity.login ||
                current_integer(kSlotState) != kSlotActive) {
                return true;
            }
            const std::string unique = current_text(kSlotUnique);
            const std::optional<int> pid = process_of(unique);
            if (!pid || os::process_presence(*pid) != os::ProcessPresence::gone) return true;
            MTRTXT("", "[" + unique + " is a dead self that could be expunged]", true);
            if (entries.size() < kDeadSessionCapacity) entries.push_back({unique, current_element(), position});
            return true;
        });
    }
    DRESTO(stack);
}

void EXDEAD(const std::vector<DeadSession>& entries) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/EXDEAD");
    int32_t stack = 0;
    DSAVE(stack);
    for (const DeadSession& entry : entries) {
        if (go_to_entry_slot(entry) && current_integer(kSlotState) != kSlotUnused) {
            DPUTI(kSlotState, kSlotExpungeMarked);
            db_clear_error();
        }
    }
    SAVDB(kCommsDatabase);
    for (const DeadSession& entry : entries) {
        if (!go_to_entry_slot(entry) || current_integer(kSlotState) != kSlotExpungeMarked) continue;
        XPGUSR(entry.reference, entry.identifier, static_cast<int32_t>(entry.identifier.size()), 0);
    }
    DRESTO(stack);
}

}  // namespace krv
