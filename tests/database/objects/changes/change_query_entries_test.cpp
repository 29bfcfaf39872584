// The routine layer's change-query entries against saved sessions of one
// database: a team described anew since the first session, a second team
// deleted since and a third made and not saved. The entries name the
// database by number and the elements by their words, and keep the reason
// of a failure for CHGERR.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/change_query_errors.h"
#include "database/objects/db_comparison_entries.h"
#include "database/objects/db_comparison_session.h"
#include "database/objects/db_element.h"
#include "database/objects/element_layer_bridges.h"
#include "database/objects/db_switch_guard.h"
#include "database/project/files/db_db.h"
#include "system/memory/memory_areas.h"
#include "system_area.h"

namespace krv::testing {
namespace {

class ChangeQueryEntries : public SystemArea {
protected:
    void SetUp() override {
        SystemArea::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        t1 = world->mrbCreate(0, NOUN_TEAM);
        t2 = world->mrbCreate(1, NOUN_TEAM);
        ASSERT_TRUE(t1.isOK() && t2.isOK()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(describe(t1, "old"));
        ASSERT_TRUE(system->saveWork("made"));
        made = system->latestSession();
        ASSERT_TRUE(describe(t1, "new"));
        ASSERT_TRUE(t2->mrbDelete()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(system->saveWork("changed"));
        t3 = world->mrbCreate(1, NOUN_TEAM);
        ASSERT_TRUE(t3.isOK());
        CSECLR();
        HCRTAR(" ", area_);
        ASSERT_NE(area_, 0);
        HCRTEL(area_, 6, 0, list_);
    }

    void TearDown() override {
        CSECLR();
        if (area_ != 0) HDLTAR(area_);
        SystemArea::TearDown();
    }

    static std::array<int32_t, 2> words(const DB_Element& element) {
        return {element->asPointer()[0], element->asPointer()[1]};
    }
    static std::pair<int32_t, int32_t> reason() {
        int32_t module = 0, message = 0;
        EXPECT_EQ(CHGERR(module, message), message);
        return {module, message};
    }
    // The elements of the list the area holds, which must be count records.
    std::vector<DB_Element> listed(int32_t count) const {
        EXPECT_EQ(HQLNIR(list_), 3 * count);
        std::vector<DB_Element> elements;
        for (int32_t entry = 1; entry <= count; ++entry)
            elements.emplace_back(DB_Ref(HGETI1(list_, 3 * entry - 2), HGETI1(list_, 3 * entry - 1)));
        return elements;
    }

    DB_Element t1, t2, t3;
    int made = 0;
    int32_t area_ = 0, list_ = 0;
};

TEST_F(ChangeQueryEntries, TheComparisonPointIsSetAndReadByDatabaseNumber) {
    const int32_t number = system->number();
    EXPECT_FALSE(CSEADD(number + 40, 0, made));
    EXPECT_EQ(reason(), std::make_pair(43, 62));
    EXPECT_FALSE(CSEREM(number + 40));

    // A session never saved: the session's own reason.
    EXPECT_FALSE(CSEADD(number, 0, made + 50));
    EXPECT_EQ(reason(), std::make_pair(43, 50));

    ASSERT_TRUE(CSEADD(number, 0, made));
    int32_t extract = -1, session = -1;
    CSEINL(number, extract, session);
    EXPECT_EQ(std::make_pair(extract, session), std::make_pair(system->extractNumber(), made));
    CSEINL(number + 40, extract, session);
    EXPECT_EQ(std::make_pair(extract, session), std::make_pair(0, 0));

    std::array<int32_t, 3> numbers{};
    int32_t count = -1;
    CSEALL(numbers, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(numbers[0], number);
    std::array<int32_t, 4> date{};
    EXPECT_FALSE(CSEGDT(date));
    std::array<int32_t, 2> stamp{7, 7};
    EXPECT_FALSE(CSESTP(stamp));
    EXPECT_EQ(stamp, (std::array<int32_t, 2>{0, 0}));

    ASSERT_TRUE(CSEREM(number));
    CSEALL(numbers, count);
    EXPECT_EQ(count, 0);
}

TEST_F(ChangeQueryEntries, SwitchingToTheOldStateAndBack) {
    // Nothing listed: the switch the geometry difference asks for is refused.
    EXPECT_FALSE(CSESWT());
    EXPECT_EQ(reason(), std::make_pair(43, 32));
    EXPECT_FALSE(CSEOLD(system->number()));
    EXPECT_EQ(reason(), std::make_pair(43, 601));

    ASSERT_TRUE(CSEADD(system->number(), 0, made));
    ASSERT_TRUE(CSESWT());
    EXPECT_TRUE(system->isSwitched());
    EXPECT_TRUE(t2->isValid());
    ASSERT_TRUE(CSEBCK());
    EXPECT_FALSE(system->isSwitched());
    ASSERT_TRUE(CSETGT(0));
    EXPECT_TRUE(system->isSwitched());
    ASSERT_TRUE(CSETGL(system->number()));
    EXPECT_FALSE(system->isSwitched());
    ASSERT_TRUE(CSEOLT(system->type()));
    EXPECT_TRUE(system->isSwitched());
    ASSERT_TRUE(CSEBCK());
}

// Three databases of which the third cannot be switched: the switches seen
// through the entries the project layer installs, replaced for one test.
struct RefusingThird {
    static inline std::vector<const DB_DB*> listed;
    static inline std::set<const DB_DB*> switched;
    static inline int32_t number = 0;
    static inline MR_Message refusal{43, 999};

    RefusingThird(std::vector<const DB_DB*> databases, int32_t real_number)
        : saved_switch(DB_SessionSwitch::entries()), saved_entries(DB_ComparisonEntries::entries()) {
        listed = std::move(databases);
        switched.clear();
        number = real_number;
        DB_SessionSwitch fake = saved_switch;
        fake.extractNumber = [](const DB_DB&) { return 1; };
        fake.switchTo = [](const DB_DB& database, int32_t, int32_t) {
            if (&database == listed.back()) return false;
            switched.insert(&database);
            return true;
        };
        fake.switchBack = [](const DB_DB& database) {
            switched.erase(&database);
            return true;
        };
        fake.error = [](const DB_DB&) -> const MR_Message& { return refusal; };
        fake.printName = [](const DB_DB&) { return std::string("/*TEAM/FAKE"); };
        DB_SessionSwitch::install(fake);
        DB_ComparisonEntries entries = saved_entries;
        entries.number = [](const DB_DB&) { return number; };
        entries.isSwitched = [](const DB_DB& database) { return switched.contains(&database); };
        DB_ComparisonEntries::install(entries);
    }
    ~RefusingThird() {
        DB_SessionSwitch::install(saved_switch);
        DB_ComparisonEntries::install(saved_entries);
    }
    RefusingThird(const RefusingThird&) = delete;
    RefusingThird& operator=(const RefusingThird&) = delete;

    DB_SessionSwitch saved_switch;
    DB_ComparisonEntries saved_entries;
};

TEST_F(ChangeQueryEntries, AFailedSwitchPutsBackTheDatabasesSwitchedBeforeIt) {
    std::array<DB_DBSystem, 3> databases;
    {
        const RefusingThird third({&databases[0], &databases[1], &databases[2]}, system->number());
        for (DB_DBSystem& database : databases)
            ASSERT_TRUE(DB_ComparisonSession::instance()->addDB(&database, 1, made))
                << DB_ComparisonSession::instance()->returnError().Format();
        EXPECT_FALSE(CSEOLA());
        EXPECT_EQ(reason(), std::make_pair(43, 999));
        EXPECT_TRUE(RefusingThird::switched.empty());
        // The geometry difference's switch reports the reason and keeps nothing switched either.
        EXPECT_FALSE(CSESWT());
        EXPECT_TRUE(RefusingThird::switched.empty());
        CSECLR();
    }
}

TEST_F(ChangeQueryEntries, WhatChangedSinceTheComparisonPoint) {
    ASSERT_TRUE(CSEADD(system->number(), 0, made));
    const int32_t desc = ATT_DESC->hashValue();
    struct Case {
        const char* name;
        DB_Element* element;
        bool modified, created, deleted, descModified;
    };
    const Case cases[] = {
        {"described anew", &t1, true, false, false, true},
        {"deleted", &t2, false, false, true, true},
        // Made since: every attribute reads in one state only.
        {"made", &t3, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<int32_t, 2> e = words(*c.element);
        EXPECT_EQ(CSEMOD(e, 0), c.modified);
        EXPECT_EQ(CSECRE(e, 0), c.created);
        EXPECT_EQ(CSEDEL(e, 0), c.deleted);
        EXPECT_EQ(CSEATM(e, 0, desc, 0), c.descModified);
        EXPECT_FALSE(system->isSwitched());
    }
    std::array<int32_t, 20> keys{};
    int32_t count = 0;
    CSEATL(words(t1), 0, keys, count);
    EXPECT_NE(std::find(keys.begin(), keys.begin() + count, desc), keys.begin() + count);
    // The room given bounds what is written.
    CSEATL(words(t1), 0, std::span<int32_t>(keys).first(0), count);
    EXPECT_EQ(count, 0);
    CSERLL(words(t1), 0, keys, count);
    EXPECT_EQ(count, 0);

    std::array<int32_t, 4> numbers{}, sessions{};
    CSEDBS(words(t1), 0, 0, count, numbers, sessions);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(numbers[0], system->number());
    // t1 was last described in the session after the comparison point.
    EXPECT_GT(sessions[0], made);
    CSEDBS(words(t1), 0, 0, count, numbers, std::span<int32_t>(sessions).first(0));
    EXPECT_EQ(count, 0);

    // Below the world: its offspring t1 was described anew, which the world
    // alone does not show.
    const std::array<int32_t, 2> top = words(world);
    EXPECT_TRUE(CSEBLW(top, 0, desc, 0, 3));
    EXPECT_TRUE(CSEBLW(top, 0, desc, 0, 1));
    EXPECT_FALSE(CSEBLW(top, 0, desc, 0, 0));
    EXPECT_FALSE(CSEBLW(top, 0, desc, 0, 9));
    EXPECT_TRUE(CSEBLW(words(t1), 0, 0, 0, 0));

    // Outside the comparison point the session cannot answer; its reason
    // is kept.
    CSECLR();
    EXPECT_FALSE(CSEMOD(words(t1), 0));
    EXPECT_EQ(reason(), std::make_pair(43, 601));
}

TEST_F(ChangeQueryEntries, TheHistorySinceASessionOfTheExtract) {
    const int32_t extract = system->extractNumber();
    const int32_t desc = ATT_DESC->hashValue();
    struct Case {
        const char* name;
        DB_Element* element;
        bool created, deleted, described, changed;
    };
    const Case cases[] = {
        {"described anew", &t1, false, false, true, true},
        // Neither was ever described.
        {"deleted", &t2, false, true, false, true},
        {"made", &t3, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t status = -1;
        EXPECT_EQ(ELECRE(words(*c.element), extract, made, status), c.created);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ELEDEL(words(*c.element), extract, made, status), c.deleted);
        EXPECT_EQ(ELECHG(words(*c.element), extract, made, status), c.changed);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ATTCHG(words(*c.element), desc, extract, made, status), c.described);
        EXPECT_FALSE(RULCHG(words(*c.element), desc, extract, made, status));
        EXPECT_EQ(status, 0);
    }
    std::array<int32_t, 20> keys{};
    int32_t count = 0, status = -1;
    ATCHNG(words(t1), extract, made, keys, count, status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(std::find(keys.begin(), keys.begin() + count, desc), keys.begin() + count);
    RUCHNG(words(t1), extract, made, keys, count, status);
    EXPECT_EQ(count, 0);
    // A session never saved cannot be compared with: status 1, the reason kept.
    EXPECT_FALSE(ATTCHG(words(t1), desc, extract, made + 40, status));
    EXPECT_EQ(status, 1);
    EXPECT_NE(reason().second, 0);
    ATCHNG(words(t1), extract, made + 40, keys, count, status);
    EXPECT_EQ(std::make_pair(count, status), std::make_pair(0, 1));
    change_query_error().Reset(0, 0);
    EXPECT_FALSE(ELECHG(words(t1), extract, made + 40, status));
    EXPECT_EQ(status, 1);
    EXPECT_NE(reason().second, 0);
}

TEST_F(ChangeQueryEntries, ListsReplaceWhatTheAreaHeld) {
    // Old words that a list must not leave behind.
    const std::array<int32_t, 6> stale{1, 2, 3, 4, 5, 6};
    HPUTIA(list_, 1, stale, 6);
    int32_t count = -1;
    DPRLST(words(t1), list_, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(listed(count), std::vector<DB_Element>{t1});

    // A master database has no extract base: no connection leads anywhere.
    using Entry = void (*)(std::span<const int32_t, 2>, int32_t, int32_t&);
    for (const Entry entry : {&CNCHGA, &CNCHGN, &CNCHGC, &CNRECA, &CNRECN, &CXCHGA, &CXCHGN, &CXCHGC, &CXRECA,
                              &CXRECN}) {
        HPUTIA(list_, 1, stale, 6);
        count = -1;
        entry(words(t1), list_, count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(HQLNIR(list_), 0);
    }
    EXPECT_FALSE(ATCHEX(words(t1), ATT_DESC->hashValue()));
    // No area named: nothing made, nothing counted.
    DPRLST(words(t1), 0, count);
    EXPECT_EQ(count, 0);
}

TEST_F(ChangeQueryEntries, MemberDifferencesAreHandedOutOnceEach) {
    std::array<int32_t, 2> member{};
    int32_t kind = 0;
    EXPECT_FALSE(MEMNXT(member, kind));

    // From the first session to now: t2 went, t3 came.
    MEMCHG(words(world), 0, 0, system->extractNumber(), made);
    std::set<std::pair<int32_t, DB_Element>> found;
    while (MEMNXT(member, kind)) {
        found.emplace(kind, DB_Element(DB_Ref(member[0], member[1])));
        ASSERT_LT(found.size(), 5U);
    }
    EXPECT_EQ(found, (std::set<std::pair<int32_t, DB_Element>>{{1, t2}, {2, t3}}));
    EXPECT_FALSE(MEMNXT(member, kind));

    // A new comparison in the middle of a walk starts afresh.
    MEMCHG(words(world), 0, 0, system->extractNumber(), made);
    ASSERT_TRUE(MEMNXT(member, kind));
    MEMCHG(words(world), 0, 0, system->extractNumber(), made);
    int32_t differences = 0;
    while (MEMNXT(member, kind)) ++differences;
    EXPECT_EQ(differences, 2);
    EXPECT_FALSE(system->isSwitched());
}

}  // namespace
}  // namespace krv::testing
