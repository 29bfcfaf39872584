// The driver's start, its region and seed loops, and the engine area.
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/seed_pairing.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

// Walks the reference side and has the chunks around each seed compared, keeping the counters that
// the summary later prints. The counters are one process-wide record, which CDCOMP clears at the
// start of a run, so they describe the latest run. CDCOMP works on a region from a seed label,
// takes border labels from GCNEXB until none is left, then asks GCSEED for a label to start the
// next region. The engine area and the match callback live in the same record but outlast the
// runs.
ComparisonStatistics& comparison_counters() {
    static ComparisonStatistics statistics;
    return statistics;
}

// The sum is formed in 64 bits and checked before it is stored, so 2147483647 plus 1 throws and
// leaves the counter at 2147483647.
void add_count(int32_t& counter, int64_t amount) {
    const int64_t total = static_cast<int64_t>(counter) + amount;
    if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min()) {
        throw std::overflow_error("comparison counter beyond 32 bits");
    }
    counter = static_cast<int32_t>(total);
}

int32_t comparison_engine_area() {
    ComparisonStatistics& s = comparison_counters();
    if (s.area == 0) CDINIT();
    return s.area;
}

void CDINIT() {
    ComparisonStatistics& s = comparison_counters();
    if (s.area == 0) {
        HCRTAR(" ", s.area);
        if (s.area != 0) HTAGAR(s.area, "Zezave/CDINIT");
    }
    s.callback = CBCALB;
}

void CDCOMP(int32_t ref_context, int32_t target_context, std::string_view seed, bool once, bool& equivalent,
            int32_t& results, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cdlib/CDCOMP");
    SeedRun run;
    run.ref_context = ref_context;
    run.target_context = target_context;
    run.label.fill(' ');
    const std::string_view given = trim_right(seed);
    std::copy_n(given.begin(), std::min<std::size_t>(given.size(), run.label.size()), run.label.begin());
    equivalent = true;
    results = 0;
    CCSTEX(status);
    if (status != 0) return;
    int32_t summary = 0;
    MGSTAT(run.level, summary, status);
    if (status != 0) return;
    ComparisonStatistics& counters = comparison_counters();
    // Area and callback must be carried over together: comparison_engine_area calls CDINIT only
    // while the area is 0, so a kept area with a cleared callback would leave the callback null.
    const ComparisonStatistics kept = counters;
    counters = {};
    counters.callback = kept.callback;
    counters.area = kept.area;
    const int32_t area = comparison_engine_area();
    HCRTEL(area, 0, 0, results);
    run.results = results;
    if (results == 0) {
        status = 2;
        return;
    }
    while (true) {
        // With once set, neither region nor border is enumerated: the given label is compared as
        // it stands and the loop ends after one pass.
        if (!once) {
            GCINIS(ref_context, trim_right(std::string_view(run.label.data(), run.label.size())), status);
            if (status != 0) return;
        }
        add_count(counters.regions, 1);
        while (true) {
            if (!once) {
                GCNEXB(ref_context, run.label, status);
                if (status == chunker_answer::kNoBorder) break;
                if (status != 0) return;
            }
            compare_seed(run, status);
            // Read before the status is looked at, so a difference found by a failing seed still
            // counts; once false, the verdict stays false.
            if (!run.equivalent) equivalent = false;
            if (status != 0 || once) return;
        }
        status = 0;
        GCSEED(ref_context, run.label, status);
        if (status == chunker_answer::kNoSeed) {
            status = 0;
            return;
        }
        if (status != 0) return;
    }
}

}  // namespace krv
