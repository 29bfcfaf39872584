// Logicals of elements of every database type: claims and their tests,
// access control, the database's modes and what changed since a session.
// Asking for the four claiming codes claims or releases: that is what they
// are for.
#include <array>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/access_control.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace all_types;

// Each row picks one case of the switch in logicals_answer. A new logical needs three things that
// agree: a row here, an entry in kLogicalCodes and a case in that switch. The row none marks a
// code that is not in the table.
enum class Logical {
    release, claim, release_hierarchy, claim_hierarchy, primary_type, primary_member, writable, controlled,
    variant, named, claimed, claimed_hierarchy, claimed_to, claimed_to_at_all, modified, modified_claimable,
    member_modified, member_modified_claimable, may_drop, may_release, may_claim, may_modify, attribute_free,
    deletable, may_create, may_delete, may_issue, may_drop_access, type_property, changed, changed_compared,
    attribute_changed, attribute_changed_compared, rule_changed, rule_changed_compared, created,
    created_compared, deleted, deleted_compared, none
};

struct LogicalCode {
    int32_t code;
    Logical row;
};

// Pairs the attribute code a caller asks with its row. A code left out here is answered as not
// served, even when the switch has a case for its row, because GALPLO looks the row up first.
constexpr std::array kLogicalCodes{
    LogicalCode{name_code("OKREL"), Logical::release},
    LogicalCode{name_code("OKCLA"), Logical::claim},
    LogicalCode{name_code("OKRLH"), Logical::release_hierarchy},
    LogicalCode{name_code("OKCLH"), Logical::claim_hierarchy},
    LogicalCode{name_code("PRIMTY"), Logical::primary_type},
    LogicalCode{name_code("PRMMEM"), Logical::primary_member},
    LogicalCode{name_code("DBWRIT"), Logical::writable},
    LogicalCode{name_code("DBCNTL"), Logical::controlled},
    LogicalCode{name_code("DBVAR"), Logical::variant},
    LogicalCode{name_code("ISNAME"), Logical::named},
    LogicalCode{name_code("LCLM"), Logical::claimed},
    LogicalCode{name_code("LCLMH"), Logical::claimed_hierarchy},
    LogicalCode{name_code("EXCLTO"), Logical::claimed_to},
    LogicalCode{name_code("EXCLFR"), Logical::claimed_to_at_all},
    LogicalCode{name_code("EXMOD"), Logical::modified},
    LogicalCode{name_code("EXMOC"), Logical::modified_claimable},
    LogicalCode{name_code("EXPMOD"), Logical::member_modified},
    LogicalCode{name_code("EXPMOC"), Logical::member_modified_claimable},
    LogicalCode{name_code("OKDROP"), Logical::may_drop},
    LogicalCode{name_code("OKRLEX"), Logical::may_release},
    LogicalCode{name_code("DACCLA"), Logical::may_claim},
    LogicalCode{name_code("DACMOD"), Logical::may_modify},
    LogicalCode{name_code("MODATT"), Logical::attribute_free},
    LogicalCode{name_code("MODDEL"), Logical::deletable},
    LogicalCode{name_code("DACCRE"), Logical::may_create},
    LogicalCode{name_code("DACDEL"), Logical::may_delete},
    LogicalCode{name_code("DACISS"), Logical::may_issue},
    LogicalCode{name_code("DACDRO"), Logical::may_drop_access},
    LogicalCode{name_code("PRTCTN"), Logical::type_property},
    LogicalCode{name_code("ELEMOD"), Logical::changed},
    LogicalCode{name_code("ELEMOC"), Logical::changed_compared},
    LogicalCode{name_code("ATTMOD"), Logical::attribute_changed},
    LogicalCode{name_code("ATTMOC"), Logical::attribute_changed_compared},
    LogicalCode{name_code("RULMOD"), Logical::rule_changed},
    LogicalCode{name_code("RULMOC"), Logical::rule_changed_compared},
    LogicalCode{name_code("ELECRE"), Logical::created},
    LogicalCode{name_code("ELECRC"), Logical::created_compared},
    LogicalCode{name_code("ELEDEL"), Logical::deleted},
    LogicalCode{name_code("ELEDEC"), Logical::deleted_compared},
};

// Walks the table in order and takes the first match, so a code listed twice would be answered by
// its earlier entry.
Logical logical_row(int32_t attribute) {
    for (const LogicalCode& c : kLogicalCodes)
        if (c.code == attribute) return c.row;
    return Logical::none;
}

// The database queries of the modes: open for writing answers 3, the other
// two 1.
constexpr int32_t kModeQuery = name_code("MODEDB");
constexpr int32_t kWritableMode = 3;
constexpr int32_t kControlledQuery = name_code("LCTROL");
constexpr int32_t kVariantQuery = name_code("LVAR");
// A type whose DEFI is 4 holds no name.
constexpr int32_t kTypeDefinition = name_code("DEFI");
constexpr int32_t kUnnamedDefinition = 4;
constexpr int32_t kNameAttribute = name_code("NAME");
// The error named() expects for a name longer than its one-character buffer; there it counts as
// proof that a name exists.
constexpr int32_t kTextTooLong = 23;

// A query that sets its flag counts as a no, not as an error: the caller's status stays untouched.
// With kModeQuery, value 3 and flag 0 give true, value 1 or a set flag gives false.
bool query_is(int32_t code, int32_t expected) {
    int32_t value = 0;
    int32_t flag = 0;
    MQDB(0, code, value, flag);
    return flag == 0 && value == expected;
}

// Decides in two steps: first whether the type can hold a name at all, then whether the current
// element has one. The name itself is read from the current element, not from an argument.
bool named(int32_t type) {
    int32_t definition = 0;
    int32_t status = 0;
    ATNINT(type, kTypeDefinition, definition, status);
    // Only a definition that was read and is 4 settles the question. When the dictionary gives a
    // status the test falls through to reading the name.
    if (status == 0 && definition == kUnnamedDefinition) return false;
    // One character is enough, since the text is thrown away and only the error of the read
    // matters. A name of one character gives no error, a longer one gives 23, and both mean named.
    std::array<char, 1> text{};
    int32_t characters = 0;
    DGTNTS(kNameAttribute, text, characters);
    // The error must be copied before it is cleared, because the result below is judged from the
    // copy.
    const int32_t error = db_last_error();
    db_clear_error();
    return error == 0 || error == kTextTooLong;
}

// The operation is handed over negated, while refusal_text in texts.cpp hands it as it is and goes
// on to use the message number. Here only the yes or no counts and the message is dropped.
// Attribute 0 is passed where the operation concerns no single attribute.
bool access_allowed(int32_t operation, GetterElement element, int32_t attribute) {
    int32_t message = 0;
    return DACCHK(-operation, element, type_word_2(), attribute, message);
}

// Without a qualifier this is the plain create check on the element. With one, creation_test
// decides for that qualifier, and its status reaches the caller, so a failed test is reported and
// not taken for a refusal.
bool creation_allowed(GetterElement element, int32_t qualifier, int32_t& status) {
    if (qualifier == 0) return access_allowed(kAccessCreate, element, 0);
    bool allowed = false;
    int32_t message = 0;
    status = creation_test(qualifier, true, allowed, message);
    return allowed;
}

// Turns the qualifier into a session number and runs the test against it. If no session is found
// the test is not run at all. A failure code from the test is replaced by kNoSession, and the
// answer returned with it is not stored, as GALPLO writes a value only at status 0.
bool since_session(int32_t qualifier, int32_t& status, auto&& test) {
    int32_t session = 0;
    if (!session_of(qualifier, session)) {
        status = kNoSession;
        return false;
    }
    int32_t failed = 0;
    const bool answer = test(session, failed);
    if (failed != 0) status = kNoSession;
    return answer;
}

// Relies on status being 0 on entry: many cases never touch it, and for those the returned value
// stands as the answer. Where a case sets a status, GALPLO ignores the value.
bool logicals_answer(GetterElement element, int32_t type, Logical row, int32_t attribute, int32_t qualifier,
            int32_t& status) {
    switch (row) {
        case Logical::release: return UNCLPS(element);
        case Logical::claim: return CLMPOS(element);
        case Logical::release_hierarchy: return UNCLPH(element);
        case Logical::claim_hierarchy: return CLMPSH(element);
        case Logical::primary_type: {
            int32_t value = 0;
            DGETEL(0, kDbSettingPrimary, value);
            // A failed read answers false and sets no status. The error it leaves behind is
            // cleared by GALPLO.
            return db_last_error() == 0 && value != 0;
        }
        case Logical::primary_member: return PRIMEM(element);
        case Logical::writable: return query_is(kModeQuery, kWritableMode);
        case Logical::controlled: return query_is(kControlledQuery, 1);
        case Logical::variant: return query_is(kVariantQuery, 1);
        case Logical::named: return named(type);
        // A database that needs no claims counts every element as claimed, and the claim test is
        // then not called. The same holds for the hierarchy form below.
        case Logical::claimed: return !database_needs_claims() || CLMTES(false);
        case Logical::claimed_hierarchy: return !database_needs_claims() || CLMTSH(element);
        // This case and the next share one routine and differ only in its flag. The modified and
        // member-modified pairs below work the same way, with the flag as first argument.
        case Logical::claimed_to: return EXCLTF(element, false);
        case Logical::claimed_to_at_all: return EXCLTF(element, true);
        case Logical::modified: return EXMOD(false, element, status);
        case Logical::modified_claimable: return EXMOD(true, element, status);
        case Logical::member_modified: return EXPMOD(false, element, status);
        case Logical::member_modified_claimable: return EXPMOD(true, element, status);
        case Logical::may_drop: return OKDROP(element, status);
        case Logical::may_release: return OKRLEX(element, status);
        case Logical::may_claim: return access_allowed(kAccessFirstFurther, element, 0);
        // The one access check here that passes the qualifier on as the attribute; the others pass
        // 0.
        case Logical::may_modify: return access_allowed(kAccessModify, element, qualifier);
        // The qualifier is the attribute to test. The deletable case uses the same routine with
        // kCheckDeletion in the attribute's place.
        case Logical::attribute_free: return BTMOD(qualifier);
        case Logical::deletable: return BTMOD(kCheckDeletion);
        case Logical::may_create: return creation_allowed(element, qualifier, status);
        case Logical::may_delete: return access_allowed(kAccessDelete, element, 0);
        case Logical::may_issue: return access_allowed(kAccessSecondFurther, element, 0);
        case Logical::may_drop_access: return access_allowed(kAccessThirdFurther, element, 0);
        // The attribute code is itself the property looked up in the dictionary for this type.
        // Whatever status the dictionary gives is turned into kNotServed.
        case Logical::type_property: {
            bool value = false;
            ATNLOG(type, attribute, value, status);
            if (status != 0) status = kNotServed;
            return value;
        }
        // The qualifier names the session to compare with, as it does for created and deleted.
        case Logical::changed:
            return since_session(qualifier, status, [&](int32_t session, int32_t& failed) {
                return ELECHG(element, current_extract(), session, failed);
            });
        case Logical::changed_compared: return CSEMOD(element, type);
        // Here the qualifier is taken up by the attribute, so it cannot name a session too, and
        // session_of is asked with 0. The rule_changed case does the same with its rule.
        case Logical::attribute_changed:
            return since_session(0, status, [&](int32_t session, int32_t& failed) {
                return ATTCHG(element, qualifier, current_extract(), session, failed);
            });
        // The compared forms do not go through since_session and set no status, so they cannot end
        // in kNoSession.
        case Logical::attribute_changed_compared: return CSEATM(element, type, qualifier, 0);
        case Logical::rule_changed:
            return since_session(0, status, [&](int32_t session, int32_t& failed) {
                return RULCHG(element, qualifier, current_extract(), session, failed);
            });
        case Logical::rule_changed_compared: return CSERUL(element, type, qualifier, 0);
        case Logical::created:
            return since_session(qualifier, status, [&](int32_t session, int32_t& failed) {
                return ELECRE(element, current_extract(), session, failed);
            });
        case Logical::created_compared: return CSECRE(element, type);
        case Logical::deleted:
            return since_session(qualifier, status, [&](int32_t session, int32_t& failed) {
                return ELEDEL(element, current_extract(), session, failed);
            });
        case Logical::deleted_compared: return CSEDEL(element, type);
        case Logical::none: break;
    }
    // Every other case returns, so only none gets here.
    status = kNotServed;
    return false;
}

}  // namespace

// Looks up the row, has logicals_answer work out the value and stores it as one word. The caller's
// found and status are set on every path, and count stays 0 unless a value was put.
void GALPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPLO");
    found = true;
    status = 0;
    count = 0;
    const Logical row = logical_row(attribute);
    if (row == Logical::none) {
        pseudo_not_served(found, status);
        return;
    }
    const bool value = logicals_answer(element, type, row, attribute, qualifier, status);
    // Several tests leave a database error behind even when they answer, so it is cleared before
    // returning. What went wrong is told by status alone.
    db_clear_error();
    if (status == 0) {
        // True is stored as kLogicalTrue, false as 0.
        const std::array<int32_t, 1> word{value ? kLogicalTrue : 0};
        status = put_values(word, values, count);
    }
    // Worked out last, so that a failure of put_values also makes the answer not found.
    found = status == 0;
}

}  // namespace krv
