// The run of the VAR command's sort. Every index of the range is an entry;
// its value at each key level is the key array's element there as text. The
// entries are ordered key by key into a tree of lists in the sorting area:
// a list at level i holds the distinct values of key i among entries equal
// on the keys before, three words an entry (the array index, the entry's
// place in the value table, the child list), and an entry standing for more
// than one has a child list one level down; at the last level the child
// holds the ties in arrival order. Each list is made whole from its entries
// ordered once (a stable sort, so ties keep their order), rather than grown
// entry by entry, so that a sort of many values does not shift its lists
// over and over; the walk then takes every list once.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/variable_sorting.h"
#include "language/macro/varlib/sorting_area.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr std::size_t kLongestKeyText = 256;
constexpr int32_t kEntryWords = 3;

// A value at one key level: with text, empty, or missing.
struct KeyValue {
    int32_t rank = 2;  // 0 text, 1 empty, 2 missing
    std::string text;
    float number = 0.0F;
};

std::string element_text(int32_t element, bool& present) {
    present = false;
    ZEKLocalVariableStore& store = zek_current_store();
    const ZEKVariable* variable = store.variableOfToken(element);
    if (variable == nullptr || !variable->isSet()) return {};
    std::string text;
    if (variable->resolvedType() == zek_type::string) {
        present = store.getStringValue(element, text);
    } else {
        const int32_t arguments[] = {element};
        int32_t result = 0;
        if (store.invokeMethod("STRING", arguments, result) && result != 0) {
            present = store.getStringValue(result, text);
            store.releaseToken(result);
        }
    }
    if (text.size() > kLongestKeyText) text.resize(kLongestKeyText);
    return text;
}

bool read_number(std::string_view text, float& number) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) return false;
    std::string_view digits = text.substr(first, last - first + 1);
    if (digits.front() == '+') digits.remove_prefix(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && std::isfinite(number);
}

KeyValue key_value(const SortKey& key, int32_t index) {
    KeyValue value;
    const int32_t element = key.array != 0 && ZEKLIV(key.array) ? ZEKGET(key.array, index) : 0;
    if (element == 0) return value;
    bool present = false;
    value.text = element_text(element, present);
    if (!present) return value;
    value.rank = value.text.empty() ? 1 : 0;
    if (value.rank == 0 && key.kind == sort_key::text_without_case) {
        for (char& c : value.text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (value.rank == 0 && key.kind == sort_key::number) {
        if (!read_number(value.text, value.number)) {
            value.rank = 2;
        } else if (key.step != 0.0F) {
            const double steps = std::round(static_cast<double>(value.number) / key.step);
            const double limit = std::numeric_limits<int32_t>::max();
            value.number = static_cast<float>(std::clamp(steps, -limit, limit)) * key.step;
        }
    }
    return value;
}

// Texts compare as if padded with blanks to one length: the common part
// bytewise, then the longer one's rest against blanks.
int compare_padded(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    if (const int order = std::memcmp(a.data(), b.data(), common); order != 0) return order < 0 ? -1 : 1;
    const std::string_view rest = a.size() > common ? a.substr(common) : b.substr(common);
    const int sign = a.size() > common ? 1 : -1;
    for (const char c : rest) {
        if (c != ' ') return static_cast<unsigned char>(c) < ' ' ? -sign : sign;
    }
    return 0;
}

// Values with text first, then empty texts, then missing ones, whatever the
// order; among texts the key's order decides.
int compare(const SortKey& key, const KeyValue& a, const KeyValue& b) {
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    if (a.rank != 0) return 0;
    int order = 0;
    if (key.kind == sort_key::number) {
        order = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    } else {
        order = compare_padded(a.text, b.text);
    }
    return key.ascending ? order : -order;
}

class SortRun {
public:
    SortRun(std::vector<SortKey> keys, std::vector<int32_t> indices)
        : keys_(std::move(keys)), indices_(std::move(indices)) {
        const std::size_t count = indices_.size();
        values_.resize(count * keys_.size());
        for (std::size_t e = 0; e < count; ++e) {
            for (std::size_t k = 0; k < keys_.size(); ++k) values_[e * keys_.size() + k] = key_value(keys_[k], indices_[e]);
        }
        entries_.resize(count);
        std::iota(entries_.begin(), entries_.end(), 0);
    }

    const KeyValue& value(int32_t entry, std::size_t key) const {
        return values_[static_cast<std::size_t>(entry) * keys_.size() + key];
    }
    int32_t index(int32_t entry) const { return indices_[static_cast<std::size_t>(entry)]; }

    // The list of one group at the level: its entries, ordered; equal ones
    // together, each run of them a child list one level down.
    int32_t build(std::span<int32_t> group, std::size_t level, bool unique) {
        const SortKey& key = keys_[level];
        std::stable_sort(group.begin(), group.end(),
                         [&](int32_t a, int32_t b) { return compare(key, value(a, level), value(b, level)) < 0; });
        int32_t list = 0;
        HCRTEL(sorting_area().area, 0, 0, list);
        for (std::size_t at = 0; at < group.size();) {
            std::size_t end = at + 1;
            while (end < group.size() && compare(key, value(group[at], level), value(group[end], level)) == 0) ++end;
            int32_t child = 0;
            const std::span<int32_t> run = group.subspan(at, end - at);
            if (run.size() > 1 && level + 1 < keys_.size()) {
                child = build(run, level + 1, unique);
            } else if (run.size() > 1 && !unique) {
                child = ties(run);
            }
            const int32_t words[kEntryWords] = {index(run[0]), run[0], child};
            HPUTIA(list, 0, words, kEntryWords);
            at = end;
        }
        return list;
    }

    // The walk: the first entry of the deepest list each time, taken out;
    // an emptied list goes and the walk goes back up.
    template <typename Emit>
    void walk(int32_t list, std::size_t level, Emit&& emit) {
        const std::span<int32_t> words = HQIXIR(list);
        const std::vector<int32_t> held(words.begin(), words.end());
        for (std::size_t at = 0; at + kEntryWords <= held.size(); at += kEntryWords) {
            const int32_t entry = held[at + 1];
            const int32_t child = held[at + 2];
            if (child == 0) {
                emit(entry, level, true);
            } else if (level + 1 < keys_.size() && HQTYPE(child) == 0) {
                walk(child, level + 1, emit);
            } else {
                const std::span<int32_t> tied = HQIXIR(child);
                const std::vector<int32_t> members(tied.begin(), tied.end());
                for (std::size_t m = 0; m < members.size(); ++m) emit(members[m], level, false);
                HDLTEL(child);
            }
        }
        HDLTEL(list);
    }

    std::size_t keyCount() const { return keys_.size(); }
    std::vector<int32_t>& entries() { return entries_; }

private:
    // The ties of the last level, in arrival order, one word each.
    int32_t ties(std::span<const int32_t> run) {
        int32_t list = 0;
        HCRTEL(sorting_area().area, 0, 0, list);
        HTYPEL(list, 1);
        for (const int32_t entry : run) HPUTI1(list, 0, entry);
        return list;
    }

    std::vector<SortKey> keys_;
    std::vector<int32_t> indices_;
    std::vector<KeyValue> values_;
    std::vector<int32_t> entries_;
};

void put_number(std::span<const int32_t> array, int32_t index, int64_t number, int32_t& status) {
    const std::string digits = std::to_string(number);
    std::vector<int32_t> text{static_cast<int32_t>(digits.size())};
    for (const char c : digits) text.push_back(c);
    ZEKSNV(sort_descriptor(array, 2, index), text, status);
}

}  // namespace

void runSort(bool unique, bool skip_empty, bool skip_missing, std::span<const int32_t> target, int32_t& status) {
    ensure_sorting_area();
    status = sort_status::done;
    const std::vector<SortKey> keys = sort_keys();
    // The entries: the indices that hold an element of a key array, in
    // increasing order. An index where none has one has no value at any
    // level; entering each of those between the first and the highest would
    // make a range of millions out of two far elements.
    // Each array's walk comes in index order: its run is merged into those
    // before rather than the whole sorted again.
    std::vector<int32_t> indices;
    for (const SortKey& key : keys) {
        if (key.array == 0 || !ZEKLIV(key.array)) continue;
        const auto before = static_cast<std::ptrdiff_t>(indices.size());
        int32_t index = 0;
        int32_t element = 0;
        for (bool restart = true; ZEKNAI(key.array, restart, true, index, element); restart = false) {
            indices.push_back(index);
        }
        const auto run = indices.begin() + before;
        if (!std::is_sorted(run, indices.end())) std::sort(run, indices.end());
        std::inplace_merge(indices.begin(), run, indices.end());
    }
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (keys.empty() || indices.empty()) return;

    SortRun run(keys, std::move(indices));
    const int32_t tree = run.build(run.entries(), 0, unique);
    std::vector<int32_t> column_records_a;
    std::vector<int32_t> column_records_b;
    std::vector<std::vector<int32_t>> columns_a(keys.size());
    std::vector<std::vector<int32_t>> columns_b(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].column_a != 0) columns_a[k] = column_descriptor(keys[k].column_a);
        if (keys[k].column_b != 0) columns_b[k] = column_descriptor(keys[k].column_b);
    }
    std::vector<int64_t> groups(keys.size(), 0);
    std::vector<int64_t> singles(keys.size(), 0);
    int32_t at = target.size() > 1 && target[0] == 2 ? std::max(target[1], 1) : 1;
    int32_t previous = -1;
    run.walk(tree, 0, [&](int32_t entry, std::size_t level, bool alone) {
        if (status != sort_status::done) return;
        bool passes = false;
        for (std::size_t k = 0; k < run.keyCount(); ++k) {
            const KeyValue& v = run.value(entry, k);
            const bool exists = v.rank != 2;
            if ((exists && (!skip_empty || v.rank == 0)) || (!exists && !skip_missing)) passes = true;
        }
        if (!passes) return;
        put_number(target, at, run.index(entry), status);
        for (std::size_t k = 0; k < run.keyCount() && status == sort_status::done; ++k) {
            // A new group at this level when the entry differs from the one
            // before on this key or on any before it.
            bool fresh = previous < 0;
            for (std::size_t j = 0; j <= k && !fresh; ++j) fresh = compare(keys[j], run.value(entry, j), run.value(previous, j)) != 0;
            if (fresh) ++groups[k];
            if (alone && k >= level) ++singles[k];
            if (!columns_a[k].empty()) put_number(columns_a[k], at, groups[k], status);
            if (!columns_b[k].empty() && status == sort_status::done) put_number(columns_b[k], at, singles[k], status);
        }
        previous = entry;
        ++at;
    });
}

}  // namespace krv
