// The four entry points of a comparison run.
#include "checks/compare/cdlib/comparison_entry_points.h"

#include <array>
#include <stdexcept>
#include <string>

#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_korval/model_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {


// Runs one comparison for a chosen scope, from opening both graphs to the summary. The four entry
// points differ only in the scope, the routine name for messages and the text they hand to
// run_scope. There the graphs, chunker contexts and lists are gathered in a Run, whose destructor
// releases them on whichever path the function is left. A first seed is found or taken from the
// label, CDCOMP compares from it, and CDSUMY writes the verdict if that succeeded.
enum class Scope { kAll, kSheet, kPipe, kLabel };

// The tag is shared state that CDSUMY changes to its own, so it is set again before messages here
// and at the start of the release.
void g_tag() { MGWORK().line_tag = {'G', '>', ' '}; }

void write_line(const std::string& text) {
    int32_t ignored = 0;
    CRLINE(text, ignored);
}

// Owns what a run has acquired so far; a handle of 0 means not acquired, and the destructor skips
// it.
struct Run {
    int32_t model = 0;
    int32_t reference = 0;
    int32_t ref_context = 0;
    int32_t target_context = 0;
    int32_t scope = 0;
    int32_t results = 0;

    ~Run() {
        g_tag();
        int32_t status = 0;
        if (results != 0 && HQEXST(results)) {
            // The list holds handles, counted from 1, that are freed one by one first; deleting
            // the list before that would lose them.
            for (int32_t at = 1; at <= HQLNIR(results); ++at) CRFREE(HGETI1(results, at), status);
            HDLTEL(results);
        }
        if (scope != 0 && HQEXST(scope)) HDLTEL(scope);
        if (model != 0) {
            GHFREE(model, status);
            if (status != 0) OCMESI("G> GHFREE(IGREFB, IERR) => $S$/", status);
        }
        if (reference != 0) {
            GHFREE(reference, status);
            if (status != 0) OCMESI("G> GHFREE(IGREFA, IERR) => $S$/", status);
        }
        if (ref_context != 0) {
            GCFINI(ref_context, status);
            if (status != 0) OCMESI("G> GCFINI(IRABS, IERR) => $S$/", status);
        }
        if (target_context != 0) {
            GCFINI(target_context, status);
            if (status != 0) OCMESI("G> GCFINI(ITABS, IERR) => $S$/", status);
        }
    }
};

void run_scope(Scope scope, std::string_view routine, int32_t database, std::string_view text) {
    Run run;
    int32_t status = 0;
    GHDESO(1, run.model, status);
    if (status != 0) return;
    // Earlier errors stop only the comparison of everything; the sheet, pipe and label scopes go
    // on despite them.
    if (scope == Scope::kAll && GHDERR() != 0) {
        g_tag();
        OCMES("G> ERRORS previously encountered in " + std::string(model_name()) + " - comparison aborted$/");
        return;
    }
    GHPIDO(database, run.reference, status);
    if (status != 0) return;
    const std::string name(trim_right(text));
    if (scope == Scope::kSheet || scope == Scope::kPipe) {
        // The seed tests get the sheet or pipe name through this one-entry list, so it has to
        // exist before the contexts are initialised.
        HCRTEL(comparison_engine_area(), 0, 1, run.scope);
        if (run.scope == 0) return;
        HPUTS1(run.scope, 1, name, static_cast<int32_t>(name.size()));
    }
    // A sheet restricts the reference side alone, while a pipe restricts both sides with the same
    // test and the same list.
    SeedTestRoutine* ref_test = scope == Scope::kSheet ? CDSPRU : scope == Scope::kPipe ? CDPPRU : GCPNUL;
    SeedTestRoutine* target_test = scope == Scope::kPipe ? CDPPRU : GCPNUL;
    GCINIT(run.reference, ref_test, scope == Scope::kSheet || scope == Scope::kPipe ? run.scope : 0,
           scope != Scope::kLabel, run.ref_context, status);
    if (status != 0) return;
    GCINIT(run.model, target_test, scope == Scope::kPipe ? run.scope : 0, false, run.target_context, status);
    if (status != 0) return;
    std::array<char, 120> seed{};
    seed.fill(' ');
    if (scope == Scope::kLabel) {
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), seed.size()), seed.begin());
    } else {
        GCSEED(run.ref_context, seed, status);
        // Finding no seed ends the run without verdict or summary; a sheet or pipe gets a message,
        // the full scope ends silently.
        if (status == chunker_answer::kNoSeed) {
            if (scope == Scope::kSheet) write_line("Unable to find any named seed node in sheet " + name);
            if (scope == Scope::kPipe) {
                g_tag();
                write_line("Unable to find any named seed node in pipe " + name);
            }
            return;
        }
        if (status != 0) return;
    }
    bool equivalent = false;
    // CDCOMP stores the results handle before it starts counting, so even when a counter overflows
    // the list is in the Run and gets released; the overflow is then reported as status 4.
    try {
        CDCOMP(run.ref_context, run.target_context, trim_right(std::string_view(seed.data(), seed.size())),
               scope == Scope::kLabel, equivalent, run.results, status);
    } catch (const std::overflow_error&) {
        status = 4;
    }
    if (status != 0) {
        g_tag();
        // An unknown label is an answer to the user's request, so it gets a plain sentence instead
        // of the error number.
        if (scope == Scope::kLabel && status == chunker_answer::kSeedNotFound) {
            write_line("Unable to find " + std::string(reference_name()) + " object named " + name);
        } else {
            OCMESI("G> " + std::string(routine) + ": returned from CDCOMP, err = $S $/", status);
        }
        return;
    }
    CDSUMY(equivalent, status);
}

}  // namespace

// The text is empty because the full scope never uses a name.
void CDCMPA(int32_t database, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDCMPA");
    status = 0;
    run_scope(Scope::kAll, "cdcmpa", database, "");
}

void CDCMPS(int32_t database, std::string_view sheet, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDCMPS");
    status = 0;
    run_scope(Scope::kSheet, "cdcmps", database, sheet);
}

void CDCMPP(int32_t database, std::string_view pipe, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDCMPP");
    status = 0;
    run_scope(Scope::kPipe, "cdcmpp", database, pipe);
}

// Only the first 120 characters of the label, trailing blanks removed, reach the comparison; the
// not-found message shows the name uncut.
void CDCMPL(int32_t database, std::string_view label, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDCMPL");
    status = 0;
    run_scope(Scope::kLabel, "cdcmpl", database, label);
}

}  // namespace krv
