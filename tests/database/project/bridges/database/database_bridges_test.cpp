// The routine layer's bridges to database files: a number that names no file,
// opening, querying, saving and closing through them, and the objects they
// construct from DB elements.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kMisc = 8189;
constexpr int32_t kNobody = 4321;
// Query codes.
constexpr int32_t kIndexInMdb = 545713;
constexpr int32_t kOpenMode = 31456768;
constexpr int32_t kType = 8790977;
constexpr int32_t kAccess = 283358737;
constexpr int32_t kPreviousSession = 283370821;

// Puts the module and the number of the last bridge failure into one pair, so that a test compares
// both at once, as in (43, 62).
std::pair<int32_t, int32_t> bridge_message() {
    int32_t module = 0;
    int32_t number = 0;
    MDBMSG(module, number);
    return {module, number};
}

// Text comes out of the bridges with one character to a word. Only the first length words are
// read, and length must not exceed the size of the vector, since the index is not checked.
std::string words_text(const std::vector<int32_t>& words, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return text;
}

// Each use also checks that the length handed out agrees with the text. A number that names no
// file answers CLOSED as well, so that word alone does not show that a file exists.
std::string open_mode(int32_t number) {
    std::string mode;
    int32_t length = 0;
    OPNQDB(number, mode, length);
    EXPECT_EQ(length, static_cast<int32_t>(mode.size()));
    return mode;
}

using DatabaseBridges = SystemDatabase;

// The members report a failure in different ways: a result of 0, a flag of 1, the mode CLOSED or a
// null reference. Each case turns its own way into one bool, so that a single loop can check all
// of them and the message they leave.
TEST_F(DatabaseBridges, ANumberThatNamesNoFileFailsWith43_62) {
    const std::array<int32_t, 1> name{'X'};
    struct Case {
        const char* member;
        std::function<bool()> fails;  // true when the member reported the failure
    };
    // The flag starts at 0, so a call that never writes it counts as one that did not report the
    // failure.
    const auto flag_one = [](const std::function<void(int32_t&)>& call) {
        int32_t flag = 0;
        call(flag);
        return flag == 1;
    };
    std::vector<int32_t> words(20);
    // The query cases and the first call in the loop share this variable, so the one check for 77
    // after the loop covers them all.
    int32_t value = 77;
    int32_t length = 0;
    const std::vector<Case> cases = {
        {"GETDB", [] { return GETDB(kNobody) == 0; }},
        {"QUITDB", [] { return QUITDB(kNobody) == 0; }},
        {"SAVDB", [] { return SAVDB(kNobody) == 0; }},
        {"SAVDBC", [] { return SAVDBC(kNobody, "comment", 7) == 0; }},
        {"MDBSWT", [] { return MDBSWT(kNobody, 1, 1) == 0; }},
        {"TMPCRE", [] { return TMPCRE(kNobody, 0) == 0; }},
        {"TMPDEL", [] { return TMPDEL(kNobody) == 0; }},
        {"TMPREP", [] { return TMPREP(kNobody) == 0; }},
        {"SETCMP", [] { return SETCMP(kNobody, 3) == 0; }},
        {"CLNSES", [] { return CLNSES(kNobody, 1, "copy", 4) == 0; }},
        {"CLSDB", [] { return CLSDB(kNobody) == 0; }},
        {"OPNRDB", [] { return OPNRDB(kNobody) == 0; }},
        {"OPMRDB", [] { return OPMRDB(kNobody) == 0; }},
        {"OPNWDB", [] { return OPNWDB(kNobody) == 0; }},
        {"OPNSDB", [] { return OPNSDB(kNobody) == 0; }},
        {"OPNFDB", [] { return OPNFDB(kNobody) == 0; }},
        {"OPNQDB", [] { return open_mode(kNobody) == "CLOSED"; }},
        {"CLOSDB", [&] { return flag_one([](int32_t& f) { CLOSDB(kNobody, f); }); }},
        {"MQDB", [&] { return flag_one([&](int32_t& f) { MQDB(kNobody, kType, value, f); }); }},
        {"MQOE", [&] { return flag_one([&](int32_t& f) { MQOE(kNobody, kType, value, f); }); }},
        {"MQDBMS", [&] { return flag_one([&](int32_t& f) { MQDBMS(kNobody, kType, value, f); }); }},
        {"MQDBS", [&] { return flag_one([&](int32_t& f) { MQDBS(kNobody, 1, 1, 649072, value, f); }); }},
        {"MQDBTX",
         [&] { return flag_one([&](int32_t& f) { MQDBTX(kNobody, 1, 0, name_code("CSESS"), words, length, f); }); }},
        {"MDBPNM", [&] { return flag_one([&](int32_t& f) { MDBPNM(kNobody, words, length, f); }); }},
        {"MDBPNX", [&] { return flag_one([&](int32_t& f) { MDBPNX(kNobody, 1, words, length, f); }); }},
        {"MDBFNM", [&] { return flag_one([&](int32_t& f) { MDBFNM(kNobody, words, length, f); }); }},
        {"MDBPRJ", [&] { return flag_one([&](int32_t& f) { MDBPRJ(kNobody, words, f); }); }},
        {"MDBELE",
         [] {
             // Starts away from zero, so that {0, 0} can only have been written by the call.
             std::array<int32_t, 2> reference{5, 5};
             MDBELE(kNobody, reference);
             return reference == std::array<int32_t, 2>{0, 0};
         }},
        {"MDBELX",
         [] {
             std::array<int32_t, 2> reference{5, 5};
             MDBELX(kNobody, 1, reference);
             return reference == std::array<int32_t, 2>{0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        MQDB(kNobody, 0, value, length);  // leaves any other message behind
        SAVDBC(0, "", 0);
        EXPECT_TRUE(c.fails());
        EXPECT_EQ(bridge_message(), std::make_pair(43, 62));
    }
    EXPECT_EQ(value, 77) << "no value goes out with a flag";
    int32_t flag = 0;
    // A lookup by name has no number to refuse; a name that no database bears gives flag 1 all the
    // same.
    MNAMDB(name, 1, value, flag);
    EXPECT_EQ(flag, 1);
    MQDBEX(kNobody, 1, kType, value, flag);
    EXPECT_EQ(flag, 1);
    // Asking for an extract of an unknown number leaves message 405, where the members in the
    // table leave 62.
    EXPECT_EQ(bridge_message(), std::make_pair(43, 405));
}

TEST_F(DatabaseBridges, ModesChangeAndAreAnsweredThroughTheBridges) {
    make_database_file("abcmis", kMisc, 2, 2);
    // No bridge is handed this object. The calls below name the database by its number alone, so
    // the object has to stay alive until the last of them.
    const DB_DBMisc misc;
    EXPECT_EQ(open_mode(kMisc), "CLOSED");
    EXPECT_EQ(OPNRDB(kMisc), -1);
    EXPECT_EQ(open_mode(kMisc), "READ");
    EXPECT_EQ(OPMRDB(kMisc), -1);
    int32_t value = 0;
    int32_t flag = -1;
    // The same state can be asked for as a number: 1 while reading, 3 for SHARE and 0 for
    // FILEWRITE. The flag starts at -1, so a 0 was written by the call.
    MQDB(kMisc, kOpenMode, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(0, 1));
    // The mode changes from READ to SHARE and on to WRITE without a close in between; only
    // FILEWRITE is entered here from CLOSED.
    EXPECT_EQ(OPNSDB(kMisc), -1);
    EXPECT_EQ(open_mode(kMisc), "SHARE");
    MQDB(kMisc, kOpenMode, value, flag);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(OPNWDB(kMisc), -1);
    EXPECT_EQ(open_mode(kMisc), "WRITE");
    EXPECT_EQ(CLSDB(kMisc), -1);
    EXPECT_EQ(open_mode(kMisc), "CLOSED");
    EXPECT_EQ(OPNFDB(kMisc), -1);
    EXPECT_EQ(open_mode(kMisc), "FILEWRITE");
    MQDB(kMisc, kOpenMode, value, flag);
    // Here 0 is a real answer and no leftover, since value still held 3 from the query under
    // SHARE.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(CLSDB(kMisc), -1);
}

TEST_F(DatabaseBridges, QueriesAnswerTheFileAndFlagWhatTheyCannotAnswer) {
    make_database_file("abcmis", kMisc, 2);
    const DB_DBMisc misc;
    ASSERT_EQ(OPNRDB(kMisc), -1);
    // Makes the file the current database, which the query with number 0 below depends on.
    ASSERT_TRUE(db_switch_db(kMisc));
    int32_t value = 0;
    int32_t flag = -1;
    MQDB(0, kType, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(0, 5)) << "number 0: the current database";
    MQDB(kMisc, kAccess, value, flag);
    EXPECT_EQ(value, 2);
    MQDB(kMisc, kIndexInMdb, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(0, 0)) << "not in the MDB";
    // A code that the query does not know gives flag 2 and leaves value alone, so the 99 must
    // still be there after the call.
    value = 99;
    MQDB(kMisc, 12345, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(2, 99));
    MQDBMS(kMisc, kType, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(0, 5)) << "a master is its own topmost";
    MQOE(kMisc, kType, value, flag);
    EXPECT_EQ(flag, 1) << "a master has no owning extract";
    // The database is known but has no extract 7: flag 4 and message 388, as against flag 1 and
    // message 405 when the number itself is unknown.
    MQDBEX(kMisc, 7, kType, value, flag);
    EXPECT_EQ(flag, 4);
    EXPECT_EQ(bridge_message(), std::make_pair(43, 388));

    std::vector<int32_t> words(60);
    int32_t length = 0;
    MQDBTX(kMisc, 0, 0, name_code("FILEDB"), words, length, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(words_text(words, length), "/%ABC000%/abcmis");
    // A text query that cannot be answered gives the same flag 2 as an unknown numeric code.
    MQDBTX(kMisc, 0, 0, name_code("NAME"), words, length, flag);
    EXPECT_EQ(flag, 2);
    // The length that comes back is that of the text written, not of the whole name: 4 words of
    // room hold "/%AB" out of "/%ABC000%/abcmis". A caller that trusts the length therefore stays
    // within its own room.
    std::vector<int32_t> short_room(4);
    MDBFNM(kMisc, short_room, length, flag);
    EXPECT_EQ(words_text(short_room, length), "/%AB") << "cut at the room given";
    MDBPNM(kMisc, words, length, flag);
    EXPECT_EQ(words_text(words, length), "Miscellaneous DB");
    // This call hands out no length, so the test reads the three characters of the project code.
    MDBPRJ(kMisc, words, flag);
    EXPECT_EQ(words_text(words, 3), "ABC");
    const std::string name = "Miscellaneous DB";
    const std::vector<int32_t> name_words(name.begin(), name.end());
    int32_t number = 0;
    MNAMDB(name_words, static_cast<int32_t>(name.size()), number, flag);
    EXPECT_EQ(std::make_pair(flag, number), std::make_pair(0, kMisc));
    // MNAMEX finds the database by its name as MNAMDB does and adds the number of the extract,
    // which is 1 for this master.
    int32_t extract = 0;
    MNAMEX(name_words, static_cast<int32_t>(name.size()), number, extract, flag);
    EXPECT_EQ(std::make_tuple(flag, number, extract), std::make_tuple(0, kMisc, 1));
    EXPECT_EQ(CLSDB(kMisc), -1);
}

// The model database, an update database whose saves make sessions, opened
// for writing through its DB element.
class ModelBridges : public DatabaseBridges {
protected:
    // The file has to exist before MDBCON, which makes the database object from the DB element and
    // opens it. The bridges answer -1 for success, so a plain test for a positive result would be
    // wrong.
    void SetUp() override {
        DatabaseBridges::SetUp();
        make_database_file("abc001", kModel, 0, 2);
        const DB_Element model = make_db(DbFields("/*TEAM/MODEL"));
        ASSERT_EQ(MDBCON(std::array<int32_t, 2>{model->asPointer()[0], model->asPointer()[1]}, 3), -1);
    }
    // Closing also deletes the object that MDBCON made, and it comes before the base class takes
    // its own set-up down. The flag starts at 1, so that a 0 must come from the call.
    void TearDown() override {
        int32_t flag = 1;
        CLOSDB(kModel, flag);
        EXPECT_EQ(flag, 0);
        DatabaseBridges::TearDown();
    }

    // Asks for the comment of session 0, which stands for the latest one, so it can be called
    // after each save without knowing the session's number.
    static std::string latest_comment() {
        std::vector<int32_t> words(80);
        int32_t length = 0;
        int32_t flag = -1;
        MQDBTX(kModel, 0, 0, name_code("CSESS"), words, length, flag);
        EXPECT_EQ(flag, 0);
        return words_text(words, length);
    }
    // Leaves one unsaved change in the model. The element is created in the kernel's current
    // database, hence the switch first. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    static void change() {
        ASSERT_TRUE(db_switch_db(kModel));
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL")));
    }

    static constexpr int32_t kModel = 1;
};

TEST_F(ModelBridges, SessionQueriesFlagASessionWithoutAPredecessor) {
    int32_t value = 99;
    int32_t flag = -1;
    MQDBS(kModel, 0, 1, kPreviousSession, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(3, 99)) << "the first session has none before it";
    // Session 2 answers 1, its predecessor. The same question about session 1 above gave flag 3
    // and left the 99 in place.
    MQDBS(kModel, 0, 2, kPreviousSession, value, flag);
    EXPECT_EQ(std::make_pair(flag, value), std::make_pair(0, 1));
    MQDBS(kModel, 0, 2, 12345, value, flag);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(latest_comment(), "more") << "session 0 is the latest";
}

TEST_F(ModelBridges, SavesCarryTheGivenCommentOrTheMdbsAndNumberZeroIsTheWholeMdb) {
    change();
    // The comment is cut at the length given: the first 12 characters of "first change and more"
    // are "first change".
    EXPECT_EQ(SAVDBC(kModel, "first change and more", 12), -1);
    EXPECT_EQ(latest_comment(), "first change");
    change();
    EXPECT_EQ(SAVDB(kModel), -1);
    EXPECT_EQ(latest_comment(), "Default session comment");
    change();
    EXPECT_EQ(QUITDB(kModel), -1);
    int32_t modified = 0;
    // The call must succeed before its answer counts, because modified already holds the 0 that is
    // expected.
    ASSERT_TRUE(db_db_modified(kModel, modified));
    EXPECT_EQ(modified, 0) << "the change was thrown away";
    EXPECT_EQ(GETDB(kModel), -1);
    // Number 0 is the whole MDB, here without databases: nothing fails.
    for (const auto& whole_mdb : std::vector<std::function<int32_t()>>{
             [] { return GETDB(0); }, [] { return QUITDB(0); }, [] { return SAVDB(0); },
             [] { return SAVDBC(0, "x", 1); }}) {
        EXPECT_EQ(whole_mdb(), -1);
    }
}

TEST_F(DatabaseBridges, ObjectsMadeFromADbElementAreKeptOnSuccessAndDroppedOnFailure) {
    const DB_Element model = make_db(DbFields("/*TEAM/MODEL"));
    const auto reference_of = [](const DB_Element& element) {
        return std::array<int32_t, 2>{element->asPointer()[0], element->asPointer()[1]};
    };
    // MDBCON has to make an object before it can try the file. When the open fails it must take
    // that object back, or number 1 would go on naming a database that has no file.
    EXPECT_EQ(MDBCON(reference_of(model), 1), 0) << "no file yet";
    EXPECT_EQ(DB_DB::findDB(1), nullptr) << "the object made for the call is gone";
    EXPECT_EQ(MDBHAS(reference_of(model)), 0);

    make_database_file("abc001", 1, 0);
    // The same call succeeds now that the file is there, and this time the object stays registered
    // under number 1.
    EXPECT_EQ(MDBCON(reference_of(model), 1), -1);
    EXPECT_EQ(open_mode(1), "READ");
    EXPECT_EQ(MDBHAS(reference_of(model)), -1);
    std::array<int32_t, 2> element{};
    MDBELE(1, element);
    EXPECT_EQ(element, reference_of(model));
    MDBELX(1, 1, element);
    EXPECT_EQ(element, reference_of(model));
    std::vector<int32_t> words(40);
    int32_t length = 0;
    int32_t flag = -1;
    MDBPNX(1, 1, words, length, flag);
    EXPECT_EQ(words_text(words, length), "*TEAM/MODEL");
    EXPECT_EQ(MDBCN(reference_of(model)), -1) << "the registered object again";
    int32_t token = 0;
    EXPECT_EQ(MDBCNF(reference_of(model), 1, token), -1);
    // The database is registered already, so the token is that of the object the lookup finds and
    // not of a second one.
    EXPECT_EQ(token, DB_DB::findDB(1)->fileToken());

    CLOSDB(1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(DB_DB::findDB(1), nullptr) << "closed, and so deleted";

    // An object made this way is not found by number. The token is the only handle the test has on
    // it, so it must be kept until CLSDBT.
    EXPECT_EQ(MDBCNT(reference_of(model), 1, token), -1);
    EXPECT_EQ(DB_DB::findDB(1), nullptr) << "beside the lookups";
    EXPECT_EQ(CLSDBT(token), -1);
    // The first close used the token up. A second one gives 0 with message 61, the token's
    // counterpart to 62 for a number.
    EXPECT_EQ(CLSDBT(token), 0);
    EXPECT_EQ(bridge_message(), std::make_pair(43, 61));

    const std::string path = "/%ABC000%/abc001";
    int32_t number = 0;
    // Only the path goes in, and the database number comes out. The result is 1 here, where the
    // calls that take a DB element answer -1.
    EXPECT_EQ(MDBCNX(path, static_cast<int32_t>(path.size()), number), 1);
    EXPECT_EQ(number, 1);
    // This object is closed by number again, unlike the one above that had to be closed by its
    // token.
    CLOSDB(1, flag);
    EXPECT_EQ(flag, 0);
}

}  // namespace
}  // namespace krv::testing
