// DATAL: the data listing of the selected hierarchies, written to the
// report channel, with the options the command gives before the selection.
#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/compared_state.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/control_calls.h"
#include "database/project/adminact/name_lookups.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/backbone/command_date.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/named_database.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "query/datal/datal_listing.h"
#include "query/selection_buffers.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kCurrentSessionQuery = 223593202;

// What one DATAL command collected: its options and its selection.
struct DatalCommand {
    DatalOptions options;
    int32_t selection = 0;
    int32_t count = 0;
    int32_t database = 0;
    ElementWords named_extract{};  // EXTRACT by name, checked once the database is known
    bool extract_to_check = false;  // EXTRACT by number, likewise
};

DatalCommand& datal_command() {
    static DatalCommand record;
    return record;
}

void drop_datal_selection() {
    DatalCommand& record = datal_command();
    if (record.selection != 0) HDLTEL(record.selection);
    record.selection = 0;
    record.count = 0;
}

void abandon() {
    drop_datal_selection();
    LABORT();
}

void take_selection() {
    DatalCommand& record = datal_command();
    drop_datal_selection();
    int32_t status = 0;
    SELGET(record.selection, record.count, status);
    if (status != 0) {
        MOLMES(status);
        return abandon();
    }
    if (record.count <= 0) return abandon();
    std::array<int32_t, 3> first{};
    HGETIA(record.selection, 1, first, 3);
    DFTONO(std::span<const int32_t, 2>(first.data(), 2), record.database);
    db_clear_error();
}

void write_listing() {
    DatalCommand& record = datal_command();
    OCSEL("REPORT");
    DTLLIS(record.selection, record.count, false, record.options);
    OCFLSH();
    OCSEL("RQUEST");
    drop_datal_selection();
}

// The extract is given before the selection that names its database: it
// is checked once the selection is known.
void extract_number() {
    DatalCommand& record = datal_command();
    record.options.extract = TKVALI();
    record.extract_to_check = true;
}

// The extract given by number or name is one the selection's database has;
// false, the message printed and the command abandoned, when it is not.
bool extract_checked() {
    DatalCommand& record = datal_command();
    if (record.extract_to_check) {
        int32_t value = 0, flag = 0;
        MQDBEX(record.database, record.options.extract, kCurrentSessionQuery, value, flag);
        db_clear_error();
        if (flag != 0) {
            MDBERR();
            LABORT();
            return false;
        }
    }
    return is_null_reference(record.named_extract) ||
           extract_in_chain(record.database, record.named_extract, record.options.extract);
}

// The changes since the compared state, each selected hierarchy listed
// against its own database's state.
void write_changes() {
    DatalCommand& record = datal_command();
    if (!extract_checked()) return drop_datal_selection();
    OCSEL("REPORT");
    ListingRecord& listing = listing_record();
    listing = ListingRecord{};
    listing.options = record.options;
    int32_t width = 0;
    bool word_break = false;
    char continuation = ' ';
    RPFQWR(width, word_break, continuation);
    RPFSWR(width, 1, '$');
    std::vector<ListedElement> scratch;
    DTLOSC(record.selection, record.count, record.options, scratch);
    DTLNSC(record.selection, record.count, record.options, scratch);
    OCFLSH();
    OCSEL("RQUEST");
    drop_datal_selection();
}

// The command's date part: a date, or a session to compare with.
void compared_date() {
    DatalOptions& options = datal_command().options;
    DATGET(options.date);
    SESGET(options.session);
    // A session given stands for itself; only a date is looked up by date.
    options.date_given = options.session == 0;
}

// The database element is named before the selection gives the database
// whose chain of extracts it must be of.
void named_extract_element() {
    DatalCommand& record = datal_command();
    ElementWords named{};
    // A name that finds no database abandons the command in the lookup.
    if (!CHDB(named)) return drop_datal_selection();
    record.named_extract = named;
}

void indent_width() {
    const int32_t width = TKVALI();
    if (width < 0 || width > kMostIndentWidth) {
        MRSINT(1, kMostIndentWidth);
        MSSAGE(2, 732, true);
        return abandon();
    }
    datal_command().options.indent_width = width;
}

void type_filter() {
    std::vector<int32_t>& types = datal_command().options.types;
    const int32_t type = IDNOUN();
    if (std::find(types.begin(), types.end(), type) != types.end()) return;
    if (types.size() >= kMostListedTypes) {
        MRSINT(1, static_cast<int32_t>(kMostListedTypes));
        MSSAGE(2, 733, true);
        return abandon();
    }
    types.push_back(type);
}

void passes() {
    const int32_t pass = TKVALI();
    if (pass != 1 && pass != 2) {
        MSSAGE(2, 734, true);
        return abandon();
    }
    datal_command().options.passes = pass;
}

void stamp() {
    ElementWords found{};
    if (!stamp_named(found)) return abandon();
    datal_command().options.stamp = {found[0], found[1]};
    datal_command().options.date_given = true;
}

void reset() {
    DatalOptions& options = datal_command().options;
    const std::array<int32_t, 4> date = options.date;
    options = DatalOptions{};
    datal_command().named_extract = {};
    datal_command().extract_to_check = false;
    // The date stays as it was; only the flag that it was given goes.
    options.date = date;
}

}  // namespace

void DATAL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/DATAL");
    DatalOptions& options = datal_command().options;
    switch (step) {
        case 2: return write_listing();
        case 3: return compared_date();
        case 4: return write_changes();
        case 5: options.reverse = true; return;
        case 6: options.comment_references = true; return;
        case 7: return indent_width();
        case 8: options.line_numbers = true; return;
        case 9: options.names_only = true; return;
        case 10: options.user_attributes = false; return;
        case 11: options.refer_to_existing = true; return;
        case 12: return type_filter();
        case 13: return passes();
        case 14: return reset();
        case 15: options.reference_form = true; return;
        case 16: return extract_number();
        case 17: return named_extract_element();
        case 18: options.extract = -1; return;
        case 19: options.session = -1; return;
        case 20: return stamp();
        default: return take_selection();
    }
}

}  // namespace krv
