// DIFFERENCES: the comparison listing of a selection against an earlier
// state given by a date or session, an extract, the latest session or a
// stamp, written to the report channel.
#include <array>
#include <string>
#include <vector>

#include "database/changes/compared_state.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/backbone/command_date.h"
#include "database/project/backbone/name_token.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "database/project/sysdblib/stamps.h"
#include "module/sp/token_accessors.h"
#include "query/compare/comparison_listing.h"
#include "query/selection_buffers.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Passed unchanged to MQDBEX as the query when an extract number is checked.
constexpr int32_t kCurrentSessionQuery = 223593202;

// What one DIFFERENCES command collected.
struct ComparisonListing {
    int32_t selection = 0;
    int32_t count = 0;
    int32_t database = 0;
    int32_t extract = 0;
    int32_t session = 0;
    std::array<int32_t, 4> date{};
    std::array<int32_t, 2> stamp{};
    bool since = false;
};

// The one record that all steps share. It outlives each COMPAR call, which is how the date,
// extract or stamp of one step reaches the execution in a later one.
ComparisonListing& listing() {
    static ComparisonListing record;
    return record;
}

// A selection of 0 means none is held, so calling this twice is harmless. The other fields keep
// their values until the next start.
void drop_selection() {
    ComparisonListing& record = listing();
    if (record.selection != 0) HDLTEL(record.selection);
    record.selection = 0;
    record.count = 0;
}

void start() {
    ComparisonListing& record = listing();
    // The old selection must go before the record is overwritten, or its handle would be lost
    // without reaching HDLTEL.
    drop_selection();
    record = ComparisonListing{};
    int32_t status = 0;
    SELGET(record.selection, record.count, status);
    if (status != 0) {
        MOLMES(status);
        // Dropped before LABORT, here and in the other aborting paths, so that an aborted command
        // leaves no selection behind in the record.
        drop_selection();
        return LABORT();
    }
    if (record.count <= 0) {
        drop_selection();
        return LABORT();
    }
    // The first entry of the selection decides the database for the whole listing. Three words are
    // read, and the first two are the reference that DFTONO turns into a database number.
    std::array<int32_t, 3> first{};
    HGETIA(record.selection, 1, first, 3);
    DFTONO(std::span<const int32_t, 2>(first.data(), 2), record.database);
    db_clear_error();
}

// Needs the database number that start stored. The query serves only to check the extract: its
// value is not used, and a nonzero flag ends the command.
void extract_by_number() {
    ComparisonListing& record = listing();
    record.extract = TKVALI();
    int32_t value = 0, flag = 0;
    MQDBEX(record.database, record.extract, kCurrentSessionQuery, value, flag);
    db_clear_error();
    if (flag != 0) {
        MDBERR();
        drop_selection();
        return LABORT();
    }
}

void extract_by_name() {
    ComparisonListing& record = listing();
    if (!named_extract(record.database, record.extract)) drop_selection();
}

// Sets since just as the date step does; the stamp is copied into the record only once the name
// has been resolved.
void stamp_by_name() {
    ComparisonListing& record = listing();
    ElementWords stamp{};
    if (!stamp_named(stamp)) {
        drop_selection();
        return LABORT();
    }
    record.stamp = {stamp[0], stamp[1]};
    record.since = true;
}

// The listing goes to the REPORT channel, which is flushed while still selected; output then
// returns to RQUEST. The selection is used up, so another listing needs a new start.
void execute() {
    ComparisonListing& record = listing();
    OCSEL("REPORT");
    COMPLS(record.selection, record.count, record.date, record.database, record.extract, record.session,
           record.stamp, record.since);
    OCFLSH();
    OCSEL("RQUEST");
    drop_selection();
}

}  // namespace

// Each call carries out one step of the command. Any step outside 2 to 8 starts afresh, and this
// has to come first because it fetches the selection and resets the record. The steps that follow
// only fill in fields, and step 3 produces the listing from them.
void COMPAR(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("compare/COMPAR");
    ComparisonListing& record = listing();
    switch (step) {
        case 2:
            DATGET(record.date);
            SESGET(record.session);
            record.since = true;
            return;
        case 3: return execute();
        case 4: return extract_by_number();
        case 5: return extract_by_name();
        // The -1 here and in the next step keeps an explicit request apart from the 0 that a fresh
        // record holds when nothing was given.
        case 6: record.extract = -1; return;
        case 7: record.session = -1; return;
        case 8: return stamp_by_name();
        default: return start();
    }
}

}  // namespace krv
