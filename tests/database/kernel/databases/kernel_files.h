#pragma once
// The kernel started over a fresh temporary directory, and the files its
// tests make and look into: database files read back whole as words,
// template files written as the schema compiler lays them out, and session
// pages appended the way a save of another process would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {

inline constexpr int32_t kPageWords = 512;
inline constexpr int32_t kPageBytes = kPageWords * 4;
inline constexpr int32_t kKorv = name_code("KORV");
inline constexpr int32_t kKorvVersion = 3;

// The words of a whole file; files keep them most significant byte first.
inline std::vector<int32_t> file_words(const std::string& path) {
    const std::string bytes = read_whole_file(path);
    std::vector<int32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i) {
        uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b) word = (word << 8) | static_cast<unsigned char>(bytes[4 * i + b]);
        words[i] = static_cast<int32_t>(word);
    }
    return words;
}

inline void write_file_words(const std::string& path, std::span<const int32_t> words) {
    std::string bytes;
    bytes.reserve(words.size() * 4);
    for (const int32_t word : words) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(word) >> shift) & 0xFF));
        }
    }
    write_whole_file(path, bytes);
}

// Page p of a database file (empty when the file is shorter).
inline std::vector<int32_t> page_of(const std::string& path, int32_t page) {
    const std::vector<int32_t> words = file_words(path);
    const auto first = static_cast<std::size_t>(page) * kPageWords;
    if (words.size() < first + kPageWords) return {};
    return {words.begin() + static_cast<std::ptrdiff_t>(first),
            words.begin() + static_cast<std::ptrdiff_t>(first + kPageWords)};
}

// Changes one word of one page of a file in place.
inline void poke(const std::string& path, int32_t page, int32_t word, int32_t value) {
    std::vector<int32_t> words = file_words(path);
    words.at(static_cast<std::size_t>(page) * kPageWords + static_cast<std::size_t>(word)) = value;
    write_file_words(path, words);
}

// A template file of count element types with ascending codes and no
// definitions: the header block, then the lookup as a chain of blocks from
// block 2 (511 words and the next block's number in each full block).
inline std::vector<int32_t> template_words(int32_t type, int32_t version, int32_t count) {
    std::vector<int32_t> file(kPageWords, 0);
    file[0] = kDbTemplateHeaderKind;
    file[2] = type;
    file[3] = version;
    file[4] = version;
    file[5] = count;
    file[7] = 2;
    std::vector<int32_t> lookup(static_cast<std::size_t>(count) * 7, 0);
    for (int32_t i = 0; i < count; ++i) lookup[static_cast<std::size_t>(i) * 7] = kBlankNameCode + 1 + i;
    std::size_t at = 0;
    int32_t block = 2;
    do {
        const std::size_t take = std::min<std::size_t>(511, lookup.size() - at);
        std::vector<int32_t> words(kPageWords, 0);
        std::copy_n(lookup.begin() + static_cast<std::ptrdiff_t>(at), take, words.begin());
        at += take;
        if (at < lookup.size()) words[511] = block + 1;
        file.insert(file.end(), words.begin(), words.end());
        ++block;
    } while (at < lookup.size());
    return file;
}

// Appends a session page to file extno of a database, as another process's
// save would: the page after the file's last, chained to the newest one,
// and named newest in the header page.
inline int32_t append_session(const std::string& path, int32_t extno, int32_t session,
                              int32_t linked) {
    std::vector<int32_t> words = file_words(path);
    const auto page = static_cast<int32_t>(words.size() / kPageWords);
    std::vector<int32_t> added(kPageWords, 0);
    added[0] = kDbSessionPageKind;
    added[1] = words[10];
    added[2] = words[11];
    added[3] = session;
    added[4] = linked;
    added[5] = page;
    added[6] = extno;
    const std::vector<int32_t> newest = page_of(path, words[10]);
    std::copy_n(newest.begin() + 7, 4, added.begin() + 7);
    words.insert(words.end(), added.begin(), added.end());
    words[10] = page;
    words[11] = extno;
    write_file_words(path, words);
    return page;
}

// The kernel error's code, cleared for the next call.
inline int32_t take_error() {
    const int32_t code = db_last_error();
    db_error_state().db_error_code = 0;
    db_forget_error_text();
    return code;
}

inline std::vector<int32_t> disc_full_tokens;
inline void note_disc_full(int32_t token) { disc_full_tokens.push_back(token); }

class KernelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        fh_configure();
        disc_full_tokens.clear();
        ASSERT_TRUE(FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) << FLSTXT();
        start("TESTER", 42);
    }
    void TearDown() override { db5_finish(); }

    void start(std::string_view user, int32_t user_number, int32_t incore = 500) {
        const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk, incore};
        ASSERT_TRUE(db5_configure(keys, values, 2, user, user_number, nullptr, nullptr, note_disc_full))
            << db_last_error() << " " << db_error_detail();
    }

    std::string path(std::string_view name) const { return dir.file(name); }

    // A file opened through the file layer in the given mode.
    int32_t open(std::string_view name, std::string_view mode = "READ") {
        int32_t token = 0;
        const std::string status = std::string("OLD,SHARED,") + std::string(mode);
        EXPECT_TRUE(FHFIND(path(name), status, "DB,BL 512", token)) << name << " " << FLSTXT();
        return token;
    }
    int32_t create(std::string_view name) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(path(name), "NEW,SHARED,MODIFY", "DB,BL 512", token)) << name << " " << FLSTXT();
        return token;
    }
    void close(int32_t& token) { FHLOSE(token, "KEEP"); }

    // The KORV template, written and opened.
    void open_template(int32_t count = 3) {
        write_file_words(path("korv.dat"), template_words(kKorv, kKorvVersion, count));
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(path("korv.dat"), "OLD,READ", "DB,BL 512", token)) << FLSTXT();
        ASSERT_TRUE(db2_open_template_db(kKorv, token)) << db_last_error();
    }

    // A new master file, closed again.
    void make_master(std::string_view name, int32_t dbno, int32_t extno, int32_t access) {
        int32_t token = create(name);
        ASSERT_TRUE(db2_create_master(dbno, token, extno, -1, -1, kKorv, access, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
    }

    // A new extract below the parent's newest session, closed again; listed
    // among the parent's children when insert is set.
    void make_extract(std::string_view parent_name, std::string_view name, int32_t dbno,
                      int32_t parent, int32_t extno, bool insert) {
        int32_t parent_token = open(parent_name, "MODIFY");
        int32_t token = create(name);
        ASSERT_TRUE(db2_create_extract(dbno, parent_token, parent, 0, token, extno, 0, {}, 0))
            << db_last_error() << " " << db_error_detail();
        if (insert) {
            ASSERT_TRUE(db2_insert_extract(dbno, parent_token, parent, extno)) << db_last_error();
        }
        close(token);
        close(parent_token);
    }

    // Whether any token is registered for the pair (the error of asking is
    // taken away).
    static bool registered(int32_t dbno, int32_t extno) {
        int32_t token = 0;
        const bool found = db1_get_token(dbno, extno, token);
        take_error();
        return found;
    }

    TempDir dir;
    int32_t junk = 0;
};

}  // namespace krv::testing
