// COMGET and COMMOK: a session slot for the user who just logged in. The
// comms database is held for writing over the whole choice, so two logins
// take their turns there and the second sees the first one's slot.
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/process/log_file.h"

namespace krv {
namespace {

// What the choice reads of each slot.
struct SlotFacts {
    int32_t position = 0;
    ElementWords reference{};
    int32_t state = 0;
    std::string unique;
    std::string login;
    std::string host;
    std::string entry_time;
};

SlotFacts read_slot(int32_t position) {
    SlotFacts facts;
    facts.position = position;
    facts.reference = current_element();
    facts.state = current_integer(kSlotState);
    facts.unique = current_text(kSlotUnique);
    facts.login = current_text(kSlotLogin);
    facts.host = current_text(kSlotHost);
    facts.entry_time = current_text(kSlotEntryTime);
    return facts;
}

std::string state_word(int32_t state) {
    if (state == kSlotActive) return "ACTIVE";
    if (state == kSlotUnused) return "UNUSED";
    if (state == kSlotError) return "ERROR";
    if (state == kSlotExpungeMarked) return "EXPUNG";
    return std::to_string(state);
}

// The name of the element a reference of the current slot names; empty when
// there is none. The slot stays current.
std::string referenced_name(int32_t attribute) {
    const ElementWords reference = read_reference(attribute);
    if (is_null_reference(reference)) return {};
    const KeptPosition kept;
    return reach(reference) ? current_name() : std::string();
}

void append_labelled(std::string& line, std::string_view label, const std::string& value) {
    if (!value.empty()) line += std::string(label) + value;
}

// The trace line of one slot at the detailed level; the slot is current.
void trace_slot(const SlotFacts& facts) {
    std::string line = "Slot " + std::to_string(facts.position) + ", State " + state_word(facts.state);
    append_labelled(line, ", Login ", facts.login);
    append_labelled(line, ", Host ", facts.host);
    append_labelled(line, ", Unique-id ", facts.unique);
    append_labelled(line, ", Entry time ", facts.entry_time);
    append_labelled(line, ", MUVO name ", referenced_name(kSlotUser));
    append_labelled(line, ", Mdb ", referenced_name(kSlotMdb));
    append_labelled(line, ", Module ", referenced_name(kSlotModule));
    MTRTXT("", line, true);
}

// A result of the choice, to the log (category SLOT) and the detailed trace.
void report(const std::string& text) {
    if (SYLOGQ("SLOT")) SYLOGW(text);
    if (sysdblib_detailed()) MTRTXT("", text, true);
}

// The user limit where the status element keeps it; no limit when it holds
// none.
int32_t user_limit() {
    int32_t attribute = 0;
    GOGSTA(attribute);
    if (take_kernel_error() != 0) return std::numeric_limits<int32_t>::max();
    int32_t limit = 0;
    DGETI(attribute, limit);
    if (take_kernel_error() != 0) return std::numeric_limits<int32_t>::max();
    return limit;
}

void put_text(int32_t attribute, const std::string& text) {
    int32_t characters = 0;
    // One blank stores the empty text.
    DPUTS(attribute, text.empty() ? std::string_view(" ") : std::string_view(text), characters);
}

// Writes the login onto the current slot; false when the kernel refused a
// step.
bool fill_slot(std::span<const int32_t, 2> user, const SlotIdentity& identity, const std::string& entry_time) {
    const ElementWords none{};
    DPUTI(kSlotState, kSlotActive);
    DPUTF(kSlotUser, user);
    DPUTF(kSlotMdb, none);
    DPUTF(kSlotModule, session_values().module);
    DPUTFA(kSlotDatabases, std::span<const int32_t>(), 0);
    DPUTIA(kSlotModes, std::span<const int32_t>(), 0);
    put_text(kSlotUnique, identity.unique);
    put_text(kSlotLogin, identity.login);
    put_text(kSlotSystemUser, identity.system_user);
    put_text(kSlotHost, identity.host);
    put_text(kSlotEntryTime, entry_time);
    DPUTL(kSlotBatch, session_values().batch ? -1 : 0);
    return take_kernel_error() == 0;
}

// The first slot that each rule would take, found in one walk. A slot's texts
// are read only where a rule still looks for one.
struct Candidates {
    std::optional<SlotFacts> same_process;  // rule 1
    std::optional<SlotFacts> same_login;    // rule 2
    std::optional<SlotFacts> other_day;     // rule 3
    bool beyond_limit = false;              // rule 3 met an unused slot beyond the limit first
    int32_t count = 0;
    int32_t active = 0;
};

void consider(int32_t position, const SlotIdentity& identity, int32_t limit, bool free_user, const std::string& today,
              Candidates& found) {
    ++found.count;
    if (sysdblib_detailed()) {
        const SlotFacts facts = read_slot(position);
        trace_slot(facts);
    }
    const int32_t state = current_integer(kSlotState);
    if (state == kSlotActive) ++found.active;
    if (!found.same_process && current_text(kSlotUnique) == identity.unique) found.same_process = read_slot(position);
    if (state != kSlotUnused) return;
    if (!found.same_login && current_text(kSlotLogin) == identity.login && current_text(kSlotHost) == identity.host) {
        found.same_login = read_slot(position);
    }
    if (found.other_day || found.beyond_limit) return;
    if (position > limit && !free_user) {
        found.beyond_limit = true;
        return;
    }
    const std::string entry = current_text(kSlotEntryTime);
    if (entry.empty() || entry_day(entry) != today) found.other_day = read_slot(position);
}

// Where the choice ended: a slot (its position and reference, with the rule's
// text), or a failure with its status and text.
struct Choice {
    std::optional<SlotFacts> slot;
    std::string text;
    int32_t status = 0;
};

Choice choose(const Candidates& found) {
    if (found.same_process) return {found.same_process, "Reusing matching unique-id slot ", 0};
    if (found.same_login) return {found.same_login, "Reusing matching name/host slot ", 0};
    if (found.beyond_limit) return {std::nullopt, "Too many users in project", kSlotTooManyUsers};
    if (found.other_day) return {found.other_day, "Using unused (non-today) slot ", 0};
    return {std::nullopt, "Created new slot ", 0};
}

}  // namespace

int32_t COMMOK(std::span<const int32_t, 2> user, int32_t& slot, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/COMMOK");
    slot = 0;
    status = 0;

    const ElementWords user_reference{user[0], user[1]};
    const bool free_user = reach(user_reference) && current_integer(kSecurity) == kFreeUser;
    const int32_t limit = user_limit();
    if (!go_to_comms_world("COMMOK - choose slot")) {
        status = kSlotNoWrite;
        return 0;
    }
    const ElementWords world = current_element();
    const bool locked = current_logical(kProjectLock);
    if (locked && !free_user) {
        status = kSlotProjectLocked;
        report("Project is locked");
        return 0;
    }

    if (sysdblib_detailed()) MTRTXT("", "Info on Comms Elements, max users " + std::to_string(limit), true);
    const SlotIdentity identity = slot_identity();
    const std::string entry_time = entry_time_now();
    Candidates found;
    walk_slots([&](int32_t position) {
        consider(position, identity, limit, free_user, entry_day(entry_time), found);
        return true;
    });
    if (sysdblib_detailed()) {
        MTRTXT("", "Total of " + std::to_string(found.count) + " slots", true);
        MTRTXT("", "with " + std::to_string(found.active) + " in use", true);
    }

    if (!free_user && found.active >= limit) {
        status = kSlotTooManyUsers;
        report("Too many users in project");
        return 0;
    }

    Choice choice = choose(found);
    if (choice.status != 0) {
        status = choice.status;
        report(choice.text);
        return 0;
    }

    std::string previous;
    SlotFacts chosen;
    if (choice.slot) {
        chosen = *choice.slot;
        if (SYLOGQ("SLOT")) {
            previous = "(Previous use " + chosen.login + ", " + chosen.host + ", " + chosen.unique + ", " +
                       chosen.entry_time + ")";
        }
        reach(chosen.reference);
    } else {
        reach(world);
        DCREAT(kDbDirectionFromEnd, kSlotType);
        if (take_kernel_error() != 0) {
            status = kSlotNoWrite;
            report("Cannot create a slot");
            return 0;
        }
        chosen.position = found.count + 1;
        chosen.reference = current_element();
    }
    if (!fill_slot(user, identity, entry_time)) {
        status = kSlotNoWrite;
        report("Cannot fill slot " + std::to_string(chosen.position));
        return 0;
    }

    SessionValues& values = session_values();
    values.comms = chosen.reference;
    values.slot = chosen.position;
    values.user = user_reference;
    SYDEAI(values.comms, values.slot);
    DSTUSR(identity.login, values.slot);
    slot = chosen.position;

    report(choice.text + std::to_string(chosen.position));
    if (!previous.empty()) report(previous);
    return -1;
}

void COMGET(std::span<const int32_t, 2> user, int32_t& slot, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("sysdblib/COMGET");
    slot = 0;
    status = 0;
    if (!DBMODE(kCommsDatabase, "WRITE", "COMGET - add self")) {
        status = kSlotNoWrite;
        return;
    }
    std::vector<DeadSession> dead;
    const bool file_deleted = GTDEAD(dead) != 0;
    GTSELF(dead);
    if (!dead.empty()) EXDEAD(dead);

    // The counts serve the trace alone.
    if (COMMOK(user, slot, status) != 0 && sysdblib_detailed()) {
        int32_t active = 0;
        int32_t unused = 0;
        int32_t error = 0;
        GTUINF(active, unused, error);
    }
    DBMODE(kCommsDatabase, "READ", "COMGET - Finished getting COMS element");
    if (!file_deleted) SYLOGW("Failed to delete dead user file. Dead users not expunged");
}

}  // namespace krv
