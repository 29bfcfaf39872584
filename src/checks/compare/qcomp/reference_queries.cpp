// The reference databases of the current MDB: their list, and one of them
// briefly or in full from its reference graph's description.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "checks/compare/qcomp/query_lines.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace comparison_query;
using comparison_commands::KeptCurrent;
using comparison_commands::take_pending_error;

namespace {

constexpr int32_t kGraphValueCharacters = 120;

// The database's printable name; empty when it has none.
std::string printable_name(int32_t database) {
    std::array<int32_t, 121> words{};
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(database, words, length, flag);
    take_pending_error();
    if (flag != 0) return {};
    std::string name;
    // The words hold one character each from word 0, with the length given apart, unlike the
    // counted texts. The clamp keeps the length within the 121 words.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())); ++i) {
        name.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    }
    return name;
}

// A graph attribute of the description, trailing blanks removed; false
// when the graph has none of that name.
bool graph_value(int32_t graph, std::string_view key, std::string& value) {
    std::array<char, kGraphValueCharacters> field{};
    // Filled with blanks so that the places a short value leaves unused are removed by trimmed and
    // do not end up in the text as zero characters.
    field.fill(' ');
    int32_t type = 0;
    int32_t status = 0;
    GHGETA(graph, kGraphInfoSet, key, field, type, status);
    // The value is left untouched on failure, so callers must test the answer before they use it.
    if (status != 0) return false;
    value = std::string(trimmed(std::string_view(field.data(), field.size())));
    return true;
}

void detail_line(int32_t graph, int32_t label, std::string_view key, bool new_line = true) {
    std::string value;
    // An attribute the graph lacks leaves no trace, neither label nor empty line. The value is
    // fetched before the label is written for this reason.
    if (!graph_value(graph, key, value)) return;
    if (label != 0) QADMSG(label, kComparisonModule);
    QADCHL(value, static_cast<int32_t>(value.size()));
    if (new_line) QADNL();
}

void full_description(int32_t graph, const std::string& name) {
    std::string type;
    // A graph that carries no GTYPE is described all the same; only one that names another type is
    // passed over, before anything is written.
    if (graph_value(graph, "GTYPE", type) && type != "REFERENCE") return;
    QADMSG(5, kComparisonModule);
    QADCHL(name, static_cast<int32_t>(name.size()));
    QADNL();
    detail_line(graph, 6, "RDNAME");
    detail_line(graph, 7, "RPNAME");
    detail_line(graph, 0, "RDNOTE");
    detail_line(graph, 0, "RTNOTE");
    detail_line(graph, 11, "RDVER");
    std::string source;
    if (graph_value(graph, "RSYS", source)) {
        // The length 13 counts the text with its closing blank and must change along with it.
        QADCHL("Source     : ", 13);
        QADCHL(source, static_cast<int32_t>(source.size()));
        QADNL();
    }
    detail_line(graph, 12, "RDATE");
    detail_line(graph, 13, "RCREATOR", false);
}

void list_databases() {
    MDNXDB(kDbDirectionFromStart, kReferenceDatabaseType);
    // An error on the very first step means there is no database to list, so it is reported.
    // Further on, an error is simply the end of the list.
    if (take_pending_error() != 0) {
        ERROR(kComparisonModule, 2, true);
        return;
    }
    QADMSG(3, kComparisonModule);
    QADNL();
    for (;;) {
        int32_t number = 0;
        DGETNO(number);
        if (take_pending_error() != 0) return;
        // A database without a printable name gets no line, but the walk still moves on to the
        // next one.
        if (const std::string name = printable_name(number); !name.empty()) {
            QADCHL(name, static_cast<int32_t>(name.size()));
            QADNL();
        }
        MDNXDB(kDbDirectionForward, kReferenceDatabaseType);
        if (take_pending_error() != 0) return;
    }
}

}  // namespace

void QREFDB(int32_t form, int32_t database) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QREFDB");
    // Listing moves the current element from database to database, so the caller's position is
    // kept for the whole query.
    const KeptCurrent kept;
    if (form == 1) return list_databases();
    // The name is fetched before the graph, so that the silent return for a nameless database has
    // nothing to free.
    const std::string name = printable_name(database);
    if (name.empty()) return;
    int32_t graph = 0;
    int32_t status = 0;
    GHPIDO(database, graph, status);
    if (status == reference_status::kEmptyDatabase) return refuse_command(kComparisonModule, 21);
    if (status != 0) return;
    if (form == 2) {
        QADCHL(name, static_cast<int32_t>(name.size()));
        QADAS1(' ');
        std::string note;
        // The brief form is one line: the name, a blank, and the note or, when the graph has none,
        // message 4 in its place.
        if (graph_value(graph, "RDNOTE", note)) {
            QADCHL(note, static_cast<int32_t>(note.size()));
        } else {
            QADMSG(4, kComparisonModule);
        }
        QADNL();
    } else {
        full_description(graph, name);
    }
    // Reached by both forms, since full_description returns to here even when it writes nothing.
    // The returns above come before a graph was obtained.
    GHFREE(graph, status);
}

}  // namespace krv
