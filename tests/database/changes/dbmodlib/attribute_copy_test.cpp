// The copy of one element's values onto another on the fixture's design
// database: the values read before any is written, the name never taken by
// a guarded copy, the refusal of a copy onto itself, and the value records
// by kind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/element_copies.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// These tests copy values between elements of one fixture database and read them back through the
// kernel's own attribute calls. The helpers write and read positions and names by making the
// element current, so a test checks the current element before it calls one of them. Most tests
// follow one pattern: set known values, make the call, compare the status, then read both the
// element that should have changed and the one that should not. The kernel's current element and
// its error state are shared by the calls, which is why the helpers clear or assert the error
// before they return.
constexpr int32_t kCopiedPos = name_code("POS");
constexpr int32_t kCopiedAngle = name_code("ANGL");
constexpr int32_t kCopiedName = name_code("NAME");
constexpr int32_t kCopiedHref = name_code("HREF");

// Widens each character to one 32-bit word, the form in which COPRNM takes its old and new text.
// The length is passed to it separately.
std::vector<int32_t> chars(std::string_view text) { return {text.begin(), text.end()}; }

class AttributeCopy : public DesignDatabase {
protected:
    // Leaves the element current. The error is cleared after the read, so a failed read is not
    // reported here and shows only through the values the caller compares.
    std::array<float, 3> position(std::string_view element) {
        DGOTO(words(element));
        std::array<float, 3> values{};
        int32_t count = 3;
        DGETRA(kCopiedPos, values, count);
        db_clear_error();
        return values;
    }
    // The ASSERT ends only this helper, not the calling test, so after a failed put the test runs
    // on with the failure recorded.
    void place(std::string_view element, std::array<float, 3> values) {
        DGOTO(words(element));
        DPUTRA(kCopiedPos, values, 3);
        ASSERT_EQ(db_last_error(), 0);
    }
    // On entry the length is the room of 120 words, and after the call it is the length of the
    // name. A negative length is taken as 0, because the range for the string must not end before
    // it begins.
    std::string name_of(std::string_view element) {
        DGOTO(words(element));
        std::array<int32_t, 120> text{};
        int32_t length = 120;
        DGTNTA(kCopiedName, text, length);
        db_clear_error();
        return std::string(text.begin(), text.begin() + std::max(length, 0));
    }
};

// The current element is set to one that is neither source nor target, so keeping it is a real
// check. It must be compared before position() and name_of(), which both move it.
TEST_F(AttributeCopy, GuardedAndRawCopiesTakeTheValuesButNeverTheName) {
    place("/B1C3", {1, 2, 3});
    place("/B2C1", {7, 8, 9});
    DGOTO(words("/E1"));
    const int32_t flan = pack_name("FLAN");
    int32_t status = -1;
    COPELE(words("/B1C3"), flan, words("/B2C1"), flan, 0, -1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kernel_current(), words("/E1")) << "the current element is kept";
    EXPECT_EQ(position("/B2C1"), (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(name_of("/B2C1"), "/B2C1");

    // The source gets new values before the second copy. Otherwise COPSIM could do nothing and the
    // target would still hold the matching values left by COPELE.
    place("/B1C3", {4, 5, 6});
    DGOTO(words("/E2"));
    COPSIM(words("/B1C3"), flan, words("/B2C1"), flan, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kernel_current(), words("/E2"));
    EXPECT_EQ(position("/B2C1"), (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(name_of("/B2C1"), "/B2C1") << "the name is of a copy kind never copied";
}

TEST_F(AttributeCopy, CopyOntoItselfIsRefusedAndChangesNothing) {
    place("/B1C3", {1, 2, 3});
    const int32_t flan = pack_name("FLAN");
    int32_t status = -1;
    // Source and target are the same reference with the same type, and both copy calls answer
    // 10237 for it. The position is read last to show that neither call disturbed it.
    COPELE(words("/B1C3"), flan, words("/B1C3"), flan, 0, -1, status);
    EXPECT_EQ(status, 10237);
    COPATT(words("/B1C3"), flan, words("/B1C3"), flan, 0, -1, 0, status);
    EXPECT_EQ(status, 10237);
    EXPECT_EQ(position("/B1C3"), (std::array<float, 3>{1, 2, 3}));
}

// The current element stays /B1C1 from the first line on. The records are taken from it and
// written back to it, since neither COPFR nor COPTO2 is told an element.
TEST_F(AttributeCopy, ValueRecordsKeepValuesUntilTheyAreWrittenBack) {
    DGOTO(words("/B1C1"));
    DPUTR(kCopiedAngle, 45.0F);
    DPUTRA(kCopiedPos, std::array<float, 3>{1, 2, 3}, 3);
    ASSERT_EQ(db_last_error(), 0);
    std::vector<int32_t> records;
    // The attributes have different kinds, a single real and an array of three, so both pass
    // through a record. Each record must be nonzero, as 0 is what the refused read further down
    // leaves.
    for (int32_t attribute : {kCopiedAngle, kCopiedPos}) {
        int32_t record = 0;
        int32_t status = -1;
        COPFR(attribute, record, status);
        ASSERT_EQ(status, 0) << attribute;
        ASSERT_NE(record, 0);
        records.push_back(record);
    }
    // An attribute the element does not have is not read, and nothing is
    // left pending.
    int32_t record = 0;
    int32_t status = -1;
    COPFR(kCopiedHref, record, status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(record, 0);
    EXPECT_EQ(db_last_error(), 0);
    // Both attributes are overwritten while the records exist. The 45 and {1, 2, 3} read at the
    // end can therefore come only from the records and not from values left in place.
    DPUTR(kCopiedAngle, 90.0F);
    DPUTRA(kCopiedPos, std::array<float, 3>{0, 0, 0}, 3);
    for (int32_t r : records) COPTO2(r);
    float angle = 0;
    DGETR(kCopiedAngle, angle);
    EXPECT_FLOAT_EQ(angle, 45.0F);
    EXPECT_EQ(position("/B1C1"), (std::array<float, 3>{1, 2, 3}));
}

// The new name is the source's name with the old text replaced: /B1C1 with "/B1" turned into "/X"
// gives /XC1. The cases depend on their order, because a refused name is recognised by the
// previous case's name still being there. The fixture's words() goes on finding the copy under its
// first name throughout.
TEST_F(AttributeCopy, CopiesAreNamedAfterTheirSourceWithinTheLongestName) {
    // In turn on one copy: a name that cannot be given leaves the one before.
    struct Case {
        std::string old_text;
        std::string new_text;
        std::string name;
    };
    // This is 117 characters. Put in place of the "/" of /B1C1 it gives 117 + 4 = 121, one more
    // than the 120 that fit. Cut to 115 characters it gives 119, which is accepted.
    const std::string long_front = "/" + std::string(116, 'N');
    for (const Case& c : {Case{"/", "/NEW-", "/NEW-B1C1"}, Case{"/B1", "/X", "/XC1"},
                          Case{"/Q", "/R", "/XC1"},  // the source's own name is taken
                          Case{"/", long_front, "/XC1"},  // 121 characters
                          Case{"/", long_front.substr(0, 115), long_front.substr(0, 115) + "B1C1"},
                          Case{"/B1", "/", long_front.substr(0, 115) + "B1C1"}}) {
        const std::vector<int32_t> from = chars(c.old_text);
        const std::vector<int32_t> to = chars(c.new_text);
        COPRNM(words("/B1C1"), words("/B2C1"), from, static_cast<int32_t>(from.size()), to,
               static_cast<int32_t>(to.size()));
        EXPECT_EQ(name_of("/B2C1"), c.name) << c.old_text << " " << c.new_text;
    }
    EXPECT_EQ(name_of("/B1C1"), "/B1C1");
}

// The members of /E1 are noted first and compared after all the calls, so one refusal that had
// already made something would show at the end.
TEST_F(AttributeCopy, HierarchyCopiesRefusedBeforeAnythingIsMade) {
    const auto e1_members = members_of(words("/E1"));
    struct Case {
        const char* source;
        int32_t source_type;
        const char* target;
        int32_t target_type;
        int32_t status;
    };
    constexpr int32_t kEqui = pack_name("EQUI");
    constexpr int32_t kGroup = 956212;  // a group is copied only onto a group
    // The last two cases name the same two elements and differ only in the source type passed. The
    // answer changes from 10031 to 701, so the refusal goes by the type handed in, even though /E2
    // is an equipment.
    for (const Case& c : {Case{"/E1", kEqui, "/E1", kEqui, 10237},
                          Case{"/P1", pack_name("PIPE"), "/B1", pack_name("BRAN"), 708},
                          Case{"/E2", kEqui, "/E1", kEqui, 10031}, Case{"/E2", kGroup, "/E1", kEqui, 701}}) {
        int32_t status = -1;
        COPHIE(words(c.source), c.source_type, words(c.target), c.target_type, -1, -1, 0, 0, {}, 0, {}, 0, status);
        EXPECT_EQ(status, c.status) << c.source << " onto " << c.target;
    }
    int32_t status = -1;
    // The group type is passed for /E2 here as the target type, and its member list is read
    // afterwards to show that it stayed empty.
    COPMEM(words("/P1"), pack_name("PIPE"), words("/E2"), kGroup, 1, -1, -1, 0, {}, 0, {}, 0, status);
    EXPECT_EQ(status, 10039) << "members are not copied into a group";
    EXPECT_EQ(members_of(words("/E1")), e1_members);
    EXPECT_TRUE(members_of(words("/E2")).empty());
}

}  // namespace
}  // namespace krv::testing
