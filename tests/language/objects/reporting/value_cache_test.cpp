// The report columns' value caches over the design database: the kind an
// expression chooses, values read once and kept until cleared, the zero
// value of an element the expression gives nothing for, and the order of
// integers, texts and dates either way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/design_fixture.h"
#include "language/objects/reporting/column.h"
#include "language/objects/reporting/date_format.h"
#include "language/objects/reporting/report_date.h"
#include "runtime/output/query_numbers.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class ValueCaches : public DesignDatabase {
protected:
    void put_text(std::string_view element, std::string_view text) {
        ASSERT_NE(db_go_to_element(words(element)), 0);
        int32_t stored = 0;
        DPUTS(name_code("DESC"), text, stored);
    }
    void put_lock(std::string_view element, bool value) {
        ASSERT_NE(db_go_to_element(words(element)), 0);
        DPUTL(name_code("LOCK"), value ? 1 : 0);
    }

    // The names of the elements in the column's order, by a stable sort.
    std::vector<std::string> sorted(const ZEKColumn& column, std::vector<std::string_view> names) {
        std::vector<DB_Element> elements;
        for (const std::string_view name : names) elements.push_back(element(name));
        std::stable_sort(elements.begin(), elements.end(),
                         [&](const DB_Element& a, const DB_Element& b) { return column.compare(a, b); });
        std::vector<std::string> order;
        for (const DB_Element& e : elements) order.push_back(named(e));
        return order;
    }
};

ZEKColumn column_of(const std::string& text, bool ascending = true) {
    const ZEKExpression expression(text);
    return ZEKColumn(&expression, true, ascending, "K");
}

TEST_F(ValueCaches, TheExpressionsValueKindChoosesTheCache) {
    struct Case {
        std::string text;
        bool integer, real;
    };
    const Case cases[] = {
        {"ATTR LOCK", true, false},
        {"ATTR XLEN", false, true},
        {"ATTR NAME", false, false},
        {"ATTR OWNER", false, false},
    };
    for (const Case& c : cases) {
        const ZEKColumn column = column_of(c.text);
        ASSERT_NE(column.cache, nullptr) << c.text;
        EXPECT_EQ(dynamic_cast<const ZEKIntCache*>(column.cache.get()) != nullptr, c.integer) << c.text;
        EXPECT_EQ(dynamic_cast<const ZEKRealCache*>(column.cache.get()) != nullptr, c.real) << c.text;
        EXPECT_EQ(dynamic_cast<const ZEKStringCache*>(column.cache.get()) != nullptr, !c.integer && !c.real)
            << c.text;
    }
    // A reference is written in its print form, a real as a plain number.
    std::string written;
    ASSERT_TRUE(column_of("ATTR OWNER").format(element("/E1"), written));
    EXPECT_EQ(written, ref("/Z1").asPrintString());
    EXPECT_EQ(written.front(), '=');
    ASSERT_TRUE(column_of("ATTR XLEN").format(element("/E1X"), written));
    EXPECT_EQ(written, "0");
    // No evaluator, no cache; a column without one orders nothing.
    const ZEKColumn empty = column_of("");
    EXPECT_EQ(empty.cache, nullptr);
    EXPECT_FALSE(empty.compare(element("/E1"), element("/E2")));
    std::string text = "kept";
    EXPECT_FALSE(empty.format(element("/E1"), text));
}

// A real column's texts made without a query level of their own are those
// its own level gives.
TEST_F(ValueCaches, ARealsTextIsTheSameMadeWithAndWithoutItsOwnLevel) {
    for (const float value : {0.0F, 2.5F, 1234.5678F, -3.25F, 1e7F, 0.00012F, 123456.7F}) {
        ASSERT_NE(db_go_to_element(words("/E1X")), 0);
        DPUTR(name_code("XLEN"), value);
        std::string made;
        ASSERT_TRUE(column_of("ATTR XLEN").format(element("/E1X"), made));
        set_query_own_level_texts(false);
        std::string through_level;
        ASSERT_TRUE(column_of("ATTR XLEN").format(element("/E1X"), through_level));
        set_query_own_level_texts(true);
        EXPECT_EQ(made, through_level) << value;
    }
}

TEST_F(ValueCaches, TextsSortByBytesAndLogicalsFalseFirstEitherWayRound) {
    put_text("/E1", "beta");
    put_text("/E2", "Alpha");
    put_text("/P1", "alpha");
    EXPECT_EQ(sorted(column_of("ATTR DESC"), {"/E1", "/E2", "/P1"}),
              (std::vector<std::string>{"/E2", "/P1", "/E1"}));
    EXPECT_EQ(sorted(column_of("ATTR DESC", false), {"/E1", "/E2", "/P1"}),
              (std::vector<std::string>{"/E1", "/P1", "/E2"}));
    put_lock("/E2", true);
    EXPECT_EQ(sorted(column_of("ATTR LOCK"), {"/E2", "/E1", "/P1"}),
              (std::vector<std::string>{"/E1", "/P1", "/E2"}));
    std::string text;
    ZEKColumn lock = column_of("ATTR LOCK");
    ASSERT_TRUE(lock.format(element("/E2"), text));
    EXPECT_EQ(text, "1");
}

// A table sorts on ranks: they must order as the comparison does, with one
// rank for equal values so that a later column can break the tie.
TEST_F(ValueCaches, RanksFollowTheComparisonAndEqualValuesShareOne) {
    put_text("/E1", "b");
    put_text("/E2", "a");
    put_text("/P1", "b");
    put_lock("/E2", true);
    const std::vector<DB_Element> keys{element("/E1"), element("/E2"), element("/P1")};
    std::vector<int32_t> ranks;
    column_of("ATTR DESC").ranks(keys, ranks);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 0, 1}));
    column_of("ATTR LOCK").ranks(keys, ranks);
    EXPECT_EQ(ranks, (std::vector<int32_t>{0, 1, 0}));
    put_text("/E1", "00:10 1 Jan 2004");
    put_text("/E2", "23:00 31 Dec 2003");
    put_text("/P1", " ");
    ZEKColumn dates = column_of("ATTR DESC");
    dates.useDateCache();
    dates.ranks(keys, ranks);
    EXPECT_EQ(ranks, (std::vector<int32_t>{2, 1, 0}));
    column_of("").ranks(keys, ranks);
    EXPECT_EQ(ranks, (std::vector<int32_t>{0, 0, 0})) << "no cache: every key alike";
}

TEST_F(ValueCaches, ValuesAreReadOnceUntilClearedAndACopyStartsEmpty) {
    put_text("/E1", "b");
    put_text("/E2", "c");
    ZEKColumn column = column_of("ATTR DESC");
    EXPECT_TRUE(column.compare(element("/E1"), element("/E2")));
    put_text("/E1", "d");
    // The stored value stands until the cache is cleared.
    EXPECT_TRUE(column.compare(element("/E1"), element("/E2")));
    std::string text;
    ASSERT_TRUE(column.format(element("/E1"), text));
    EXPECT_EQ(text, "b");
    const ZEKColumn copy(column);
    ASSERT_TRUE(copy.format(element("/E1"), text));
    EXPECT_EQ(text, "d");
    column.clearCache();
    EXPECT_FALSE(column.compare(element("/E1"), element("/E2")));
}

TEST_F(ValueCaches, DatesSortByTheirNumbersWithTheUndatedFirst) {
    put_text("/E1", "00:10 1 Jan 2004");
    put_text("/E2", "23:00 31 Dec 2003");
    put_text("/P1", " ");
    ZEKColumn column = column_of("ATTR DESC");
    column.useDateCache();
    EXPECT_TRUE(column.dateColumn);
    ASSERT_NE(dynamic_cast<const ZEKDateCache*>(column.cache.get()), nullptr);
    EXPECT_EQ(sorted(column, {"/E1", "/E2", "/P1"}), (std::vector<std::string>{"/P1", "/E2", "/E1"}));
    // A date format writes the dates made after it.
    column.clearCache();
    ZEKDateFormat format("D M Y");
    format.setMonth("BRIEF");
    column.setDateFormat(&format);
    std::string text;
    ASSERT_TRUE(column.format(element("/E2"), text));
    EXPECT_EQ(text, "31 Dec 2003");
    // A column without a cache only remembers it is a date column.
    ZEKColumn empty;
    empty.useDateCache();
    EXPECT_TRUE(empty.dateColumn);
    EXPECT_EQ(empty.cache, nullptr);
}

TEST(ReportDates, ReadTheirNumbersAndCompareYearFirst) {
    const ZEKDate date("10:15 25 Dec 2003", nullptr);
    EXPECT_EQ(date.hour, 10);
    EXPECT_EQ(date.minute, 15);
    EXPECT_EQ(date.day, 25);
    EXPECT_EQ(date.month, 12);
    EXPECT_EQ(date.year, 2003);
    EXPECT_EQ(date.text, "10:15 25 Dec 2003");
    const ZEKDate later("09:00 1 Jan 2004", nullptr);
    const ZEKDate odd_month("09:00 1 Foo 2004", nullptr);
    EXPECT_TRUE(ZEKDate::less(date, later));
    EXPECT_FALSE(ZEKDate::less(later, date));
    EXPECT_FALSE(ZEKDate::less(date, date));
    // A month word outside the twelve reads as 0: before January.
    EXPECT_TRUE(ZEKDate::less(odd_month, later));
    EXPECT_TRUE(ZEKDate::less(ZEKDate(), date));
}

}  // namespace
}  // namespace krv::testing
