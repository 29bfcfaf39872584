// The system family's attributes through the typed getters, on the system
// database the fixture builds: database elements, users and teams, and the
// start-up records whose codes have readable texts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "database/project/sysdblib/session_values.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Reads computed attributes of databases, teams, users and start-up records through the typed
// getters and compares both the value and the status of the answer. Each test makes or changes
// elements in the database that AdminDatabases builds, then asks for them directly or through the
// helpers text and integer. The set-up has a fixed order: the base database first, then the model
// database, then SYSPPG, all before anything is read. The session's user is shared state outside
// the fixture, so the test that sets it also clears it.
class SystemAttributes : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        // A fatal failure in the base set-up only ends that function, so without this check the
        // model would be made on a half-built database.
        if (HasFatalFailure()) return;
        model = make_db("/*TEAM/MODEL", 1);
        SYSPPG();
    }

    // The text and its status.
    std::pair<std::string, int32_t> text(const ElementWords& element, std::string_view type, std::string_view attribute,
                                         int32_t qualifier = 0) {
        // One word holds one character, so this is room for a text of 1000 characters.
        std::array<int32_t, 1000> words{};
        int32_t length = 0;
        // Starting at -1 keeps a getter that never sets the status from passing as the 0 of
        // success.
        int32_t status = -1;
        GATTXT(element, pack_name(type), pack_name(attribute), qualifier, words, length, status);
        std::string value;
        for (int32_t i = 0; i < length; ++i) value += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return {value, status};
    }

    // Answers the single value with its status. Any count other than 1 gives -999, so the zero the
    // buffer starts with cannot be taken for a value that was read.
    std::pair<int32_t, int32_t> integer(const ElementWords& element, std::string_view type,
                                        std::string_view attribute) {
        std::array<int32_t, 1> value{};
        int32_t count = 0;
        int32_t status = -1;
        GATINT(element, pack_name(type), pack_name(attribute), 0, 0, 0, value, count, status);
        return {count == 1 ? value[0] : -999, status};
    }

    // Tests that declare a local status for the getters hide the fixture's element of the same
    // name; this reaches it from there.
    ElementWords status_world() const { return status; }

    ElementWords model{};
};

using Answer = std::pair<std::string, int32_t>;

TEST_F(SystemAttributes, AccessModeAndClaimModeAreNamedFromTheirCodes) {
    struct Case {
        int32_t access;
        int32_t claim;
        // Written to LCTROL. With access code 0 it decides whether a claim mode exists: claim code
        // 2 gives status 223 without it and "Implicit" with it.
        bool controlled;
        Answer access_text;
        Answer claim_text;
    };
    // A code without a text, such as access 9 or claim 7, answers an empty text with status 0.
    // That differs from the 223 of the first row, where the attribute does not apply to the
    // database at all.
    const Case cases[] = {
        {0, 2, false, {"Update", 0}, {"", 223}},  // an update database has no claim mode
        {0, 2, true, {"Update", 0}, {"Implicit", 0}},
        {1, 0, false, {"Multiwrite", 0}, {"Explicit", 0}},
        {2, 7, false, {"Overwrite", 0}, {"", 0}},
        {3, 2, false, {"Controlled", 0}, {"Implicit", 0}},
        {9, 2, false, {"", 0}, {"Implicit", 0}},
    };
    for (const Case& c : cases) {
        put(model, "DBACC", c.access);
        put(model, "CLAI", c.claim);
        // DPUTL takes no element and writes to the current one, so the model has to be made
        // current first.
        DGOTO(model);
        DPUTL(pack_name("LCTROL"), c.controlled ? -1 : 0);
        EXPECT_EQ(text(model, "DB", "ACCEDB"), c.access_text) << c.access;
        // ACCMOD has to read the same as ACCEDB for every code in the table.
        EXPECT_EQ(text(model, "DB", "ACCMOD"), c.access_text) << c.access;
        EXPECT_EQ(text(model, "DB", "CLAIDB"), c.claim_text) << c.access << " " << c.claim;
    }
    // A type that does not have the attribute gives 201, not an empty text with status 0.
    EXPECT_EQ(text(team, "TEAM", "ACCEDB"), Answer("", 201));
}

TEST_F(SystemAttributes, ADatabasesNameTypeAndOrigin) {
    // The name is answered without its leading slash.
    EXPECT_EQ(text(model, "DB", "NAMEDB"), Answer("*TEAM/MODEL", 0));
    EXPECT_EQ(text(model, "DB", "TYPEDB"), Answer("KORV", 0));
    EXPECT_EQ(text(model, "DB", "FOREDB"), Answer("LOCAL", 0));
    EXPECT_EQ(text(model, "DB", "PRIMDB"), Answer("", 223)) << "a single-location project has no primacy";
    const ElementWords foreign = make_db("/*TEAM/FAR", 2, 2);
    DGOTO(foreign);
    // The project code is stored one character to a word. The database that is given one reads as
    // FOREIGN, while the model, given none here, reads as LOCAL.
    const std::array<int32_t, 3> code{'X', 'Y', 'Z'};
    DPUTIA(pack_name("PROJ"), code, 3);
    EXPECT_EQ(text(foreign, "DB", "FOREDB"), Answer("FOREIGN", 0));
    EXPECT_EQ(integer(model, "DB", "DBTYNO"), std::make_pair(1, 0));
}

TEST_F(SystemAttributes, ThePasswordIsNeverAnsweredAndTheAccessClassOnlyToAFreeUser) {
    const ElementWords free_user = make_user("/SYSTEM", 2, {team});
    const ElementWords plain_user = make_user("/PLAIN", 1, {team});
    put(free_user, "PASS", "one-way-form");
    // The answer to SECUR depends on who asks, not only on the element asked about, so the
    // session's user is set before each group of reads.
    session_values().user = plain_user;
    EXPECT_EQ(text(free_user, "USER", "PASS"), Answer("", 203));
    // The plain user is refused even its own access class.
    EXPECT_EQ(text(plain_user, "USER", "SECUR"), Answer("", 203));
    session_values().user = free_user;
    EXPECT_EQ(text(free_user, "USER", "PASS"), Answer("", 203)) << "not even to a free user";
    EXPECT_EQ(text(free_user, "USER", "SECUR"), Answer("Free", 0));
    EXPECT_EQ(text(plain_user, "USER", "SECUR"), Answer("General", 0));
    // Clears the user so that reads after this test do not run as /SYSTEM. The checks above use
    // EXPECT, so a mismatch there does not skip this line.
    session_values().user = {};
}

TEST_F(SystemAttributes, CodesOfStartupRecordsReadAsTheirNamesOrDigits) {
    // The run file is nested in a list under the status element, and the four records' owners
    // follow from it: each make takes the owner first.
    const ElementWords run = make(make(status, "RFWL", "/RUNS"), "RUNF", "/RUN1");
    const ElementWords font = make(run, "FNTDEF");
    const ElementWords access = make(run, "MODACC");
    const ElementWords file = make(run, "RFILE");
    struct Case {
        int32_t code;
        std::string_view character_set;
        std::string_view style;
        std::string_view kind;
        std::string_view coded_class;
    };
    // The same code goes into four attributes with different fallbacks. A character set or font
    // style without a name reads as its digits, a file kind or access class as an empty text: 3
    // gives "3", "SERIF", "RW" and "".
    const Case cases[] = {
        {77, "77", "77", "", ""},  {885901, "LATIN-1", "885901", "", ""}, {3, "3", "SERIF", "RW", ""},
        {13, "13", "13", "Messagefile", ""}, {-1, "-1", "-1", "Default", ""}, {0, "0", "0", "N", "Free"},
        {2, "2", "BLOCK", "W", "Restricted"},
    };
    for (const Case& c : cases) {
        put(font, "CHRSET", c.code);
        put(font, "FNTSTY", c.code);
        put(file, "FILKND", c.code);
        put(access, "MACCV", c.code);
        EXPECT_EQ(text(font, "FNTDEF", "CHRSTX"), Answer(std::string(c.character_set), 0)) << c.code;
        EXPECT_EQ(text(font, "FNTDEF", "FSTYLE"), Answer(std::string(c.style), 0)) << c.code;
        EXPECT_EQ(text(file, "RFILE", "FKNDTX"), Answer(std::string(c.kind), 0)) << c.code;
        EXPECT_EQ(text(access, "MODACC", "SECUR"), Answer(std::string(c.coded_class), 0)) << c.code;
    }
    // The file record holds no character set, so the type is refused with 201 although the font
    // record beside it answers.
    EXPECT_EQ(text(file, "RFILE", "CHRSTX"), Answer("", 201));
}

// The loop gives D12 to D14 the database numbers 6988 to 6986 but the file numbers 12 to 14, so
// the two sequences have their first gap at different places.
TEST_F(SystemAttributes, TheNextCommonFreeNumberIsFreeAsBothKinds) {
    // Database numbers 1 to 11 and file numbers 1 to 14 in use: 12 and 15
    // are the next free ones.
    for (int32_t n = 2; n <= 14; ++n) make_db("/*TEAM/D" + std::to_string(n), n <= 11 ? n : 7000 - n, n);
    EXPECT_EQ(integer(model, "DB", "NXTDBN"), std::make_pair(12, 0));
    EXPECT_EQ(integer(model, "DB", "NXTFLN"), std::make_pair(15, 0));
    // 12, 13 and 14 are free as database numbers but taken as file numbers, so 15 is the first
    // that is free as both.
    EXPECT_EQ(integer(model, "DB", "NXTFDB"), std::make_pair(15, 0));
    // The file numbers 6000 and 6001 leave 15 and 16 free as file numbers; only the database
    // numbers push the common answer on to 17.
    make_db("/*TEAM/D15", 15, 6000);
    make_db("/*TEAM/D16", 16, 6001);
    EXPECT_EQ(integer(model, "DB", "NXTFDB"), std::make_pair(17, 0)) << "15 and 16 are database numbers";
}

TEST_F(SystemAttributes, AUsersTeamsAndATeamsUsers) {
    const ElementWords user = make_user("/SYSTEM", 2, {team});
    std::array<int32_t, 20> words{};
    int32_t count = 0;
    int32_t status = -1;
    GATREF(user, pack_name("USER"), name_code("TEAMLS"), 0, 0, 0, words, count, status);
    EXPECT_EQ(status, 0);
    // The count is in references, not words: one reference fills the two words compared below.
    ASSERT_EQ(count, 1);
    EXPECT_EQ((ElementWords{words[0], words[1]}), team);
    // The reverse direction: the team must list the user that was made with it.
    GATREF(team, pack_name("TEAM"), name_code("USERLS"), 0, 0, 0, words, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ((ElementWords{words[0], words[1]}), user);
}

TEST_F(SystemAttributes, TheFileRouteLeavesNoDatabaseOpenThatWasNotOpen) {
    const ElementWords absent = make_db("/*TEAM/ABSENT", 5, 5);
    // The premise of the test: if the database were already open, the later checks that it is not
    // open would prove nothing.
    ASSERT_EQ(DB_DB::findDB(5), nullptr);
    EXPECT_EQ(integer(absent, "DB", "SIZEDB").second, 220) << "its file cannot be opened";
    // A failed attempt to open the file must leave nothing behind in the set of open databases.
    EXPECT_EQ(DB_DB::findDB(5), nullptr);
    const Answer file = text(absent, "DB", "FILEDB");
    EXPECT_EQ(file.second, 0);
    // The file's name carries the number padded to three digits, 5 as "005", and is answered even
    // though the file itself cannot be opened.
    EXPECT_NE(file.first.find("005"), std::string::npos) << file.first;
    EXPECT_EQ(DB_DB::findDB(5), nullptr);
    EXPECT_EQ(integer(team, "TEAM", "SIZEDB").second, 201) << "a team describes no database";
}

TEST_F(SystemAttributes, ListsLogicalsWordsAndHeaderValues) {
    // The extract has the model's database and file numbers and is given the model as its last
    // argument, which is what the list of EXTALS below follows.
    const ElementWords extract = make_db("/*TEAM/MODEL-X", 1, 1, model);
    put(extract, "EXTNO", 2);
    const ElementWords mdb = make(mdbs, "MDB", "/M1");
    insert(mdb, model);

    std::array<int32_t, 20> words{};
    int32_t count = 0;
    int32_t status = -1;
    GATREF(mdb, pack_name("MDB"), pack_name("DBLS"), 0, 0, 0, words, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ((ElementWords{words[0], words[1]}), model);
    GATREF(model, pack_name("DB"), pack_name("ADMLOC"), 0, 0, 0, words, count, status);
    EXPECT_EQ(status, 201) << "only a multi-location project has an administering location";

    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    // GATIDR fills a list in a memory area instead of an array, so the area and the list must
    // exist before the call.
    HCRTEL(area, 0, 0, list);
    GATIDR(extract, pack_name("DB"), pack_name("EXTALS"), 0, list, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 2);
    // Words count from 1 and each entry takes three: the extract's reference is in words 1 and 2,
    // the model's in 4 and 5. The third word of an entry is not checked here.
    EXPECT_EQ((ElementWords{HGETI1(list, 1), HGETI1(list, 2)}), extract);
    EXPECT_EQ((ElementWords{HGETI1(list, 4), HGETI1(list, 5)}), model);
    // The list lies in the area, so the area may go only after the last HGETI1.
    HDLTAR(area);

    GATLOG(model, pack_name("DB"), pack_name("ISPRDB"), 0, 0, 0, words, count, status);
    // A true logical is answered as -1, a false one as 0.
    EXPECT_EQ(std::make_pair(words[0], status), std::make_pair(-1, 0)) << "single location: primary";
    GATLOG(model, pack_name("DB"), pack_name("ISDBFR"), 0, 0, 0, words, count, status);
    EXPECT_EQ(std::make_pair(words[0], status), std::make_pair(0, 0));
    GATLOG(team, pack_name("TEAM"), pack_name("ISDBFR"), 0, 0, 0, words, count, status);
    EXPECT_EQ(status, 201);

    const ElementWords record = make(make(make(status_world(), "RFWL", "/RUNS"), "RUNF", "/RUN1"), "CMMO");
    put(record, "TYNU", 2);
    GATWRH(record, pack_name("CMMO"), pack_name("TYNA"), 0, 0, 0, words, count, status);
    // GATWRH answers a word as its name code, so type number 2 comes back as the code of CATA and
    // not as characters.
    EXPECT_EQ(std::make_pair(words[0], status), std::make_pair(name_code("CATA"), 0));

    // The system database's own header, and the multi-location one that a
    // single-location project lacks.
    EXPECT_GT(integer(status_world(), "WORL", "PAGESZ").first, 0);
    EXPECT_EQ(integer(status_world(), "WORL", "PAGESZ").second, 0);
    EXPECT_EQ(integer(team, "LOC", "PAGESZ").second, 220);
}

}  // namespace
}  // namespace krv::testing
