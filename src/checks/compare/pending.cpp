// ---- Comparison start-up -----------------------------------------------------------
// The libraries the comparison's start calls that are not built yet: each
// start does nothing, and the views define no picture bundles.
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CVINIT() {}
void CBINIT() {}
void CMPVBS(int32_t /*widget*/) {}

}  // namespace krv

// ---- The comparison's end ------------------------------------------------------
// The comparison keeps no match buffers yet: leaving the MDB frees nothing.
#include "checks/compare/comparison_start.h"

namespace krv {

void CBFIN() {}

}  // namespace krv

// ---- The match callback ----------------------------------------------------------
// The buffers keep nothing yet: a record handed over is released, each chunk
// graph once however often the record names it.
#include <vector>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {
MatchRecordHook& record_hook() {
    static MatchRecordHook hook = nullptr;
    return hook;
}
}  // namespace

void set_match_record_hook(MatchRecordHook hook) { record_hook() = hook; }

void CBFREE(int32_t& record, int32_t& status) {
    status = 0;
    if (record == 0 || !HQEXST(record)) return;
    for (int32_t w = 1; w <= 6 && w <= HQLNIR(record); ++w) {
        if (const int32_t list = HGETI1(record, w); list != 0 && HQEXST(list)) HDLTEL(list);
    }
    std::vector<int32_t> freed;
    for (int32_t w = 7; w <= HQLNIR(record); ++w) {
        int32_t graph = HGETI1(record, w);
        bool seen = false;
        for (const int32_t f : freed) seen = seen || f == graph;
        if (seen || !GHGRCK(graph)) continue;
        freed.push_back(graph);
        int32_t ignored = 0;
        GHFREE(graph, ignored);
    }
    HDLTEL(record);
    record = 0;
}

void CBCALB(int32_t& record, std::span<int32_t, 6> /*lists*/, int32_t& status) {
    if (record_hook() != nullptr) record_hook()(record);
    CBFREE(record, status);
}

}  // namespace krv
