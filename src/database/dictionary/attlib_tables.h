#pragma once
// The attribute data file as the dictionary holds it: the six tables loaded by
// ATTOPE (one index, definitions, defaults and syntax table per family) and
// the cache of the file's records through which every entry is read.
#include <array>
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kAttlibRecordWords = 512;
inline constexpr int32_t kAttlibIndexCapacity = 4096;
inline constexpr int32_t kAttlibPropertyCapacity = 100;
inline constexpr int32_t kAttlibDefaultCapacity = 200;
inline constexpr int32_t kAttlibCacheSlots = 50;

// The property that names the attribute or element type another one stands
// for.
inline constexpr int32_t kAttlibSynonymProperty = name_code("SYNO");

// Statuses of the dictionary: messages of module 2.
namespace attlib_status {
inline constexpr int32_t unknown_property = 51;
inline constexpr int32_t wrong_kind = 52;
inline constexpr int32_t no_attribute = 53;
inline constexpr int32_t no_element_type = 54;
inline constexpr int32_t no_value = 55;
inline constexpr int32_t unreadable = 56;
inline constexpr int32_t no_data_type = 57;
inline constexpr int32_t table_full = 58;
inline constexpr int32_t bad_item = 59;
inline constexpr int32_t bad_default_flag = 60;
inline constexpr int32_t synonym_not_indexed = 61;
inline constexpr int32_t negative_attribute = 62;
inline constexpr int32_t bad_element_type = 63;
inline constexpr int32_t defaults_full = 64;
inline constexpr int32_t beyond_end = 65;
inline constexpr int32_t not_loaded = 66;
}  // namespace attlib_status

// The tables of one family (attributes or element types); positions count
// from 1 in the routines and from 0 here.
struct AttlibFamily {
    int32_t index_count = 0;
    std::array<int32_t, kAttlibIndexCapacity> index_code{};
    std::array<int32_t, kAttlibIndexCapacity> index_record{};
    std::array<int32_t, kAttlibIndexCapacity> index_word{};
    int32_t property_count = 0;
    std::array<int32_t, kAttlibPropertyCapacity> property_code{};
    std::array<int32_t, kAttlibPropertyCapacity> property_kind{};
    std::array<int32_t, kAttlibPropertyCapacity> property_default{};  // position in defaults, 0 none
    int32_t default_count = 0;
    std::array<int32_t, kAttlibDefaultCapacity> defaults{};
    int32_t syntax_count = 0;
    std::array<int32_t, kAttlibIndexCapacity> syntax_prefix{};
    std::array<int32_t, kAttlibIndexCapacity> syntax_index{};
    std::array<int32_t, kAttlibIndexCapacity> syntax_minimum{};
};

struct AttlibTables {
    AttlibFamily attributes;
    AttlibFamily nouns;
    int32_t token = 0;        // file token, 0 before the first open
    int32_t last_record = 0;  // the file's last record
    bool first_call = true;
    // The attribute families' memos: the last property asked and its
    // position (code 0: forgotten); the last attribute and its index
    // position (-1: forgotten; position 0 when it was not found).
    int32_t memo_property = 0;
    int32_t memo_property_position = 0;
    int32_t memo_attribute = -1;
    int32_t memo_attribute_position = 0;
};

// Read on every property access, so kept inline rather than behind a call.
inline AttlibTables& attlib_tables() {
    static constinit AttlibTables record{};
    return record;
}

struct AttlibCache {
    std::array<std::array<int32_t, kAttlibRecordWords>, kAttlibCacheSlots> records{};
    std::array<int32_t, kAttlibCacheSlots> record{};  // 0 = none
    std::array<int32_t, kAttlibCacheSlots> time{};
    int32_t clock = 0;
    int32_t in_use = 0;
    int32_t last = 0;  // the slot returned last, 0 none
};

inline AttlibCache& attlib_cache() {
    static constinit AttlibCache record{};
    return record;
}

// The words of a cache slot (1 to 50).
inline std::span<const int32_t, 512> attlib_slot(int32_t slot) {
    return attlib_cache().records[static_cast<std::size_t>(slot - 1)];
}

}  // namespace krv
