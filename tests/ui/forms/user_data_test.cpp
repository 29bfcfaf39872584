// The user data of a form: entries, the current entry and the value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/forms_fixture.h"

namespace krv::testing {
namespace {

// Works on the user data element of one form. Its string 1 is the name, string 4 the value and
// string 7 the first entry, so entry n is string n + 6. Word 2 holds the number of the current
// entry, and the value has to follow that entry through every change.
class UserData : public FormsStoreTest {
protected:
    void SetUp() override {
        FormsStoreTest::SetUp();
        data_ = user_data_of(define_form("F"));
        ASSERT_NE(data_, 0);
    }
    // Clears, then appends the entries and selects the current one.
    void fill(const std::vector<std::string>& entries, int32_t current) {
        // An ASSERT that fails in here leaves only this helper, and the calling test goes on.
        int32_t status = -1;
        FCLUDT(data_, status);
        ASSERT_EQ(status, 0);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Clearing leaves one empty entry. The first text must overwrite it, since appending
            // would keep the empty entry in front.
            if (i == 0) {
                FOVUDF(data_, narrow<int32_t>(entries[i].size()), entries[i], status);
            } else {
                FAPUDF(data_, narrow<int32_t>(entries[i].size()), entries[i], status);
            }
            ASSERT_EQ(status, 0);
        }
        // Appending makes the new entry the current one, so the selection has to come last.
        FSLUDT(data_, current, status);
        ASSERT_EQ(status, 0);
    }
    // Lists what is stored, including a lone empty entry that count() reports as 0.
    std::vector<std::string> entries() const {
        std::vector<std::string> all;
        for (int32_t s = 7; s <= HQLNSA(data_); ++s) all.push_back(string_of(data_, s));
        return all;
    }
    int32_t current() const { return HGETI1(data_, 2); }
    std::string value() const { return string_of(data_, 4); }
    int32_t count() const {
        int32_t n = -1;
        FQUUDL(data_, n);
        return n;
    }
    int32_t data_ = 0;
};

TEST_F(UserData, ANewFormHasOneEmptyEntryThatCountsAsNone) {
    EXPECT_EQ(HQTYPE(data_), forms_kind::USER);
    EXPECT_EQ(string_of(data_, 1), "USERDATA");
    EXPECT_EQ(HQLNSA(data_), 7);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(value(), "");
    int32_t form = 0;
    int32_t first = 0;
    // Goes up to the form and down again to its first child, which must be the user data element.
    ASSERT_TRUE(HQTREE(data_, forms_tree::kParent, form));
    ASSERT_TRUE(HQTREE(form, forms_tree::kFirstChild, first));
    EXPECT_EQ(first, data_) << "placed before the form's other children";

    int32_t status = -1;
    // Overwriting acts on the current entry, here the empty first one, and the value changes with
    // it.
    FOVUDF(data_, 3, "YES", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(value(), "YES");
}

TEST_F(UserData, AppendingAfterClearingKeepsTheEmptyFirstEntry) {
    int32_t status = -1;
    FCLUDT(data_, status);
    FAPUDF(data_, 1, "A", status);
    EXPECT_EQ(status, 0);
    // An empty entry counts as none only when it stands alone. Next to "A" it is counted.
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(entries(), (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(value(), "A");
}

TEST_F(UserData, DeletingAnEntryKeepsTheCurrentEntryAndTheValueInStep) {
    struct Case {
        std::vector<std::string> before;
        int32_t current;
        int32_t deleted;
        std::vector<std::string> after;
        int32_t current_after;
        std::string value_after;
    };
    // Deleting before the current entry lowers its number by one, and deleting after it changes
    // nothing. When the current entry itself goes, the next one takes over its number, or the one
    // before if it was the last. A sole entry is emptied rather than removed.
    const Case cases[] = {
        {{"A", "B", "C"}, 2, 1, {"B", "C"}, 1, "B"},
        {{"A", "B", "C"}, 2, 3, {"A", "B"}, 2, "B"},
        {{"A", "B", "C"}, 2, 2, {"A", "C"}, 2, "C"},
        {{"A", "B"}, 2, 2, {"A"}, 1, "A"},
        {{"A"}, 1, 1, {""}, 1, ""},
    };
    for (const Case& c : cases) {
        fill(c.before, c.current);
        int32_t status = -1;
        FDLUDF(data_, c.deleted, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(entries(), c.after) << "deleting " << c.deleted << " of " << c.before.size();
        EXPECT_EQ(current(), c.current_after) << "deleting " << c.deleted << " of " << c.before.size();
        EXPECT_EQ(value(), c.value_after) << "deleting " << c.deleted << " of " << c.before.size();
    }
    EXPECT_EQ(count(), 0) << "the last case leaves one empty entry";
}

TEST_F(UserData, EntryNumbersOutOfRangeChangeNothing) {
    fill({"A", "B"}, 1);
    // With two entries the valid numbers are 1 and 2, so 0 and 3 lie just outside on either side.
    for (const int32_t n : {0, 3, -1}) {
        int32_t status = -1;
        FSLUDT(data_, n, status);
        EXPECT_EQ(status, kUserDataOutOfRange) << n;
        FDLUDF(data_, n, status);
        EXPECT_EQ(status, kUserDataOutOfRange) << n;
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(current(), 1);
}

TEST_F(UserData, WidthsCutAndPadAndTheValueHoldsAtMost256Characters) {
    int32_t status = -1;
    // The width decides the stored length: 2 cuts "YES" to "YE", and 4 pads "NO" with two blanks.
    FOVUDF(data_, 2, "YES", status);
    EXPECT_EQ(entries(), (std::vector<std::string>{"YE"}));
    EXPECT_EQ(value(), "YE");
    FAPUDF(data_, 4, "NO", status);
    EXPECT_EQ(value(), "NO  ");
    const std::string long_entry(300, 'x');
    FAPUDF(data_, 300, long_entry, status);
    // The third entry is string 9 and keeps all 300 characters. Only the copy in the value is cut
    // to 256.
    EXPECT_EQ(string_of(data_, 9), long_entry) << "stored whole";
    FSLUDT(data_, 3, status);
    EXPECT_EQ(value(), std::string(256, 'x'));
    // A negative width is accepted as an empty text, with status 0. It overwrites entry 3,
    // selected just before.
    FOVUDF(data_, -5, "Z", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(string_of(data_, 9), "");
}

TEST_F(UserData, AnElementOfAnotherKindIsRefused) {
    const int32_t form = forms_record().forms_root;
    int32_t status = -1;
    // Every operation that changes user data must check the kind of the element first. The status
    // is reset before each one, so a result left by the previous operation cannot pass for its
    // own.
    for (const auto& operation : std::vector<std::function<void()>>{
             [&] { FSLUDT(form, 1, status); }, [&] { FDLUDF(form, 1, status); },
             [&] { FOVUDF(form, 1, "A", status); }, [&] { FAPUDF(form, 1, "A", status); },
             [&] { FCLUDT(form, status); }}) {
        status = -1;
        operation();
        EXPECT_EQ(status, kUserDataNotUserData);
    }
    int32_t n = 42;
    // This query has no status to set; for a wrong element it leaves the caller's number as it
    // was.
    FQUUDL(form, n);
    EXPECT_EQ(n, 42);
}

}  // namespace
}  // namespace krv::testing
