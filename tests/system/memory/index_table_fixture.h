#pragma once
// Index tables in plain vectors for the tests of the table routines and of
// their sort: laid out by IXINIT over words that hold a marker first, so a
// word the layout forgets shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "system/memory/index_sort.h"
#include "system/memory/index_tables.h"

namespace krv::testing {

using Words = std::vector<int32_t>;

inline Words make_table(int32_t nmax, int32_t nkey, int32_t ndata) {
    int32_t size = 0;
    int32_t status = -1;
    IXSIZE(nmax, nkey, ndata, size, status);
    EXPECT_EQ(status, 0);
    Words table(static_cast<std::size_t>(size), 0x5A5A5A5A);
    IXINIT(table, nmax, nkey, ndata, status);
    EXPECT_EQ(status, 0);
    return table;
}

inline void add(Words& table, const Words& key, const Words& data) {
    int32_t status = -1;
    IXADD(table, key, data, status);
    ASSERT_EQ(status, 0);
}

inline int32_t sort(std::span<int32_t> table) {
    int32_t status = -1;
    IXSORT(table, status);
    return status;
}

}  // namespace krv::testing
