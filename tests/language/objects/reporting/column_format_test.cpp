// Column formats lay a value text out in field lines of one length: as wide
// as the widest value plus the indents, or a fixed width that wraps a long
// value onto as many lines as it needs; a copy keeps its own date format.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "language/objects/reporting/column_format.h"

namespace krv::testing {
namespace {

std::vector<std::string> lines_of(const ZEKColumnFormat& format, const std::string& text, int32_t widest,
                                  int32_t& answer) {
    std::deque<std::string> queue{"earlier"};
    answer = format.position(text, queue, widest);
    EXPECT_EQ(queue.front(), "earlier") << "lines are appended";
    return {queue.begin() + 1, queue.end()};
}

TEST(ColumnFormat, FieldLinesAreAsLongAsTheFieldAndWrapLongValues) {
    ZEKColumnFormat widest;
    ZEKColumnFormat fixed;
    ASSERT_TRUE(fixed.setWidth(10));
    const std::string twenty = "abcdefghijklmnopqrst";
    struct Case {
        const ZEKColumnFormat* format;
        std::string text;
        int32_t widest;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {&widest, "abc", 5, {"  abc  "}},
        // A value wider than the widest width is not cut.
        {&widest, "abcdefg", 5, {"  abcdefg"}},
        {&fixed, twenty, 0, {"  abcdefgh", "  ijklmnop", "  qrst    "}},
        {&fixed, "abcdefgh", 0, {"  abcdefgh"}},
        {&fixed, "abc", 0, {"  abc     "}},
        {&fixed, "", 0, {"          "}},
    };
    for (const Case& c : cases) {
        int32_t answer = 0;
        EXPECT_EQ(lines_of(*c.format, c.text, c.widest, answer), c.lines) << c.text;
        EXPECT_EQ(answer, static_cast<int32_t>(c.lines.size())) << c.text;
    }
    EXPECT_EQ(widest.blankField(5), std::string(7, ' '));
    EXPECT_EQ(fixed.blankField(5), std::string(10, ' '));
}

TEST(ColumnFormat, WidthsAndIndentsCheckEachOtherOnlyWhenChanged) {
    ZEKColumnFormat format;
    EXPECT_TRUE(format.isValid());
    EXPECT_FALSE(format.setWidth(1));
    EXPECT_TRUE(format.widest);
    EXPECT_EQ(format.width, 0);
    // A new format takes any indents: no fixed width yet.
    EXPECT_TRUE(ZEKColumnFormat().setIndents(5, 5));
    ASSERT_TRUE(format.setWidth(2));
    EXPECT_FALSE(format.isValid());
    // No room for the value: one blank field line, and the layout ends.
    int32_t answer = 0;
    EXPECT_EQ(lines_of(format, "abc", 0, answer), std::vector<std::string>{"  "});
    EXPECT_EQ(answer, 1);
    ASSERT_TRUE(format.setWidth(8));
    EXPECT_FALSE(format.setIndents(5, 5));
    format.widest = true;
    EXPECT_FALSE(format.setIndents(5, 5)) << "the last fixed width still counts";
    EXPECT_EQ(format.leftIndent, 2);
    EXPECT_EQ(format.rightIndent, 0);
}

TEST(ColumnFormat, CentredAndRightValuesGetTheirBlanksInFront) {
    ZEKColumnFormat format;
    ASSERT_TRUE(format.setWidth(10));
    format.justification = 1;
    int32_t answer = 0;
    EXPECT_EQ(lines_of(format, "abcd", 0, answer), std::vector<std::string>{"    abcd  "});
    format.justification = 2;
    EXPECT_EQ(lines_of(format, "abcd", 0, answer), std::vector<std::string>{"      abcd"});
    // A value that fills or overflows its room has none to spare.
    EXPECT_EQ(lines_of(format, "abcdefghij", 0, answer), (std::vector<std::string>{"  abcdefgh", "  ij      "}));
}

TEST(ColumnFormat, CopiesAndAssignmentsOwnTheirDateFormat) {
    ZEKColumnFormat format;
    ZEKDateFormat date("Y");
    format.setDateFormat(&date);
    format.dateColumn = true;
    const ZEKColumnFormat copy(format);
    ZEKColumnFormat assigned;
    assigned.assign(format);
    format.setDateFormat(nullptr);
    for (const ZEKColumnFormat* made : {&copy, static_cast<const ZEKColumnFormat*>(&assigned)}) {
        ASSERT_NE(made->dateFormat(), nullptr);
        EXPECT_EQ(made->dateFormat()->format(), "Y");
        EXPECT_TRUE(made->isDate());
    }
    assigned.assign(format);
    EXPECT_EQ(assigned.dateFormat(), nullptr);
}

}  // namespace
}  // namespace krv::testing
