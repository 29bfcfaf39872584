// SETCOMPARISON: the comparison point that the change queries answer
// against, for every database at a date, from a stamp, for one database at
// a session or a date (of its own extract, one named or its parent), or
// none. A refused setting leaves the point as it was.
#include <array>
#include <string>
#include <vector>

#include "database/changes/element_history.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "database/project/backbone/command_date.h"
#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "database/project/sysdblib/stamps.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kParentExtractQuery = 213949760;
constexpr int32_t kOwnExtractQuery = name_code("EXTNO");
constexpr int32_t kStampType = 9291664;

// What one SETCOMPARISON command collected.
struct ComparisonSetting {
    int32_t database = 0;
    // 0 stands for the database's own extract; set_one looks up its number when a date has to be
    // resolved.
    int32_t extract = 0;
    // 0 means no session was given, and set_one then finds one from the date.
    int32_t session = 0;
    std::array<int32_t, 4> date{};
    // Kept only for the message that reports an extract of another database.
    std::string name;
};

// The record stays between commands and has no reset step of its own; database_given clears what
// must not carry over.
ComparisonSetting& setting() {
    static ComparisonSetting record;
    return record;
}

// The session's reason is printed and the command abandoned.
void refused() {
    CHGOUT();
    LABORT();
}

void set_from_stamp(const std::array<int32_t, 2>& stamp) {
    if (!CSESTM(stamp)) refused();
}

void by_date() {
    std::array<int32_t, 4> date{};
    DATGET(date);
    CSEDAT(date);
}

void by_stamp_name() {
    ElementWords stamp{};
    if (!stamp_named(stamp)) return LABORT();
    set_from_stamp(stamp);
}

void database_given() {
    ComparisonSetting& record = setting();
    record.name = named_database_text();
    if (!database_named(record.database)) return LABORT();
    // Drops the extract and session of an earlier command, so this step has to come before those
    // that set them.
    record.extract = 0;
    record.session = 0;
}

void extract_given() {
    ComparisonSetting& record = setting();
    int32_t number = 0, extract = 0;
    const std::string name = named_database_text();
    if (!extract_named(number, extract)) return LABORT();
    // An extract is accepted only if it belongs to the database named earlier; otherwise the
    // message shows the extract's name first and the database's second.
    if (number != record.database) {
        const std::vector<int32_t> first(name.begin(), name.end());
        const std::vector<int32_t> second(record.name.begin(), record.name.end());
        MRSNNM(1, first, static_cast<int32_t>(first.size()));
        MRSNNM(2, second, static_cast<int32_t>(second.size()));
        ERROR(43, 602, true);
        return LABORT();
    }
    record.extract = extract;
}

void parent_extract() {
    ComparisonSetting& record = setting();
    int32_t parent = 0, flag = 0;
    MQDB(record.database, kParentExtractQuery, parent, flag);
    db_clear_error();
    // On refusal the extract collected so far is left unchanged.
    if (flag != 0) {
        ERROR(43, 395, true);
        return LABORT();
    }
    record.extract = parent;
}

void set_one() {
    ComparisonSetting& record = setting();
    // A session given outright takes precedence, and the date is then not looked at.
    if (record.session == 0) {
        int32_t extract = record.extract;
        // The real extract number goes into a local variable, for the date lookup only. With
        // extract 0 and an own extract numbered 12, SESDAT is asked about 12, while CSEADD below
        // still receives 0.
        if (extract == 0) {
            int32_t flag = 0;
            MQDB(record.database, kOwnExtractQuery, extract, flag);
            db_clear_error();
        }
        SESDAT(record.database, extract, record.date, true, record.session);
    }
    if (!CSEADD(record.database, record.extract, record.session)) refused();
}

void by_reference() {
    std::array<int32_t, 2> reference{};
    TKREFN(reference);
    int32_t stack = 0;
    // Finding the type means moving to the element, so the current element is saved first and
    // brought back before the type is judged.
    DSAVE(stack);
    db_clear_error();
    DGOTO(reference);
    // A reference that cannot be reached gets type 0, which differs from kStampType, so it is
    // refused with the same message as an element of the wrong type.
    const int32_t type = db_last_error() == 0 ? current_element_type() : 0;
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    if (type != kStampType) {
        MRSINT(1, reference[0]);
        MRSINT(2, reference[1]);
        MSSAGE(2, 859, true);
        return LABORT();
    }
    set_from_stamp(reference);
}

}  // namespace

// For one database, step 3 comes first, then the extract by step 5, 6 or 7 and the session or date
// by step 4, and step 8 applies them. A step number not listed sets the point by date and is not
// refused.
void SETCOM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/SETCOM");
    ComparisonSetting& record = setting();
    switch (step) {
        case 2: return by_stamp_name();
        case 3: return database_given();
        case 4:
            DATGET(record.date);
            SESGET(record.session);
            return;
        case 5: record.extract = TKVALI(); return;
        case 6: return extract_given();
        case 7: return parent_extract();
        case 8: return set_one();
        case 9: return by_reference();
        case 10: CSECLR(); return;
        case 11:
            // Takes away the point of the collected database alone, whereas step 10 clears without
            // naming one.
            if (!CSEREM(record.database)) refused();
            return;
        default: return by_date();
    }
}

}  // namespace krv
