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
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/process/log_file.h"

namespace krv {
namespace {

constexpr int32_t kSecurity = name_code("SECU");
constexpr int32_t kFreeUser = 2;
constexpr int32_t kDetailLevel = 2;

bool detailed() { return trace_flag<kDatabaseAccessFlag>() >= kDetailLevel; }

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
    const ElementWords reference = current_reference(attribute);
    if (is_null(reference)) return {};
    int32_t stack = 0;
    DSAVE(stack);
    std::string name;
    if (reach(reference)) name = current_name();
    DRESTO(stack);
    return name;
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
    if (detailed()) MTRTXT("", text, true);
}

// The user limit where the status world keeps it; no limit when it holds none.
int32_t user_limit() {
    constexpr std::string_view status_world = "/*S";
    ElementWords world{};
    DNTGTS(8191, name_code("NAME"), status_world, static_cast<int32_t>(status_world.size()), world);
    if (db_last_error() != 0 || !reach(world)) {
        db_clear_error();
        return std::numeric_limits<int32_t>::max();
    }
    int32_t limit = 0;
    DGETI(name_code("MAXU"), limit);
    if (db_last_error() != 0) {
        db_clear_error();
        return std::numeric_limits<int32_t>::max();
    }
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
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

// Where the choice ended: a slot (its position and reference, with the rule's
// text), or a failure with its status and text.
struct Choice {
    std::optional<SlotFacts> slot;
    std::string text;
    int32_t status = 0;
};

Choice choose(const std::vector<SlotFacts>& slots, const SlotIdentity& identity, int32_t limit, bool free_user,
              const std::string& today) {
    for (const SlotFacts& facts : slots) {
        if (facts.unique == identity.unique) return {facts, "Reusing matching unique-id slot ", 0};
    }
    for (const SlotFacts& facts : slots) {
        if (facts.state == kSlotUnused && facts.login == identity.login && facts.host == identity.host) {
            return {facts, "Reusing matching name/host slot ", 0};
        }
    }
    for (const SlotFacts& facts : slots) {
        if (facts.state != kSlotUnused) continue;
        if (facts.position > limit && !free_user) return {std::nullopt, "Too many users in project", kSlotTooManyUsers};
        if (facts.entry_time.empty() || entry_day(facts.entry_time) != today) {
            return {facts, "Using unused (non-today) slot ", 0};
        }
    }
    return {std::nullopt, "Created new slot ", 0};
}

// The comms database brought into the mode, its work saved first when it was
// open for writing.
bool DBMODE(int32_t number, std::string_view mode, std::string_view /*purpose*/) {
    DB_DB* database = DB_DB::findDB(number);
    if (database == nullptr) return false;
    if (database->openMode() == mode) return true;
    if ((database->isWrite() || database->isShare()) && !database->saveWork("Default comment")) return false;
    if (mode == "WRITE") return database->openWrite();
    return database->openRead(0);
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

    if (detailed()) MTRTXT("", "Info on Comms Elements, max users " + std::to_string(limit), true);
    std::vector<SlotFacts> slots;
    int32_t active = 0;
    walk_slots([&](int32_t position) {
        slots.push_back(read_slot(position));
        if (slots.back().state == kSlotActive) ++active;
        if (detailed()) trace_slot(slots.back());
        return true;
    });
    if (detailed()) {
        MTRTXT("", "Total of " + std::to_string(slots.size()) + " slots", true);
        MTRTXT("", "with " + std::to_string(active) + " in use", true);
    }

    if (!free_user && active >= limit) {
        status = kSlotTooManyUsers;
        report("Too many users in project");
        return 0;
    }

    const SlotIdentity identity = slot_identity();
    const std::string entry_time = entry_time_now();
    Choice choice = choose(slots, identity, limit, free_user, entry_day(entry_time));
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
        if (db_last_error() != 0) {
            db_clear_error();
            status = kSlotNoWrite;
            report("Cannot create a slot");
            return 0;
        }
        chosen.position = static_cast<int32_t>(slots.size()) + 1;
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

    if (COMMOK(user, slot, status) != 0) {
        int32_t active = 0;
        int32_t unused = 0;
        int32_t error = 0;
        GTUINF(active, unused, error);
    }
    DBMODE(kCommsDatabase, "READ", "COMGET - Finished getting COMS element");
    if (!file_deleted) SYLOGW("Failed to delete dead user file. Dead users not expunged");
}

}  // namespace krv
