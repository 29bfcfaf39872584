// The relations of the system database: teams and users, MDBs and their
// databases, access lists and database sets, on a system database the
// fixture builds through the kernel.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "database/project/sysdblib/relation_lists.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

using Words = std::vector<ElementWords>;
using ListRoutine = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);

struct Answer {
    Words list;
    std::vector<int32_t> types;  // of three-word entries
    int32_t error = 0;
};

Answer ask(ListRoutine routine, const ElementWords& element, std::string_view type, int32_t room = 20,
           int32_t words_per_entry = 2) {
    std::vector<int32_t> words(static_cast<std::size_t>(words_per_entry * room));
    int32_t count = -1;
    Answer answer;
    routine(element, pack_name(type), words, count, answer.error);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(words_per_entry * i);
        answer.list.push_back({words[at], words[at + 1]});
        if (words_per_entry == 3) answer.types.push_back(words[at + 2]);
    }
    return answer;
}

Answer ask3(ListRoutine routine, const ElementWords& element, std::string_view type, int32_t room = 20) {
    return ask(routine, element, type, room, 3);
}

class Relations : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        model = make_db("/*TEAM/MODEL", 1);
        piping = make_db("/*TEAM/PIPING", 2);
        second_team = make(teams, "TEAM", "/*SECOND");
        system_user = make_user("/SYSTEM", 2, {team});
        other_user = make_user("/OTHER", 0, {second_team, team});
        lonely = make_user("/LONELY", 0, {});
        design = make(mdbs, "MDB", "/DESIGN");
        insert(design, model);
        insert(design, piping);
        put(design, "CURD", Words{piping});
        review = make(mdbs, "MDB", "/REVIEW");
        insert(review, model);
    }

    ElementWords model{}, piping{}, second_team{}, system_user{}, other_user{}, lonely{}, design{}, review{};
};

TEST_F(Relations, TeamsUsersMdbsAndTheirDatabasesBothWays) {
    DGOTO(status);
    EXPECT_EQ(ask(TEAMLS, system_user, "USER").list, Words{team});
    EXPECT_EQ(ask(TEAMLS, other_user, "USER").list, (Words{second_team, team}));
    const Answer none = ask(TEAMLS, lonely, "USER");
    EXPECT_TRUE(none.list.empty());
    EXPECT_EQ(none.error, 0);
    EXPECT_EQ(ask(USERLS, team, "TEAM").list, (Words{system_user, other_user}));
    EXPECT_EQ(ask(DBLS, design, "MDB").list, (Words{model, piping}));
    EXPECT_EQ(ask(MDBLS, model, "DB").list, (Words{design, review}));
    EXPECT_EQ(ask(MDBLS, piping, "DB").list, Words{design});
    EXPECT_EQ(ask(MDBCLS, piping, "DB").list, Words{design});
    EXPECT_TRUE(ask(MDBCLS, model, "DB").list.empty());
    const ElementWords loose = make_db("/*TEAM/LOOSE", 3);
    EXPECT_TRUE(ask(MDBLS, loose, "DB").list.empty());
    DGOTO(status);
    ask(MDBLS, model, "DB");
    EXPECT_EQ(current_element(), status) << "the given element's place is kept";
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Relations, WrongTypesAndFullArrays) {
    const struct {
        const char* name;
        ListRoutine routine;
        ElementWords element;
        const char* type;
    } wrong[] = {{"DBLS", DBLS, model, "DB"},      {"MDBLS", MDBLS, design, "MDB"},
                 {"MDBCLS", MDBCLS, team, "TEAM"}, {"TEAMLS", TEAMLS, team, "TEAM"},
                 {"USERLS", USERLS, system_user, "USER"}};
    for (const auto& one : wrong) {
        SCOPED_TRACE(one.name);
        const Answer answer = ask(one.routine, one.element, one.type);
        EXPECT_EQ(answer.error, 201);
        EXPECT_TRUE(answer.list.empty());
    }
    EXPECT_EQ(ask(GATACS, team, "TEAM").error, 220);
    EXPECT_EQ(ask3(GATDBS, team, "TEAM").error, 220);
    const Answer full = ask(DBLS, design, "MDB", 1);
    EXPECT_EQ(full.error, 243);
    EXPECT_EQ(full.list, Words{model});
}

TEST_F(Relations, AnAccessListTakesFiveHundredEntries) {
    const ElementWords list = make(status, "ACCLS", "/ACCESS");
    Words held;
    for (int i = 0; i < 501; ++i) {
        const ElementWords target = i % 2 == 0 ? model : team;
        put(make(list, "ACCENT"), "ACCREF", target);
        held.push_back(target);
    }
    const Answer answer = ask(GATACS, list, "ACCLS", 600);
    EXPECT_EQ(answer.error, 243);
    ASSERT_EQ(answer.list.size(), 500u);
    EXPECT_EQ(answer.list, Words(held.begin(), held.begin() + 500));
}

// /SET1: MODEL, /SET2      /SET2: MODEL, /SET3      /SET3: the extract X of MODEL
// /LOOP1: /LOOP2           /LOOP2: PIPING, /LOOP1
class DatabaseSets : public Relations {
protected:
    void SetUp() override {
        Relations::SetUp();
        extract = make_db("/*TEAM/MODEL-X", 1, 1, model);
        set1 = make(status, "DBSET", "/SET1");
        set2 = make(status, "DBSET", "/SET2");
        set3 = make(status, "DBSET", "/SET3");
        database_entry(set1, model);
        set_entry(set1, set2);
        database_entry(set2, model);
        set_entry(set2, set3);
        database_entry(set3, extract);
        loop1 = make(status, "DBSET", "/LOOP1");
        loop2 = make(status, "DBSET", "/LOOP2");
        set_entry(loop1, loop2);
        database_entry(loop2, piping);
        set_entry(loop2, loop1);
    }
    void database_entry(const ElementWords& set, const ElementWords& database) {
        put(make(set, "DSDBE"), "DBF", database);
    }
    void set_entry(const ElementWords& set, const ElementWords& nested) { put(make(set, "DSSETE"), "DBSTF", nested); }

    std::string all_output() const {
        std::string text;
        for (const std::string& line : output.lines) text += line + "\n";
        return text;
    }

    ElementWords extract{}, set1{}, set2{}, set3{}, loop1{}, loop2{};
};

TEST_F(DatabaseSets, EntriesOfOneSetWithTheirTypes) {
    const Answer answer = ask3(GATDLE, set1, "DBSET");
    EXPECT_EQ(answer.error, 0);
    EXPECT_EQ(answer.list, (Words{model, set2}));
    EXPECT_EQ(answer.types, (std::vector<int32_t>{pack_name("DB"), pack_name("DBSET")}));
}

TEST_F(DatabaseSets, ADatabaseReachedTwiceIsListedTwiceAndTold) {
    mr_routine_message()->ModuleNumber(0);
    mr_routine_message()->MessageNumber(0);
    const Answer answer = ask3(GATDBS, set1, "DBSET");
    EXPECT_EQ(answer.error, 0);
    EXPECT_EQ(answer.list, (Words{model, model, extract}));
    EXPECT_EQ(answer.types, (std::vector<int32_t>(3, pack_name("DB"))));
    EXPECT_EQ(mr_routine_message()->ModuleNumber(), 1);
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 322) << "raised for the same database met again";
    // 1/327 for MODEL met again and for its extract, which shares its number.
    EXPECT_EQ(all_output(),
              "Database /*TEAM/MODEL has the number of a database already in the list\n"
              "Database /*TEAM/MODEL-X has the number of a database already in the list\n");
    EXPECT_EQ(ask3(GATDHI, set1, "DBSET").list, (Words{set2, set3}));
}

TEST_F(DatabaseSets, ASetThatReachesItselfStopsTheWalk) {
    const Answer databases = ask3(GATDBS, loop1, "DBSET");
    EXPECT_EQ(databases.error, 242);
    EXPECT_EQ(databases.list, Words{piping});
    const Answer sets = ask3(GATDHI, loop1, "DBSET");
    EXPECT_EQ(sets.error, 242);
    EXPECT_EQ(sets.list, Words{loop2});
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
