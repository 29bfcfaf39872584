#pragma once
// The words of an in-core store and its tables, as the in-core routines
// share them.
#include <cstdint>

#include "system/memory/memory_areas.h"

namespace krv::in_core_store {

inline constexpr int32_t kStoreWords = 12;
inline constexpr int32_t kItemTable = 2;
inline constexpr int32_t kItems = 3;
inline constexpr int32_t kConnectorTable = 4;
inline constexpr int32_t kConnectors = 5;
inline constexpr int32_t kLinkTable = 6;
inline constexpr int32_t kLinks = 7;
inline constexpr int32_t kLabelTable = 8;
inline constexpr int32_t kLabels = 9;
inline constexpr int32_t kItemMarks = 10;
inline constexpr int32_t kConnectorMarks = 11;
inline constexpr int32_t kLinkMarks = 12;

inline constexpr int32_t kConnectorEntry = 4;  // list, item, far kind, far index
inline constexpr int32_t kLinkEntry = 3;       // list, first, second connector

// Word w of entry i of a table of entries of size words.
inline int32_t entry_word(int32_t table, int32_t size, int32_t i, int32_t w) {
    return HGETI1(table, size * (i - 1) + w);
}
inline void put_entry_word(int32_t table, int32_t size, int32_t i, int32_t w, int32_t value) {
    HPUTI1(table, size * (i - 1) + w, value);
}

// The store of an in-core graph, 0 when the graph is none.
int32_t store_of(int32_t graph);

}  // namespace krv::in_core_store
