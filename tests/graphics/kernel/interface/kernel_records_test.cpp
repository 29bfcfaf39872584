// Record lists, keyword tables and their error texts, and element words
// through file records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/kernel_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"

namespace krv::testing {
namespace {

// Checks lists of records packed into elements, keyword lookup, the error texts built from it, and
// the transfer of words between elements and file records. A list record starts with its own
// length, which includes the length word, so a search goes from record to record by adding
// lengths, and positions count from 1. Tests build lists with element(), let a routine search or
// change them, and compare the whole content through words_of(). Elements come from the opened
// kernel's area, so these tests need the fixture, while the keyword tests do without it.
class KernelRecords : public KernelTest {
protected:
    int32_t element(const std::vector<int32_t>& words) {
        int32_t e = 0;
        HCRTEL(kernel_state().area, 0, 0, e);
        if (!words.empty()) HPUTIA(e, 1, words, static_cast<int32_t>(words.size()));
        return e;
    }
    std::vector<int32_t> words_of(int32_t e) {
        const std::span<const int32_t> w = HQIXIR(e);
        return {w.begin(), w.end()};
    }
};

TEST_F(KernelRecords, FindsRecordsByAKeyWord) {
    // Records start at 1, 4 and 8, with lengths 3, 4 and 3. Offset 1 is the word after the length.
    const int32_t list = element({3, 10, 100, 4, 20, 200, 7, 3, 10, 300});
    int32_t position = -1;
    EXPECT_TRUE(GKRFND(list, 0, 1, 10, position));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(GKRFND(list, 1, 1, 10, position));  // after the first record
    EXPECT_EQ(position, 8);
    EXPECT_TRUE(GKRFND(list, 0, 3, 7, position));  // offset 3 only in records of 4 words or more
    EXPECT_EQ(position, 4);
    // A failed search sets the position to 0.
    EXPECT_FALSE(GKRFND(list, 0, 2, 999, position));
    EXPECT_EQ(position, 0);
    EXPECT_FALSE(GKRFND(list, 40, 1, 10, position));  // after lies beyond the element
}

TEST_F(KernelRecords, ADamagedLengthEndsTheList) {
    // The second record, at 4, has the length 0, -2 or 9: one would never advance, one would go
    // backwards and one runs past the end. In the first list the key 10 sits right after the bad
    // length, so a match there would mean the length went unchecked.
    for (const std::vector<int32_t>& words :
         {std::vector<int32_t>{3, 1, 1, 0, 10, 10}, std::vector<int32_t>{3, 1, 1, -2, 10},
          std::vector<int32_t>{3, 1, 1, 9, 10}}) {
        const int32_t list = element(words);
        int32_t position = -1;
        EXPECT_FALSE(GKRFND(list, 0, 1, 10, position));
        EXPECT_EQ(position, 0);
    }
}

TEST_F(KernelRecords, PutsRecordsInPlaceOrAtTheEnd) {
    const int32_t list = element({3, 1, 11, 3, 2, 22});
    const int32_t source = element({4, 1, 55, 66, 2, 2, 77});
    int32_t position = 0;
    int32_t result = -1;
    // The record at source position 1 replaces the one with key 1. It is a word longer, so the
    // following record moves from 4 to 5.
    GKRPUT(list, 0, 1, 1, source, 1, position, result);  // grows record 1 in place
    EXPECT_EQ(result, 1);
    EXPECT_EQ(words_of(list), (std::vector<int32_t>{4, 1, 55, 66, 3, 2, 22}));
    GKRPUT(list, 0, 1, 2, source, 5, position, result);  // shrinks record 2
    EXPECT_EQ(result, 1);
    EXPECT_EQ(words_of(list), (std::vector<int32_t>{4, 1, 55, 66, 2, 2}));
    const int32_t third = element({3, 9, 99});
    // Key 9 is not in the list, so the record is appended. The result is 2 for appended, 1 for
    // replaced and 0 for already the same, as the repeat shows.
    GKRPUT(list, 0, 1, 9, third, 1, position, result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(position, 7);
    GKRPUT(list, 0, 1, 9, third, 1, position, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(words_of(list), (std::vector<int32_t>{4, 1, 55, 66, 2, 2, 3, 9, 99}));
}

TEST(KernelKeywords, AbbreviationsDownToTheLeastLength) {
    // Entries are nine characters wide and padded with blanks; least gives the shortest
    // abbreviation of each, one letter for the first and three for the second.
    const std::string table = "REQUESTEDPREMULT  ";
    const std::array<int32_t, 2> least{1, 3};
    // Index 0 marks words that must not match. PR is too short, REQUESTX departs from the entry,
    // and in a list the last word counts.
    const struct {
        const char* word;
        int32_t index;
    } cases[] = {{"R", 1},   {"REQ", 1},     {"x,REQUESTED", 1}, {"  REQUESTED  ", 1}, {"PR", 0},
                 {"PRE", 2}, {"PREMULT", 2}, {"REQUESTEDX", 0},  {"REQUESTX", 0},      {"", 0}};
    for (const auto& c : cases) {
        int32_t index = 0;
        EXPECT_EQ(GKKEYW(table, 9, least, 2, c.word, index), c.index != 0) << c.word;
        if (c.index != 0) {
            EXPECT_EQ(index, c.index) << c.word;
        }
    }
}

TEST(KernelKeywords, ErrorTexts) {
    std::array<char, 50> text{};
    GKKMSG(2, "FE", "FOO 1", text);
    EXPECT_EQ(std::string(trim_right(view_of(text))), "FE Keyword not recognised    (FOO 1)");
    GKKMSG(1, "FE", "ignored", text);
    EXPECT_EQ(std::string(trim_right(view_of(text))), "FE Null command");
    // A code without a message puts the quoted text straight after the prefix.
    GKKMSG(-1, "FE", "X", text);
    EXPECT_EQ(std::string(trim_right(view_of(text))), "FE (X)");
    GKKMSG(3, "FE", "A TEXT FAR TOO LONG TO FIT IN THE MESSAGE", text);
    const std::string cut(text.data(), text.size());
    EXPECT_EQ(cut.rfind("FE Integer required", 0), 0u);
    EXPECT_EQ(cut.substr(28, 2), " (");
    // The quote starts at 30 and the ending takes the last 6 of 50 characters, which leaves 14 for
    // the text: A TEXT FAR TOO.
    EXPECT_EQ(cut.substr(44), " ... )");
}

TEST_F(KernelRecords, ElementWordsThroughFileRecords) {
    const TempDir dir;
    int32_t file = 0;
    ASSERT_TRUE(FHFIND(dir.file("records.dat"), "NEW,MODIFY", "DB,BL 32", file)) << FLSTXT();
    std::vector<int32_t> words(70);
    // Every word differs, so a shifted or swapped word shows.
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int32_t>(i * 3 + 1);
    const int32_t source = element(words);
    int32_t record = 5;
    // 66 words from word 3 on fill records 5 and 6 and put two words in record 7. The record
    // number comes back as the next free one, 8.
    ASSERT_TRUE(GKFWRR(file, 32, source, 3, 66, record));
    EXPECT_EQ(record, 8);  // three records, the last padded
    std::array<int32_t, 32> last{};
    ASSERT_TRUE(FHRREC(file, 7, last, 32));
    EXPECT_EQ(last[1], words[2 + 65]);
    EXPECT_EQ(last[2], 0);

    const int32_t target = element({});
    // The count and not the record size decides the length, so the padding of record 7 stays out
    // of the element.
    ASSERT_TRUE(GKFRDR(file, 32, 5, target, 1, 66));
    EXPECT_EQ(words_of(target), std::vector<int32_t>(words.begin() + 2, words.begin() + 68));
    // A count beyond the file fails at the first missing record, having
    // grown the element only by what arrived.
    const int32_t short_read = element({});
    EXPECT_FALSE(GKFRDR(file, 32, 5, short_read, 1, 1'000'000));
    // Records 5 to 7 arrived whole, padding included: 3 * 32 = 96.
    EXPECT_EQ(HQLNIR(short_read), 96);
    FHLOSE(file, "DELETE");
}

}  // namespace
}  // namespace krv::testing
