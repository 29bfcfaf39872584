// The EXTRACT command: flush, issue, release, drop, refresh or claim of a
// whole database, of every database of the MDB or of the selected elements,
// with a comment; and the closing of a database. The operations are the
// database layer's; this action gathers the operation, its target and its
// options over the steps of one command.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/flush_calls.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/bridges/claim_list_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/changes/dbmodact/compiled_selection.h"
#include "module/current_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kExtractCommentRoom = 121;
constexpr int32_t kNoElementsSelected = 606;
constexpr int32_t kWholeMdbExtractClaim = 602;
// MQOE: whether the owning extract is the multi-location primary.
constexpr int32_t kOwnerPrimaryQuery = 31617961;
constexpr int32_t kOpenForWriting = 3;
constexpr int32_t kCurrentSessionCode = 223593202;

struct ExtractCommand {
    int32_t operation = 0;
    int32_t database = 0;
    int32_t extract = 0;
    bool database_given = false;
    int32_t list = 0;
    int32_t count = 0;
    std::string comment = " ";
    int32_t list_mode = 0;
    bool plain_issue = false;
};

ExtractCommand& extract_command() {
    static ExtractCommand record;
    return record;
}

void drop_list(ExtractCommand& c) {
    if (c.list != 0) HDLTEL(c.list);
    c.list = 0;
}

// The database element takes extract operations here: in a multi-location
// project its primary location is this one (43/425), and it is no database
// of another project (43/426). A refusal is raised at once and abandons.
bool operable_database(std::span<const int32_t, 2> element) {
    int32_t refused = 0;
    if (ISPLZN() && !CHPRDB(element)) {
        refused = 425;
    } else if (ISDBFR(element)) {
        refused = 426;
    }
    db_clear_error();
    if (refused == 0) return true;
    MRSREF(1, element);
    ERROR(43, refused, true);
    LABORT();
    return false;
}

// The database the command's team word and name token name; false
// (reported, the command abandoned) when there is none or it takes no
// extract operation here.
bool named_database(ExtractCommand& c) {
    c.extract = 0;
    const bool found = c.operation == kExtractRefresh ? extract_named(c.database, c.extract)
                                                       : database_named(c.database);
    if (!found) {
        LABORT();
        return false;
    }
    std::array<int32_t, 2> element{};
    MDBELE(c.database, element);
    if (!operable_database(element)) return false;
    c.database_given = true;
    return true;
}

// The database of the DB element the command names, opened for writing
// (it need not be one of the MDB's).
bool database_of_element(ExtractCommand& c) {
    std::array<int32_t, 2> element{};
    if (!CHDB(element) || !operable_database(element)) return false;
    if (MDBCON(element, kOpenForWriting) == 0) {
        MDBERR();
        LABORT();
        return false;
    }
    int32_t stack = 0;
    DSAVE(stack);
    int32_t number = 0;
    const bool read = go_to_reference(element) && read_integer(name_code("DBNO"), number);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    if (!read) {
        // Opened, yet its number unreadable: no database to act on.
        MRSINT(1, number);
        ERROR(43, 62, true);
        LABORT();
        return false;
    }
    c.database = number;
    c.extract = 0;
    c.database_given = true;
    return true;
}

// The refresh brings up extract n of the named database's family.
void extract_of_family(ExtractCommand& c) {
    const int32_t extract = TKVALI();
    int32_t value = 0;
    int32_t flag = 0;
    MQDBEX(c.database, extract, kCurrentSessionCode, value, flag);
    db_clear_error();
    if (flag != 0) {
        MDBERR();
        LABORT();
        return;
    }
    c.extract = extract;
}

// The latest claim information of the database, or of every database of
// the MDB for 0.
void refresh_claims(const ExtractCommand& c) { LATCLM(c.database); }

bool take_selection(ExtractCommand& c) {
    drop_list(c);
    int32_t status = 0;
    take_current_selection(c.list, c.count, status);
    if (status == 0 && c.list == 0 && c.count == 0) status = kNoElementsSelected;
    if (status == 0 && c.count == -1 && c.operation == kExtractClaimCode) status = kWholeMdbExtractClaim;
    if (status != 0) {
        MOLMES(status);
        drop_list(c);
        LABORT();
        return false;
    }
    c.database_given = false;
    return true;
}

// An issue of elements whose parent is the multi-location primary is a flush
// followed, when it succeeds, by an extract release.
int32_t issue_elements(const ExtractCommand& c) {
    int32_t primary = 1;
    int32_t flag = 0;
    MQOE(c.database, kOwnerPrimaryQuery, primary, flag);
    if (flag != 0) primary = 1;
    const auto length = static_cast<int32_t>(c.comment.size());
    if (c.plain_issue || primary != 1) {
        return EXELGO(c.list, c.count, false, c.comment, length, kExtractIssue, c.list_mode);
    }
    if (EXELGO(c.list, c.count, false, c.comment, length, kExtractFlush, c.list_mode) == 0) return 0;
    return EXELGO(c.list, c.count, false, c.comment, length, kExtractReleaseCode, c.list_mode);
}

void execute(ExtractCommand& c) {
    const auto length = static_cast<int32_t>(c.comment.size());
    int32_t done = -1;
    if (c.operation == kUndoLocalFlush) {
        DUDFUP(c.database);
    } else if (c.database_given) {
        done = c.operation == kExtractRefresh ? EXTGO2(c.database, c.extract, c.comment, length, c.operation)
                                               : EXTGO(c.database, c.comment, length, c.operation);
    } else if (c.count == -1) {
        done = MDEXGO(c.comment, length, c.operation);
    } else {
        done = c.operation == kExtractIssue
                   ? issue_elements(c)
                   : EXELGO(c.list, c.count, false, c.comment, length, c.operation, c.list_mode);
        drop_list(c);
    }
    if (done == 0) MDBERR();
    IDGOCE();
}

}  // namespace

void EXTMAN(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/EXTMAN");
    ExtractCommand& c = extract_command();
    switch (step) {
        case 1: c.operation = kExtractDrop; return;
        case 2: c.operation = kExtractIssue; return;
        case 3: c.operation = kExtractFlush; return;
        case 4: c.operation = kExtractRefresh; return;
        case 5: c.operation = kExtractReleaseCode; return;
        case 6: named_database(c); return;
        case 7: take_selection(c); return;
        case 8: {
            std::array<char, kExtractCommentRoom> text{};
            const int32_t n = TKNUMT(text);
            c.comment.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kExtractCommentRoom)));
            c.comment.erase(c.comment.find_last_not_of(' ') + 1);
            if (c.comment.empty()) c.comment = " ";
            return;
        }
        case 9: execute(c); return;
        case 10: c.operation = kExtractClaimCode; return;
        case 11: c.operation = kExtractFlushWithoutRefresh; return;
        case 12: c.operation = kUndoLocalFlush; return;
        case 13: c.operation = kUserClaim; return;
        case 14:
            drop_list(c);
            c = ExtractCommand{};
            return;
        case 15: c.operation = kClaimRelease; return;
        case 16: database_of_element(c); return;
        case 17: {
            int32_t flag = 0;
            CLOSDB(c.database, flag);
            if (flag != 0) MDBERR();
            return;
        }
        case 18: refresh_claims(c); return;
        case 19:
            // An extract claim takes elements only: the whole MDB is refused
            // as a selection that means it is.
            if (c.operation == kExtractClaimCode) {
                MOLMES(kWholeMdbExtractClaim);
                LABORT();
                return;
            }
            c.count = -1;
            c.database_given = false;
            return;
        case 20: c.operation = kExtractFullRefresh; return;
        case 21: c.list_mode = 1; return;
        case 22: c.list_mode = 2; return;
        case 23: c.plain_issue = true; return;
        case 24: c.database = 0; return;
        case 25: extract_of_family(c); return;
        default: return;
    }
}

}  // namespace krv
