// The guarded puts on the put fixture's elements: a value held already is
// not written and tells no one, also on a locked element; the unchanged
// tests by kind; the lock and the permission check's memory; failed writes
// reported, or silenced with their reasons kept; names.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "put_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Puts values through the guarded puts on a, b and the world and judges each call by its ok flag,
// by the attributes the after-put plug recorded and by the lines printed. Reading the notices or
// the lines also empties them, so a look covers what happened since the one before. The number
// read by kept tells why a put was refused. The stored value is read back through the kernel,
// which moves the current element, so a test that relies on that element goes there again
// afterwards.
constexpr int32_t kDesc = name_code("DESC");

// The number of characters leads, then one word for each character: "x" becomes {1, 120}. The
// count handed to BPUTTX beside it is the number of characters, not of words, so "a vessel" is
// nine words with a count of 8.
std::vector<int32_t> counted_text(std::string_view text) {
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    words.insert(words.end(), text.begin(), text.end());
    return words;
}

// Names go to BPUTNA without a leading count; the length is passed only as the separate argument.
std::vector<int32_t> letters(std::string_view text) { return {text.begin(), text.end()}; }

// The start value of -1 shows up in a failed comparison if BPGETE leaves the number alone.
int32_t kept() {
    int32_t number = -1;
    BPGETE(number);
    return number;
}

std::string stored_text(const Words2& element, int32_t attribute) {
    EXPECT_TRUE(db_go_to_element(element));
    std::array<char, 512> text{};
    int32_t characters = 0;
    if (db_get_string(attribute, text, characters) == 0) {
        db_clear_error();
        return "<none>";
    }
    return std::string(text.data(), static_cast<std::size_t>(characters));
}

// An element without a name gives the empty string, with the error of the failed read cleared.
// Like stored_text, it leaves the element current.
std::string stored_name(const Words2& element) {
    EXPECT_TRUE(db_go_to_element(element));
    std::array<char, 512> text{};
    int32_t characters = 0;
    if (db_get_name_table(name_code("NAME"), text, characters) == 0) {
        db_clear_error();
        return "";
    }
    return std::string(text.data(), static_cast<std::size_t>(characters));
}

class GuardedPuts : public PutDatabase {};

// Each kind: the put writes and tells the module; the same value again
// writes nothing and tells no one, also while the element is locked.
TEST_F(GuardedPuts, AValueHeldAlreadyIsNotWrittenAgain) {
    const std::array<int32_t, 3> integers{4, 5, 6};
    const std::array<float, 3> reals{1.5F, 2.5F, -3.0F};
    const std::array<int32_t, 3> logicals{-1, 0, 1};
    // Three references are six words, two for each: b, a and the null reference. The count passed
    // with them is 3.
    const std::array<int32_t, 6> references{b[0], b[1], a[0], a[1], 0, 0};
    const std::vector<int32_t> text = counted_text("a vessel");
    struct Case {
        const char* what;
        int32_t attribute;
        std::function<bool()> put;
    };
    const std::vector<Case> cases{
        {"integer", name_code("IVAL"), [&] { bool ok = false; BPUTI(name_code("IVAL"), 7, a, item, ok); return ok; }},
        {"real", name_code("RVAL"), [&] { bool ok = false; BPUTR(name_code("RVAL"), 0.25F, a, item, ok); return ok; }},
        {"logical", name_code("LVAL"), [&] { bool ok = false; BPUTL(name_code("LVAL"), -1, a, item, ok); return ok; }},
        {"reference", name_code("FVAL"), [&] { bool ok = false; BPUTF(name_code("FVAL"), b, a, item, ok); return ok; }},
        {"integers", name_code("IARR"),
         [&] { bool ok = false; BPUTIA(name_code("IARR"), integers, 3, a, item, ok); return ok; }},
        {"reals", name_code("RARR"), [&] { bool ok = false; BPUTRA(name_code("RARR"), reals, 3, a, item, ok); return ok; }},
        {"logicals", name_code("LARR"),
         [&] { bool ok = false; BPUTLA(name_code("LARR"), logicals, 3, a, item, ok); return ok; }},
        {"references", name_code("FARR"),
         [&] { bool ok = false; BPUTFA(name_code("FARR"), references, 3, a, item, ok); return ok; }},
        {"text", kDesc, [&] { bool ok = false; BPUTTX(kDesc, text, 8, a, item, ok); return ok; }},
        {"word", name_code("WVAL"),
         [&] {
             bool ok = false;
             // This case makes a current before its put; the other cases name a only in the call.
             EXPECT_TRUE(db_go_to_element(a));
             BPUTW(name_code("WVAL"), name_code("EQUI"), a, item, ok);
             return ok;
         }},
    };
    // The first put must give exactly one notice, for its own attribute, and the second none. The
    // lines are read only when an expectation fails, so the look at the end of the test covers all
    // the puts.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.put()) << c.what << printed();
        EXPECT_EQ(notices(), std::vector<int32_t>{c.attribute}) << c.what;
        EXPECT_TRUE(c.put()) << c.what;
        EXPECT_EQ(notices(), std::vector<int32_t>{}) << c.what;
    }
    // The lock is set through the kernel and the values are the ones a already holds, so the puts
    // still succeed: the comparison with the stored value comes before the refusal of a locked
    // element.
    lock(a, true);
    for (const Case& c : cases) {
        EXPECT_TRUE(c.put()) << c.what << " locked " << printed();
        EXPECT_EQ(notices(), std::vector<int32_t>{}) << c.what;
    }
    EXPECT_EQ(printed(), "");
}

TEST_F(GuardedPuts, TheUnchangedTestIsExactButReadsLogicalsByTheirLowestBit) {
    bool ok = false;
    BPUTR(name_code("RVAL"), 1.0F, a, item, ok);
    // Called only to drop the notice of the first put, so the count below belongs to the second.
    notices();
    // The next float after 1.0 is about 1.00000012, so a comparison with a tolerance would skip
    // this write.
    BPUTR(name_code("RVAL"), std::nextafter(1.0F, 2.0F), a, item, ok);
    EXPECT_EQ(notices().size(), 1U) << "a real one bit apart is another value";

    // 1 and -1 both have their lowest bit set, while 0 has not, so going from 1 to -1 is no
    // change.
    BPUTL(name_code("LVAL"), 1, a, item, ok);
    notices();
    BPUTL(name_code("LVAL"), -1, a, item, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(notices().size(), 0U) << "1 and -1 are both true";

    // 101 reals are more than the test compares: written every time.
    std::vector<float> many(101, 2.0F);
    BPUTRA(name_code("RARR"), many, 101, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    // No look is taken between the two puts, so the two notices counted are one for each.
    BPUTRA(name_code("RARR"), many, 101, a, item, ok);
    EXPECT_EQ(notices().size(), 2U);
}

TEST_F(GuardedPuts, TablesTakeTheValueAsTheirFirstEntryOrClearAnAbsentRow) {
    bool ok = false;
    // A single integer put on a table attribute ends up in its first row: 42 is read back below as
    // the first key of row 1.
    BPUTI(name_code("ITAB"), 42, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    ASSERT_TRUE(db_go_to_element(a));
    std::array<int32_t, 4> keys{};
    std::array<int32_t, 4> values{};
    int32_t key_count = static_cast<int32_t>(keys.size());
    int32_t value_count = static_cast<int32_t>(values.size());
    DGETIT(name_code("ITAB"), 1, keys, key_count, values, value_count);
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_EQ(keys[0], 42);

    // Clearing a row that is not there counts as success and leaves no kernel error behind.
    BPUTF(name_code("RTAB"), Words2{}, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(GuardedPuts, ALockedElementRefusesUntilItsLockIsPut) {
    lock(a, true);
    // The puts below name a while b is current, so the test can see that they leave the kernel's
    // current element where it was.
    ASSERT_TRUE(db_go_to_element(b));
    // Starts as true, so the refusal has to write the false itself.
    bool ok = true;
    BPUTTX(kDesc, counted_text("x"), 1, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 18);
    EXPECT_NE(printed().find("is locked"), std::string::npos);
    EXPECT_EQ(stored_text(a, kDesc), "");
    // stored_text has just made a current, so b is set again before the next put is checked for
    // keeping it.
    ASSERT_TRUE(db_go_to_element(b));
    // The lock itself passes the lock test.
    BPUTL(kDbLockAttribute, 0, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    EXPECT_EQ(kernel_current(), b) << "the kernel's current element is kept";
    BPUTTX(kDesc, counted_text("x"), 1, a, item, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(stored_text(a, kDesc), "x");
}

// The check remembers the element it passed; a reset makes every test run
// again.
TEST_F(GuardedPuts, AResetMakesTheCheckRunEveryTestAgain) {
    bool ok = false;
    // This put passes the check and makes a the remembered element, which is why the next one gets
    // through in spite of the lock.
    BPUTI(name_code("IVAL"), 1, a, item, ok);
    ASSERT_TRUE(ok);
    lock(a, true);  // behind the check's back
    BPUTI(name_code("IVAL"), 2, a, item, ok);
    EXPECT_TRUE(ok) << "remembered as passed";
    ASSERT_TRUE(db_go_to_element(a));
    // With the memory gone the lock is noticed: the put of 3 is refused with 18, the number a
    // locked element also gives in the test above.
    EXPECT_TRUE(BTSELE(kCheckReset, true));
    BPUTI(name_code("IVAL"), 3, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 18);
    // BTSINI is the second way to start the check afresh, and the lock is found again after it.
    BTSINI();
    BPUTI(name_code("IVAL"), 3, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 18);
}

TEST_F(GuardedPuts, FailedWritesAreReportedUnlessSilencedAndKeepTheirReasons) {
    bool ok = true;
    // 200 characters are more than DESC can hold on this element, so the write fails after the
    // check has let it pass.
    const std::vector<int32_t> long_text = counted_text(std::string(200, 'y'));
    BPUTTX(kDesc, long_text, 200, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 9);
    EXPECT_NE(printed().find("Too many values, or a text too long, for DESC"), std::string::npos);
    // Silencing stops only the printed line; ok is still false and the number 9 is still kept. It
    // stays in force until BPSETF(true), which has to come before the next expectation on printed
    // text.
    BPSETF(false);
    BPUTTX(kDesc, long_text, 200, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 9);
    EXPECT_EQ(printed(), "");
    BPSETF(true);
    // An attribute the world does not have is refused by the check.
    BPUTTX(kDesc, counted_text("w"), 1, world, name_code("WORL"), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 6);
    EXPECT_NE(printed().find("DESC is not an attribute of this element"), std::string::npos);
    EXPECT_EQ(stored_text(a, kDesc), "");
}

TEST_F(GuardedPuts, NamesAreCheckedCutAndRemoved) {
    bool ok = false;
    BPUTNA(letters("/C"), 2, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    EXPECT_EQ(stored_name(a), "/C");
    // b holds /B, so a is refused it and keeps the name /C it was given before.
    BPUTNA(letters("/B"), 2, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(printed().find("The name /B is already used"), std::string::npos);
    EXPECT_EQ(stored_name(a), "/C");
    // An empty name with a count of zero removes the name, which frees /C for b further down.
    BPUTNA({}, 0, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    EXPECT_EQ(stored_name(a), "");
    BPUTNA(letters("/C"), 2, b, item, ok);
    EXPECT_TRUE(ok) << "the name is free again";
    // The slash and 129 letters make 130 characters. The put cuts them to 120, the slash and 119
    // letters, and still succeeds, with a line to say so.
    const std::string long_name = "/" + std::string(129, 'L');
    BPUTNA(letters(long_name), 130, a, item, ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(printed().find("cut to 120 characters"), std::string::npos);
    EXPECT_EQ(stored_name(a), long_name.substr(0, 120));
    BPUTNA(letters("/W"), 2, world, name_code("WORL"), ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(printed().find("The world cannot be named"), std::string::npos);
    BPUTNA({}, 0, world, name_code("WORL"), ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(printed().find("The world has no name to remove"), std::string::npos);
    // A name held in the element's record is refused by the kernel.
    ASSERT_TRUE(db_go_to_element(world));
    // The element is created inside the current one, so the world has to be current first.
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("PART")));
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "/P", characters));
    Words2 part{};
    ASSERT_TRUE(db_get_reference(kDbSettingReference, part));
    BPUTNA({}, 0, part, name_code("PART"), ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(printed().find("The name cannot be removed"), std::string::npos);
    // A refused removal must leave the name in place and no kernel error pending.
    EXPECT_EQ(stored_name(part), "/P");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(GuardedPuts, DefaultsEmptyArraysAndClearReferences) {
    bool ok = false;
    const std::array<int32_t, 3> integers{4, 5, 6};
    // Both attributes get a value first, so going back to the default has something to change.
    BPUTIA(name_code("IARR"), integers, 3, a, item, ok);
    BPUTF(name_code("FVAL"), b, a, item, ok);
    SDEFAT(name_code("IARR"), 1, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    SDEFAT(name_code("FVAL"), 5, a, item, ok);
    EXPECT_TRUE(ok) << printed();
    ASSERT_TRUE(db_go_to_element(a));
    // Starts at 9, 9, so the zeros expected below must come from the read.
    Words2 reference{9, 9};
    ASSERT_TRUE(db_get_reference(name_code("FVAL"), reference));
    EXPECT_EQ(reference, (Words2{0, 0}));
    // A single integer has no default to go back to.
    SDEFAT(name_code("IVAL"), 1, a, item, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(kept(), 152);
}

}  // namespace
}  // namespace krv::testing
