// Integers of elements of every database type: places among members, depth
// and counts, the database's numbers and the sessions of changes and claims.
#include <algorithm>
#include <array>

#include "database/access/attribute_rules.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_all/all_type_answers.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_history.h"
#include "database/changes/member_positions.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_search.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace all_types;

constexpr int32_t kSequence = name_code("SEQU");
constexpr int32_t kTypeSequence = name_code("TYSEQU");
constexpr int32_t kQuantity = name_code("QUAN");
constexpr int32_t kDepth = name_code("DDEP");
constexpr int32_t kMemberCount = name_code("MCOU");
constexpr int32_t kDatabaseNumber = name_code("DBNU");
constexpr int32_t kExtractNumber = name_code("DBEXNO");
constexpr int32_t kFileNumber = name_code("DBFINO");
constexpr int32_t kModifiedSession = name_code("SESSM");
constexpr int32_t kClaimedSession = name_code("SESCLA");
constexpr int32_t kTreeModifiedSession = name_code("SESMOD");
constexpr int32_t kRuleCount = name_code("RCOU");
constexpr int32_t kOwnSession = name_code("DBSESS");
constexpr int32_t kDeepest = name_code("MAXD");
constexpr int32_t kComparedSessions = name_code("MSESS");
constexpr int32_t kComparedHierarchySessions = name_code("PSESS");
constexpr int32_t kSessionNumber = name_code("SESSNO");
constexpr int32_t kPreviousSession = name_code("PRVSES");
constexpr int32_t kRuleInconsistencies = name_code("HCCNT");

constexpr int32_t kExtractQueryCode = name_code("EXTNO");
constexpr int32_t kFileQueryCode = name_code("FILNO");
constexpr int32_t kLatestSessionQuery = name_code("LSESS");
constexpr int32_t kPreviousSessionQuery = name_code("PRSESS");
constexpr int32_t kWholeTree = name_code("HIER");
constexpr int32_t kMaxComparedPairs = 300;
constexpr int32_t kRuleListRoom = 1000;

int32_t query(int32_t code, int32_t& value) {
    int32_t flag = 0;
    MQDB(0, code, value, flag);
    return flag == 0 ? 0 : kNotServed;
}

// The deepest level below the world among the element and everything below
// it. The walk keeps its own count of levels, so that it never climbs above
// the element, and stops at the depth of a member cycle that would never end.
int32_t deepest_level() {
    int32_t depth = 0;
    ITTREE(depth);
    DBEFOR();
    if (db_last_error() != 0) {
        db_clear_error();
        return depth;
    }
    int32_t deepest = depth;
    int32_t level = 0;
    while (true) {
        while (level < kMaxOwnerSteps) {
            DFIND(kDbDirectionForward, 1);
            if (db_last_error() != 0) break;
            ++level;
            DBEFOR();
            if (db_last_error() != 0) break;
        }
        db_clear_error();
        deepest = std::max(deepest, depth + level);
        if (level == 0) break;
        DRETUR();
        if (db_last_error() != 0) break;
        --level;
    }
    db_clear_error();
    return deepest;
}

// The (database, session) pairs in turn, as many as the room takes.
int32_t compared_sessions(GetterElement element, int32_t type, int32_t mode, std::span<int32_t> values,
                          int32_t& count) {
    std::array<int32_t, kMaxComparedPairs> databases{};
    std::array<int32_t, kMaxComparedPairs> sessions{};
    int32_t pairs = 0;
    CSEDBS(element, type, mode, pairs, databases, sessions);
    pairs = std::clamp(pairs, 0, kMaxComparedPairs);
    if (static_cast<std::size_t>(2 * pairs) > values.size()) return kTooSmall;
    for (int32_t i = 0; i < pairs; ++i) {
        values[static_cast<std::size_t>(2 * i)] = databases[static_cast<std::size_t>(i)];
        values[static_cast<std::size_t>(2 * i + 1)] = sessions[static_cast<std::size_t>(i)];
    }
    count = 2 * pairs;
    return 0;
}

// The number of rule inconsistencies of the element's hierarchy, nothing
// printed, repaired or run.
int32_t rule_inconsistencies(GetterElement element) {
    int32_t errors = 0;
    int32_t status = 0;
    SARCHK(element, true, false, false, false, false, errors, 0, status);
    return status == 0 ? errors : 0;
}

int32_t integers_answer(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t& value,
               std::span<int32_t> values, int32_t& count, bool& many) {
    int32_t status = 0;
    if (attribute == kSequence) {
        ISQPOS(element, value);
    } else if (attribute == kTypeSequence) {
        value = ITYPOS(element, type_word_2());
    } else if (attribute == kQuantity) {
        value = 1;
    } else if (attribute == kDepth) {
        ITTREE(value);
    } else if (attribute == kMemberCount) {
        if (qualifier != 0) {
            ITYMEM(element, type, qualifier, value);
        } else {
            MDMEMB(value);
            if (db_last_error() != 0) value = 0;
        }
    } else if (attribute == kDatabaseNumber) {
        DGETNO(value);
        if (db_last_error() != 0) status = kNotServed;
    } else if (attribute == kExtractNumber) {
        status = query(kExtractQueryCode, value);
    } else if (attribute == kFileNumber) {
        status = query(kFileQueryCode, value);
    } else if (attribute == kModifiedSession || attribute == kTreeModifiedSession) {
        std::array<int32_t, 1> last{};
        int32_t count = 0;
        MODSES(element, type, attribute == kModifiedSession ? 0 : kWholeTree, 1, last, count, status);
        value = count == 0 ? 0 : last[0];
        if (status != 0) status = kNotServed;
    } else if (attribute == kClaimedSession) {
        value = CLMSES(element);
        if (value == 0) status = kNoValue;
    } else if (attribute == kRuleCount) {
        std::array<int32_t, kRuleListRoom> rules{};
        QATTR2(rules, value, status);
        if (status != 0) status = kNotServed;
    } else if (attribute == kOwnSession) {
        int32_t database = 0;
        DFTONO(element, database);
        int32_t flag = 0;
        if (qualifier != 0) {
            MQDBEX(database, qualifier, kLatestSessionQuery, value, flag);
        } else {
            MQDB(database, kLatestSessionQuery, value, flag);
        }
        if (flag != 0) status = kNotServed;
    } else if (attribute == kDeepest) {
        value = deepest_level();
    } else if (attribute == kComparedSessions || attribute == kComparedHierarchySessions) {
        many = true;
        status = compared_sessions(element, type, attribute == kComparedSessions ? 0 : 1, values, count);
    } else if (attribute == kSessionNumber) {
        status = query(kSessionQuery, value);
    } else if (attribute == kPreviousSession) {
        int32_t flag = 0;
        MQDBS(0, 0, qualifier, kPreviousSessionQuery, value, flag);
        if (flag != 0) status = kNoSession;
    } else if (attribute == kRuleInconsistencies) {
        value = rule_inconsistencies(element);
    } else {
        status = kNotServed;
    }
    db_clear_error();
    return status;
}

}  // namespace

void GALPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_all/GALPIN");
    found = true;
    count = 0;
    int32_t value = 0;
    bool many = false;
    status = integers_answer(element, type, attribute, qualifier, value, values, count, many);
    if (status == 0 && !many) {
        const std::array<int32_t, 1> one{value};
        status = put_values(one, values, count);
    }
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
