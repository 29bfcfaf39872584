// The MDB library over an MDB of two model databases (sites /S1, /S2 in
// database 1 and /S3 in database 3) and a catalogue database between them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_buffer.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_open.h"
#include "database/project/mdblib/mdb_queries.h"
#include "database/project/mdblib/mdb_search.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/messages/mr_message.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// A failed read clears its error before it answers "(none)", so that error can't show up in a
// later check of the kernel's state.
std::string current_name() {
    std::array<char, 120> text{};
    int32_t length = 0;
    if (db_get_name_table(name_code("NAME"), text, length) == 0) {
        db_clear_error();
        return "(none)";
    }
    return std::string(text.data(), static_cast<std::size_t>(length));
}

// The number starts at 0, which none of the databases built here has, so a call that leaves it
// unwritten fails the comparisons.
int32_t current_dbno() {
    int32_t number = 0;
    db_get_current_dbno(number);
    return number;
}

// The fixture opens the MDB for writing before each test, with type 1 as the default type. Tests
// move the current element about and read the outcome of a call from KERGET, so an expected error
// is cleared before the steps that follow.
class MdbLibraryTest : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
        layout.databases = {{1, 1, "update", {"/S1", "/S2"}}, {2, 2, "multiwrite", {}}, {3, 1, "update", {"/S3"}}};
        build(layout);
        // An ASSERT that fails inside a helper returns from that helper alone. Without this check
        // SetUp would go on to fill the slot and open an MDB over a project that wasn't built.
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    }
    // ASSERT needs a function that returns void. When it fails, go returns but the calling test
    // runs on.
    static void go(const std::array<int32_t, 2>& reference) { ASSERT_NE(db_go_to_element(reference), 0); }
};

TEST_F(MdbLibraryTest, NamesAreFoundAcrossTheMdbButNotInTheSystemDatabase) {
    std::array<int32_t, 2> found{};
    MDENCO("/S3", found);
    ASSERT_EQ(KERGET(), 0);
    go(found);
    EXPECT_EQ(current_dbno(), 3);

    MDENCO("/*", found);
    ASSERT_EQ(KERGET(), 0);
    go(found);
    EXPECT_EQ(current_dbno(), 1) << "the world of the first database of the default type";

    GCWORL();
    MDNXDB(kDbDirectionFromEnd, 1);
    EXPECT_EQ(current_dbno(), 3);
    MDENCO("/DESIGN", found);
    EXPECT_EQ(KERGET(), kNameNotFound);
    EXPECT_EQ(db_last_error(), kNameNotFound);
    db_clear_error();
    EXPECT_EQ(current_dbno(), 3) << "the caller's element stays";

    // The same name is found once the current element lies in the system database, so the answer
    // of MDENCO depends on where the caller stands as well as on the name.
    ASSERT_TRUE(system_->getWorld()->elGoto());
    MDENCO("/DESIGN", found);
    EXPECT_EQ(KERGET(), 0) << "from the system database itself";

    std::string name;
    MDDECO(found, name);
    EXPECT_EQ(name, "/DESIGN");
    // A reference of 0/0 stands for no element, so it has no name to give and must end in an
    // error.
    MDDECO(std::array<int32_t, 2>{0, 0}, name);
    EXPECT_NE(KERGET(), 0);
    db_clear_error();
}

// The names asked, found or not, as MDENCO answers them, between renames of
// a site in database 1: a kept answer goes with its database's change.
std::string name_answers() {
    // The answers are gathered as text, one line to a look-up: name, KERGET, last kernel error and
    // reference. Two runs can then be compared as whole strings.
    std::string shown;
    const auto ask = [&shown](std::string_view name) {
        // The reference starts as 7/7 so that a look-up which writes nothing can be seen. A name
        // not found shows as "/S1 30 30 7/7".
        std::array<int32_t, 2> found{7, 7};
        MDENCO(name, found);
        shown += std::string(name) + " " + std::to_string(KERGET()) + " " + std::to_string(db_last_error()) + " " +
                 std::to_string(found[0]) + "/" + std::to_string(found[1]) + "\n";
        db_clear_error();
    };
    // Both names are asked after the change: the old one must no longer be found from a kept
    // answer, and the new one must no longer be missing from a kept failure.
    const auto rename = [&shown, &ask](std::string_view from, std::string_view to) {
        std::array<int32_t, 2> site{};
        MDENCO(from, site);
        db_clear_error();
        int32_t characters = 0;
        // The name is put only after the move succeeded. Otherwise the rename would fall on
        // whatever element was current.
        const bool done = db_go_to_element(site) != 0 && db_put_name_table(name_code("NAME"), to, characters) != 0;
        db_clear_error();
        shown += std::string(from) + " to " + std::string(to) + (done ? " renamed\n" : " not renamed\n");
        ask(from);
        ask(to);
    };
    // /S1 and /S9 are asked twice before any rename, so with keeping on, the second question can
    // meet a kept answer, for a name found and for one not found.
    for (const std::string_view name : {"/S1", "/S3", "/S9", "/S1", "/S9", "/*"}) ask(name);
    rename("/S1", "/S9");
    ask("/S3");
    // Renaming back restores the names, so that the second run of name_answers starts from the
    // same MDB as the first.
    rename("/S9", "/S1");
    ask("/S9");
    return shown;
}

TEST_F(MdbLibraryTest, KeptNameAnswersAreThoseOfTheNameTablesAfterRenames) {
    // The run without keeping comes first and serves as the measure for the other. The setting is
    // left on at the end.
    set_name_look_ups_kept(false);
    const std::string read = name_answers();
    set_name_look_ups_kept(true);
    const std::string kept = name_answers();
    EXPECT_EQ(kept, read);
    // Equal strings alone would also come from two runs in which no rename worked. These lines
    // show that the renames took place and that the old name was then not found.
    EXPECT_NE(read.find("/S1 to /S9 renamed\n/S1 30 30 7/7\n"), std::string::npos) << read;
    EXPECT_NE(read.find("/S9 to /S1 renamed\n/S9 30 30 7/7\n"), std::string::npos) << read;
}

TEST_F(MdbLibraryTest, TopLevelElementsRunOnFromOneDatabaseOfTheTypeToTheNext) {
    MDFIND(kDbDirectionFromStart, 1);
    EXPECT_EQ(current_name(), "/S1");
    MDFIND(kDbDirectionForward, 1);
    EXPECT_EQ(current_name(), "/S2");
    MDFIND(kDbDirectionForward, 1);
    EXPECT_EQ(current_name(), "/S3") << "over the catalogue database into database 3";
    // Going past the last site gives an error and no move. The step backward below relies on this:
    // it starts from /S3 and so reaches /S2.
    MDFIND(kDbDirectionForward, 1);
    EXPECT_EQ(KERGET(), kNoFurtherElement);
    db_clear_error();
    EXPECT_EQ(current_name(), "/S3") << "the element is left as it was";

    MDFIND(kDbDirectionBackward, 1);
    EXPECT_EQ(current_name(), "/S2");
    MDFIND(kDbDirectionFromEnd, 1);
    EXPECT_EQ(current_name(), "/S3");
    MDFIND(name_code("SAME"), 1);
    EXPECT_EQ(KERGET(), kBadDirection);
    db_clear_error();

    int32_t count = 0;
    // From a world, the count covers the whole MDB's sites of the type: two in database 1 and one
    // in database 3 make 3, not the 2 of the world's own database.
    GCWORL();
    MDMEMB(count);
    EXPECT_EQ(count, 3);
    MDFIND(kDbDirectionFromStart, 2);
    EXPECT_EQ(KERGET(), kNoFurtherElement) << "the catalogue database has no sites";
    db_clear_error();
}

TEST_F(MdbLibraryTest, DatabasesByPositionAndType) {
    int32_t number = 0;
    int32_t status = 0;
    // MDBNUM counts among the databases of the type and answers with a database number. The second
    // of type 1 is database 3, as database 2 is of type 2, and there is no third.
    MDBNUM(2, 1, number, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(number, 3);
    MDBNUM(3, 1, number, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(MQDBN(2, number), -1);
    EXPECT_EQ(number, 2);
    // Positions run from 1 to 3 in this MDB, so 0 and 4 are the nearest values outside on either
    // side.
    EXPECT_EQ(MQDBN(0, number), 0);
    EXPECT_EQ(MQDBN(4, number), 0);
    EXPECT_EQ(MQDFLT(), 1);
    for (const int32_t outside : {0, -1, 4}) {
        EXPECT_EQ(MDBINO(outside), 0) << outside;
        EXPECT_EQ(MDBIMO(outside), 0) << outside;
        EXPECT_EQ(MDBITY(outside), 0) << outside;
    }

    MDNXDB(kDbDirectionFromStart, 2);
    EXPECT_EQ(current_dbno(), 2);
    // Database 2 is the sole one of type 2, so a step forward from it has nowhere to go.
    MDNXDB(kDbDirectionForward, 2);
    EXPECT_EQ(KERGET(), kNoFurtherElement);
    db_clear_error();
    MDNXDB(kDbDirectionForward, 0);
    EXPECT_EQ(KERGET(), kNoFurtherElement);
    db_clear_error();
}

TEST_F(MdbLibraryTest, AccessAndClaimModesAsTexts) {
    std::string text;
    int32_t length = 0;
    int32_t error = 0;
    MQCLM(1, text, length, error);
    EXPECT_EQ(text, "OFF");
    EXPECT_EQ(length, 3);
    EXPECT_EQ(error, 0);
    // The layout gives the access in small letters, "update" and "multiwrite"; MQACC answers in
    // capitals.
    MQACC(1, text, length, error);
    EXPECT_EQ(text, "UPDATE");
    MQACC(2, text, length, error);
    EXPECT_EQ(text, "MULTIWRITE");
    MQACC(77, text, length, error);
    EXPECT_EQ(error, 2) << "no such database";
}

// The module's buffer element asks for 10,000 words, below the kernel's
// smallest buffer: the refusal shows which size was taken.
TEST_F(MdbProject, BufferSizeComesFromTheModuleUnlessMuvobufIsANumber) {
    ProjectLayout layout;
    layout.buffer_thousands = 10;
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    const char* saved = std::getenv("MUVOBUF");
    // The text is copied at once, because the pointer from getenv may no longer hold after setenv
    // or unsetenv. Later the pointer is just compared with null.
    const std::string kept = saved == nullptr ? std::string() : std::string(saved);
    struct Case {
        const char* muvobuf;
        int32_t refused_size;  // 0: taken
    };
    // Unset and "lots" fall back on the module's 10 thousand words, which are refused. "40000" is
    // taken. "7" is a number and so is used, although it is refused as well. "999999999999"
    // doesn't fit 32 bits and is held at INT32_MAX, 2147483647.
    for (const Case c : {Case{nullptr, 10'000}, Case{"lots", 10'000}, Case{"40000", 0}, Case{"7", 7}, Case{"999999999999", INT32_MAX}}) {
        if (c.muvobuf == nullptr) {
            ::unsetenv("MUVOBUF");
        } else {
            ::setenv("MUVOBUF", c.muvobuf, 1);
        }
        // The message is cleared before each call, or the refusal of one case would be read as
        // that of the next, such as "lots" before "40000".
        mr_routine_message()->Reset(0, 0);
        MDBBUF();
        const bool refused = mr_routine_message()->MessageNumber() == 40;
        EXPECT_EQ(refused, c.refused_size != 0) << (c.muvobuf == nullptr ? "unset" : c.muvobuf);
        if (refused) {
            EXPECT_EQ(mr_routine_message()->Int(1), c.refused_size);
        }
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // value. A variable that was unset is removed again, not set to an empty text.
    if (saved == nullptr) {
        ::unsetenv("MUVOBUF");
    } else {
        ::setenv("MUVOBUF", kept.c_str(), 1);
    }
}

// SWMDB's statuses: no project, no user, no database of the default type,
// and the MDB open on the database of the module's default type.
TEST_F(MdbProject, ChosenMdbOpensOnlyWithAProjectAUserAndADefaultType) {
    ProjectLayout layout;
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 2, "update", {}}};
    layout.modes = {{1, "Write"}, {2, "Default"}, {2, "Write"}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    // The project has both databases, but the slot holds database 1 alone, so the default type 2
    // has none in the MDB yet.
    set_slot({1}, {kWrite});
    ASSERT_FALSE(HasFatalFailure());
    int32_t status = -1;

    const std::array<int32_t, 3> blank{' ', ' ', ' '};
    const std::array<int32_t, 3> abc{'A', 'B', 'C'};
    // At this point project, user and default type are all wanting, and the answer is 1. With the
    // project given it becomes 4, and with the user as well 3. The steps thus pin the order of the
    // checks, not just their statuses.
    USPROJ(blank);
    SWMDB(status);
    EXPECT_EQ(status, 1);
    USPROJ(abc);

    SWMDB(status);
    EXPECT_EQ(status, 4) << "no user";
    db_clear_error();

    const DB_Element design = system_element("/DESIGN");
    session_values().user = {design->asPointer()[0], design->asPointer()[1]};
    SWMDB(status);
    EXPECT_EQ(status, 3) << "database 1 is not of the default type 2";

    // Database 1 still comes first in the slot, yet the current element lands in database 2, the
    // first of the default type.
    set_slot({1, 2}, {kWrite, kWrite});
    SWMDB(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(MDBNDB(), 2);
    EXPECT_EQ(current_dbno(), 2);
}

}  // namespace
}  // namespace krv::testing
