// Reading the indexes of the dictionary databases into tables 1 and 2.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/console/console.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using uda_attribute::kCount;
using uda_attribute::kNameIndex;
using uda_attribute::kCompactedNames;
using uda_attribute::kNameRecords;
using uda_attribute::kKeyIndex;
using uda_attribute::kKeys;
using uda_attribute::kLocators;
using uda_attribute::kNameSource;
using uda_attribute::kKeySource;
using uda_attribute::kElementType;
using uda_attribute::kDataType;
using uda_attribute::kLengthAttribute;
using uda_attribute::kDefinitionName;
using uda_attribute::kTypeList;
using uda_attribute::kMessages;
constexpr int32_t kScratchRecords = 501;

bool kernel_failed() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

// An index read from a database: it must span the count's entries in order,
// or a search would walk outside them.
bool sound_index(std::span<const int32_t> index, int32_t count) {
    if (index.front() != 1 || index.back() != count + 1) return false;
    return std::is_sorted(index.begin(), index.end());
}

// The limit report of a member whose entries would not fit.
void report_limit(int32_t limit, int32_t source_attribute) {
    std::array<int32_t, 2> source{};
    DGETF(source_attribute, source);
    std::array<int32_t, 120> text{};
    int32_t length = 0;
    if (!kernel_failed() && uda_database_walk().database_text) {
        uda_database_walk().database_text(source, text, length);
    }
    db_clear_error();
    MRSINT(1, limit);
    MRSNNM(1, text, length);
    MSSAGE(kMessages, 75, true);
}

// A failed load leaves the tables empty, so that a later database loads as
// the first.
void load_failed(int32_t pass) {
    db_clear_error();
    MSSAGE(kMessages, 80, true);
    MSSAGE(kMessages, 80 + pass, true);
    auto& t = uda_tables();
    t.name_count = 0;
    t.key_count = 0;
}

int32_t scratch_records(int32_t names) { return names < kScratchRecords ? kScratchRecords : names + 1; }

// Reads exactly count words of the integer array.
bool read_exactly(int32_t attribute, std::span<int32_t> into, int32_t count) {
    int32_t got = count;
    DGETIA(attribute, into.first(static_cast<std::size_t>(count)), got);
    return !kernel_failed() && got == count;
}

void name_text(std::span<const int32_t, 3> name, std::array<int32_t, 12>& text, int32_t& length) {
    LXEXPN(name, text, length);
}

std::vector<int32_t> type_list() {
    std::array<int32_t, 100> types{};
    int32_t count = static_cast<int32_t>(types.size());
    DGETIA(kTypeList, types, count);
    if (kernel_failed()) count = 0;
    return {types.begin(), types.begin() + count};
}

struct DefinitionFacts {
    int32_t data_type = 0;
    int32_t length = 0;
    std::array<int32_t, 12> name{};
    int32_t name_length = 0;
};

DefinitionFacts facts_here() {
    DefinitionFacts facts;
    DGETI(kDataType, facts.data_type);
    if (kernel_failed()) facts.data_type = 0;
    DGETI(kLengthAttribute, facts.length);
    if (kernel_failed()) facts.length = 0;
    facts.name_length = static_cast<int32_t>(facts.name.size());
    DGETA(kDefinitionName, facts.name, facts.name_length);
    if (kernel_failed()) facts.name_length = 0;
    while (facts.name_length > 0 && facts.name[static_cast<std::size_t>(facts.name_length - 1)] == ' ') {
        --facts.name_length;
    }
    return facts;
}

bool same_facts(const DefinitionFacts& a, const DefinitionFacts& b) {
    return a.data_type == b.data_type && a.length == b.length && a.name_length == b.name_length &&
           std::equal(a.name.begin(), a.name.begin() + a.name_length, b.name.begin());
}

}  // namespace

void LXINI2() {
    auto& t = uda_tables();
    t.name_count = 0;
    t.key_count = 0;
    t.index1.fill(1);
    t.index2.fill(1);
    t.next_free = 1;
    t.clock = 1;
    t.last_split = 0;
    t.list_type = 0;
    t.list_count = 0;
    t.cached_key = 0;
    t.cached_position = 0;
}

void LXINIT() {
    const RoutineTrace<kDictionaryFlag> trace("udalib/LXINIT");
    LXINI2();
    DB_Attribute::UDADestructor();
    const UdaDatabaseWalk& walk = uda_database_walk();
    if (walk.find_named == nullptr) return;
    const DB_StackGuard outer;
    uda_for_each_dictionary([&] {
        // The index element's name, as a counted text.
        constexpr std::array<int32_t, 4> kIndexName{3, 'L', ' ', 'W'};
        std::array<int32_t, 2> index{};
        if (!walk.find_named(index, kIndexName, 3)) return;
        DGOTO(index);
        if (!kernel_failed()) LXLOAD();
    });
    if (uda_debug_level() > 9) {
        const auto& t = uda_tables();
        const auto dump = [](std::string_view label, std::span<const int32_t> words) {
            std::string line(label);
            for (int32_t w : words) line += " " + std::to_string(w);
            uda_debug(line);
        };
        dump("INDEX 1", t.index1);
        dump("INDEX 2", t.index2);
        dump("COMPACTED NAMES", std::span<const int32_t>(t.compacted).first(static_cast<std::size_t>(t.name_count)));
        dump("KEYS", std::span<const int32_t>(t.keys).first(static_cast<std::size_t>(t.key_count)));
    }
}

void LXLOAD() {
    const RoutineTrace<kDictionaryFlag> trace("udalib/LXLOAD");
    auto& t = uda_tables();
    const bool first = t.name_count == 0 && t.key_count == 0;
    // The name member.
    DFIND(kDbDirectionForward, 1);
    if (kernel_failed()) return load_failed(1);
    int32_t names = 0;
    DGETI(kCount, names);
    if (kernel_failed() || names < 0) return load_failed(1);
    if (names == 0) return;
    if (t.name_count + names > kUdaMostNames) return report_limit(kUdaMostNames, kNameSource);
    const int32_t records = scratch_records(names);
    std::array<int32_t, kUdaBuckets + 1> index1{};
    if (first && !read_exactly(kNameIndex, index1, kUdaBuckets + 1)) return load_failed(1);
    if (!read_exactly(kCompactedNames, t.from(1), names) ||
        !read_exactly(kNameRecords, t.from(records), kUdaNameRecordWords * names)) {
        return load_failed(1);
    }
    DRETUR();
    if (kernel_failed()) return load_failed(1);
    // The key member.
    DFIND(kDbDirectionForward, 1);
    if (kernel_failed()) return load_failed(2);
    int32_t keys = 0;
    DGETI(kCount, keys);
    if (kernel_failed() || keys < 0) return load_failed(2);
    if (t.key_count + keys > kUdaMostKeys) return report_limit(kUdaMostKeys, kKeySource);
    std::array<int32_t, kUdaBuckets + 1> index2{};
    if (first && !read_exactly(kKeyIndex, index2, kUdaBuckets + 1)) return load_failed(2);
    const auto after = static_cast<std::size_t>(t.key_count);
    if (!read_exactly(kKeys, std::span<int32_t>(t.keys).subspan(after), keys)) return load_failed(2);
    std::vector<int32_t> locators(static_cast<std::size_t>(2 * keys) + 2);
    int32_t got = keys;
    DGETFA(kLocators, locators, got);
    if (kernel_failed() || got != keys) return load_failed(2);
    // A locator read from a database names an element; a negative first word
    // would be taken for a position in table 3.
    for (int32_t i = 0; i < keys; ++i) {
        const int32_t word = locators[static_cast<std::size_t>(2 * i)];
        if (word <= 0) return load_failed(2);
        t.locators[after + static_cast<std::size_t>(i)] = {word, locators[static_cast<std::size_t>(2 * i + 1)]};
    }
    DRETUR();
    db_clear_error();
    if (!first) return LXMRGE(names, keys);
    if (!sound_index(index1, names) || !sound_index(index2, keys)) return load_failed(index1.back() == names + 1 ? 2 : 1);
    t.index1 = index1;
    t.index2 = index2;
    t.name_count = names;
    t.key_count = keys;
    for (int32_t i = 0; i < names; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int32_t compacted = t.word(1 + i);
        std::array<int32_t, kUdaNameRecordWords> record{};
        for (int32_t w = 0; w < kUdaNameRecordWords; ++w) record[static_cast<std::size_t>(w)] = t.word(records + 5 * i + w);
        t.compacted[at] = compacted;
        t.names[at] = record;
    }
}

void LXMRGE(int32_t names, int32_t keys) {
    const RoutineTrace<kDictionaryFlag> trace("udalib/LXMRGE");
    auto& t = uda_tables();
    // The new entries lie after the key count; inserting one moves the
    // entries after its place, so they are taken out first.
    const auto after = static_cast<std::size_t>(t.key_count);
    const std::vector<int32_t> new_keys(t.keys.begin() + static_cast<std::ptrdiff_t>(after),
                                        t.keys.begin() + static_cast<std::ptrdiff_t>(after) + keys);
    const std::vector<std::array<int32_t, 2>> new_locators(
        t.locators.begin() + static_cast<std::ptrdiff_t>(after),
        t.locators.begin() + static_cast<std::ptrdiff_t>(after) + keys);
    const int32_t records = scratch_records(names);
    for (int32_t j = 0; j < keys; ++j) {
        const int32_t key = new_keys[static_cast<std::size_t>(j)];
        int32_t position = 0;
        if (!LCTAB2(key, new_locators[static_cast<std::size_t>(j)], position)) continue;
        for (int32_t r = 0; r < names; ++r) {
            const int32_t at = records + kUdaNameRecordWords * r;
            if (t.word(at + 4) != key) continue;
            const int32_t first_word = t.word(at);
            const std::array<int32_t, 3> name{t.word(at + 1), t.word(at + 2), t.word(at + 3)};
            if (LCTAB1(first_word / 100, first_word % 100, name, key, t.word(1 + r))) {
                t.word(1 + r) = 0;
            } else {
                LCREM2(position);
            }
            break;
        }
    }
}

bool LCTAB1(int32_t type_word, int32_t minimum, std::span<const int32_t, 3> name, int32_t key, int32_t compacted) {
    auto& t = uda_tables();
    if (t.name_count >= kUdaMostNames) {
        MRSINT(1, kUdaMostNames);
        return false;
    }
    std::array<int32_t, 12> text{};
    int32_t length = 0;
    name_text(name, text, length);
    int32_t found_key = 0;
    int32_t found_type = 0;
    int32_t position = 0;
    if (LXTAB1(compacted, text, length, found_key, found_type, position, true)) {
        if (found_key == key) return true;
        MRSNNM(1, text, length);
        return false;
    }
    const int32_t bucket = uda_name_bucket(compacted);
    for (int32_t b = bucket + 1; b <= kUdaBuckets + 1; ++b) ++t.index1[static_cast<std::size_t>(b - 1)];
    const auto at = static_cast<std::size_t>(position - 1);
    const auto end = static_cast<std::size_t>(t.name_count);
    std::copy_backward(t.compacted.begin() + static_cast<std::ptrdiff_t>(at), t.compacted.begin() + static_cast<std::ptrdiff_t>(end),
                       t.compacted.begin() + static_cast<std::ptrdiff_t>(end + 1));
    std::copy_backward(t.names.begin() + static_cast<std::ptrdiff_t>(at), t.names.begin() + static_cast<std::ptrdiff_t>(end),
                       t.names.begin() + static_cast<std::ptrdiff_t>(end + 1));
    t.compacted[at] = compacted;
    t.names[at] = {type_word * 100 + minimum, name[0], name[1], name[2], key};
    ++t.name_count;
    return true;
}

bool LCTAB2(int32_t key, std::span<const int32_t, 2> locator, int32_t& position) {
    auto& t = uda_tables();
    if (t.key_count >= kUdaMostKeys) {
        MRSINT(1, kUdaMostKeys);
        return false;
    }
    std::vector<int32_t> existing(static_cast<std::size_t>(2 * t.key_count) + 2);
    int32_t count = 0;
    LXTAB2(key, existing, count, position);
    if (count > 0) {
        std::array<int32_t, 2> reference{};
        uda_locator_reference(locator, reference);
        if (!LCCHK2(reference, existing, count)) return false;
        position += count;
    }
    const int32_t bucket = uda_key_bucket(key);
    for (int32_t b = bucket + 1; b <= kUdaBuckets + 1; ++b) ++t.index2[static_cast<std::size_t>(b - 1)];
    const auto at = static_cast<std::size_t>(position - 1);
    const auto end = static_cast<std::size_t>(t.key_count);
    std::copy_backward(t.keys.begin() + static_cast<std::ptrdiff_t>(at), t.keys.begin() + static_cast<std::ptrdiff_t>(end),
                       t.keys.begin() + static_cast<std::ptrdiff_t>(end + 1));
    std::copy_backward(t.locators.begin() + static_cast<std::ptrdiff_t>(at), t.locators.begin() + static_cast<std::ptrdiff_t>(end),
                       t.locators.begin() + static_cast<std::ptrdiff_t>(end + 1));
    t.keys[at] = key;
    t.locators[at] = {locator[0], locator[1]};
    ++t.key_count;
    return true;
}

void LCREM2(int32_t position) {
    auto& t = uda_tables();
    if (position < 1 || position > t.key_count) return;
    for (int32_t& start : t.index2) {
        if (start > position) --start;
    }
    const auto at = static_cast<std::size_t>(position - 1);
    const auto end = static_cast<std::size_t>(t.key_count);
    std::copy(t.keys.begin() + static_cast<std::ptrdiff_t>(at) + 1, t.keys.begin() + static_cast<std::ptrdiff_t>(end),
              t.keys.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy(t.locators.begin() + static_cast<std::ptrdiff_t>(at) + 1, t.locators.begin() + static_cast<std::ptrdiff_t>(end),
              t.locators.begin() + static_cast<std::ptrdiff_t>(at));
    --t.key_count;
}

bool LCCHK2(std::span<const int32_t, 2> reference, std::span<const int32_t> locators, int32_t count) {
    const DB_StackGuard guard;
    DGOTO(reference);
    if (kernel_failed()) return false;
    int32_t type = 0;
    DGETI(kElementType, type);
    if (kernel_failed()) return false;
    if (type == kUdaTypeDefinition) return true;
    const DefinitionFacts fresh = facts_here();
    const std::vector<int32_t> fresh_types = type_list();
    const auto existing_reference = [&](int32_t i) {
        std::array<int32_t, 2> locator{locators[static_cast<std::size_t>(2 * i)], locators[static_cast<std::size_t>(2 * i + 1)]};
        std::array<int32_t, 2> element{};
        uda_locator_reference(locator, element);
        return element;
    };
    DGOTO(existing_reference(0));
    if (kernel_failed()) return false;
    if (!same_facts(fresh, facts_here())) {
        MRSNNM(1, fresh.name, fresh.name_length);
        MSSAGE(kMessages, 63, true);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        DGOTO(existing_reference(i));
        if (kernel_failed()) continue;
        for (int32_t type_there : type_list()) {
            if (std::find(fresh_types.begin(), fresh_types.end(), type_there) == fresh_types.end()) continue;
            MRSHSH(1, type_there);
            MRSNNM(1, fresh.name, fresh.name_length);
            MSSAGE(kMessages, 64, true);
            return false;
        }
    }
    return true;
}

}  // namespace krv
