// The keys of the VAR command's sort, in the header of their own memory
// area: one word for the count, six a key (the key array's token, kind,
// order, the two column records' handles, the rounding step).
#include "language/macro/varlib/sorting_area.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "language/macro/macro_variables.h"
#include "language/macro/variable_sorting.h"
#include "support/lasting_record.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kKeyWords = 6;
constexpr int32_t kStatusNotFound = 2;

// The name of a descriptor without its "!" marks, and whether it is global.
bool descriptor_name(std::span<const int32_t> descriptor, std::string& name, bool& global) {
    if (descriptor.size() < 3 || descriptor[2] < 1 || static_cast<std::size_t>(descriptor[2]) > descriptor.size() - 3) {
        return false;
    }
    std::string text;
    for (int32_t i = 0; i < descriptor[2]; ++i) text += static_cast<char>(descriptor[3 + static_cast<std::size_t>(i)] & 0xFF);
    const std::size_t marks = text.find_first_not_of('!');
    if (marks == std::string::npos) return false;
    global = marks >= 2;
    name = text.substr(marks);
    return true;
}

// The column array afresh: gone if it was there, then an array with no
// element. Its descriptor is kept in the area for the run.
int32_t make_column(std::span<const int32_t> descriptor, int32_t& status) {
    if (descriptor.size() < 3) {
        status = 1;
        return 0;
    }
    ZEKKNV(sort_descriptor(descriptor, 1, 0), status);
    if (status != 0 && status != kStatusNotFound) return 0;
    static constexpr std::array<int32_t, 1> kEmptyText = {0};
    const std::vector<int32_t> first = sort_descriptor(descriptor, 2, 1);
    ZEKSNV(first, kEmptyText, status);
    if (status != 0) return 0;
    ZEKKNV(first, status);
    if (status != 0) return 0;
    int32_t record = 0;
    const auto n = static_cast<int32_t>(descriptor.size());
    HCRTEL(sorting_area().area, n, 0, record);
    HPUTIA(record, 1, descriptor, n);
    return record;
}

}  // namespace

std::vector<int32_t> sort_descriptor(std::span<const int32_t> descriptor, int32_t kind, int32_t index) {
    std::vector<int32_t> words(descriptor.begin(), descriptor.end());
    words[0] = kind;
    words[1] = index;
    return words;
}

SortingArea& sorting_area() {
    static LastingRecord<SortingArea> record;
    SortingArea& sorting = record.get();
    return sorting;
}

// The area is made when the first sort needs it rather than with the
// library initialisers: an area made there would take a number that every
// area made later moves up by one, and handles written out by the forms
// and views carry those numbers.
void ensure_sorting_area() {
    SortingArea& sorting = sorting_area();
    if (sorting.area != 0) return;
    HCRTAR("TREE", sorting.area);
    HTAGAR(sorting.area, "Variable Sorting Area");
    HPLGER(sorting.area, kestro_default_handler);
    HCRTEL(sorting.area, 1, 0, sorting.header);
    HTYPEL(sorting.header, 1);
    HPUTI1(sorting.header, 1, 0);
}

// The memory-area manager's start, which runs before the library
// initialisers, forgets every area: the next sort makes the area afresh.
void initSortingArea() { sorting_area() = SortingArea{}; }

int32_t sortKeyCount() {
    ensure_sorting_area();
    return HGETI1(sorting_area().header, 1);
}

std::vector<SortKey> sort_keys() {
    std::vector<SortKey> keys;
    const int32_t count = sortKeyCount();
    const int32_t header = sorting_area().header;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t at = kKeyWords * i + 2;
        SortKey& key = keys.emplace_back();
        key.array = HGETI1(header, at);
        key.kind = HGETI1(header, at + 1);
        key.ascending = HGETI1(header, at + 2) == 1;
        key.column_a = HGETI1(header, at + 3);
        key.column_b = HGETI1(header, at + 4);
        key.step = HGETRF(header, at + 5);
    }
    return keys;
}

std::vector<int32_t> column_descriptor(int32_t handle) {
    const std::span<int32_t> words = HQIXIR(handle);
    return {words.begin(), words.end()};
}

void VARSIN() {
    ensure_sorting_area();
    for (const SortKey& key : sort_keys()) {
        for (const int32_t record : {key.column_a, key.column_b}) {
            if (record != 0) HDLTEL(record);
        }
    }
    const int32_t header = sorting_area().header;
    HLENIR(header, 1);
    HPUTI1(header, 1, 0);
}

void addSortKey(std::span<const int32_t> key_array, int32_t kind, bool ascending, bool has_column_a,
                std::span<const int32_t> column_a, bool has_column_b, std::span<const int32_t> column_b, float step,
                int32_t& status) {
    ensure_sorting_area();
    std::string name;
    bool global = false;
    if (!descriptor_name(key_array, name, global)) {
        status = sort_status::no_array;
        return;
    }
    std::array<char, 12> type{};
    const int32_t token = ZEKGTO(name, static_cast<int32_t>(name.size()), global, type);
    if (token == 0) {
        status = sort_status::no_array;
        return;
    }
    if (std::string_view(type.data(), 5) != "ARRAY" || (type[5] != ' ' && type[5] != '\0')) {
        status = sort_status::not_array;
        return;
    }
    if (kind < sort_key::text || kind > sort_key::number) {
        status = sort_status::bad_kind;
        return;
    }
    if (sortKeyCount() >= kMostSortKeys) {
        status = sort_status::bad_kind;
        return;
    }
    status = sort_status::done;
    int32_t record_a = 0;
    int32_t record_b = 0;
    if (has_column_a && (record_a = make_column(column_a, status)) == 0) return;
    if (has_column_b && (record_b = make_column(column_b, status)) == 0) {
        if (record_a != 0) HDLTEL(record_a);
        return;
    }
    const int32_t header = sorting_area().header;
    const int32_t count = HGETI1(header, 1);
    const std::array<int32_t, kKeyWords> words = {token, kind, ascending ? 1 : 2, record_a, record_b,
                                                  std::bit_cast<int32_t>(step)};
    HPUTIA(header, kKeyWords * count + 2, words, kKeyWords);
    HPUTI1(header, 1, count + 1);
}

}  // namespace krv
