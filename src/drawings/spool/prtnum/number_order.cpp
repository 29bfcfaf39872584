/*
 * Works out the order in which a group's entries receive numbers, and whether each takes the next
 * number, repeats the last or is cleared. The step functions share one scheme: entries are ranked
 * by leading key words, and each leader pulls forward the remaining entries that agree with it on
 * a second key. They leave the entries untouched and return indexes into the vector they were
 * given, so it must not be reordered before the steps are used. Only order_by_branch sorts in
 * place.
 */
#include "drawings/spool/prtnum/number_order.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <span>

namespace krv {
namespace {

// A leading key word and whether its largest value leads.
struct KeyWord {
    int32_t word = 0;
    bool largest_first = true;
};

// Earlier keys outweigh later ones. Entries equal on every key lead neither way, which the sort
// needs for a valid ordering and which leaves them in list order.
bool leads(const OrderEntry& a, const OrderEntry& b, std::span<const KeyWord> keys) {
    for (const KeyWord& key : keys) {
        const int32_t x = a.words[static_cast<std::size_t>(key.word)];
        const int32_t y = b.words[static_cast<std::size_t>(key.word)];
        if (x != y) return key.largest_first ? x > y : x < y;
    }
    return false;
}

using GroupKey = std::vector<int32_t>;

GroupKey key_of(const OrderEntry& entry, std::span<const int32_t> words, bool with_shared) {
    GroupKey key;
    key.reserve(words.size() + 2);
    for (const int32_t word : words) key.push_back(entry.words[static_cast<std::size_t>(word)]);
    // The shared reference joins the key only where asked, so that entries with equal words but
    // different references stay in separate buckets.
    if (with_shared) {
        key.push_back(entry.shared[0]);
        key.push_back(entry.shared[1]);
    }
    return key;
}

// The entries in leading order; each leader brings the entries of its key
// that are left, in list order. step_of says what each of them gets, given
// whether it is the first of its key.
template <typename StepOf>
std::vector<OrderedStep> leader_steps(const std::vector<OrderEntry>& entries, std::span<const KeyWord> leading,
                                      std::span<const int32_t> together, bool with_shared, StepOf step_of) {
    const std::size_t count = entries.size();
    std::vector<int32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return leads(entries[static_cast<std::size_t>(a)], entries[static_cast<std::size_t>(b)], leading);
    });
    std::map<GroupKey, std::vector<int32_t>> buckets;
    std::vector<const std::vector<int32_t>*> bucket_of(count);
    for (std::size_t i = 0; i < count; ++i) buckets[key_of(entries[i], together, with_shared)].push_back(static_cast<int32_t>(i));
    // The pointers are taken after the buckets are filled, and a std::map does not move its
    // values, so they stay valid throughout the loop below.
    for (std::size_t i = 0; i < count; ++i) bucket_of[i] = &buckets[key_of(entries[i], together, with_shared)];
    std::vector<bool> done(count, false);
    std::vector<OrderedStep> steps;
    steps.reserve(count);
    for (const int32_t leader : order) {
        // An entry already brought in by an earlier leader is skipped, so each entry yields
        // exactly one step.
        if (done[static_cast<std::size_t>(leader)]) continue;
        bool first = true;
        // The bucket runs in list order, so its first member need not be the leader that called it
        // up.
        for (const int32_t member : *bucket_of[static_cast<std::size_t>(leader)]) {
            done[static_cast<std::size_t>(member)] = true;
            steps.push_back({member, step_of(entries[static_cast<std::size_t>(member)], first)});
            first = false;
        }
    }
    return steps;
}

NumberStep own_number(const OrderEntry& /*entry*/, bool /*first*/) { return NumberStep::next; }

constexpr std::array<int32_t, 3> kThreeBores{8, 9, 10};

}  // namespace

// Sorts by word k + 1 and then by word k, both ascending; entries equal on both keep their order.
void order_by_branch(std::vector<OrderEntry>& entries, int32_t k) {
    const auto branch = static_cast<std::size_t>(k + 1);
    const auto position = static_cast<std::size_t>(k);
    std::stable_sort(entries.begin(), entries.end(), [&](const OrderEntry& a, const OrderEntry& b) {
        if (a.words[branch] != b.words[branch]) return a.words[branch] < b.words[branch];
        return a.words[position] < b.words[position];
    });
}

// Tubes with the same word 1 share a number. With word 8 as 50, 100, 80 and word 1 as 7, 9, 7,
// entry 1 leads and takes a number; entry 2 leads next and brings entry 0, which comes first in
// the list and takes the next number, and entry 2 repeats it.
std::vector<OrderedStep> tube_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 1> kLeading{{{8, true}}};
    constexpr std::array<int32_t, 1> kTubeId{1};
    return leader_steps(entries, kLeading, kTubeId, false,
                        [](const OrderEntry&, bool first) { return first ? NumberStep::next : NumberStep::same; });
}

// With word 8 as 100, 80, 100, 100 and references A, B, B, A, the order is 0, 3, 2, 1: entry 0
// brings entry 3 past entry 2.
std::vector<OrderedStep> two_way_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 1> kLeading{{{8, true}}};
    constexpr std::array<int32_t, 1> kFirstBore{8};
    return leader_steps(entries, kLeading, kFirstBore, true, own_number);
}

std::vector<OrderedStep> three_bore_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 3> kLeading{{{8, true}, {9, true}, {10, true}}};
    return leader_steps(entries, kLeading, kThreeBores, true, own_number);
}

// Sizes run from largest to smallest as above, but word 13 breaks ties in ascending order.
std::vector<OrderedStep> named_item_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 4> kLeading{{{8, true}, {9, true}, {10, true}, {13, false}}};
    constexpr std::array<int32_t, 4> kTogether{8, 9, 10, 13};
    return leader_steps(entries, kLeading, kTogether, true, own_number);
}

// Word 11 ranks before word 10, so the order of this list matters. The shared reference plays no
// part in the grouping.
std::vector<OrderedStep> bolt_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 5> kLeading{{{8, true}, {9, true}, {11, false}, {10, false}, {12, false}}};
    constexpr std::array<int32_t, 5> kTogether{8, 9, 11, 10, 12};
    return leader_steps(entries, kLeading, kTogether, false, own_number);
}

std::vector<OrderedStep> extra_steps(const std::vector<OrderEntry>& entries) {
    constexpr std::array<KeyWord, 2> kLeading{{{10, false}, {9, false}}};
    // Entries agreeing on words 3 and 4 stay together even when their leading words differ; the
    // best-ranked one sets the place of them all.
    constexpr std::array<int32_t, 2> kElement{3, 4};
    return leader_steps(entries, kLeading, kElement, false, [](const OrderEntry& entry, bool) {
        // A cleared entry keeps its place in the sequence but takes no next number.
        return entry.words[11] == 0 ? NumberStep::clear : NumberStep::next;
    });
}

}  // namespace krv
