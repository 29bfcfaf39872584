// LINE: the current element's line in its line owner's table, added under a
// name, renamed, removed, and the line's value set or cleared. Failures
// restore the element the command started at and abandon it; the table is
// written only when the whole change was made in memory.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/line_tables.h"
#include "database/changes/line_identifiers.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kCopiedFrom = 663162;
constexpr int32_t kTableChangeCode = 540514;
constexpr int32_t kLinkedCopyCheckOff = 8;

namespace message {
constexpr int32_t kUnreadable = 166;
constexpr int32_t kNoOwner = 181;
constexpr int32_t kAddFailed = 182;
constexpr int32_t kRemoveFailed = 183;
constexpr int32_t kLinkedCopy = 184;
constexpr int32_t kNameUsed = 185;
constexpr int32_t kNotMember = 186;
constexpr int32_t kNegative = 187;
constexpr int32_t kValueFailed = 188;
constexpr int32_t kLineNameCut = 410095;  // module 41, message 95
}  // namespace message

struct LineMembership {
    int32_t stack = 0;
    bool saved = false;
    ElementRef member{};
    int32_t type = 0;
    ElementRef copied_from{};
    ElementRef owner{};
    LineTable table;
    std::vector<int32_t> values;
    bool changed = false;
    bool values_changed = false;
    int32_t change_message = 0;
};

LineMembership& line_membership() {
    static LineMembership membership;
    return membership;
}

void restore_line_stack() {
    LineMembership& r = line_membership();
    db_clear_error();
    if (r.saved) DRESTO(r.stack);
    r.saved = false;
    db_clear_error();
}

void abandon_line_command() {
    restore_line_stack();
    LABORT();
}

void fail_line_command(int32_t number) {
    db_clear_error();
    MRSREF(1, line_membership().member);
    MOLMES(number);
    abandon_line_command();
}

// The owner made current and the table change allowed there.
bool line_owner_allows() {
    if (!go_to_reference(line_membership().owner)) return false;
    return BTMOD(kTableChangeCode);
}

void begin_line_command() {
    LineMembership& r = line_membership();
    r = {};
    DSAVE(r.stack);
    r.saved = db_last_error() == 0;
    db_clear_error();
    std::array<int32_t, 2> own{};
    DGETF(kOwnAttribute, own);
    const int32_t error = db_last_error();
    if (error != 0) {
        db_clear_error();
        MRSINT(1, error);
        MOLMES(message::kUnreadable);
        return abandon_line_command();
    }
    r.member = own;
    r.type = current_element_type();
    // A type without the copy reference makes no linked copies.
    if (!read_reference(kCopiedFrom, r.copied_from)) r.copied_from = {0, 0};
}

void find_line_owner() {
    LineMembership& r = line_membership();
    if (!go_to_line_owner(r.member, true)) return fail_line_command(message::kNoOwner);
    r.owner = current_reference();
    if (!is_null_reference(r.copied_from) && trace_flag(kLinkedCopyCheckOff) == 0) {
        MRSREF(1, r.member);
        MOLMES(message::kLinkedCopy);
        return abandon_line_command();
    }
    go_to_reference(r.member);
}

void add_line() {
    LineMembership& r = line_membership();
    r.change_message = message::kAddFailed;
    if (!line_owner_allows()) return fail_line_command(message::kAddFailed);
    std::array<int32_t, 256> token{};
    const int32_t whole = std::clamp(TKNAMA(token), 0, static_cast<int32_t>(token.size()));
    // The name goes without its leading "/".
    std::vector<int32_t> name(token.begin() + std::min(whole, 1), token.begin() + whole);
    if (name.size() > kLineNameCharacters) {
        name.resize(kLineNameCharacters);
        MRSINT(1, static_cast<int32_t>(kLineNameCharacters));
        MOLMES(message::kLineNameCut);
    }
    ElementRef holder{};
    int32_t status = 0;
    GTLNID(r.member, r.type, name, static_cast<int32_t>(name.size()), false, holder, status);
    if (status == 0 && holder != r.member) {
        // Held by another member of this owner, not of one further up.
        ElementRef holder_owner{};
        int32_t count = 0;
        int32_t index = 0;
        if (QLNSET(holder, holder_owner, count, index) && holder_owner == r.owner) {
            MRSNNM(1, name, static_cast<int32_t>(name.size()));
            MRSREF(1, holder);
            MOLMES(message::kNameUsed);
            return abandon_line_command();
        }
    }
    LNMADD(r.member, r.owner, name, static_cast<int32_t>(name.size()), r.table, status);
    if (status != 0) return fail_line_command(message::kAddFailed);
    r.changed = true;
}

void remove_line() {
    LineMembership& r = line_membership();
    r.change_message = message::kRemoveFailed;
    if (!line_owner_allows()) return fail_line_command(message::kRemoveFailed);
    bool removed = false;
    int32_t status = 0;
    LNMREM(r.member, r.owner, r.table, r.values, removed, r.values_changed, status);
    if (status != 0) return fail_line_command(message::kRemoveFailed);
    r.changed = removed;
}

void write_line_table() {
    LineMembership& r = line_membership();
    if (r.changed) {
        if (!go_to_reference(r.owner)) return fail_line_command(r.change_message);
        std::vector<int32_t> members;
        for (const ElementRef& m : r.table.members) members.insert(members.end(), m.begin(), m.end());
        bool ok = false;
        BPUTIA(kLineNames, r.table.names, static_cast<int32_t>(r.table.names.size()), r.owner, kLineOwnerType, ok);
        if (ok) {
            BPUTIA(kLineNameLengths, r.table.lengths, static_cast<int32_t>(r.table.lengths.size()), r.owner,
                   kLineOwnerType, ok);
        }
        if (ok) {
            BPUTFA(kLineMembers, members, static_cast<int32_t>(r.table.members.size()), r.owner, kLineOwnerType,
                   ok);
        }
        if (ok && r.values_changed) {
            BPUTIA(kLineValues, r.values, static_cast<int32_t>(r.values.size()), r.owner, kLineOwnerType, ok);
        }
        if (!ok) return fail_line_command(r.change_message);
    }
    restore_line_stack();
}

// Sets (or with clear, zeroes) the member's entry of the values array.
void set_line_value(bool clear) {
    LineMembership& r = line_membership();
    // After an add the stack was given back; the member is current again.
    if (!r.saved) {
        DSAVE(r.stack);
        r.saved = db_last_error() == 0;
        db_clear_error();
    }
    ElementRef owner{};
    int32_t count = 0;
    int32_t index = 0;
    if (!QLNSET(r.member, owner, count, index)) return fail_line_command(message::kNotMember);
    const int32_t value = clear ? 0 : TKVALI();
    if (value < 0) {
        MRSREF(1, r.member);
        MOLMES(message::kNegative);
        return abandon_line_command();
    }
    r.owner = owner;
    if (!line_owner_allows()) return fail_line_command(message::kValueFailed);
    // An array that cannot be read is taken as empty.
    std::vector<int32_t> values = read_line_words(kLineValues);
    const auto at = static_cast<std::size_t>(index);
    if (clear) {
        if (values.size() < at) return restore_line_stack();
        values[at - 1] = 0;
    } else {
        if (values.size() < at) values.resize(at, 0);
        values[at - 1] = value;
    }
    bool ok = false;
    BPUTIA(kLineValues, values, static_cast<int32_t>(values.size()), r.owner, kLineOwnerType, ok);
    if (!ok) return fail_line_command(message::kValueFailed);
    restore_line_stack();
}

}  // namespace

void SETLNM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETLNM");
    switch (step) {
        case 1: return begin_line_command();
        case 2: return find_line_owner();
        case 3: return add_line();
        case 4: return remove_line();
        case 5: return write_line_table();
        case 6: return set_line_value(false);
        case 7: return set_line_value(true);
        default: return;
    }
}

}  // namespace krv
