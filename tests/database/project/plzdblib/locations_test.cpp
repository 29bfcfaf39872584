// The location questions, asked of a single-location project and of one with
// two locations, through the kernel on databases the fixture builds.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/plzdblib/location_folders.h"
#include "database/project/plzdblib/location_lists.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "support/texts.h"
#include "system/files/project_id.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using Words = std::vector<ElementWords>;

// The references a list routine gave, as words pairs.
Words as_list(const std::vector<int32_t>& words, int32_t count) {
    // Reference i lies in words 2i and 2i + 1, so a count of 2 reads words 0 to 3. The vector must
    // hold at least twice the count; a count of 0 or less gives an empty list.
    Words list;
    for (int32_t i = 0; i < count; ++i) list.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i) + 1]});
    return list;
}

using ListRoutine = void (*)(std::span<const int32_t, 2>, int32_t, std::span<int32_t>, int32_t&, int32_t&);

struct ListAnswer {
    Words list;
    int32_t error = 0;
};

// The room is counted in references, not words: the default 20 provides 40 words. The routine
// learns its limit from the size of the span alone.
ListAnswer ask(ListRoutine routine, const ElementWords& element, std::string_view type, int32_t room = 20) {
    std::vector<int32_t> words(static_cast<std::size_t>(2 * room));
    // Starting at -1 makes a routine that leaves the count alone yield an empty list.
    int32_t count = -1;
    ListAnswer answer;
    routine(element, pack_name(type), words, count, answer.error);
    answer.list = as_list(words, count);
    return answer;
}

class SingleLocation : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        // The path is kept because a test checks that this file was not even created.
        log_ = dir.file("muvo.log");
        ::setenv("MUVOLOG", log_.c_str(), 1);
        ::setenv("MUVOLOGOPT", "ALL", 1);
    }
    void TearDown() override {
        ::unsetenv("MUVOLOG");
        ::unsetenv("MUVOLOGOPT");
        AdminDatabases::TearDown();
    }
    std::string log_;
};

TEST_F(SingleLocation, EveryQuestionGetsTheSingleLocationAnswerAndTheCurrentElementStays) {
    const ElementWords db = make_db("/*TEAM/MODEL", 1);
    DGOTO(team);
    EXPECT_FALSE(ISPLZN());
    INILOC();
    // The identifier and the location start with values that no answer here contains, so blanks
    // and zeros prove that CURLOC wrote both.
    std::array<char, 3> id{'x', 'x', 'x'};
    ElementWords location{1, 1};
    CURLOC(id, location);
    EXPECT_EQ(std::string(id.data(), 3), "   ");
    EXPECT_EQ(location, ElementWords{});
    ADMLOC(id, location);
    EXPECT_EQ(location, ElementWords{});
    bool hub = false;
    // The zero location counts as the hub here, just as the database counts as primary and the
    // session as being at the primary location.
    CHLOC(location, hub);
    EXPECT_TRUE(hub);
    PRDLOC(db, location);
    EXPECT_EQ(location, ElementWords{});
    EXPECT_TRUE(CHPRDB(db));
    EXPECT_TRUE(ATPRIM());
    // The questions may move through the databases to find their answers, but they must leave the
    // current element where DGOTO put it.
    EXPECT_EQ(current_element(), team);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_FALSE(std::filesystem::exists(log_)) << "no log line before a location is known";
}

TEST_F(SingleLocation, ListsAreRefusedWithAMessageOnlyForTheRightType) {
    const ElementWords db = make_db("/*TEAM/MODEL", 1);
    // DBLC is a question about a DB, so TEAM is the wrong type. The error is 201 in both cases;
    // only the output tells a wrong type from a project without locations.
    ListAnswer answer = ask(DBLC, db, "TEAM");
    EXPECT_EQ(answer.error, 201);
    EXPECT_TRUE(answer.list.empty());
    EXPECT_TRUE(output.lines.empty()) << "a wrong type outputs nothing";
    answer = ask(DBLC, db, "DB");
    EXPECT_EQ(answer.error, 201);
    ASSERT_EQ(output.lines.size(), 1u);
    EXPECT_NE(output.lines[0].find("not a multi-location project"), std::string::npos) << output.lines[0];
    EXPECT_EQ(ask(DBPR, db, "LOC").error, 201);
    EXPECT_EQ(ask(LOCPR, db, "LOC").error, 201);
}

// Two locations: /LOC1 ("AAA", the hub and this system database's location,
// its own primary) and /LOC2 ("BBB", only a second location set, so it has no
// primary). /LOC1 holds A and B, /LOC2 holds B. A and D are primary at /LOC1,
// B at /LOC2; the extract C takes A's; E has no location. The "*TRANSACTION"
// team lists A again and D.
class TwoLocations : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        make_multi_location();
        // A failed ASSERT inside make_multi_location returns from that function alone, so set-up
        // has to stop by itself before it builds on a missing project.
        if (HasFatalFailure()) return;
        a = make_db("/*TEAM/A", 1);
        b = make_db("/*TEAM/B", 2);
        // A is passed as the owner, so it must exist first. C gets no location entry of its own
        // below, which makes its primary location depend on A's.
        c = make_db("/*TEAM/C", 1, 1, a);
        d = make_db("/*TEAM/D", 3);
        e = make_db("/*TEAM/E", 4);
        loc1 = make(locations, "LOC", "/LOC1");
        loc2 = make(locations, "LOC", "/LOC2");
        put(loc1, "LOCID", "AAA");
        put(loc2, "LOCID", "BBB");
        // Only the second reference is set, with no first one, which is the case where PRMLOC must
        // answer no location instead of /LOC2 itself.
        put(loc2, "SECLC", loc1);
        const ElementWords list = make(locations, "LOCLST");
        // The order of the entries matters: the folder test expects AAA first and BBB second.
        for (const auto& [id, location] : {std::pair("AAA", loc1), std::pair("BBB", loc2)}) {
            const ElementWords entry = make(list, "LOCENT");
            put(entry, "LOCID", id);
            put(entry, "LOCREF", location);
        }
        hold(loc1, {a, b});
        hold(loc2, {b});
        primary(a, loc1);
        primary(b, loc2);
        primary(d, loc1);
        // This reference makes /LOC1 the location worked at, and the next one makes it the hub.
        // INILOC has to run after both are stored, so each test calls it itself.
        put(status, "CURLOC", loc1);
        put(locations, "HUBRF", loc1);
        hold(make(multi_teams, "TEAM", "/*TRANSACTION"), {a, d});
    }

    // Writes one list element under the holder with one entry per database, in the order given.
    // For /LOC1 that makes A entry 1 and B entry 2, the position XFFIND is expected to answer.
    void hold(const ElementWords& holder, const Words& databases) {
        const ElementWords list = make(holder, "LOCDBL");
        for (const ElementWords& database : databases) put(make(list, "LOCDBE"), "LDBREF", database);
    }
    // The primary location is stored below the database, not below the location. E never gets this
    // entry, so every question about its primary location gives the zero reference.
    void primary(const ElementWords& database, const ElementWords& location) {
        put(make(database, "LOCMEM"), "CURLOC", location);
    }

    ElementWords a{}, b{}, c{}, d{}, e{}, loc1{}, loc2{};
};

TEST_F(TwoLocations, TheMarkerFileDecidesOncePerProject) {
    EXPECT_TRUE(ISPLZN());
    // Taking the marker away separates the two tests: ISPLZN keeps the answer it stored for the
    // project, while ISPLZP looks at the disk again and says no.
    std::filesystem::remove(dir.file("abc000/abcplz"));
    EXPECT_TRUE(ISPLZN()) << "decided for ABC already";
    const std::array<int32_t, 3> abc{'A', 'B', 'C'};
    EXPECT_FALSE(ISPLZP(abc)) << "the explicit test looks every time";
    const std::array<int32_t, 3> other{'X', 'Y', 'Z'};
    // The stored answer is tied to the project code, so changing the code makes ISPLZN decide
    // anew.
    USPROJ(other);
    EXPECT_FALSE(ISPLZN());
}

TEST_F(TwoLocations, CurrentAdministeringAndHubLocations) {
    std::array<char, 3> id{};
    ElementWords location{};
    CURLOC(id, location);
    EXPECT_EQ(location, ElementWords{}) << "nothing stored before INILOC";
    INILOC();
    GETLOC(location);
    EXPECT_EQ(location, loc1);
    // The current element is moved away from the locations, so that the check further down can
    // show that CURLOC, ADMLOC, CHLOC and ATPRIM put it back.
    DGOTO(e);
    CURLOC(id, location);
    EXPECT_EQ(std::string(id.data(), 3), "AAA");
    EXPECT_EQ(location, loc1);
    ADMLOC(id, location);
    EXPECT_EQ(std::string(id.data(), 3), "AAA");
    EXPECT_EQ(location, loc1);
    bool hub = false;
    CHLOC(location, hub);
    EXPECT_TRUE(hub);
    EXPECT_TRUE(ATPRIM());
    EXPECT_EQ(current_element(), e);
    // RINLOC drops what INILOC stored, and GETLOC then gives the zero reference although the
    // database still names /LOC1.
    RINLOC();
    GETLOC(location);
    EXPECT_EQ(location, ElementWords{});
}

TEST_F(TwoLocations, PrimaryLocationsOfDatabasesAndLocations) {
    INILOC();
    // The last column says whether the primary location is the one worked at, /LOC1. C is expected
    // there through its owner A, and E nowhere, since it has no location entry.
    const struct {
        const char* name;
        ElementWords database;
        ElementWords primary;
        bool here;
    } cases[] = {{"A", a, loc1, true}, {"B", b, loc2, false}, {"C by its owner", c, loc1, true}, {"E", e, {}, false}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // A value no case expects, so that the zero reference for E must have been written by
        // PRDLOC.
        ElementWords primary{9, 9};
        PRDLOC(one.database, primary);
        EXPECT_EQ(primary, one.primary);
        EXPECT_EQ(CHPRDB(one.database), one.here);
    }
    ElementWords primary{};
    PRMLOC(loc1, primary);
    EXPECT_EQ(primary, loc1) << "neither reference set: its own";
    PRMLOC(loc2, primary);
    EXPECT_EQ(primary, ElementWords{}) << "only the second reference set: none";
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(TwoLocations, PseudoAttributeListsStopAtTheCallersRoom) {
    EXPECT_EQ(ask(DBLC, b, "DB").list, (Words{loc1, loc2}));
    EXPECT_EQ(ask(DBLC, e, "DB").list, Words{});
    // B is held at /LOC1 but primary at /LOC2, so it is left out. D is not in the list of /LOC1
    // and comes in through the *TRANSACTION team.
    EXPECT_EQ(ask(DBPR, loc1, "LOC").list, (Words{a, d})) << "A once, though also in *TRANSACTION";
    EXPECT_EQ(ask(DBPR, loc2, "LOC").list, Words{b});
    EXPECT_EQ(ask(LOCPR, loc1, "LOC").list, Words{loc1});
    // With room for one reference, A is stored and D no longer fits: the error is 243, and the
    // part that fitted is still returned with its count.
    const ListAnswer full = ask(DBPR, loc1, "LOC", 1);
    EXPECT_EQ(full.error, 243);
    EXPECT_EQ(full.list, Words{a});
    EXPECT_EQ(ask(DBLC, b, "DB", 1).error, 243);
    EXPECT_EQ(ask(DBPR, a, "DB").error, 201);
    EXPECT_TRUE(output.lines.empty());
    // Positions count from 1, and 0 means not found. B is the second entry of /LOC1, hence 2
    // below.
    int32_t position = -1;
    XFFIND(loc1, pack_name("LOC"), pack_name("LOCDBL"), b, position);
    EXPECT_EQ(position, 2);
    XFFIND(loc2, pack_name("LOC"), pack_name("LOCDBL"), a, position);
    EXPECT_EQ(position, 0);
    XFFIND(a, pack_name("LOC"), pack_name("LOCDBL"), a, position);
    EXPECT_EQ(position, 0) << "not a location";
}

TEST_F(TwoLocations, CollectedReferencesAreFoundInAMemoryAreaElement) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_NE(area, 0);
    // Installed before any element is made, so that an error the memory area reports fails the
    // test with its message.
    HPLGER(area, [](int32_t, int32_t, std::string_view message) { ADD_FAILURE() << message; });
    int32_t element = 0;
    HCRTEL(area, 3, 0, element);
    XFSGET(loc1, pack_name("LOC"), pack_name("LOCDBL"), element);
    // The length is in words: the two references A and B take two words each.
    EXPECT_EQ(HQLNIR(element), 4);
    int32_t found = 0;
    XFSFND(element, b, found);
    EXPECT_NE(found, 0);
    // The result of the earlier search is still in the variable, so a 0 here shows that XFSFND
    // writes its answer on failure too.
    XFSFND(element, d, found);
    EXPECT_EQ(found, 0);
    XFSGET(a, pack_name("LOC"), pack_name("LOCDBL"), element);
    EXPECT_EQ(HQLNIR(element), 0) << "not a location: emptied";
    // Deleting the area also ends the element made in it, so nothing may use that number
    // afterwards.
    HDLTAR(area);
}

TEST_F(TwoLocations, EachLocationsFolderIsFoundBesideThisProjectsFolder) {
    put(loc1, "LOCFLD", "../ABC-A");
    // The closing slash is deliberate: the folder found must keep it, as the expected text for BBB
    // shows.
    put(loc2, "LOCFLD", "../ABC-B/");
    DGOTO(e);
    const std::vector<LocationFolder> folders = location_folders();
    ASSERT_EQ(folders.size(), 2u);
    // The stored folders are relative to this project's folder, so "../ABC-A" ends up in the
    // parent of the temporary folder.
    const std::string parent = dir.path().parent_path().string();
    EXPECT_EQ(folders[0].id, "AAA");
    EXPECT_EQ(folders[0].folder, parent + "/ABC-A");
    EXPECT_TRUE(folders[0].hub);
    EXPECT_EQ(folders[1].id, "BBB");
    EXPECT_EQ(folders[1].folder, parent + "/ABC-B/");
    EXPECT_FALSE(folders[1].hub);
    EXPECT_EQ(current_element(), e);
}

TEST_F(SingleLocation, NoLocationHasAFolder) { EXPECT_TRUE(location_folders().empty()); }

}  // namespace
}  // namespace krv::testing
