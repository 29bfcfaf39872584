// Opening attribute data files written word by word: a sound file loads, and
// every kind of damage stops the loading with its message and a non-zero
// status, leaving the later tables empty; the record cache and the banner.
#include <gtest/gtest.h>

#include <cstdio>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "dictionary_fixture.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "support/child_process.h"
#include "support/texts.h"
#include "system/files/configuration.h"
#include "system/text/name_codes.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t prefix(int32_t a, int32_t b) { return ((a * 27 + b) * 27 * 27 * 27); }

// A sound file of nine records: the banner, the directory, the six tables
// (records 3 to 8) and one record of entries (record 9).
std::vector<Record> sound_file() {
    std::vector<Record> records(9, Record{});
    Record& banner = records[0];
    const int32_t texts[] = {0, 3, 'T', 'W', 'O', 1, '3', 4, 'F', 'O', 'U', 'R', 4, 'F', 'I', 'V', 'E'};
    std::copy(std::begin(texts), std::end(texts), banner.begin());
    const int32_t directory[] = {3, 0, 4, 5, 6, 0, 7, 8};
    std::copy(std::begin(directory), std::end(directory), records[1].begin());
    records[2] = Record{pack_name("SIZE"), 3, 2, 1, -1};                      // attribute definitions
    records[3] = Record{pack_name("AL"), 9 * 512 + 1, -1};                   // attribute index
    records[4] = Record{prefix(1, 12), 1, 2, -1};                       // attribute syntax
    records[5] = Record{pack_name("NAME"), 4, 1, -1};                        // element-type definitions
    records[6] = Record{pack_name("NA"), 9 * 512 + 10, -1};                  // element-type index
    records[7] = Record{prefix(14, 1), 1, 2, -1};                       // element-type syntax
    const int32_t entries[] = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 'N', 'A'};
    std::copy(std::begin(entries), std::end(entries), records[8].begin());
    return records;
}

class AttributeFile : public DictionaryTest {
protected:
    int32_t open(const std::vector<Record>& records) {
        const std::string file = path("attlib.dat");
        write_records(file, records);
        return open_dictionary(file);
    }
    static const AttlibTables& tables() { return attlib_tables(); }
};

TEST_F(AttributeFile, SoundFileLoadsAndAnswers) {
    ASSERT_EQ(open(sound_file()), 0);
    EXPECT_EQ(tables().attributes.index_count, 1);
    EXPECT_EQ(tables().nouns.syntax_count, 1);
    int32_t value = 0;
    int32_t status = -1;
    ATAINT(pack_name("AL"), pack_name("SIZE"), value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 1);
    std::array<int32_t, 4> text{};
    int32_t length = 0;
    ATNTXT(pack_name("NA"), pack_name("NAME"), text, 4, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 2);
}

TEST_F(AttributeFile, DamageStopsTheLoadingWithItsMessage) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<Record>&);
        int32_t status;
    };
    const Case cases[] = {
        {"a 7 where an item begins", [](std::vector<Record>& r) { r[3][0] = 7; }, 59},
        {"default flag 3", [](std::vector<Record>& r) { r[2][2] = 3; }, 60},
        {"codes out of order",
         [](std::vector<Record>& r) { r[3] = Record{pack_name("B"), 9 * 512 + 1, pack_name("A"), 9 * 512 + 1, -1}; }, 59},
        {"a location before record 3", [](std::vector<Record>& r) { r[3][1] = 2 * 512 + 1; }, 59},
        {"a location beyond the file", [](std::vector<Record>& r) { r[3][1] = 40 * 512 + 1; }, 59},
        {"a location at word 0", [](std::vector<Record>& r) { r[3][1] = 9 * 512; }, 59},
        {"an item straddling the record's end",
         [](std::vector<Record>& r) {
             // 170 syntax items fill words 1 to 510; the next would end beyond 512.
             for (int32_t i = 0; i < 171; ++i) {
                 for (int32_t k = 0; k < 3 && 3 * i + k < 512; ++k) {
                     r[4][static_cast<std::size_t>(3 * i + k)] = k == 0 ? i + 1 : 1;
                 }
             }
         },
         59},
        {"a syntax item pointing past the index", [](std::vector<Record>& r) { r[4][1] = 2; }, 59},
        {"a directory naming a record beyond the file", [](std::vector<Record>& r) { r[1][2] = 99; }, 56},
        {"an empty index", [](std::vector<Record>& r) { r[3][0] = -1; }, 56},
        {"a text default past 200 words",
         [](std::vector<Record>& r) { r[2] = Record{pack_name("SIZE"), 4, 2, 250, -1}; }, 64},
    };
    for (const Case& c : cases) {
        std::vector<Record> records = sound_file();
        c.damage(records);
        EXPECT_EQ(open(records), c.status) << c.what;
        EXPECT_EQ(tables().nouns.index_count, 0) << c.what << ": the element-type tables are not loaded";
    }
}

TEST_F(AttributeFile, TooManyIndexItemsEmptyTheIndex) {
    std::vector<Record> records = sound_file();
    // 4,097 items over 17 records from record 10, the directory pointing there.
    std::vector<Record> index(17, Record{});
    for (int32_t i = 0; i < 4097; ++i) {
        index[static_cast<std::size_t>(i / 256)][static_cast<std::size_t>(2 * (i % 256))] = pack_name("AA") + i;
        index[static_cast<std::size_t>(i / 256)][static_cast<std::size_t>(2 * (i % 256) + 1)] = 9 * 512 + 1;
    }
    index.back()[2] = -1;
    records.insert(records.end(), index.begin(), index.end());
    records[1][2] = 10;
    EXPECT_EQ(open(records), 58);
    EXPECT_EQ(tables().attributes.index_count, 0);
    EXPECT_EQ(tables().nouns.property_count, 0);
    int32_t value = 0;
    int32_t status = 0;
    ATAINT(pack_name("AL"), pack_name("SIZE"), value, status);
    EXPECT_NE(status, 0);
}

TEST_F(AttributeFile, FullRecordsAndTheFileEndCloseTables) {
    std::vector<Record> records = sound_file();
    // 256 index items fill record 10 to word 512; record 11 ends the table.
    Record full{};
    for (int32_t i = 0; i < 256; ++i) {
        full[static_cast<std::size_t>(2 * i)] = pack_name("AA") + i;
        full[static_cast<std::size_t>(2 * i + 1)] = 9 * 512 + 1;
    }
    records.push_back(full);
    records.push_back(Record{-1});
    records[1][2] = 10;
    records[4][1] = 1;
    // The element-type syntax table moves to the last record, ended by the
    // end of the file alone.
    records.push_back(Record{prefix(14, 1), 1, 2});
    records[1][7] = 12;
    ASSERT_EQ(open(records), 0);
    EXPECT_EQ(tables().attributes.index_count, 256);
    EXPECT_EQ(tables().nouns.syntax_count, 1);
}

// What the user is told, with the build's message texts.
class AttributeFileMessages : public AttributeFile {
protected:
    void SetUp() override {
        AttributeFile::SetUp();
        MR_Message::Close();
        zek_report_pending_error();
        collect(kCommandStream, commands);
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        MR_Message::Close();
        zek_report_pending_error();
        AttributeFile::TearDown();
    }
    // The text of the lines raised since the last call.
    std::string raised() {
        zek_report_pending_error();
        std::string text;
        for (const std::string& line : commands.lines) text += line + "\n";
        commands.lines.clear();
        return text;
    }
    RegisteredCollector commands;
};

TEST_F(AttributeFileMessages, TheMessagesNameTheirInserts) {
    std::vector<Record> records = sound_file();
    records[3][0] = 7;
    EXPECT_EQ(open(records), 59);
    EXPECT_NE(raised().find("Unexpected value 7 in record 4 at word 1 of the Attribute Data File"), std::string::npos);

    // AL's entry has no value for TYPE, no synonym and TYPE no default.
    records = sound_file();
    records[2] = Record{pack_name("TYPE"), 3, 1, -1};
    ASSERT_EQ(open(records), 0);
    raised();
    const std::vector<int32_t> name = word_text("AL");
    int32_t found_code = -1;
    int32_t type = -1;
    bool found = true;
    ATASYN(name, 2, found_code, type, found);
    EXPECT_FALSE(found);
    EXPECT_NE(raised().find("The data type of attribute AL cannot be found"), std::string::npos);
}

TEST_F(AttributeFileMessages, ResolvingBeforeAnyFileIsLoadedSaysSo) {
    const int status = run_in_child([this] {
        reset_attlib_tables();
        const std::vector<int32_t> name = word_text("SITE");
        int32_t found_code = -1;
        bool found = true;
        ATNSYN(name, 4, found_code, found);
        FAIL_CHILD_IF(found, 1);
        FAIL_CHILD_IF(raised().find("No Attribute Data File is loaded") == std::string::npos, 2);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// A dictionary that cannot be opened ends the program: the module cannot
// work without one.
TEST_F(AttributeFile, AMissingFileEndsTheProgramNamingIt) {
    const std::string missing = path("absent.dat");
    const std::string out = path("out.txt");
    const int status = run_in_child([&] {
        MNINIT();
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 90;
        int32_t open_status = 0;
        ATTOPE("/" + missing, open_status);
        return 0;
    });
    EXPECT_EQ(status, 3) << "the fatal exit's status";
    const std::string text = read_whole_file(out);
    const std::size_t at = text.find("Unable to open the Attribute Data File - ");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(" " + missing, at), std::string::npos) << text;
}

TEST_F(AttributeFile, BannerTexts) {
    ASSERT_EQ(open(sound_file()), 0);
    std::array<char, 6> text;
    int32_t length = -1;
    ATBANN(1, length, text);
    EXPECT_EQ(std::string(text.data(), 6), "1.0   ");
    EXPECT_EQ(length, 3);
    ATBANN(4, length, text);
    EXPECT_EQ(std::string(text.data(), 6), "FOUR  ");
    EXPECT_EQ(length, 4);
    std::array<char, 2> narrow;
    ATBANN(2, length, narrow);
    EXPECT_EQ(length, 2);
    ATBANN(6, length, text);
    EXPECT_EQ(length, 0);
}

TEST_F(AttributeFile, CacheReplacesTheLeastRecentlyUsedSlot) {
    std::vector<Record> records = sound_file();
    records.resize(60, Record{});
    ASSERT_EQ(open(records), 0);
    int32_t slot = -1;
    ATRDRC(0, slot);
    EXPECT_EQ(slot, 0);
    ATRDRC(5, slot);
    EXPECT_EQ(slot, 1) << "after emptying, the first slot";
    const int32_t time = attlib_cache().time[0];
    ATRDRC(5, slot);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(attlib_cache().time[0], time) << "the slot used last is answered without a new time";
    for (int32_t record = 6; record <= 54; ++record) ATRDRC(record, slot);
    EXPECT_EQ(slot, 50);
    ATRDRC(5, slot);  // record 5 is now the most recent; record 6 (slot 2) the oldest
    ATRDRC(55, slot);
    EXPECT_EQ(slot, 2);
    ATRDRC(70, slot);
    EXPECT_EQ(slot, 0) << "a record beyond the file";
    ATRDRC(56, slot);
    EXPECT_EQ(slot, 3) << "the slot whose read failed keeps time 0 and is replaced first";
}

TEST_F(AttributeFile, UnpackingPrefixes) {
    std::array<char, 5> text{};
    int32_t length = -1;
    ATUNPK(((((16 * 27 + 9) * 27 + 16) * 27 + 5) * 27), text, length);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(std::string(text.data(), 4), "PIPE");
    ATUNPK(0, text, length);
    EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace krv::testing
