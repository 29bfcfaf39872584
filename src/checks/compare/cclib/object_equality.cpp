// Two objects compared: kind, connection count, label and attributes; and
// the objects of one list with no equal in another.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cclib/comparison_work.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using comparison_work::work;

namespace {

// Decides whether two graph objects are equal, and which objects of two lists have no equal on the
// other side. CCTEST checks kind, connection count and label before the attributes, and in
// tolerant mode it may let one attribute difference pass, which it notes in the shared work state.
// CCCTEG sorts objects into buckets by those first three properties, so that CCTEST runs only on
// pairs that can still be equal.
constexpr std::size_t kLabelField = 256;

std::optional<int32_t> kind_of(int32_t object) {
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    if (status != 0) return std::nullopt;
    return kind;
}

// The label as a 256-byte field; empty for none, nullopt when it cannot be
// read.
std::optional<std::string> label_of(int32_t object) {
    std::string field(kLabelField, ' ');
    int32_t status = 0;
    GHGETL(object, field, status);
    // Having no label is a valid result: two unlabelled objects both give an empty string and pass
    // CCTLAB, while a failed read makes that test false.
    if (status == attribute_list_status::kNoLabel) return std::string();
    if (status != 0) return std::nullopt;
    return field;
}

// What CCTEST's first three tests compare: objects with different keys are
// never equal, and those tests have no effect on the tolerant mode's state.
using EqualityKey = std::tuple<int32_t, int32_t, std::string>;
// Without a readable kind or label there is no key, just as CCTEST would refuse the object against
// any other. An unreadable connection count does stay in the key, as -1, because CCTNCH lets two
// such counts match.
std::optional<EqualityKey> key_of(int32_t object) {
    const std::optional<int32_t> kind = kind_of(object);
    if (!kind) return std::nullopt;
    std::optional<std::string> label = label_of(object);
    if (!label) return std::nullopt;
    return EqualityKey{*kind, CCNCHD(object), std::move(*label)};
}

std::vector<int32_t> objects_of(int32_t list) {
    // A zero handle counts as an empty list, and the read below is skipped when there are no
    // words.
    std::vector<int32_t> objects(static_cast<std::size_t>(list != 0 ? HQLNIR(list) : 0));
    if (!objects.empty()) HGETIA(list, 1, objects, static_cast<int32_t>(objects.size()));
    return objects;
}

using Buckets = std::map<EqualityKey, std::vector<std::size_t>>;
Buckets buckets_of(const std::vector<int32_t>& objects) {
    Buckets buckets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Positions go in ascending, so candidates within a bucket are later tried in list order.
        // Objects without a key are left out and end up as extras.
        if (std::optional<EqualityKey> key = key_of(objects[i])) buckets[std::move(*key)].push_back(i);
    }
    return buckets;
}

// Null stands both for an object without a key and for a key that no bucket has. The pointer leads
// into the map, so the buckets must outlive it.
const std::vector<std::size_t>* bucket_of(const Buckets& buckets, int32_t object) {
    const std::optional<EqualityKey> key = key_of(object);
    if (!key) return nullptr;
    const auto found = buckets.find(*key);
    return found == buckets.end() ? nullptr : &found->second;
}

}  // namespace

int32_t CCNCHD(int32_t object) {
    int32_t count = 0;
    int32_t status = 0;
    GHNCON(object, count, status);
    return status == 0 ? count : -1;
}

int32_t CCNTHC(int32_t object, int32_t n) {
    int32_t neighbour = 0;
    int32_t status = 0;
    GHNTHC(object, n, neighbour, status);
    return status == 0 ? neighbour : -1;
}

bool CCTTYP(int32_t ref, int32_t target) {
    const std::optional<int32_t> a = kind_of(ref);
    const std::optional<int32_t> b = kind_of(target);
    // Both kinds must have been read: two failed reads do not make a match.
    return a && b && *a == *b;
}

// Two counts that cannot be read are both -1 and therefore pass.
bool CCTNCH(int32_t ref, int32_t target) { return CCNCHD(ref) == CCNCHD(target); }

bool CCTLAB(int32_t ref, int32_t target) {
    const std::optional<std::string> a = label_of(ref);
    const std::optional<std::string> b = label_of(target);
    return a && b && *a == *b;
}

bool CCTEST(int32_t ref, int32_t target) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCTEST");
    if (!CCTTYP(ref, target) || !CCTNCH(ref, target) || !CCTLAB(ref, target)) return false;
    // The attributes come last, and only their failure can use the tolerated difference. A
    // different kind, count or label is refused in either mode.
    if (CCTATT(ref, target)) return true;
    comparison_work::WorkState& state = work();
    if (!state.tolerant) return false;
    // The one difference a tolerant comparison accepts.
    if (!state.recorded) {
        // Only the flag is set here. The structural comparison sees it change and fills in
        // recorded_ref and recorded_target once it has added the pair, or clears the flag again.
        state.recorded = true;
        return true;
    }
    // Once a difference is recorded, only that same pair may differ again: with (A, B) recorded,
    // (A, C) with differing attributes fails.
    return GHEQOB(ref, state.recorded_ref) && GHEQOB(target, state.recorded_target);
}

void CCCTEG(int32_t ref_list, int32_t target_list, int32_t& ref_extras, int32_t& target_extras, int32_t& ref_count,
            int32_t& target_count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCCTEG");
    status = 0;
    ref_count = 0;
    target_count = 0;
    const std::vector<int32_t> refs = objects_of(ref_list);
    const std::vector<int32_t> targets = objects_of(target_list);
    ref_extras = 0;
    target_extras = 0;
    HCRTEL(work().area, static_cast<int32_t>(refs.size()), 0, ref_extras);
    HCRTEL(work().area, static_cast<int32_t>(targets.size()), 0, target_extras);
    // The caller gets both elements or neither: if one could not be made, the other is deleted and
    // both handles return as 0 with status 2.
    if (ref_extras == 0 || target_extras == 0) {
        if (ref_extras != 0) HDLTEL(ref_extras);
        if (target_extras != 0) HDLTEL(target_extras);
        ref_extras = 0;
        target_extras = 0;
        status = 2;
        return;
    }
    // Only objects of one bucket can pass CCTEST's first three tests: the
    // answer and the order of the attribute tests are those of the loop
    // over all pairs.
    const Buckets target_buckets = buckets_of(targets);
    std::vector<bool> tagged(targets.size(), false);
    for (const int32_t x : refs) {
        bool found = false;
        if (const std::vector<std::size_t>* bucket = bucket_of(target_buckets, x)) {
            for (const std::size_t j : *bucket) {
                if (!CCTEST(x, targets[j])) continue;
                // The tag only spares this target the second pass; it does not reserve it. Two REF
                // objects may both find the same target, and then neither is an extra.
                tagged[j] = true;
                found = true;
                break;
            }
        }
        // The count is raised first because positions start at 1. The element has a word for each
        // object of the list, so it holds them even if none has an equal; only the first ref_count
        // words are filled.
        if (!found) HPUTI1(ref_extras, ++ref_count, x);
    }
    const Buckets ref_buckets = buckets_of(refs);
    for (std::size_t j = 0; j < targets.size(); ++j) {
        // An untagged target can still have an equal, since the first pass stops at the first hit.
        // With one REF object equal to targets 1 and 2, only target 1 is tagged, and target 2 is
        // found here.
        if (tagged[j]) continue;
        bool found = false;
        if (const std::vector<std::size_t>* bucket = bucket_of(ref_buckets, targets[j])) {
            for (const std::size_t i : *bucket) {
                if (CCTEST(refs[i], targets[j])) {
                    found = true;
                    break;
                }
            }
        }
        if (!found) HPUTI1(target_extras, ++target_count, targets[j]);
    }
}

}  // namespace krv
