/*
 * Runs a comparison over a chosen scope, or prints one side's graph whole or in chunks. The two
 * displays share one path: a graph is opened for the side, written through MGSHGR, freed, and
 * followed by the trailer from MGSELX. A comparison opens no graph here; it hands the database
 * found by the reference check to the run routine for its scope. A failed check or a graph that
 * cannot be made ends the command before any header or trailer is written.
 */
#include "checks/compare/mgact/comparison_runs.h"

#include <string>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cdlib/comparison_entry_points.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_korval/model_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/mglib/comparison_log.h"
#include "checks/compare/mglib/log_lines.h"
#include "module/sp/input_processor.h"
#include "runtime/output/channels.h"

namespace krv::comparison_commands {
namespace {

// The model graph is read from the design databases.
constexpr int32_t kDesignDatabaseType = 1;
// Scope texts run to 120 characters.
constexpr std::size_t kScopeCharacters = 120;

// GCOUTA and GCOUT1 call back with references, while MGSHGR takes its arguments by value, so this
// wrapper supplies the signature they need.
void write_chunk(int32_t& chunk, int32_t& indent) { MGSHGR(chunk, indent); }

// Opens the side's graph after the checks a side needs; 0 when it cannot be
// made, with its line written and the rest of the line dropped.
int32_t opened_graph(bool reference_side, const std::string& display) {
    int32_t graph = 0;
    int32_t status = 0;
    if (reference_side) {
        int32_t database = 0;
        if (!reference_checked(database)) return 0;
        GHPIDO(database, graph, status);
    } else {
        GHDESO(kDesignDatabaseType, graph, status);
    }
    // A zero handle counts as failure even under status 0, so callers need to test only the
    // returned graph and must not free it when it is 0.
    if (status != 0 || graph == 0) {
        OCMES("** Cannot create " + display + " graph **$/");
        CISKIP();
        return 0;
    }
    return graph;
}

std::string display_of(bool reference_side) {
    return reference_side ? log_lines::reference_display() : log_lines::model_display();
}

}  // namespace

void comparison_run(RunScope scope, std::string_view kind, std::string_view scope_text) {
    int32_t database = 0;
    if (!reference_checked(database)) return;
    // Longer text is cut to its first 120 characters; shorter or empty text passes unchanged,
    // since a substr from position 0 cannot throw.
    const std::string_view text = scope_text.substr(0, kScopeCharacters);
    int32_t status = 0;
    MGLOGM(kind, text, status);
    // The match buffers are started after the header and before the run, so matches of an earlier
    // run do not mix with this one.
    CBSTRT(database);
    switch (scope) {
        case RunScope::kAll: CDCMPA(database, status); break;
        case RunScope::kSheet: CDCMPS(database, text, status); break;
        case RunScope::kPipe: CDCMPP(database, text, status); break;
        case RunScope::kAroundLabel: CDCMPL(database, text, status); break;
    }
    CBUPDT(status);
    MGSELX(status);
}

void graph_dump(bool reference_side) {
    const std::string display = display_of(reference_side);
    int32_t graph = opened_graph(reference_side, display);
    if (graph == 0) return;
    OCMES("$/");
    OCMES(">> DUMPING " + display + " DATABASE ...$/$/");
    MGSHGR(graph, 0);
    int32_t status = 0;
    // Past the opening check no path returns early, so the graph is freed exactly once.
    GHFREE(graph, status);
    OCMES("$/");
    MGSELX(status);
}

void chunk_display(bool reference_side, std::string_view label) {
    const std::string display = display_of(reference_side);
    int32_t graph = opened_graph(reference_side, display);
    if (graph == 0) return;
    int32_t status = 0;
    OCMES("$/");
    if (label.empty()) {
        OCMES(">> CHUNKING ENTIRE " + display + " DATABASE$/$/");
        GCOUTA(graph, write_chunk, 0, status);
    } else {
        const std::string_view text = label.substr(0, kScopeCharacters);
        OCMES(">> CHUNKING " + display + " DATABASE");
        OCMEST(" AROUND LABEL  $S$/$/", text);
        GCOUT1(graph, text, write_chunk, 0, status);
    }
    GHFREE(graph, status);
    OCMES("$/");
    MGSELX(status);
}

}  // namespace krv::comparison_commands
