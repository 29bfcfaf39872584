// The chain area and the closure cache, and the questions about links that
// were merged into chains.
#include "checks/compare/gh_reference/reference_state.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace reference_graph;

// Starts over with an empty chain area, deleting an earlier one first, so it can be called
// repeatedly. The area and the cache are renewed together because cache entries hold handles of
// chain records in the area.
void GHRMIN(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMIN");
    status = 0;
    DriverState& state = driver_state();
    if (state.chain_area > 0) HDLTAR(state.chain_area);
    state.chain_area = 0;
    HCRTAR(" ", state.chain_area);
    if (state.chain_area > 0) HTAGAR(state.chain_area, "Zezave/GHRMIN");
    int32_t cleared = 0;
    DTINIT(cleared);
    // Either failure gives the same status 4. The new area is kept if only the cache failed.
    if (state.chain_area <= 0 || cleared != 0) status = 4;
}

void GHRMTE(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRMTE");
    DriverState& state = driver_state();
    // Ending without an area is an error, so a second call in a row gives 4.
    if (state.chain_area <= 0) {
        status = 4;
        return;
    }
    HDLTAR(state.chain_area);
    state.chain_area = 0;
    status = 0;
}

int32_t GHRMLA() { return driver_state().chain_area; }

void GHRQNL(std::span<const int32_t, 2> link, int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRQNL");
    status = 0;
    count = 0;
    const int32_t record = chain_of(link, status);
    if (status != 0) return;
    // A link that was not merged has no record and counts as a chain of one, itself.
    count = record == 0 ? 1 : HGETI1(record, chain::kCount);
}

void GHRQLN(std::span<const int32_t, 2> link, int32_t n, std::span<int32_t, 2> merged, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRQLN");
    status = 0;
    merged[0] = 0;
    merged[1] = 0;
    const int32_t record = chain_of(link, status);
    if (status != 0) return;
    if (record == 0) {
        // For an unmerged link the only valid n is 1, which returns the link itself, in keeping
        // with the count from GHRQNL.
        if (n != 1) {
            status = 4;
            return;
        }
        merged[0] = link[0];
        merged[1] = link[1];
        return;
    }
    if (n < 1 || n > HGETI1(record, chain::kCount)) {
        status = 4;
        return;
    }
    // Each link takes two words, so the n-th begins 2 * (n - 1) words after the first: n = 3
    // begins at kFirstLink + 4.
    const ReferenceId at = chain_pair(record, chain::kFirstLink + 2 * (n - 1));
    merged[0] = at[0];
    merged[1] = at[1];
}

// For a merged link the two results are the ends of the whole chain, not of the link asked about.
// An unmerged link gives its own two ends.
void GHRLIO(std::span<const int32_t, 2> link, std::span<int32_t, 2> in, std::span<int32_t, 2> out,
            int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRLIO");
    status = 0;
    ReferenceId first{};
    ReferenceId second{};
    const int32_t record = chain_of(link, status);
    if (status != 0) return;
    if (record != 0) {
        first = chain_pair(record, chain::kStart);
        second = chain_pair(record, chain::kEnd);
    } else {
        const KeptStack kept;
        if (!plain_ends(link, first, second)) status = reference_status::kDatabase;
    }
    // The results are written only after every check has passed, so on failure in and out keep
    // their old values, unlike merged in GHRQLN, which is zeroed first.
    std::copy(first.begin(), first.end(), in.begin());
    std::copy(second.begin(), second.end(), out.begin());
}

}  // namespace krv
