#pragma once
// A dictionary database as the module of the family that defines
// user-defined attributes writes one: a definition element per attribute,
// one per element type listing the attributes it carries, and an index
// element whose name and key members hold the names and keys in the order
// the library searches them. Made in a new scratch database of type DICT
// with the build's files open; the routines of udalib read it.
// KRV_SCHEMA_DIR, KRV_ATTLIB_FILE and KRV_MESSAGE_FILE name the build's files.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "database/dictionary/udalib/uda_tables.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "fuzz/design_database.h"
#include "system/text/name_codes.h"
#include "system/text/word_packing.h"

namespace krv::fuzzing {

inline constexpr int32_t kDictionaryType = name_code("DICT");

struct UdaSpec {
    std::string name;  // without the ':'
    int32_t type_word = kUdaReal;
    int32_t length = 1;
    std::optional<float> default_value;
    std::string default_text;  // for text types
    int32_t minimum = 1;
    std::vector<int32_t> element_types;
    // The key, when not the one the name gives.
    int32_t key = 0;
};

inline int32_t uda_key_of(const UdaSpec& uda) {
    return uda.key != 0 ? uda.key : pack_name_or_key(":" + uda.name);
}

inline std::array<int32_t, 3> packed_uda_name(const std::string& name) {
    std::string padded = name.substr(0, 12);
    padded.resize(12, ' ');
    std::array<int32_t, 3> words{};
    PACKTX(padded, words);
    return words;
}

// The record of a UDA definition element (reference given).
inline std::vector<int32_t> uda_record(const UdaSpec& uda, int32_t serial, std::array<int32_t, 2> own) {
    const auto name = packed_uda_name(uda.name);
    const bool text = uda.type_word == kUdaText || uda.type_word == kUdaWord;
    const bool defaulted = text ? !uda.default_text.empty() : uda.default_value.has_value();
    std::vector<int32_t> record{0, 0, 0, 0, 0, uda.type_word, 0, serial, name[0], name[1], name[2], uda.length,
                                defaulted ? kUdaReal : kUdaNone, 0,
                                std::bit_cast<int32_t>(uda.default_value.value_or(0.0f)), kUdaNone, own[0], own[1], 0};
    if (text) {
        for (char c : uda.default_text) record.push_back(static_cast<unsigned char>(c));
        record[uda_record::kListCount] = static_cast<int32_t>(uda.default_text.size());
    }
    record[0] = static_cast<int32_t>(record.size());
    return record;
}

// 151 bucket starts over entries given by their bucket numbers, in order.
inline std::array<int32_t, kUdaBuckets + 1> bucket_index(const std::vector<int32_t>& buckets) {
    std::array<int32_t, kUdaBuckets + 1> index{};
    for (int32_t b = 1; b <= kUdaBuckets + 1; ++b) {
        index[static_cast<std::size_t>(b - 1)] =
            1 + static_cast<int32_t>(std::count_if(buckets.begin(), buckets.end(), [&](int32_t x) { return x < b; }));
    }
    return index;
}

inline std::array<int32_t, 2> here() {
    std::array<int32_t, 2> reference{};
    DGETF(kDbSettingReference, reference);
    return reference;
}

// A name of the index: the definition's first word (type word x 100 + the
// shortest typed length), its name and its key.
struct IndexName {
    std::string name;
    int32_t first_word = 0;
    int32_t key = 0;
};

// The index over the names and keys given: each list's 151 bucket starts,
// the names' hashes and records in search order, and the keys' positions in
// the list given, in search order.
struct DictionaryIndex {
    std::array<int32_t, kUdaBuckets + 1> name_starts{};
    std::vector<int32_t> hashes;
    std::vector<int32_t> records;
    std::array<int32_t, kUdaBuckets + 1> key_starts{};
    std::vector<std::size_t> key_order;
};

// The names in bucket order, ascending within a bucket; the keys likewise.
inline DictionaryIndex dictionary_index(std::vector<IndexName> names, const std::vector<int32_t>& keys) {
    const auto compacted = [](const std::string& name) {
        std::vector<int32_t> text(name.begin(), name.end());
        return uda_compacted_name(text, static_cast<int32_t>(text.size()));
    };
    std::stable_sort(names.begin(), names.end(), [&](const IndexName& a, const IndexName& b) {
        const int32_t ca = compacted(a.name), cb = compacted(b.name);
        return std::pair(uda_name_bucket(ca), ca) < std::pair(uda_name_bucket(cb), cb);
    });
    DictionaryIndex index;
    for (std::size_t k = 0; k < keys.size(); ++k) index.key_order.push_back(k);
    std::stable_sort(index.key_order.begin(), index.key_order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(uda_key_bucket(keys[a]), keys[a]) < std::pair(uda_key_bucket(keys[b]), keys[b]);
    });
    std::vector<int32_t> name_buckets, key_buckets;
    for (const IndexName& n : names) {
        const int32_t c = compacted(n.name);
        name_buckets.push_back(uda_name_bucket(c));
        index.hashes.push_back(c);
        const auto words = packed_uda_name(n.name);
        index.records.insert(index.records.end(), {n.first_word, words[0], words[1], words[2], n.key});
    }
    for (std::size_t k : index.key_order) key_buckets.push_back(uda_key_bucket(keys[k]));
    index.name_starts = bucket_index(name_buckets);
    index.key_starts = bucket_index(key_buckets);
    return index;
}

// The record of an element type's definition listing its UDAs (keys and the
// references of their definitions).
inline std::vector<int32_t> type_record(const std::vector<std::pair<int32_t, std::array<int32_t, 2>>>& listed) {
    std::vector<int32_t> record{0, 0, 0, 0, 0, kUdaTypeDefinition, 0, static_cast<int32_t>(listed.size())};
    for (const auto& [key, reference] : listed) record.insert(record.end(), {key, reference[0], reference[1]});
    record[0] = static_cast<int32_t>(record.size());
    return record;
}

// Makes the definitions of the UDAs in the current element's list (a world
// of a dictionary database), then the index element; answers the index
// element's reference ({0, 0} on a kernel error). The current element is the
// world again afterwards.
inline std::array<int32_t, 2> write_dictionary(const std::vector<UdaSpec>& udas) {
    std::vector<IndexName> names;
    std::map<int32_t, std::vector<std::pair<int32_t, std::array<int32_t, 2>>>> on_type;
    std::vector<int32_t> keys;
    std::vector<std::array<int32_t, 2>> locators;
    for (const UdaSpec& uda : udas) {
        DCREAT(kDbDirectionFromEnd, name_code("UDA"));
        const auto own = here();
        const int32_t key = uda_key_of(uda);
        DPUTI(name_code("UKEY"), key);
        int32_t characters = 0;
        DPUTS(name_code("UDNA"), uda.name.substr(0, 20), characters);
        DPUTI(name_code("UTYP"), uda.type_word);
        DPUTI(name_code("ABLE"), uda.length);
        DPUTIA(name_code("ELEL"), uda.element_types, static_cast<int32_t>(uda.element_types.size()));
        const std::vector<int32_t> record = uda_record(uda, static_cast<int32_t>(names.size()) + 1, own);
        DPUTIA(name_code("CMDF"), record, static_cast<int32_t>(record.size()));
        DRETUR();
        names.push_back({uda.name, uda.type_word * 100 + uda.minimum, key});
        keys.push_back(key);
        locators.push_back(own);
        for (int32_t type : uda.element_types) on_type[type].push_back({key, own});
    }
    // A record holds at most 500 words, so a long list takes several
    // definitions of the element type.
    constexpr std::size_t kEntriesARecord = 160;
    for (const auto& [type, listed] : on_type) {
        for (std::size_t from = 0; from < listed.size(); from += kEntriesARecord) {
            const std::size_t to = std::min(listed.size(), from + kEntriesARecord);
            DCREAT(kDbDirectionFromEnd, name_code("SDET"));
            const auto own = here();
            const std::vector<int32_t> record =
                type_record({listed.begin() + static_cast<std::ptrdiff_t>(from), listed.begin() + static_cast<std::ptrdiff_t>(to)});
            DPUTI(name_code("UKEY"), type);
            DPUTIA(name_code("CMDF"), record, static_cast<int32_t>(record.size()));
            DRETUR();
            keys.push_back(type);
            locators.push_back(own);
        }
    }
    const DictionaryIndex index = dictionary_index(names, keys);
    std::vector<int32_t> key_words, reference_words;
    for (std::size_t k : index.key_order) {
        key_words.push_back(keys[k]);
        reference_words.insert(reference_words.end(), locators[k].begin(), locators[k].end());
    }
    DCREAT(kDbDirectionFromEnd, name_code("UDAIDX"));
    const auto made = here();
    DCREAT(kDbDirectionFromEnd, name_code("UDANAM"));
    DPUTI(name_code("NTOL"), static_cast<int32_t>(names.size()));
    DPUTIA(name_code("QUA"), index.name_starts, kUdaBuckets + 1);
    DPUTIA(name_code("HASH"), index.hashes, static_cast<int32_t>(index.hashes.size()));
    DPUTIA(name_code("VALS"), index.records, static_cast<int32_t>(index.records.size()));
    DRETUR();
    DCREAT(kDbDirectionFromEnd, name_code("UDAKEY"));
    DPUTI(name_code("NTOL"), static_cast<int32_t>(keys.size()));
    DPUTIA(name_code("QUB"), index.key_starts, kUdaBuckets + 1);
    DPUTIA(name_code("UKEYS"), key_words, static_cast<int32_t>(key_words.size()));
    DPUTFA(name_code("UREFS"), reference_words, static_cast<int32_t>(keys.size()));
    DRETUR();
    DRETUR();
    if (db_last_error() != 0) return {0, 0};
    return made;
}

// The kernel, the files and a new dictionary database with its world current.
inline bool new_dictionary_database(int32_t dbno, int32_t& master) {
    if (!new_scratch_database(dbno, kDictionaryType, "nesvir.dat", "dictionary.db", master)) return false;
    return db_create_element(kDbDirectionNoList, name_code("WORL")) != 0;
}

}  // namespace krv::fuzzing
