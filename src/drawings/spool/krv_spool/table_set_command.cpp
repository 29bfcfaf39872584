// TABLESET: entries collected (elements, or p-points for the weld and joint
// tables) with their numbers, then written as one record of the chosen
// table of the current element; attached-point values of the last entry.
// A record that would repeat an entry already in its table is refused whole.
#include <algorithm>
#include <array>

#include "database/access/isogetattlib/spool_tables.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/krv_spool/spool_names.h"
#include "drawings/spool/krv_spool/spooling_commands.h"
#include "drawings/spool/protection_off.h"
#include "drawings/spool/spool_store.h"
#include "model/catalogue/ppoint_results.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_command_names;

constexpr int32_t kSlots = 20;

constexpr int32_t kJointKind = name_code("IJOINT");
constexpr int32_t kWeldKind = name_code("IWELD");
constexpr int32_t kRealWeldKind = name_code("RWELD");
constexpr int32_t kAdditionalWeldKind = name_code("AWELD");
constexpr int32_t kSpoolKind = name_code("SPOOL");
constexpr int32_t kEmptyKind = name_code("NONE");

// One collected element. The tube word is 1 for tube and 0 otherwise, and goes into the records
// and search keys next to the reference.
struct TableEntry {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t tube = 0;
};

// What the steps of one TABLESET command gather. It outlives the single call, since each step
// comes as a call of its own, and step 1 empties it.
struct TableSetState {
    int32_t kind = 0;
    int32_t attached = 0;
    int32_t count = 0;
    std::array<TableEntry, kSlots> entries{};
    // TableEntry i's number in values[i], and the attached-point values from the
    // first on: the two uses share the array.
    std::array<int32_t, kSlots> values{};
    int32_t value_count = 0;
    // Whether the latest entry was accepted. Steps 9 and 15 work on entry count - 1, so this also
    // guards them against an empty list.
    bool last_valid = false;
};

TableSetState& table_set_state() {
    static TableSetState kept;
    return kept;
}

int32_t table_of(int32_t kind) {
    if (kind == kJointKind) return spooling::kJointTable;
    if (kind == kWeldKind) return spooling::kWeldTable;
    if (kind == kRealWeldKind) return spooling::kSingleTable;
    if (kind == kAdditionalWeldKind) return spooling::kWeldDataTable;
    // Any kind not named above ends here, including NONE and a kind not yet chosen.
    return spooling::kSpoolTable;
}

// Joint and weld records join two p-points, so their entries come from p-points, and their search
// key has the tube flag and the number.
bool from_ppoint(int32_t kind) { return kind == kJointKind || kind == kWeldKind; }

// The entry the step names: the last p-point's element for the weld and
// joint tables, else the identified element; false after the failure's
// messages.
bool take_entry(TableSetState& kept, bool ppoint, int32_t number) {
    // Cleared before the attempt, so that after a refused entry a following number or attached
    // value does not land on the entry before it.
    kept.last_valid = false;
    TableEntry entry;
    int32_t status = 0;
    // For an identified element this number is stored as passed: 0 from step 8 and -1 from step
    // 16, until step 9 puts another in its place.
    int32_t ppoint_number = number;
    if (ppoint) {
        PPGTPP(ppoint_number, entry.element, entry.type, status);
    } else {
        IDGTEV(entry.element, entry.type, status);
    }
    if (status != 0) MOLMES(status);
    // A full list refuses the entry just as a failed identification does, which keeps the index
    // below within the 20 slots.
    if (status != 0 || kept.count >= kSlots) {
        ERROR(kSpoolingModule, kEntryRefused, true);
        return false;
    }
    entry.tube = entry.type == kTube ? 1 : 0;
    kept.entries[static_cast<std::size_t>(kept.count)] = entry;
    kept.values[static_cast<std::size_t>(kept.count)] = ppoint_number;
    ++kept.count;
    kept.last_valid = true;
    return true;
}

// Tests one entry against the table of the chosen kind and reports a repeat, so callers only have
// to stop.
bool duplicate(const TableSetState& kept, int32_t index) {
    const TableEntry& entry = kept.entries[static_cast<std::size_t>(index)];
    if (!SPLDUP(kept.kind, entry.element, entry.tube, kept.values[static_cast<std::size_t>(index)])) return false;
    // The kind's own name tells the table: SPOOL stands for the spool and
    // field tables.
    MRSHSH(1, kept.kind);
    ERROR(kSpoolingModule, kDuplicateEntry, true);
    return true;
}

SpoolEndWords end_of(const TableSetState& kept, int32_t index) {
    const TableEntry& entry = kept.entries[static_cast<std::size_t>(index)];
    // One end is four words: the two of the reference, the tube flag and the number.
    return {entry.element[0], entry.element[1], entry.tube, kept.values[static_cast<std::size_t>(index)]};
}

void write_spool(const TableSetState& kept, const std::array<int32_t, 2>& owner) {
    // All entries are tested before anything is written, so one repeat refuses the record without
    // leaving part of it behind.
    for (int32_t i = 0; i < kept.count; ++i)
        if (duplicate(kept, i)) return;
    std::array<int32_t, 2 * kSlots> elements{};
    std::array<int32_t, kSlots> tubes{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(kept.count); ++i) {
        // The references are laid out flat, two words to an entry: entry 0 fills words 0 and 1,
        // entry 1 words 2 and 3.
        elements[2 * i] = kept.entries[i].element[0];
        elements[2 * i + 1] = kept.entries[i].element[1];
        tubes[i] = kept.entries[i].tube;
    }
    // Stays off to the end of the function, so it covers the SPLPUT call and the PTNPUT calls
    // after it.
    const ProtectionOff off;
    int32_t status = 0;
    const auto count = static_cast<std::size_t>(kept.count);
    SPLPUT(owner, std::span<const int32_t>(elements).first(2 * count), std::span<const int32_t>(tubes).first(count),
           kept.count, status);
    if (status != 0) return;
    // The numbers are written only once the spool record has gone in, and the first failure ends
    // the loop.
    for (int32_t i = 0; i < kept.count; ++i) {
        const TableEntry& entry = kept.entries[static_cast<std::size_t>(i)];
        PTNPUT(entry.element, entry.tube == 1 ? kTube : entry.type, kept.values[static_cast<std::size_t>(i)], status);
        if (status != 0) return;
    }
}

// Writes to the current element as owner. An empty list writes nothing, and neither does the kind
// NONE, which matches no branch.
void write(const TableSetState& kept) {
    if (kept.count == 0) return;
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    IDGTCE(owner, owner_type);
    int32_t status = 0;
    if (from_ppoint(kept.kind)) {
        // A joint or weld needs exactly two ends. The second is looked up only if the first is no
        // repeat, so at most one message appears.
        if (kept.count != 2 || duplicate(kept, 0) || duplicate(kept, 1)) return;
        const ProtectionOff off;
        WJTPUT(table_of(kept.kind), owner, end_of(kept, 0), end_of(kept, 1), status);
    } else if (kept.kind == kSpoolKind) {
        write_spool(kept, owner);
    } else if (kept.kind == kAdditionalWeldKind) {
        // An additional or real weld record has room for one component, so only the first entry is
        // tested and written.
        if (duplicate(kept, 0)) return;
        const ProtectionOff off;
        AWDPUT(owner, kept.entries[0].element, kept.values[0], status);
    } else if (kept.kind == kRealWeldKind) {
        if (duplicate(kept, 0)) return;
        const ProtectionOff off;
        RWDPUT(owner, kept.entries[0].element, status);
    }
}

void put_attached(TableSetState& kept) {
    if (!kept.last_valid) return;
    // Slots beyond the values given are zeroed, since they may still hold entry numbers: after 3
    // values, slots 3 to 19 become 0. The count can pass 20, so it is capped to keep the start of
    // the fill inside the array.
    std::fill(kept.values.begin() + std::min(kept.value_count, kSlots), kept.values.end(), 0);
    const TableEntry& entry = kept.entries[static_cast<std::size_t>(kept.count - 1)];
    const ProtectionOff off;
    int32_t status = 0;
    ABPPUT(kept.attached, entry.element, entry.type, kept.values, status);
}

}  // namespace

// The key grows with the kind: the reference alone for a real weld, with the value for an
// additional weld, with the tube flag for a spool, and with both for a joint or weld. A spool
// entry is thus a repeat even if its number differs.
bool SPLDUP(int32_t kind, const std::array<int32_t, 2>& entry, int32_t tube_flag, int32_t value) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/SPLDUP");
    std::array<int32_t, 4> key{entry[0], entry[1], 0, 0};
    int32_t length = 2;
    if (kind == kAdditionalWeldKind) {
        key[2] = value;
        length = 3;
    } else if (from_ppoint(kind)) {
        key[2] = tube_flag;
        key[3] = value;
        length = 4;
    } else if (kind != kRealWeldKind) {
        key[2] = tube_flag;
        length = 3;
    }
    std::array<int32_t, 2> found{};
    // Only whether an owner exists matters here; the owner found is dropped.
    return spooling::find_owner(table_of(kind), std::span(key).first(static_cast<std::size_t>(length)), found);
}

// The steps build on each other: 1 clears, 2 to 7 choose the kind, 8 or 16 add entries, 9 numbers
// the latest one and 10 writes the record.
void TBLSET(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krv_spool/TBLSET");
    TableSetState& kept = table_set_state();
    switch (step) {
        case 1:
            kept = TableSetState{};
            return;
        case 2: kept.kind = kJointKind; return;
        case 3: kept.kind = kWeldKind; return;
        case 4: kept.kind = kRealWeldKind; return;
        case 5: kept.kind = kAdditionalWeldKind; return;
        case 6: kept.kind = kSpoolKind; return;
        case 7: kept.kind = kEmptyKind; return;
        // The kind must be chosen by now, since it decides whether a p-point or an identified
        // element is taken.
        case 8: take_entry(kept, from_ppoint(kept.kind), 0); return;
        case 9:
            if (kept.last_valid) kept.values[static_cast<std::size_t>(kept.count - 1)] = TKVALI();
            return;
        case 10: return write(kept);
        case 11:
        case 12:
        case 13:
            kept.attached = step == 11 ? spool_names::kBoltAttachment : step == 12 ? spool_names::kMaterialAttachment : spool_names::kBendAttachment;
            // Choosing an attachment starts its list of values again from the first slot.
            kept.value_count = 0;
            return;
        case 14:
            // Counts on past 20, but the surplus values are not stored.
            ++kept.value_count;
            if (kept.value_count <= kSlots) kept.values[static_cast<std::size_t>(kept.value_count - 1)] = TKVALI();
            return;
        case 15: return put_attached(kept);
        // Takes the identified element whatever the kind, with -1 as its number.
        case 16: take_entry(kept, false, -1); return;
        default: return;
    }
}

}  // namespace krv
