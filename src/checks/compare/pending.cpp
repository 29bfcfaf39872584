// ---- Comparison start-up -----------------------------------------------------------
// The libraries the comparison's start calls that are not built yet: each
// start does nothing, and the views define no picture bundles.
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

void CCINIT(int32_t& status) { status = 0; }
void CDINIT() {}
void CVINIT() {}
void CBINIT() {}
void CMPVBS(int32_t /*widget*/) {}

}  // namespace krv

// ---- Schematic reference readers ---------------------------------------------------
// The schematic reference database is not read yet: the readers append the
// pairs set for the element, or refuse as when no list can be made.
#include <algorithm>
#include <array>
#include <map>

#include "checks/compare/reference_readers.h"
#include "database/access/getattlib/getter_statuses.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

struct ReferenceReaderRecord {
    std::map<std::array<int32_t, 2>, ReferencePairs> pairs;
    bool refused = false;
};

ReferenceReaderRecord& reference_readers() {
    static ReferenceReaderRecord record;
    return record;
}

void append_pairs(std::span<const int32_t, 2> element, int32_t list, int32_t& status) {
    status = reference_readers().refused ? getter_status::not_answered : 0;
    if (status != 0) return;
    const auto found = reference_readers().pairs.find({element[0], element[1]});
    if (found == reference_readers().pairs.end()) return;
    for (const auto& [key, value] : found->second) {
        HADDS1(list, 0, key, static_cast<int32_t>(key.size()));
        HADDS1(list, 0, value, static_cast<int32_t>(value.size()));
    }
}

}  // namespace

void RFGTIT(std::span<const int32_t, 2> item, int32_t /*mapping*/, int32_t list, int32_t& status) {
    append_pairs(item, list, status);
}
void RFGTPL(std::span<const int32_t, 2> pipeline, int32_t /*unused*/, int32_t list, int32_t& status) {
    append_pairs(pipeline, list, status);
}
void RFGTLK(std::span<const int32_t, 2> link, int32_t /*mapping*/, int32_t list, int32_t& status) {
    append_pairs(link, list, status);
}
void RFGTCN(std::span<const int32_t, 2> connection, int32_t /*unused*/, int32_t list, int32_t& status) {
    append_pairs(connection, list, status);
}

void set_reference_pairs(std::span<const int32_t, 2> element, ReferencePairs pairs) {
    reference_readers().pairs[{element[0], element[1]}] = std::move(pairs);
}
void clear_reference_pairs() { reference_readers().pairs.clear(); }
void refuse_comparison_area(bool refuse) { reference_readers().refused = refuse; }

}  // namespace krv

// ---- The comparison's end ------------------------------------------------------
// The comparison keeps no match buffers yet: leaving the MDB frees nothing.
#include "checks/compare/comparison_start.h"

namespace krv {

void CBFIN() {}

}  // namespace krv
