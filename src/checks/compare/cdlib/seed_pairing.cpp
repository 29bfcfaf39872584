// One seed: grow both sides' chunks, pair every reference chunk with the
// model chunks of the same labels, keep the best unequal candidate, report
// what is left, and hand the seed's match record on.
#include "checks/compare/cdlib/seed_pairing.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/chunk_pair_matcher.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Carries one seed from chunk growing to the callback. compare_seed creates the match record, gets
// the chunk lists of both sides from GCCHKS, and goes to not_found when the model side lacks the
// seed or to pairing when it has it. Both of these print reports to the log, append the report
// handles to run.results and collect objects and graphs in the match record. The statistics and
// the line tag are shared with other code, so the tag has to be set before a one-sided report is
// written. On success the record goes to the callback, otherwise to CBFREE.
constexpr int32_t kProgressFlag = 21;

void tag(char first) { MGWORK().line_tag = {first, '>', ' '}; }

// Progress messages need both the trace flag and one of the two detailed reporting levels.
bool progress(const SeedRun& run) {
    return trace_flag(kProgressFlag) != 0 &&
           (run.level == reporting_level::kFull || run.level == reporting_level::kLongErrors);
}

int32_t object_count(int32_t graph) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    int32_t status = 0;
    GHNOBJ(graph, items, connectors, links, status);
    return items + connectors + links;
}

// Copies the handles out of the 1-based list; the list itself stays with the caller, who must
// still discard it.
std::vector<int32_t> graphs_of(int32_t chunks, int32_t n) {
    std::vector<int32_t> graphs;
    for (int32_t i = 1; i <= n; ++i) graphs.push_back(HGETI1(chunks, i));
    return graphs;
}

void append(int32_t list, int32_t word) { HADDI1(list, HQLNIR(list) + 1, word); }

// The match record: six lists, then the chunk graphs it covers.
struct MatchRecord {
    // Words 1 to 6 hold the list handles and graph handles follow from word 7, so the first
    // matched pair lands in words 7 and 8.
    int32_t record = 0;
    // The status must be 0 on entry, since the answer is taken from it at the end. A handle of 0
    // from HCRTEL is turned into status 2.
    bool make(int32_t& status) {
        const int32_t area = comparison_engine_area();
        HCRTEL(area, 6, 0, record);
        for (int32_t w = 1; w <= 6 && record != 0; ++w) {
            int32_t list = 0;
            HCRTEL(area, 0, 0, list);
            if (list == 0) {
                status = 2;
                return false;
            }
            HPUTI1(record, w, list);
        }
        if (record == 0) status = 2;
        return status == 0;
    }
    int32_t list(int32_t n) const { return HGETI1(record, n); }
    void add_graph(int32_t graph) const { append(record, graph); }
    // Appends each fresh list to the same-numbered list, then releases it.
    void take(ObjectLists& fresh) const {
        // Lists are numbered from 1 and the array from 0, so list n comes from position n - 1.
        for (int32_t n = 1; n <= 6; ++n) {
            const int32_t from = fresh[static_cast<std::size_t>(n) - 1];
            if (from == 0) continue;
            for (int32_t at = 1; at <= HQLNIR(from); ++at) append(list(n), HGETI1(from, at));
            HDLTEL(from);
            // Clearing the handle keeps a later release_lists from touching a list that is already
            // deleted.
            fresh[static_cast<std::size_t>(n) - 1] = 0;
        }
    }
    // The graph's objects into list n.
    void take_objects(int32_t graph, int32_t n, int32_t& status) const {
        int32_t objects = 0;
        // The temporary list is emptied into the record and deleted even if the status is set, as
        // long as a list came back.
        MUOBJT(graph, 0, objects, status);
        if (objects == 0) return;
        for (int32_t at = 1; at <= HQLNIR(objects); ++at) append(list(n), HGETI1(objects, at));
        HDLTEL(objects);
    }
};

void release_lists(ObjectLists& lists) {
    for (int32_t& list : lists) {
        // Handles that are 0 or no longer exist are passed over, and all are cleared, so a second
        // call does nothing.
        if (list != 0 && HQEXST(list)) HDLTEL(list);
        list = 0;
    }
}

void release_report(int32_t& report) {
    int32_t ignored = 0;
    if (report != 0) CRFREE(report, ignored);
    report = 0;
}

// Writes one heading report for the seed and then an unmatched report for each reference chunk.
// The heading report is released here because it does not go into run.results; the chunk reports
// do go there and are left alone.
void not_found(const SeedRun& run, const std::vector<int32_t>& ref_chunks, const MatchRecord& match,
               int32_t& status) {
    status = 0;
    tag('R');
    int32_t report = 0;
    CRCREA(report, status);
    const std::string seed(trim_right(std::string_view(run.label.data(), run.label.size())));
    if (status == 0) CRADDL(report, " ", 0, seed + " not found in the " + std::string(model_name()), status);
    if (status == 0) CRWUNM(report, status);
    release_report(report);
    for (const int32_t chunk : ref_chunks) {
        if (status != 0) return;
        int32_t copy = 0;
        // The record gets a copy because the caller discards the reference chunk list right after
        // this call, while the record lives on to the callback.
        GHCOPY(chunk, copy, status);
        if (status != 0) return;
        // The copy joins the record before anything else can fail, so from here on it goes
        // wherever the record goes.
        match.add_graph(copy);
        int32_t unmatched = 0;
        CDUNRF(copy, seed, unmatched, status);
        // The report is handed to the results before the status is looked at, so an incomplete one
        // has an owner too.
        if (unmatched != 0) append(run.results, unmatched);
        if (status == 0) CRWUNM(unmatched, status);
        // List 5 takes the objects of unmatched reference chunks; list 6 is its counterpart for
        // the model side in pairing.
        if (status == 0) match.take_objects(copy, 5, status);
    }
}

// Maps and reduces each chunk of a side, adding its counts.
std::vector<int32_t> prepared(const std::vector<int32_t>& chunks, int32_t table, bool check_topology,
                              int32_t& objects, int32_t& status) {
    std::vector<int32_t> reduced;
    for (const int32_t chunk : chunks) {
        // The chunk is edited with its side's table first, because MUTOPX builds the reduced graph
        // from the edited chunk.
        MUEDIT(chunk, table, status);
        int32_t graph = 0;
        if (status == 0) MUTOPX(chunk, !check_topology, graph, status);
        if (status != 0) {
            if (graph != 0) GHFREE(graph, status);
            break;
        }
        // Graphs keep the order of their chunks, and the objects are counted on the reduced graph
        // rather than the chunk.
        reduced.push_back(graph);
        add_count(objects, object_count(graph));
    }
    return reduced;
}

// The best unequal model chunk so far for one reference chunk. It owns its report and lists until
// they are handed on or released; the target graph is only referred to.
struct Candidate {
    int32_t report = 0;
    int32_t grade = 0;
    int32_t target = 0;
    int32_t index = 0;
    int32_t weight = 0;
    ObjectLists lists{};
    bool held = false;
    void release() {
        release_report(report);
        release_lists(lists);
        held = false;
    }
};

// Goes through the reference chunks and tries each on the model chunks not yet matched. An equal
// one settles the reference chunk at once; otherwise the unequal one with the fewest report
// entries is kept and reported after the inner loop. Model chunks that were neither equal nor
// chosen are reported at the end.
void pairing(SeedRun& run, const std::vector<int32_t>& ref_chunks, const std::vector<int32_t>& target_chunks,
             const MatchRecord& match, int32_t& status) {
    ComparisonStatistics& counters = comparison_counters();
    std::array<bool, 4> flags{};
    MGFLAG(flags, status);
    if (status != 0) return;
    std::vector<int32_t> refs = prepared(ref_chunks, MGMRAT(), flags[0], counters.ref_objects, status);
    if (status != 0) return;
    std::vector<int32_t> targets = prepared(target_chunks, MGMTAT(), flags[0], counters.target_objects, status);
    if (status != 0) return;
    const auto n_t = static_cast<int32_t>(targets.size());
    // Two sets of marks over the model chunks: matched for those found equal, partial for those
    // reported as a best unequal candidate.
    const int32_t matched = CCMTAG(n_t);
    const int32_t partial = CCMTAG(n_t);
    const std::string seed(trim_right(std::string_view(run.label.data(), run.label.size())));
    for (const int32_t r : refs) {
        if (status != 0) break;
        Candidate chosen;
        bool equal_found = false;
        for (int32_t j = 1; j <= n_t && status == 0; ++j) {
            // Only equal chunks are used up; one marked partial may still turn out equal to a
            // later reference chunk.
            if (CCTAG(matched, j)) continue;
            const int32_t t = targets[static_cast<std::size_t>(j) - 1];
            bool same = false;
            // Chunks with different labels are passed over before the costly steps and do not
            // become candidates.
            CDSAML(r, t, same, status);
            if (status != 0 || !same) continue;
            int32_t r_seed = 0;
            int32_t t_seed = 0;
            // The seed's object is looked up in both graphs because CDINNR needs a starting point
            // on each side.
            GHFLAB(r, seed, r_seed, status);
            if (status == 0) GHFLAB(t, seed, t_seed, status);
            if (status != 0) break;
            int32_t grade = 0;
            int32_t report = 0;
            ObjectLists lists{};
            CDINNR(r, t, r_seed, t_seed, grade, report, lists, status);
            // CDINNR may have filled the report and some lists before it failed, so both are
            // released here; chosen is released after the loop.
            if (status != 0) {
                release_report(report);
                release_lists(lists);
                break;
            }
            if (progress(run)) OCMES(grade == 0 ? " >     ....chunks were equal.$/" : " >     ....chunks were different.$/");
            if (grade == difference_grade::kEqual) {
                add_count(counters.matched_chunks, 1);
                add_count(counters.matched_target_objects, object_count(t));
                CCSTAG(matched, j, status);
                match.add_graph(r);
                match.add_graph(t);
                // The lists' contents move into the record, and an equal pair needs no report, so
                // that is released.
                match.take(lists);
                release_report(report);
                equal_found = true;
                break;
            }
            int32_t refs_n = 0;
            int32_t targets_n = 0;
            CRNENT(report, "REF", refs_n, status);
            CRNENT(report, "TARGET", targets_n, status);
            const int32_t weight = refs_n + targets_n;
            // Without entries the report names no object, so all objects of both chunks are added
            // where the level allows. The weight stays 0, which still ranks this candidate as the
            // closest.
            if (weight == 0) {
                CDALRF(r, report, status);
                if (status == 0) CDALTG(t, report, status);
            }
            // A tie goes to the later chunk: weights 4, 2 and 2 leave the third one chosen. The
            // grade plays no part in the choice.
            if (!chosen.held || weight <= chosen.weight) {
                // The old candidate must be released before it is overwritten, or the handles of
                // its report and lists would be lost.
                chosen.release();
                // Report and lists now belong to chosen, so this branch must not release the local
                // handles.
                chosen = {report, grade, t, j, weight, lists, true};
            } else {
                release_report(report);
                release_lists(lists);
            }
        }
        if (status != 0) {
            chosen.release();
            break;
        }
        // An unequal candidate found before the equal one is dropped; its partial mark was not set
        // yet, so that model chunk stays open for others.
        if (equal_found) {
            chosen.release();
            continue;
        }
        run.equivalent = false;
        if (chosen.held) {
            // The report now belongs to the results, which is why it is printed but not released
            // below.
            append(run.results, chosen.report);
            CCSTAG(partial, chosen.index, status);
            match.add_graph(r);
            match.add_graph(chosen.target);
            match.take(chosen.lists);
            int32_t c = 0;
            CRNENT(chosen.report, "TARGET", c, status);
            // A candidate graded above 2 is printed in the unmatched layout and adds nothing to
            // the matched object counts.
            if (chosen.grade > 2) {
                CRWUNM(chosen.report, status);
            } else {
                // A reference chunk of 10 objects with 3 TARGET entries in the report counts as 7
                // matched objects on both sides.
                const int32_t partial_count = object_count(r) - c;
                add_count(counters.matched_ref_objects, partial_count);
                add_count(counters.matched_target_objects, partial_count);
                CRWMIS(chosen.report, status);
            }
            chosen.report = 0;
            continue;
        }
        // No candidate is held, so none of the model chunks still open had this chunk's labels.
        tag('R');
        int32_t report = 0;
        CDUNRF(r, seed, report, status);
        if (report != 0) append(run.results, report);
        match.add_graph(r);
        if (status == 0) match.take_objects(r, 5, status);
        if (status == 0) CRWUNM(report, status);
    }
    for (int32_t j = 1; j <= n_t && status == 0; ++j) {
        // With three model chunks, the first matched and the second partial, only the third is
        // reported here.
        if (CCTAG(matched, j) || CCTAG(partial, j)) continue;
        const int32_t t = targets[static_cast<std::size_t>(j) - 1];
        run.equivalent = false;
        tag('T');
        int32_t report = 0;
        CDUNTG(t, seed, report, status);
        if (report != 0) append(run.results, report);
        match.add_graph(t);
        if (status == 0) match.take_objects(t, 6, status);
        if (status == 0) CRWUNM(report, status);
    }
    // A separate status is used so that dropping the marks cannot hide an error from the loops
    // above.
    int32_t ignored = 0;
    CCDETG(matched, ignored);
    CCDETG(partial, ignored);
}

}  // namespace

void compare_seed(SeedRun& run, int32_t& status) {
    status = 0;
    run.equivalent = true;
    ComparisonStatistics& counters = comparison_counters();
    MatchRecord match;
    if (!match.make(status)) return;
    const std::string seed(trim_right(std::string_view(run.label.data(), run.label.size())));
    int32_t n_r = 0;
    int32_t ref_list = 0;
    GCCHKS(run.ref_context, seed, n_r, ref_list, status);
    if (status != 0) {
        // Nothing but the match record exists yet, so that is all there is to free. A seed missing
        // on the reference side also ends here, as an error.
        int32_t ignored = 0;
        CBFREE(match.record, ignored);
        return;
    }
    if (n_r >= 1 && progress(run)) {
        OCMESI(" > ..got a set of $S chunks in the " + std::string(reference_name()) + " database.$/", n_r);
    }
    add_count(counters.ref_chunks, n_r);
    const std::vector<int32_t> ref_chunks = graphs_of(ref_list, n_r);
    int32_t n_t = 0;
    int32_t target_list = 0;
    GCCHKS(run.target_context, seed, n_t, target_list, status);
    // These three answers mean the model side has no such seed, which is a result to report; other
    // non-zero answers remain errors and are handled below.
    const bool found = !(status == 2 || status == 8 || status == chunker_answer::kSeedNotFound);
    int32_t ignored = 0;
    if (!found) {
        status = 0;
        n_t = 0;
        // The reference objects are counted here because prepared, which counts them otherwise,
        // does not run on this path.
        for (const int32_t chunk : ref_chunks) add_count(counters.ref_objects, object_count(chunk));
    }
    add_count(counters.target_chunks, n_t);
    if (n_t >= 1 && progress(run)) {
        OCMESI(" > ..got a set of $S chunks in the " + std::string(model_name()) + " database$/", n_t);
    }
    if (status != 0) {
        GCDCHK(ref_list, ignored);
        CBFREE(match.record, ignored);
        return;
    }
    if (!found) {
        run.equivalent = false;
        not_found(run, ref_chunks, match, status);
        // Only the reference list is discarded, since the model side gave no chunks.
        GCDCHK(ref_list, ignored);
    } else {
        pairing(run, ref_chunks, graphs_of(target_list, n_t), match, status);
        // Both lists are discarded whatever status pairing returned, before that status is tested.
        GCDCHK(ref_list, ignored);
        GCDCHK(target_list, ignored);
    }
    // Reports already appended to run.results stay there; only the match record is freed.
    if (status != 0) {
        CBFREE(match.record, ignored);
        return;
    }
    // A seed found on the reference side alone still reaches the callback, as 2 + 0 chunks is
    // enough; with no chunks at all the record is freed unused.
    if (n_r + n_t >= 1) {
        std::array<int32_t, 6> lists{};
        // The array repeats the handles in words 1 to 6 of the record, so both name the same lists
        // and not copies.
        for (int32_t n = 1; n <= 6; ++n) lists[static_cast<std::size_t>(n) - 1] = match.list(n);
        counters.callback(match.record, lists, status);
    } else {
        CBFREE(match.record, ignored);
    }
}

}  // namespace krv
