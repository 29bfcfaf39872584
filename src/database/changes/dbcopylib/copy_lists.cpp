/*
 * Answers what attributes a type or the current element has, asking the dictionary or kernel once
 * per type and keeping the answer in a process-wide record. The list functions return references
 * into that record, which stay valid while other types are added but not past forget_copy_lists.
 * Rule lists belong to one element, so they are read afresh on each call and returned by value.
 */
#include "database/changes/dbcopylib/copy_lists.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMostAttributes = 1000;

constexpr int32_t kTypeProperty = name_code("TYPE");
constexpr int32_t kCountProperty = name_code("SIZE");
constexpr int32_t kReferenceType = 5;

// Brings a list to the count a query answered, held within 0 to 1000: a count of -1 gives an empty
// list and 1200 gives 1000 entries.
void cut(std::vector<int32_t>& list, int32_t count) {
    list.resize(static_cast<std::size_t>(std::clamp(count, 0, kMostAttributes)));
}

struct KeptLists {
    std::map<int32_t, std::vector<int32_t>> defined;
    std::map<int32_t, std::vector<int32_t>> visible;
    std::map<int32_t, std::vector<ReferenceAttribute>> redirected;
    std::map<std::pair<int32_t, int32_t>, int32_t> data_types;  // -1: not told
};

KeptLists& kept_lists() {
    static KeptLists record;
    return record;
}

// A property that cannot be read counts as 0. For redirected_attributes this means an unreadable
// type is no reference, an unreadable copy kind does not exclude the attribute, and an unreadable
// size is not single.
int32_t property(int32_t attribute, int32_t code) {
    int32_t value = 0;
    int32_t status = 0;
    ATAINT(attribute, code, value, status);
    return status == 0 ? value : 0;
}

}  // namespace

// The list of the type kept in lists, made by the query when it is not.
template <typename Query>
const std::vector<int32_t>& kept_list(std::map<int32_t, std::vector<int32_t>>& lists, int32_t type, Query query) {
    // The entry exists before the query runs, and the query's status is not looked at, so an empty
    // answer is kept too and is not asked for again until the lists are forgotten.
    auto [at, made] = lists.try_emplace(type);
    if (!made) return at->second;
    std::vector<int32_t>& list = at->second;
    list.resize(kMostAttributes);
    int32_t count = kMostAttributes;
    int32_t status = 0;
    query(list, count, status);
    cut(list, count);
    return list;
}

const std::vector<int32_t>& defined_attributes(int32_t type) {
    return kept_list(kept_lists().defined, type, [&](std::span<int32_t> list, int32_t& count, int32_t& status) {
        QATTLD(type, list, count, status);
    });
}

const std::vector<int32_t>& visible_attributes(int32_t type) {
    return kept_list(kept_lists().visible, type, [&](std::span<int32_t> list, int32_t& count, int32_t& status) {
        QATTLS(type, false, list, count, status);
    });
}

const std::vector<ReferenceAttribute>& redirected_attributes(int32_t type) {
    auto [at, made] = kept_lists().redirected.try_emplace(type);
    if (!made) return at->second;
    // This may add to the visible lists, which are a separate map, so the entry held in at is not
    // disturbed.
    for (int32_t a : visible_attributes(type)) {
        // The sign of the type is ignored: 5 and -5 both count as references.
        if (std::abs(property(a, kTypeProperty)) != kReferenceType) continue;
        const int32_t kind = property(a, kCopyKindProperty);
        if (kind == 2 || kind == 4) continue;
        at->second.push_back({a, kind, property(a, kCountProperty) == 1});
    }
    return at->second;
}

bool kept_data_type(int32_t type, int32_t attribute, int32_t& data_type) {
    // The -1 put in first stays when the kernel reports an error, so a failed question is also
    // remembered and later calls answer false without asking again.
    auto [at, made] = kept_lists().data_types.try_emplace({type, attribute}, -1);
    if (made) {
        int32_t told = 0;
        DGETAT(0, attribute, kDbAttInfoType, told);
        if (db_last_error() == 0) at->second = told;
        db_clear_error();
    }
    data_type = at->second;
    return data_type >= 0;
}

// Destroys every kept list, so no reference from the functions above may be used afterwards.
void forget_copy_lists() { kept_lists() = KeptLists{}; }

RuleList rule_list(int32_t& status) {
    // Few elements carry more than a handful of rules: the lists grow when
    // they do not fit.
    int32_t room = 64;
    RuleList rules;
    int32_t count = 0;
    for (;;) {
        rules.attributes.assign(static_cast<std::size_t>(room), 0);
        rules.on.assign(static_cast<std::size_t>(room), 0);
        count = room;
        QATTRU(true, rules.attributes, rules.on, count, status);
        // At most two rounds: any non-zero status with room for 64 leads to one more try with
        // 1000, whose status is then the caller's.
        if (status == 0 || room >= kMostAttributes) break;
        room = kMostAttributes;
    }
    // Both lists are cut to the same count so that an index means the same rule in each.
    cut(rules.attributes, count);
    cut(rules.on, count);
    return rules;
}

bool contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int32_t creation_type() {
    const int32_t word = current_type_word();
    return word != 0 ? word : current_element_type();
}

}  // namespace krv
