#pragma once
// The process's lookup table started over a swap file in a fresh directory,
// with helpers that read it back whole.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {

using Pair = std::array<int32_t, 2>;
using Entries = std::map<Pair, Pair>;

class LookupTable : public ::testing::Test {
protected:
    void SetUp() override { fh_configure(); }
    void TearDown() override {
        os::clear_faults();
        DTFINI();
        fh_configure();
    }

    // Starts the table over a new swap file of records of the page size.
    void start(int32_t page_size, int32_t frames) {
        const std::string name = "swap" + std::to_string(++swaps) + ".tmp";
        ASSERT_TRUE(FHFIND(dir.file(name), "NEW,MODIFY", "DB,BL " + std::to_string(page_size), swap));
        int32_t status = -1;
        DTSTRT(page_size, frames, swap, status);
        ASSERT_EQ(status, 0);
    }

    static int32_t put(Pair key, Pair value) {
        int32_t status = -1;
        DTPUT(key, value, status);
        return status;
    }

    static std::pair<int32_t, Pair> get(Pair key) {
        Pair value{-7, -7};
        int32_t status = -1;
        DTGET(key, value, status);
        return {status, value};
    }

    // Every entry by DTNEXT from (0, 0); the status that ended the walk.
    static Entries walk(int32_t& ended) {
        Entries entries;
        Pair key{0, 0};
        Pair value{};
        Pair last{};
        for (;;) {
            DTNEXT(key, value, ended);
            if (ended != 0) return entries;
            EXPECT_TRUE(entries.empty() || last < key) << key[0] << "/" << key[1];
            if (!entries.emplace(key, value).second) return entries;
            last = key;
        }
    }

    // Writes the table to a new file of sequential words; answers its path.
    std::string save(std::string_view name, int32_t& status) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(dir.file(name), "NEW,WRITE", "SB", token)) << FLSTXT();
        DTSAVE(token, status);
        FHLOSE(token, "KEEP");
        return dir.file(name);
    }

    static int32_t load(const std::string& path) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(path, "OLD,READ", "SB", token)) << FLSTXT();
        int32_t status = -1;
        DTLOAD(token, status);
        FHLOSE(token, "KEEP");
        return status;
    }

    static int32_t check() {
        int32_t status = -1;
        DTCHCK(status);
        return status;
    }

    TempDir dir;
    int32_t swap = 0;
    int swaps = 0;
};

}  // namespace krv::testing
