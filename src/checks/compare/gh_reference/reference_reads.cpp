// The element reads and the closure cache the reference driver's steps
// share.
#include "checks/compare/gh_reference/reference_state.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "system/memory/memory_areas.h"

namespace krv::reference_graph {

// The record is built zeroed on the first call and then shared by later callers. While chain_area
// is still 0, chain_of answers status 4 for a link with a non-null cache value.
DriverState& driver_state() {
    static DriverState state;
    return state;
}

KeptStack::KeptStack() {
    DSAVE(number_);
    kept_ = take_kernel_error() == 0;
}

KeptStack::~KeptStack() {
    // Without a successful DSAVE there is no number to restore, so the destructor leaves the
    // position alone. An error from DRESTO is cleared and not reported.
    if (!kept_) return;
    DRESTO(number_);
    take_kernel_error();
}

bool go_to(std::span<const int32_t, 2> element) {
    DGOTO(element);
    return take_kernel_error() == 0;
}

bool kind_of(std::span<const int32_t, 2> element, int32_t& kind) {
    kind = 0;
    if (!go_to(element)) return false;
    DGETI(kTypeAttribute, kind);
    return take_kernel_error() == 0;
}

bool reference_of(std::span<const int32_t, 2> element, int32_t attribute, ReferenceId& reference) {
    reference = {};
    if (!go_to(element)) return false;
    DGETF(attribute, reference);
    if (take_kernel_error() == 0) return true;
    // DGETF may have failed after touching the output, so it is nulled again; callers see a null
    // reference with every false.
    reference = {};
    return false;
}

bool owner_of(std::span<const int32_t, 2> element, ReferenceId& owner) {
    return reference_of(element, kDbOwnerAttribute, owner);
}

bool connections_of(std::span<const int32_t, 2> item, std::vector<ReferenceId>& connections) {
    connections.clear();
    if (!go_to(item)) return false;
    DBEFOR();
    // An element of a kind without members has no position to set.
    if (take_kernel_error() != 0) return true;
    while (true) {
        DFINDI(kDbDirectionForward, kTypeAttribute, reference_kind::kConnection, reference_kind::kConnection);
        // Running out of members is the normal end and gives true. Another error gives false, with
        // the connections found so far still in the vector.
        if (const int32_t code = take_kernel_error(); code != 0) return code == kNoMoreMembers;
        connections.push_back(current_reference());
        // The find made the member current, so the loop steps back before searching for the next
        // one.
        DRETUR();
        if (take_kernel_error() != 0) return false;
    }
}

bool plain_ends(std::span<const int32_t, 2> link, ReferenceId& in, ReferenceId& out) {
    return reference_of(link, name_code("LKIN"), in) && reference_of(link, name_code("LKOUT"), out);
}

bool cache_get(std::span<const int32_t, 2> key, ReferenceId& value) {
    int32_t status = 0;
    DTGET(key, value, status);
    if (status == 0) return true;
    value = {};
    return false;
}

bool cache_put(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value) {
    int32_t status = 0;
    DTPUT(key, value, status);
    // Overwriting an entry, or storing the value it already has, counts as success.
    return status == 0 || status == kDtReplaced || status == kDtSameValue;
}

int32_t chain_of(std::span<const int32_t, 2> link, int32_t& status) {
    ReferenceId value{};
    if (!cache_get(link, value) || is_null(value)) return 0;
    const int32_t area = driver_state().chain_area;
    const int32_t record = value[1];
    // A record number modulo 128 must give its area: with chain_area 5, record 261 passes (261 -
    // 256 = 5) and 262 does not. The record must also hold its seven header words before the first
    // link. Status is written only on failure, so the caller sets it to 0 beforehand.
    if (value[0] != chain::kCacheTag || area <= 0 || record <= 0 || record % 128 != area || !HQEXST(record) ||
        HQLNIR(record) < chain::kFirstLink - 1) {
        status = 4;
        return 0;
    }
    return record;
}

// A reference takes two neighbouring words; chain_pair(record, chain::kStart) reads words 3 and 4.
ReferenceId chain_pair(int32_t record, int32_t at) { return {HGETI1(record, at), HGETI1(record, at + 1)}; }

}  // namespace krv::reference_graph
