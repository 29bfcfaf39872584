// The multi-location family's attributes through the typed getters, on a
// project of two locations that the fixture builds: /LOC1 holds databases A
// and B, B's primary location is /LOC2.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Every test starts from a newly built project. SetUp makes the databases, locations and lists,
// and the tests then ask about them only through the typed getters.
class LocationAttributes : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        make_multi_location();
        // A fatal assertion inside a called function leaves only that function, so SetUp must
        // check for one itself before building on what the two calls made.
        if (HasFatalFailure()) return;
        a = make_db("/*TEAM/A", 1);
        b = make_db("/*TEAM/B", 2);
        loc1 = make(locations, "LOC", "/LOC1");
        loc2 = make(locations, "LOC", "/LOC2");
        put(loc1, "LOCID", "AAA");
        put(loc2, "LOCID", "BBB");
        const ElementWords known = make(locations, "LOCLST");
        // Each entry pairs an identifier with its location element, repeating the LOCID put on the
        // location above, so the two must stay in step.
        for (const auto& [id, location] : {std::pair("AAA", loc1), std::pair("BBB", loc2)}) {
            const ElementWords entry = make(known, "LOCENT");
            put(entry, "LOCID", id);
            put(entry, "LOCREF", location);
        }
        // /LOC1 lists both databases, whichever location is primary for them.
        const ElementWords list = make(loc1, "LOCDBL");
        entries = {make(list, "LOCDBE"), make(list, "LOCDBE")};
        put(entries[0], "LDBREF", a);
        put(entries[1], "LDBREF", b);
        // CURLOC is where the two databases differ: A names loc1 and B names loc2.
        put(make(a, "LOCMEM"), "CURLOC", loc1);
        put(make(b, "LOCMEM"), "CURLOC", loc2);
        // These come last, when the locations, lists and members are all in place.
        INILOC();
        PLZPPG();
    }

    // The getter counts references, not words, and each reference takes two words: a count of 1
    // fills words 0 and 1.
    std::vector<ElementWords> references(const ElementWords& element, std::string_view type, int32_t attribute,
                                         int32_t& status) {
        std::array<int32_t, 40> words{};
        int32_t count = 0;
        GATREF(element, pack_name(type), attribute, 0, 0, 0, words, count, status);
        std::vector<ElementWords> list;
        // The second condition keeps the reads inside the array, so at most 20 references are
        // returned even if the count is larger.
        for (int32_t i = 0; i < count && 2 * i + 1 < static_cast<int32_t>(words.size()); ++i)
            list.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i) + 1]});
        return list;
    }

    ElementWords a{}, b{}, loc1{}, loc2{};
    std::vector<ElementWords> entries;
};

TEST_F(LocationAttributes, ListsOfLocationsAndPrimaryDatabases) {
    int32_t status = -1;
    EXPECT_EQ(references(a, "DB", name_code("DBLC"), status), (std::vector<ElementWords>{loc1}));
    EXPECT_EQ(status, 0);
    // B is missing although /LOC1 has an entry for it, because its CURLOC is loc2.
    EXPECT_EQ(references(loc1, "LOC", name_code("DBPR"), status), (std::vector<ElementWords>{a}));
    EXPECT_EQ(status, 0);
    references(a, "DB", name_code("LOCPR"), status);
    EXPECT_EQ(status, 201) << "only a location has primary locations";
}

TEST_F(LocationAttributes, ALocationsDatabaseEntriesAreIdentified) {
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    int32_t count = -1;
    int32_t status = -1;
    GATIDR(loc1, pack_name("LOC"), name_code("LOCDBS"), 0, list, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 2);
    // Positions count from 1 and entries lie three apart: the references are at 1 and 2, then at 4
    // and 5.
    EXPECT_EQ((ElementWords{HGETI1(list, 1), HGETI1(list, 2)}), entries[0]);
    EXPECT_EQ((ElementWords{HGETI1(list, 4), HGETI1(list, 5)}), entries[1]);
    HDLTAR(area);
}

TEST_F(LocationAttributes, AnOperationWithoutIdentifierIsReportedAtOnce) {
    std::array<int32_t, 100> text{};
    // Starting at -1 shows that the 0 expected below was set by the getter.
    int32_t length = -1;
    int32_t status = -1;
    GATTXT(loc1, pack_name("LOC"), name_code("NEWUID"), 0, text, length, status);
    EXPECT_EQ(status, 203);
    EXPECT_EQ(length, 0);
    // The reason was raised as an error of its own before the getter answered.
    EXPECT_EQ(mr_routine_message()->ModuleNumber(), 1);
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 470);
    // The driver library is not there: the loader says so.
    const std::string said = mr_routine_message()->Format();
    EXPECT_NE(said.find("libplzdri.so"), std::string::npos) << said;
}

}  // namespace
}  // namespace krv::testing
