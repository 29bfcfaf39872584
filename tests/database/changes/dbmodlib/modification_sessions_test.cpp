// The sessions of an element's changes, their date and user, and the
// session in force at a date, against saved sessions of a database made in
// the project area: a team made and described in one session, described
// anew in the next, and a second team described in work not yet saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/element_history.h"
#include "database/dictionary/element_types.h"
#include "system/process/system_queries.h"
#include "system/text/name_codes.h"
#include "system_area.h"

namespace krv::testing {
namespace {

// These tests check which saved sessions changed an element, and when and by whom. One part merges
// plain session lists and needs no database. The other builds two teams across two saves and
// leaves one change unsaved, then asks for sessions, users and dates. Session numbers are read
// from the system right after each save, so expectations are compared with those and not with
// fixed numbers. Unsaved work appears as session 0 and counts as newer than any saved session.
constexpr int32_t kWholeTree = name_code("HIER");
constexpr int32_t kDescribed = name_code("DESC");
constexpr int32_t kNotATeamAttribute = name_code("HREF");

// One merge: the room for the result, the list to merge into, the list to add, and the list
// expected afterwards.
struct Merge {
    const char* name;
    int32_t maximum;
    std::vector<int32_t> list, second, merged;
};

TEST(SessionLists, MergeKeepsTheNewestFirstWithinTheRoom) {
    // The result is sorted newest first, with 0 ahead of all numbers, and cut at the maximum. In
    // the first case 7, 4, 2 and 5, 3 would make five entries, so with room for four the 2 drops
    // off. The second list need not be in order: 4, 0 comes out as 0, 4.
    const Merge cases[] = {
        {"interleaved", 4, {7, 4, 2}, {5, 3}, {7, 5, 4, 3}},
        {"unsaved work first", 3, {6, 1}, {0}, {0, 6, 1}},
        {"unsaved work once", 3, {0, 6}, {0, 6}, {0, 6}},
        {"full: the oldest drops", 3, {9, 5, 1}, {7}, {9, 7, 5}},
        {"full: an older one is not taken", 2, {9, 5}, {3}, {9, 5}},
        {"into nothing", 3, {}, {4, 0}, {0, 4}},
        {"after unsaved work", 4, {0, 2}, {8, 1}, {0, 8, 2, 1}},
    };
    for (const Merge& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> list = c.list;
        // The list is widened to its full room because the merge writes into it in place, while
        // the count says how many entries are in use. The filler -1 is no session number, so a
        // count that is too high shows up as a -1 in the comparison.
        list.resize(static_cast<std::size_t>(c.maximum), -1);
        auto count = static_cast<int32_t>(c.list.size());
        int32_t status = -1;
        SLIMER(c.maximum, count, list, static_cast<int32_t>(c.second.size()), c.second, status);
        EXPECT_EQ(status, 0);
        list.resize(static_cast<std::size_t>(std::clamp(count, 0, c.maximum)));
        EXPECT_EQ(list, c.merged);
    }
}

class ModificationSessions : public SystemArea {
protected:
    // The order of these steps fixes what the tests expect. Both teams exist before the first
    // save, so both were made in that session. Only t1 is described again before the second save,
    // and t2 is described after it, which leaves that change unsaved.
    void SetUp() override {
        SystemArea::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is asked for
        // here before the world is used.
        ASSERT_FALSE(HasFatalFailure());
        t1 = world->mrbCreate(0, NOUN_TEAM);
        t2 = world->mrbCreate(1, NOUN_TEAM);
        ASSERT_TRUE(t1.isOK() && t2.isOK());
        ASSERT_TRUE(describe(t1, "old"));
        ASSERT_TRUE(system->saveWork("made"));
        made = system->latestSession();
        ASSERT_TRUE(describe(t1, "new"));
        ASSERT_TRUE(system->saveWork("changed"));
        changed = system->latestSession();
        ASSERT_TRUE(describe(t2, "unsaved"));
    }

    static std::array<int32_t, 2> words(const DB_Element& element) {
        return {element->asPointer()[0], element->asPointer()[1]};
    }
    // The list has room for ten entries whatever maximum is passed, so a maximum above ten must
    // not be used. A negative count gives an empty list.
    static std::vector<int32_t> sessions(const DB_Element& element, int32_t attribute, int32_t maximum,
                                         int32_t& status) {
        std::vector<int32_t> list(10, -1);
        int32_t count = -1;
        MODSES(words(element), 0, attribute, maximum, list, count, status);
        list.resize(static_cast<std::size_t>(std::max(count, 0)));
        return list;
    }
    // The length must not exceed the number of words, since the index is not checked.
    static std::string text_of(const std::vector<int32_t>& words, int32_t length) {
        std::string text;
        for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
        return text;
    }

    DB_Element t1, t2;
    int32_t made = 0, changed = 0;
};

TEST_F(ModificationSessions, SessionsOfTheElementItsAttributeAndItsTree) {
    int32_t status = -1;
    const std::vector<int32_t> own = sessions(t1, 0, 10, status);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.front(), changed);
    // Read backwards the list must rise, which means that it runs from the newest session to the
    // oldest.
    EXPECT_TRUE(std::is_sorted(own.rbegin(), own.rend()));
    EXPECT_EQ(sessions(t1, 0, 1, status), std::vector<int32_t>{changed});

    // The attribute's list ends with the session the element was made in.
    const std::vector<int32_t> described = sessions(t1, kDescribed, 10, status);
    EXPECT_EQ(status, 0);
    ASSERT_GE(described.size(), 2U);
    EXPECT_EQ(described.front(), changed);
    EXPECT_EQ(described.back(), made);
    // t1 was both made and first described in this session, yet it may stand in the list only
    // once.
    EXPECT_EQ(std::count(described.begin(), described.end(), made), 1);

    EXPECT_EQ(sessions(t2, 0, 10, status).front(), 0);
    // The world's tree holds t2's unsaved work and t1's saved change.
    const std::vector<int32_t> tree = sessions(world, kWholeTree, 10, status);
    EXPECT_EQ(status, 0);
    ASSERT_GE(tree.size(), 2U);
    EXPECT_EQ(tree[0], 0);
    EXPECT_EQ(tree[1], changed);

    // An attribute never set: only the session the element was made in.
    EXPECT_EQ(sessions(t1, kNotATeamAttribute, 10, status), std::vector<int32_t>{made});
    EXPECT_EQ(status, 0);
    // A maximum of 0 leaves no room, so even the newest session is not listed.
    EXPECT_EQ(sessions(t1, 0, 0, status), std::vector<int32_t>{});

    std::array<int32_t, 4> list{};
    int32_t count = 0;
    // The element is a team and not a tube: the call answers status 1 and sets the count to 0.
    TUBSES(words(t1), NOUN_TEAM->hashValue(), 0, 4, list, count, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(count, 0);
}

TEST_F(ModificationSessions, DateAndUserOfTheLastChange) {
    std::vector<int32_t> text(250, 0);
    int32_t length = -1, status = -1;
    MODUSR(words(t1), 0, 0, text, length, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(text_of(text, length), kUser);

    // Unsaved work is the login user's, now.
    std::array<char, 250> login{};
    login.fill(' ');
    SYUSER(login);
    std::string user(login.data(), login.size());
    // The login name comes in a fixed field padded with blanks. The explicit length 2 makes the
    // NUL part of the set of characters to trim, as the literal would otherwise end before it. If
    // nothing but padding is found, npos + 1 wraps to 0 and the whole string is erased.
    user.erase(user.find_last_not_of(" \0", std::string::npos, 2) + 1);
    MODUSR(words(t2), 0, 0, text, length, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(text_of(text, length), user);

    std::array<int32_t, 4> stamp{};
    MODDTI(words(t1), 0, 0, stamp, status);
    ASSERT_EQ(status, 0);
    // The first word of the stamp is the year, and the text made by MODDAT below must contain the
    // same one.
    EXPECT_GT(stamp[0], 2000);
    MODDAT(words(t1), 0, 0, text, length, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(length, 17);
    EXPECT_NE(text_of(text, length).find(std::to_string(stamp[0])), std::string::npos) << text_of(text, length);
    // The caller's room bounds the text.
    std::vector<int32_t> small(5, 0);
    MODDAT(words(t1), 0, 0, small, length, status);
    EXPECT_EQ(length, 5);
}

TEST_F(ModificationSessions, TheSessionInForceAtADate) {
    const std::array<int32_t, 4> later{2999, 1, 24, 0};
    const std::array<int32_t, 4> earlier{1990, 1, 24, 0};
    const int32_t extract = system->extractNumber();
    int32_t session = -1;
    SESDAT(system->number(), extract, later, true, session);
    EXPECT_EQ(session, changed);
    // Before the first session: the first.
    SESDAT(system->number(), extract, earlier, true, session);
    // Only bounds are tested, because the database may have sessions from before the first save of
    // this test.
    EXPECT_GE(session, 1);
    EXPECT_LE(session, made);

    // At the moment of the last session, seconds apart: that session.
    std::array<int32_t, 4> stamp{};
    int32_t status = 0;
    MODDTI(words(t1), 0, 0, stamp, status);
    ASSERT_EQ(status, 0);
    // Moves the time to the last second of its minute, which is never earlier than the stamp
    // itself. For example 3725 becomes 3725 - 5 + 59 = 3779.
    stamp[3] = stamp[3] - stamp[3] % 60 + 59;
    SESDAT(system->number(), extract, stamp, false, session);
    EXPECT_EQ(session, changed);
}

}  // namespace
}  // namespace krv::testing
