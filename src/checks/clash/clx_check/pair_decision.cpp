// The decision of one candidate pair: the pairs that cannot clash dropped,
// the class the boxes give, and the box-only record or the primitive tests.
#include "checks/clash/clx_check/pair_decision.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_clash/approvals.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using Pair = std::array<int32_t, 2>;

// Decides what becomes of one item and one candidate from the map. CLCDET first drops owners,
// excluded elements and pairs already dealt with, then lets CLDMIN class the pair by its boxes,
// and only after that reads the other element's owners for the obstruction, exclusion and approval
// tests. What is left is recorded from the boxes alone or goes to CLPRIM and CLPCHK. Pairs tested
// without a result are kept by CLDBEF in the tested_pairs of the clash store, where CLDTBF finds
// them when the two elements meet the other way round.
constexpr int32_t kAnyCode = 29;
constexpr int32_t kBoxOnlyMode = 3;
constexpr int32_t kTestedBucketWords = 100;

Pair marked(std::span<const int32_t, 2> reference, bool tube) { return ClashKey::of(reference, tube).words; }

// Cut toward zero, not rounded: 0.25 gives 2 and -0.25 gives -2.
int32_t trunc_tenths(float value) { return static_cast<int32_t>(std::trunc(10.0 * static_cast<double>(value))); }

// True for 0, 1, 4 and 5, false for 2, 3, 6 and 7: up to 7 it tests that the bit worth 2 is clear.
bool soft_only(int32_t flags) { return flags / 2 != 1 && flags / 2 != 3; }

void trace_pair(const ClashItem& item, std::span<const int32_t, 2> other, bool other_tube,
                std::span<const int32_t, kBoxRecordWords> record) {
    MTRREF("Ref 1 ", item.reference, false);
    if (item.type == clash_codes::kTubeType) MTRLAB("(Tube)");
    MTRIAR(" Box values", item.box);
    MTRREF("Ref 2 ", other, false);
    if (other_tube) MTRLAB("(Tube)");
    MTRIAR(" Box values", record.first(6));
}

bool in_list(int32_t list, const Pair& key) {
    int32_t record = 0;
    return CLISTT(clash_store().lists[static_cast<std::size_t>(list)], key, record);
}

bool list_empty(int32_t list) {
    int32_t record = 0;
    return !CLISTN(clash_store().lists[static_cast<std::size_t>(list)], record);
}

// B's chain from the top down, B itself (as marked) last.
std::vector<Pair> other_chain(std::span<const int32_t, 2> other, bool other_tube) {
    const DB_StackGuard kept;
    std::vector<Pair> chain;
    if (!go_to_reference(other)) {
        db_clear_error();
        // An element that cannot be reached is still judged by its own key, without owners.
        return {marked(other, other_tube)};
    }
    const int32_t type = current_element_type();
    const bool list_owner = type == clash_codes::kBranchType || type == clash_codes::kHangerType;
    std::vector<int32_t> types;
    CLCDB(other_tube && list_owner ? 1 : 2, chain, types);
    chain.push_back(marked(other, other_tube));
    return chain;
}

bool approved(std::span<const Pair> first, std::span<const Pair> second, int32_t code) {
    std::array<bool, 30> flags{};
    CLATES(first, second, flags);
    return CLDAPP(flags, code);
}

}  // namespace

void CLCDET(const ClashItem& item, std::span<const int32_t, 2> other, bool other_tube,
            std::span<const int32_t, kBoxRecordWords> other_record) {
    if (trace_flag<kClashDetectionFlag>() != 0) trace_pair(item, other, other_tube, other_record);
    const ClashSettings& settings = clash_settings();
    const ClashStore& store = clash_store();
    const Pair a = marked(item.reference, item.type == clash_codes::kTubeType);
    const Pair b = marked(other, other_tube);
    if (std::find(item.chain.begin(), item.chain.end(), b) != item.chain.end()) return;
    int32_t excluded_type = 0;
    if (CLDWTH(item.exclusions, other, other_tube, excluded_type)) return;
    if (CLRTES(a, b, kAnyCode) || CLDTBF(a, b)) return;
    std::array<int32_t, kBoxRecordWords> item_record{};
    std::copy(item.box.begin(), item.box.end(), item_record.begin());
    item_record[6] = item.flags;
    std::array<int32_t, 6> overlap{};
    int32_t code = 0;
    CLDMIN(item_record, other_record, overlap, code);
    const std::array<Pair, 1> just_a{a};
    const std::array<Pair, 1> just_b{b};
    // Walking every approval is only worth it when there are some.
    const bool approvals = store.approval_counter != 0;
    // Asked for the pair alone first, since the chain below costs a walk through the database; it
    // is asked again later with the owners of both.
    if (approvals && approved(just_a, just_b, code)) return;
    const std::vector<Pair> chain = other_chain(other, other_tube);
    // The obstruction list holds B or an owner of it; the nearest counts.
    std::size_t level = chain.size();
    if (!store.all[kObstructionList]) {
        for (std::size_t n = chain.size(); n-- > 0;) {
            if (in_list(kObstructionList, chain[n])) {
                level = n;
                break;
            }
        }
        if (level == chain.size()) return;
    }
    if (!list_empty(kExclusionList)) {
        // When everything is an obstruction, or B itself is listed, an exclusion anywhere in the
        // chain drops B. When an owner is listed, only exclusions below that owner count: in a
        // chain of 4 with level 1 listed, levels 2 and 3 are looked at.
        const bool whole = store.all[kObstructionList] || level == chain.size() - 1;
        const std::size_t from = whole ? 0 : level + 1;
        for (std::size_t n = from; n < chain.size(); ++n) {
            if (in_list(kExclusionList, chain[n])) return;
        }
    }
    if (approvals) {
        std::vector<Pair> item_chain = item.chain;
        item_chain.push_back(a);
        if (approved(item_chain, chain, code)) return;
    }
    if (settings.lastCheckMode == kBoxOnlyMode) {
        std::array<float, 3> position{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const int32_t low = std::max(item.box[axis], other_record[axis]);
            const int32_t high = std::min(item.box[axis + 3], other_record[axis + 3]);
            // The middle of the common box, with tenths turned into units: 100 to 140 gives 240 /
            // 20 = 12.0. The sum is taken in double, so large coordinates cannot overflow an
            // integer.
            position[axis] = static_cast<float>(static_cast<double>(low) + high) / 20.0F;
        }
        CLRADD(a, b, code, 0, position);
        return;
    }
    std::array<int32_t, 3> items_a{};
    std::array<int32_t, 3> items_b{};
    CLPRIM(item.reference, item.type == clash_codes::kTubeType, item.flags > 3, items_a);
    CLPRIM(other, other_tube, other_record[6] > 3, items_b);
    std::array<bool, 30> flags{};
    if (approvals) {
        std::vector<Pair> item_chain = item.chain;
        item_chain.push_back(a);
        CLATES(item_chain, chain, flags);
    }
    CLPCHK(a, b, items_a, items_b, code, flags);
    // A pair CLRTES finds needs no tested record, as the test near the top asks CLRTES before
    // CLDTBF.
    if (!CLRTES(a, b, kAnyCode)) CLDBEF(a, b);
}

void CLDMIN(std::span<const int32_t, kBoxRecordWords> a, std::span<const int32_t, kBoxRecordWords> b,
            std::span<int32_t, 6> overlap, int32_t& code) {
    const ClashSettings& settings = clash_settings();
    const int32_t margin = clash_check_work().boxMargin;
    const int32_t half = margin / 2;
    int32_t iminov = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        overlap[axis] = std::max(a[axis], b[axis]) - half;
        overlap[axis + 3] = std::min(a[axis + 3], b[axis + 3]) + half;
        // The depth the boxes share on this axis plus the margin; the smallest axis decides. 0 to
        // 100 against 90 to 200 gives min(100 - 90, 200 - 0) = 10 before the margin, and a gap
        // counts as negative.
        const int32_t d = std::min(a[axis + 3] - b[axis], b[axis + 3] - a[axis]) + margin;
        iminov = axis == 0 ? d : std::min(iminov, d);
    }
    code = 1;
    if (!settings.clashesOnly) {
        const float c = settings.clearance;
        const float t = settings.touchGap;
        const float o = settings.touchOverlap;
        // With clearance 5, touchGap 1 and touchOverlap 0, idif1 is 50 and idif2 is 40: below 40
        // gives 21, 40 to 49 gives 11, and from 50 the code stays 1. The 21 test has to come
        // first, or values under 40 would end as 11.
        const int32_t idif1 = c != 0.0F ? trunc_tenths(c - o) : trunc_tenths(t - o);
        const int32_t idif2 = c != 0.0F ? trunc_tenths(c - t) : 0;
        if (trace_flag<kClashDetectionFlag>() >= 5) {
            MTRINT(" IMINOV=", iminov, false);
            MTRINT(", IDIF1=", idif1, false);
            MTRINT(", IDIF2=", idif2, true);
        }
        if (c > t && iminov < idif2) {
            code = 21;
        } else if (iminov < idif1) {
            code = 11;
        }
    }
    // The representations weigh the first element by 3 and the second by
    // 1, as the primitive tests do, so the pair letters read the same way.
    if (soft_only(a[6])) code += 6;
    if (soft_only(b[6])) code += 2;
}

bool CLDTBF(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    if (a[0] == 0) return false;
    // The bucket is picked from the second word without its sign; CLDBEF must pick it the same
    // way, or its rows would not be found.
    const std::array<int32_t, 2> a_second{0, a[1] < 0 ? -a[1] : a[1]};
    const int32_t bucket = clash_store().tested_pairs.buckets[static_cast<std::size_t>(clash_bucket(a_second) - 1)];
    if (bucket == 0) return false;
    for (int32_t word = 1; word + 3 <= HQLNIR(bucket); word += 4) {
        if (HGETI1(bucket, word) == a[0] && HGETI1(bucket, word + 1) == a[1] && HGETI1(bucket, word + 2) == b[0] &&
            HGETI1(bucket, word + 3) == b[1]) {
            return true;
        }
    }
    return false;
}

// The pair is stored reversed, in the bucket of b. After A was tested against B the row reads B,
// A, so when B is the item later and meets A, CLDTBF(B, A) finds it.
void CLDBEF(std::span<const int32_t, 2> a, std::span<const int32_t, 2> b) {
    if (a[0] == 0) return;
    const std::array<int32_t, 2> b_second{0, b[1] < 0 ? -b[1] : b[1]};
    int32_t& bucket = clash_store().tested_pairs.buckets[static_cast<std::size_t>(clash_bucket(b_second) - 1)];
    if (bucket == 0) HCRTEL(clash_area(), 0, 0, bucket);
    // A bucket takes 25 pairs of 4 words; further pairs go unrecorded and are tested again if they
    // come up.
    if (HQLNIR(bucket) >= kTestedBucketWords) return;
    const std::array<int32_t, 4> words{b[0], b[1], a[0], a[1]};
    HPUTIA(bucket, HQLNIR(bucket) + 1, words, 4);
}

bool CLDAPP(std::span<const bool, 30> approved, int32_t code) {
    for (int32_t k = 1; k <= 30; ++k) {
        // The flag for code k stands at index k - 1; the thirtieth is passed to CLTYPE as 0.
        if (approved[static_cast<std::size_t>(k - 1)] && CLTYPE(code, k == 30 ? 0 : k)) return true;
    }
    return false;
}

}  // namespace krv
