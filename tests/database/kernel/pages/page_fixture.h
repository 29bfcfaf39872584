#pragma once
// Page frames over real files: a temporary file and database files made in a
// fresh directory and found through the file layer as direct-access files of
// 512-word blocks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/pages/page_frames.h"
#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "tests/database/kernel/control/control_resets.h"
#include "tests/database/kernel/interface/interface_resets.h"

namespace krv::testing {

inline constexpr int32_t kWords = 512;
inline constexpr std::string_view kBlocks = "DB, BL 512";

// The word that page p of extract e carries at position w in the files made
// here, so that a page read back shows where it came from.
constexpr int32_t page_word(int32_t extract, int32_t page, int32_t w) { return extract * 1000000 + page * 1000 + w; }

struct HeaderFields {
    int32_t database = 7;
    int32_t extract = 1;
    int32_t parent = -1;
    int32_t version_digit = 2;
    int32_t page_size = kWords;
};

class PageFrames : public ::testing::Test {
protected:
    void SetUp() override {
        reset_db5_control();
        start(60);
    }
    void TearDown() override {
        os::clear_faults();
        db1_finish();
        reset_db_error_state();
        reset_db_callbacks();
        fh_configure();
    }

    void start(int32_t frames) {
        os::clear_faults();
        fh_configure();
        reset_db_error_state();
        // A fresh temporary file for each start, as a new run has.
        work_file = "work" + std::to_string(++starts) + ".tmp";
        ASSERT_TRUE(FHFIND(dir.file(work_file), "NEW,MODIFY", kBlocks, temporary));
        db5_control().settings.page_size = kWords;
        ASSERT_TRUE(db1_init(temporary, frames));
    }

    // A database file of pages 0 to last: a header page with the fields, the
    // other pages full of page_word values. Answers its token, open for
    // modifying and shared with other processes, as database files are.
    int32_t make_file(std::string_view name, int32_t last, const HeaderFields& fields = {}) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(dir.file(name), "NEW,SHARED,MODIFY", kBlocks, token)) << file_status();
        std::vector<int32_t> words(kWords, 0);
        words[db_header::kVersionDigit] = fields.version_digit;
        words[db_header::kDatabase] = fields.database;
        words[db_header::kExtract] = fields.extract;
        words[db_header::kParent] = fields.parent;
        words[db_header::kPageSize] = fields.page_size;
        EXPECT_TRUE(FHWREC(token, 1, words, kWords));
        for (int32_t p = 1; p <= last; ++p) {
            for (int32_t w = 0; w < kWords; ++w) words[static_cast<std::size_t>(w)] = page_word(fields.extract, p, w);
            EXPECT_TRUE(FHWREC(token, p + 1, words, kWords));
        }
        return token;
    }

    // Makes and opens database 7, extract 1 with pages 0 to last.
    int32_t open_master(int32_t last) {
        const int32_t token = make_file("master.db", last);
        EXPECT_TRUE(db1_open_extract_file(7, 1, token, -1)) << db_error_detail();
        return token;
    }

    std::string file_bytes(std::string_view name) const { return read_whole_file(dir.path() / name); }

    static std::string detail() { return std::string(db_error_detail()); }

    TempDir dir;
    int32_t temporary = 0;
    int starts = 0;
    std::string work_file;
};

// A page id for the calls.
inline std::array<int32_t, 2> pgid(int32_t page, int32_t extract) { return {page, extract}; }

}  // namespace krv::testing
