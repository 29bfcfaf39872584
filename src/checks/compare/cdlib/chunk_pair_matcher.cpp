// The chunk-pair matcher: strictly equal, equal but for one pair of
// objects, equal once ranked attributes are ignored, or unmatchable.
#include "checks/compare/cdlib/chunk_pair_matcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reasons.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

constexpr int32_t kNoLabelled = -200;
constexpr int32_t kStructureError = 4;

// What the call owns and releases on every way out.
struct Work {
    int32_t ref_objects = 0;
    int32_t target_objects = 0;
    int32_t pairs = 0;
    int32_t ref_extras = 0;
    int32_t target_extras = 0;
    int32_t ref_start = 0;
    int32_t target_start = 0;
    // Sets the handle to 0 after the release, so the destructor or a second call does not release
    // the list twice. CDINNR calls it before each new CCOMPR, whose pair list would otherwise
    // replace the old handle.
    void drop_pairs() {
        int32_t ignored = 0;
        if (pairs != 0) CCDEML(pairs, ignored);
        pairs = 0;
    }
    ~Work() {
        drop_pairs();
        int32_t ignored = 0;
        for (const int32_t list : {ref_objects, target_objects}) {
            if (list == 0 || !HQEXST(list)) continue;
            // The object handles are released before the list that holds them. CDINNR empties
            // these lists when it has handed the objects on, and the loop then finds nothing to
            // release.
            for (int32_t at = 1; at <= HQLNIR(list); ++at) {
                int32_t o = HGETI1(list, at);
                GHOBFR(o, ignored);
            }
            HDLTEL(list);
        }
        for (const int32_t list : {ref_extras, target_extras}) {
            if (list != 0 && HQEXST(list)) HDLTEL(list);
        }
        // The start objects stay with their graphs: the pair lists' first
        // pair names them.
    }
};

// Fills the caller's six lists. Even places belong to REF, odd ones to TARGET: 0 and 1 take pairs
// that agree, 2 and 3 pairs that differ, 4 and 5 the objects of an unmatchable pair of chunks.
struct Lists {
    ObjectLists& handles;
    std::array<int32_t, 6> counters{};
    void add(int32_t which, int32_t object) {
        const int32_t list = handles[static_cast<std::size_t>(which)];
        auto& counter = counters[static_cast<std::size_t>(which)];
        // The counter is raised first because list positions start at 1.
        HPUTI1(list, ++counter, object);
    }
    // The lists are created long enough for all objects, so they must be shortened to what was
    // added, after the last add. Lists that got nothing end with length 0.
    void cut() {
        for (std::size_t i = 0; i < 6; ++i) HLENIR(handles[i], counters[i]);
    }
};

std::string count_text(int32_t n) { return std::to_string(n); }

// The differing attributes of a pair: their texts under TARGET entry e and
// in both objects' difference-text sets; names from the ranking table from
// its last record down, or the REF object's comparison attributes.
bool difference_lines(int32_t ref, int32_t target, int32_t report, int32_t e, const std::vector<std::string>& names,
                      bool& first_found, int32_t& status) {
    bool any = false;
    for (const std::string& name : names) {
        if (CCEXCL(name) || CCTIAT(ref, target, name)) continue;
        if (!first_found) {
            first_found = true;
            return true;
        }
        any = true;
        std::array<char, 120> text{};
        int32_t length = 0;
        // CCTIAT has just left the difference in the candidate text, so it is fetched before the
        // next name is compared.
        CCGETR(120, text, length, status);
        if (status != 0) return any;
        const std::string difference(trim_right(std::string_view(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 120)))));
        CRADDL(report, "TARGET", e, difference, status);
        // The same text goes to both objects under the attribute's name. An empty text is stored
        // as one blank.
        if (status == 0) GHSETA(ref, kDifferenceTextSet, name, difference.empty() ? " " : difference, 3, status);
        if (status == 0) GHSETA(target, kDifferenceTextSet, name, difference.empty() ? " " : difference, 3, status);
        if (status != 0) return any;
    }
    return any;
}

std::vector<std::string> comparison_names(int32_t object, int32_t& status) {
    std::vector<std::string> names;
    int32_t list = 0;
    // Works on a copy of the object's attribute list, which is freed below also when reading a
    // name failed.
    GHGATL(object, list, status);
    if (status != 0) return names;
    int32_t count = 0;
    int32_t counted = 0;
    // The count has its own status: if it cannot be had, for example because the object has no
    // comparison attributes, the result is an empty list and the caller's status stays 0.
    ALNATT(list, kComparisonSet, count, counted);
    for (int32_t j = 1; counted == 0 && j <= count; ++j) {
        std::array<char, 120> name{};
        std::array<char, 120> value{};
        int32_t name_length = 0;
        int32_t value_length = 0;
        int32_t type = 0;
        ALNTHA(list, kComparisonSet, j, name, name_length, value, value_length, type, status);
        if (status != 0) break;
        names.emplace_back(trim_right(std::string_view(name.data(), static_cast<std::size_t>(std::clamp(name_length, 0, 120)))));
    }
    int32_t ignored = 0;
    ALFREE(list, ignored);
    return names;
}

// Every difference of the pair, in the names' order, as lines of TARGET
// entry e and in the difference-text sets.
void write_differences(int32_t ref, int32_t target, int32_t report, int32_t e, const std::vector<std::string>& names,
                       int32_t& status) {
    bool found = true;
    difference_lines(ref, target, report, e, names, found, status);
}

// Applies the same test as difference_lines but writes nothing to the report or the objects.
// CCTIAT still changes the candidate text. Names currently excluded are skipped, so the answer
// depends on the exclusions in force.
bool has_difference(int32_t ref, int32_t target, const std::vector<std::string>& names) {
    return std::ranges::any_of(names, [&](const std::string& n) { return !CCEXCL(n) && !CCTIAT(ref, target, n); });
}

// Adds both objects to the report and then a blank line under the newest TARGET entry, whose
// number comes back in e. A failing step leaves the later ones undone.
void add_pair_entries(int32_t ref, int32_t target, int32_t report, int32_t& e, int32_t& status) {
    CDREAS(ref, report, "REF", status);
    if (status == 0) CDREAS(target, report, "TARGET", status);
    if (status == 0) CRNENT(report, "TARGET", e, status);
    if (status == 0) CRADDL(report, "TARGET", e, " ", status);
}

int32_t list_length(int32_t list) { return list == 0 ? 0 : HQLNIR(list); }

}  // namespace

void CDSAML(int32_t a, int32_t b, bool& same, int32_t& status) {
    same = false;
    status = 0;
    int32_t na = 0;
    int32_t nb = 0;
    GHNLAB(a, na, status);
    if (status == 0) GHNLAB(b, nb, status);
    // Different numbers of labels settle the matter. With equal numbers it is enough to look up
    // the labels of one graph in the other, without a second pass the other way.
    if (status != 0 || na != nb) return;
    for (int32_t n = 1; n <= na; ++n) {
        std::array<char, 120> label{};
        label.fill(' ');
        int32_t object = 0;
        GHNTHL(a, n, label, object, status);
        // Only the label is wanted, so the object is released at once, ahead of the status test,
        // which may return.
        if (object != 0) {
            int32_t ignored = 0;
            GHOBFR(object, ignored);
        }
        if (status != 0) return;
        int32_t found = 0;
        GHFLAB(b, trim_right(std::string_view(label.data(), label.size())), found, status);
        if (found != 0) {
            int32_t ignored = 0;
            GHOBFR(found, ignored);
        }
        // A label that the other graph lacks is an ordinary "not the same", so the status is
        // cleared before returning.
        if (status == kNoLabelled) {
            status = 0;
            return;
        }
        if (status != 0) return;
    }
    same = true;
}

// Tries the cheapest explanation first: strict equality, then one differing pair, then ignoring
// ranked attributes one after another, and at last unmatchable. The report stays 0 when the chunks
// are equal; otherwise it goes to the caller, and Work does not release it.
void CDINNR(int32_t ref_chunk, int32_t target_chunk, int32_t ref_seed, int32_t /*target_seed*/, int32_t& grade,
            int32_t& report, ObjectLists& lists, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDINNR");
    grade = difference_grade::kUnmatchable;
    report = 0;
    status = 0;
    lists.fill(0);
    MGWORK().line_tag = {'A', '>', ' '};
    int32_t level = 0;
    int32_t summary = 0;
    MGSTAT(level, summary, status);
    if (status != 0) return;
    std::array<char, 120> label{};
    label.fill(' ');
    // The seed is carried over as a label: both chunks are searched for it, and the walks and
    // comparisons start from the objects found there.
    GHGETL(ref_seed, label, status);
    if (status != 0) return;
    const std::string_view seed = trim_right(std::string_view(label.data(), label.size()));
    Work work;
    GHFLAB(ref_chunk, seed, work.ref_start, status);
    if (status == 0) GHFLAB(target_chunk, seed, work.target_start, status);
    if (status == 0) MUOBJT(ref_chunk, work.ref_start, work.ref_objects, status);
    if (status == 0) MUOBJT(target_chunk, work.target_start, work.target_objects, status);
    if (status != 0) return;
    const int32_t n_r = list_length(work.ref_objects);
    const int32_t n_t = list_length(work.target_objects);
    const int32_t area = comparison_engine_area();
    for (std::size_t i = 0; i < 6; ++i) {
        // Even lists are sized for REF and odd ones for TARGET, so each can take all objects of
        // its side, whichever outcome fills it.
        HCRTEL(area, i % 2 == 0 ? n_r : n_t, 0, lists[i]);
        if (lists[i] == 0) {
            status = 2;
            return;
        }
    }
    Lists out{lists};
    bool equal = false;
    int32_t ref_differing = 0;
    int32_t target_differing = 0;
    // With false no differing pair is allowed. The later call with true lets one pair differ and
    // names its two objects in ref_differing and target_differing.
    CCOMPR(work.ref_start, work.target_start, false, equal, work.pairs, ref_differing, target_differing, status);
    if (status != 0) return;
    const std::string ref_name(reference_name());
    const std::string target_name(model_name());
    if (equal) {
        add_count(comparison_counters().matched_ref_objects, n_r);
        // At the full level the matched pairs are written out as well. This report is separate
        // from the caller's and is freed here even when writing it failed, before the status is
        // tested.
        if (level == reporting_level::kFull) {
            int32_t matched = 0;
            CRCREA(matched, status);
            if (status == 0) CDHEAD(ref_chunk, target_chunk, matched, status);
            for (const auto& [r, t] : pair_list_pairs(work.pairs)) {
                if (status == 0) CDREAS(r, matched, "REF", status);
                if (status == 0) CDREAS(t, matched, "TARGET", status);
            }
            if (status == 0) CRWMAT(matched, status);
            int32_t ignored = 0;
            CRFREE(matched, ignored);
            if (status != 0) return;
        }
        grade = difference_grade::kEqual;
        for (const auto& [r, t] : pair_list_pairs(work.pairs)) {
            out.add(0, r);
            out.add(1, t);
        }
        out.cut();
        return;
    }
    CRCREA(report, status);
    if (status == 0) CDHEAD(ref_chunk, target_chunk, report, status);
    if (status == 0 && n_r > n_t) CRADDL(report, " ", 0, (ref_name + " contains extra object(s).").substr(0, 120), status);
    if (status == 0 && n_t > n_r) CRADDL(report, " ", 0, (target_name + " contains extra object(s).").substr(0, 120), status);
    int32_t u_r = 0;
    int32_t u_t = 0;
    // Collects the objects without a counterpart on the other side. The counts decide whether the
    // one-pair attempt is worthwhile, and the lists feed the unmatchable report at the end.
    if (status == 0) CCCTEG(work.ref_objects, work.target_objects, work.ref_extras, work.target_extras, u_r, u_t, status);
    if (status != 0) return;
    // With two or more REF objects left over, one differing pair cannot explain the difference, so
    // the second comparison is skipped.
    if (u_r <= 1) {
        work.drop_pairs();
        CCOMPR(work.ref_start, work.target_start, true, equal, work.pairs, ref_differing, target_differing, status);
        if (status != 0) return;
        if (equal && ref_differing != 0 && target_differing != 0) {
            int32_t e = 0;
            add_pair_entries(ref_differing, target_differing, report, e, status);
            // The blank line goes to TARGET entry 1, the pair's own.
            const std::vector<std::string> names = status == 0 ? comparison_names(ref_differing, status)
                                                                : std::vector<std::string>{};
            if (status == 0) write_differences(ref_differing, target_differing, report, 1, names, status);
            for (const auto& [r, t] : pair_list_pairs(work.pairs)) {
                if (status != 0) break;
                // GHEQOB decides whether this is the differing object, rather than a comparison of
                // the handles themselves.
                const bool differing = GHEQOB(r, ref_differing);
                out.add(differing ? 2 : 0, r);
                out.add(differing ? 3 : 1, t);
            }
            if (status != 0) return;
            grade = difference_grade::kOnePair;
            out.cut();
            return;
        }
        // Each object has a counterpart, yet the chunks did not pair up, so the report puts it
        // down to the structure. There is no return: the ranked attempt still follows when the
        // sizes agree.
        if (u_r == 0 && u_t == 0) {
            CRADDL(report, " ", 0, "Structure error.", status);
            if (status != 0) return;
            grade = kStructureError;
        }
    }
    // Ignoring attributes cannot make up for a missing object, so this attempt needs equal numbers
    // of objects.
    if (n_r == n_t) {
        int32_t ranking = 0;
        CDRANK(ref_chunk, target_chunk, ranking, status);
        if (status != 0) return;
        int32_t records = 0;
        int32_t key_words = 0;
        int32_t data_words = 0;
        bool sorted = false;
        DXQIND(ranking, records, key_words, data_words, sorted, status);
        std::vector<std::string> names;
        // The table is ascending, so reading from the last record down puts the name with the
        // highest ranking value first. Attributes whose values are spread most differently are
        // thus the first to be ignored.
        for (int32_t k = records; status == 0 && k >= 1; --k) {
            std::array<char, kRankTextWords> name{};
            ranked_name(ranking, k, name, status);
            names.emplace_back(trim_right(std::string_view(name.data(), name.size())));
        }
        int32_t ignored = 0;
        DXFREE(ranking, ignored);
        bool relaxed = false;
        // The exclusions add up. With names COLOR and SIZE, the first try ignores COLOR and the
        // second both. The loop stops at the first success, so no more names are ignored than this
        // order needs.
        for (const std::string& name : names) {
            if (status != 0) break;
            CCADEX(name, status);
            if (status != 0) break;
            work.drop_pairs();
            CCOMPR(work.ref_start, work.target_start, false, equal, work.pairs, ref_differing, target_differing, status);
            if (status == 0 && equal) {
                relaxed = true;
                break;
            }
        }
        int32_t reset = 0;
        // The exclusions are shared state and are reset before the status is looked at, so a
        // failure does not leave them behind. The reset must also precede the code below:
        // has_difference and write_differences skip excluded names and would miss the very
        // differences that were ignored. Its own status keeps an earlier error from being
        // overwritten.
        CCRSTX(reset);
        if (status != 0) return;
        if (status == 0 && reset != 0) status = reset;
        if (status != 0) return;
        if (relaxed) {
            int32_t e = 0;
            for (const auto& [r, t] : pair_list_pairs(work.pairs)) {
                if (status != 0) break;
                // The test runs over all ranked names, not just the ones ignored. Pairs without a
                // difference go to the lists for agreeing pairs.
                if (!has_difference(r, t, names)) {
                    out.add(0, r);
                    out.add(1, t);
                    continue;
                }
                out.add(2, r);
                out.add(3, t);
                // Each differing pair adds one TARGET entry, so this count is the entry number its
                // lines belong to: the third such pair writes under entry 3.
                ++e;
                int32_t added = 0;
                add_pair_entries(r, t, report, added, status);
                if (status == 0) write_differences(r, t, report, e, names, status);
            }
            if (status != 0) return;
            grade = difference_grade::kRanked;
            out.cut();
            return;
        }
    }
    // Nothing explained the difference. The report lists the objects without a counterpart, for
    // example "2 ... nodes unmatchable out of 7", with the chunk's name in the middle.
    CRADDL(report, " ", 0, count_text(u_r) + " " + ref_name + " nodes unmatchable out of " + count_text(n_r), status);
    for (int32_t at = 1; status == 0 && at <= u_r; ++at) CDREAS(HGETI1(work.ref_extras, at), report, "REF", status);
    if (status == 0) {
        CRADDL(report, " ", 0, count_text(u_t) + " " + target_name + " nodes unmatchable out of " + count_text(n_t),
               status);
    }
    for (int32_t at = 1; status == 0 && at <= u_t; ++at) {
        CDREAS(HGETI1(work.target_extras, at), report, "TARGET", status);
    }
    if (status != 0) return;
    grade = difference_grade::kUnmatchable;
    // Lists 4 and 5 take all objects of both chunks, not only those reported as unmatchable.
    for (int32_t at = 1; at <= n_r; ++at) out.add(4, HGETI1(work.ref_objects, at));
    for (int32_t at = 1; at <= n_t; ++at) out.add(5, HGETI1(work.target_objects, at));
    // The lists hold the records now.
    HLENIR(work.ref_objects, 0);
    // With both lists emptied, the destructor of Work deletes them without releasing the objects
    // now held by lists 4 and 5.
    HLENIR(work.target_objects, 0);
    out.cut();
}

}  // namespace krv
