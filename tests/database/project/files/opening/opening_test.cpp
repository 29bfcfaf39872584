// Opening and closing database files: the modes each access reaches, the
// kernel's and the file layer's refusals, whole extract chains, writers in
// another process, and the checks the other operations make first.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database_probe.h"
#include "files_fixture.h"
#include "support/child_process.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

// The database of that number as the kernel has it open: 0 when closed.
int32_t kernel_session(int32_t dbno) {
    int32_t session = 0;
    if (db_get_current_session_num(dbno, session) == 0) {
        // The refused query leaves an error pending. Clearing it lets a test ask about a closed
        // database and still expect db_last_error() to be 0 afterwards.
        db_clear_error();
        return 0;
    }
    return session;
}

// A new element in the world of the open database, left unsaved.
Reference make_site(int32_t dbno, std::string_view name) {
    Reference world{};
    EXPECT_TRUE(db_get_name_table_entry(dbno, name_code("NAME"), "/*", 2, world)) << db_last_error();
    EXPECT_TRUE(db_go_to_element(world)) << db_last_error();
    EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name("SITE"))) << db_last_error();
    int32_t characters = 0;
    EXPECT_TRUE(db_put_name_table(name_code("NAME"), name, characters)) << db_last_error();
    Reference reference{};
    EXPECT_TRUE(db_get_reference(name_code("REF"), reference)) << db_last_error();
    return reference;
}

bool named(int32_t dbno, std::string_view name) {
    Reference found{};
    const bool there = db_get_name_table_entry(dbno, name_code("NAME"), name,
                                               static_cast<int32_t>(name.size()), found) != 0;
    // A name that is not there is an expected answer, so the error is cleared on both outcomes and
    // cannot reach the calls that follow.
    db_clear_error();
    return there;
}

class Opening : public DatabaseFiles {
protected:
    // A database object of a file in the area, not registered by number.
    static std::unique_ptr<FileProbe> database(int32_t dbno, int32_t access, std::string_view file,
                                               int32_t extract = 1) {
        auto made = std::make_unique<FileProbe>();
        // File abc001 becomes "/%ABC000%/abc001". The fixture's start has set ABC000 to the test's
        // folder, where make_master writes, so object and helper mean the same file.
        made->describe(dbno, access, extract, std::string("/%ABC000%/") + std::string(file));
        return made;
    }
};

TEST_F(Opening, AFileOpenedAloneTakesTheModeOfItsAccess) {
    struct Case {
        int32_t access;
        const char* mode;
    };
    const Case cases[] = {{kUpdate, "FILEREAD"}, {kMultiwrite, "FILEWRITE"}, {kOverwrite, "FILEWRITE"}};
    // The accesses 0, 1 and 2 give the files abc001, abc002 and abc003 with the numbers 40, 41 and
    // 42, so no round meets a file of another.
    for (const Case& c : cases) {
        const std::string file = "abc00" + std::to_string(c.access + 1);
        make_master(file, 40 + c.access, c.access);
        auto db = database(40 + c.access, c.access, file);
        ASSERT_TRUE(db->openFileRead()) << db->returnError().Format();
        EXPECT_EQ(db->openMode(), c.mode);
        EXPECT_FALSE(db->isOpen()) << "open in the file layer only";
        const int32_t token = db->fileToken();
        EXPECT_TRUE(token_in_use(token));
        // A multiwrite or overwrite file is already open as openFileWrite leaves it.
        ASSERT_TRUE(db->openFileWrite());
        EXPECT_EQ(db->openMode(), "FILEWRITE");
        // An update file was open for reading only, so openFileWrite has to end with another
        // token. For the other two accesses the token must be the same one, which shows that the
        // file was not opened again.
        EXPECT_EQ(db->fileToken() == token, c.access != kUpdate) << c.access;
        EXPECT_TRUE(db->close());
        EXPECT_EQ(db->openMode(), "CLOSED");
        // token_in_use answers false for a freed entry and for 0 alike, so this holds whether the
        // closed object keeps its old number or reports none.
        EXPECT_FALSE(token_in_use(db->fileToken()));
    }
}

TEST_F(Opening, OneOverwriteDatabaseAtATimeIsOpenForWriting) {
    // DB_DBComms and DB_DBMisc are built without being told a file or a number, so the names and
    // numbers here have to be the ones those classes use themselves.
    make_master("abccom", 8190, kOverwrite);
    make_master("abcmis", 8189, kOverwrite);
    DB_DBComms comms;
    DB_DBMisc misc;
    ASSERT_TRUE(comms.openWrite()) << comms.returnError().Format();
    // The question is put to the class and not to an object, so the answer is one for all
    // databases in the process. comms holds the place until its close() empties it, and misc is
    // refused for just that long.
    EXPECT_EQ(DB_DB::writeableOverwriteDB(), &comms);

    EXPECT_FALSE(misc.openWrite());
    EXPECT_EQ(misc.returnError().ModuleNumber(), 43);
    EXPECT_EQ(misc.returnError().MessageNumber(), 417);
    // In message 417 the first name is the database that was refused and the second the one
    // already open for writing.
    EXPECT_EQ(misc.returnError().Name(1), "Miscellaneous DB");
    EXPECT_EQ(misc.returnError().Name(2), "Communication DB");
    EXPECT_EQ(misc.openMode(), "CLOSED");

    ASSERT_TRUE(comms.close());
    EXPECT_EQ(DB_DB::writeableOverwriteDB(), nullptr);
    ASSERT_TRUE(misc.openWrite()) << misc.returnError().Format();
    EXPECT_EQ(DB_DB::writeableOverwriteDB(), &misc);
    EXPECT_TRUE(misc.close());
}

TEST_F(Opening, OnlyAnOverwriteDatabaseOpensShared) {
    for (const int32_t access : {kUpdate, kMultiwrite, kOverwrite}) {
        const std::string file = "abc01" + std::to_string(access);
        // Access 0 gives file abc010 with number 50, access 2 gives abc012 with number 52.
        make_master(file, 50 + access, access);
        // The bytes are taken before the open and compared after a refusal, which shows that a
        // refused openShare() leaves the file as it was.
        const std::string before = read_whole_file(path(file));
        auto db = database(50 + access, access, file);
        const bool shared = db->openShare();
        EXPECT_EQ(shared, access == kOverwrite) << access;
        if (access == kOverwrite) {
            EXPECT_EQ(db->openMode(), "SHARE");
            // SHARE is a mode of the kernel as well as of the file layer, unlike FILEREAD and
            // FILEWRITE, so a session must be found here.
            EXPECT_NE(kernel_session(50 + access), 0);
            EXPECT_TRUE(db->close());
            continue;
        }
        EXPECT_EQ(db->returnError().MessageNumber(), 55) << access;
        EXPECT_EQ(db->openMode(), "CLOSED");
        EXPECT_EQ(kernel_session(50 + access), 0);
        EXPECT_EQ(read_whole_file(path(file)), before);
    }
}

TEST_F(Opening, CloseRestoreReopensTheLatestSessionForReading) {
    make_master("abc001", 31, kUpdate);
    auto db = database(31, kUpdate, "abc001");
    // closeRestore() goes back to the mode named here, so the database ends up open for reading
    // instead of CLOSED.
    db->setRestoreMode("READ");
    ASSERT_TRUE(db->openWrite());
    make_site(31, "/NEW");
    ASSERT_TRUE(db_save_work(31, "second", 0)) << db_last_error();
    // Read after the save, so it is the number of the session that holds /NEW. Checking that it is
    // above 1 also rules out the 0 of a closed database, which would make the later comparison
    // worthless.
    const int32_t latest = kernel_session(31);
    ASSERT_GT(latest, 1);

    ASSERT_TRUE(db->closeRestore()) << db->returnError().Format();
    EXPECT_EQ(db->openMode(), "READ");
    EXPECT_EQ(kernel_session(31), latest);
    EXPECT_TRUE(named(31, "/NEW"));
    EXPECT_TRUE(db->closeRestore()) << "already in its restore mode";
    EXPECT_TRUE(db->close());
}

TEST_F(Opening, ARefusedOpenLeavesTheDatabaseClosed) {
    make_master("abc001", 31, kUpdate);
    struct Case {
        const char* file;
        int32_t session;
        int32_t number;
        const char* status;  // the file layer's, for 41
    };
    // The first case asks an existing file for session 9, which it does not have, and gets 428.
    // The other two end in 41 and are told apart by the status text: a file that is not there, and
    // a name of 44 characters.
    const Case cases[] = {
        {"abc001", 9, 428, ""},
        {"abc009", 0, 41, "FNF"},
        {"x2345678901234567890123456789012345678901234", 0, 41, "FTL:File name too long"},
    };
    for (const Case& c : cases) {
        auto db = database(31, kUpdate, c.file);
        EXPECT_FALSE(db->openRead(c.session)) << c.file;
        EXPECT_EQ(db->returnError().ModuleNumber(), 43);
        EXPECT_EQ(db->returnError().MessageNumber(), c.number) << c.file;
        EXPECT_EQ(db->returnError().Name(1), "Unknown");
        // rfind with position 0 can match only at the front, so this is a test for a prefix: "FNF"
        // accepts a status that goes on after those letters.
        EXPECT_EQ(db->returnError().Name(2).rfind(c.status, 0), 0u) << db->returnError().Name(2);
        EXPECT_EQ(db->openMode(), "CLOSED");
        EXPECT_FALSE(token_in_use(db->fileToken()));
        // Each round uses number 31 again, so a session or a pending error left by one refusal
        // would spoil the next case.
        EXPECT_EQ(kernel_session(31), 0);
        EXPECT_EQ(db_last_error(), 0);
    }
    // The file layer never saw the long name, cut or whole.
    auto created = database(31, kUpdate, "x2345678901234567890123456789012345678901234");
    // openFileNew() creates, so unlike the reads above it could leave a file behind. The search
    // for the prefix x2 would find that file under a shortened name too.
    EXPECT_FALSE(created->openFileNew());
    EXPECT_EQ(created->returnError().MessageNumber(), 41);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().rfind("x2", 0), std::string::npos);
    }
}

TEST_F(Opening, AFailedKernelCloseDiscardsTheWorkAndClosesTheFile) {
    make_master("abcmis", 8189, kOverwrite);
    DB_DBMisc misc;
    ASSERT_TRUE(misc.openWrite());
    // This unsaved element is what the close stumbles over: the object reports 57 and carries 522
    // as its integer.
    make_site(8189, "/UNSAVED");
    // Taken while the file is open, so that the check after the close looks at the entry this file
    // really had.
    const int32_t token = misc.fileToken();

    EXPECT_FALSE(misc.close());
    EXPECT_EQ(misc.returnError().MessageNumber(), 57);
    EXPECT_EQ(misc.returnError().Int(1), 522);
    EXPECT_EQ(misc.returnError().Name(1), "Miscellaneous DB");
    EXPECT_EQ(misc.openMode(), "CLOSED");
    EXPECT_FALSE(token_in_use(token));
    EXPECT_EQ(db_last_error(), 0) << "nothing left pending for the next kernel call";
    EXPECT_EQ(DB_DB::writeableOverwriteDB(), nullptr);

    ASSERT_TRUE(misc.openRead(0)) << misc.returnError().Format();
    // close() returned false and still ended the opening, so only a fresh read can show that the
    // element was dropped and not saved on the way out.
    EXPECT_FALSE(named(8189, "/UNSAVED"));
    EXPECT_TRUE(misc.close());
}

TEST_F(Opening, AMultiwriteDatabaseGivesBackItsClaimsBeforeItCloses) {
    make_master("abcsys", 8191, kMultiwrite);
    DB_DBSystem system;
    ASSERT_TRUE(system.openWrite()) << system.returnError().Format();
    // The new elements are the writer's claims until it releases them.
    ASSERT_TRUE(db_create_element(kDbDirectionNoList, pack_name("WORL"))) << db_last_error();
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "/*", characters)) << db_last_error();
    make_site(8191, "/CLAIMED");
    // Saved so that the site can still be found after the reopening, which shows that giving back
    // a claim does not lose the element.
    ASSERT_TRUE(db_save_work(8191, "site", 0)) << db_last_error();

    // The kernel refuses to close a multiwrite database while claims are
    // held, so reopening it for reading shows that they were given back.
    ASSERT_TRUE(system.openRead(0)) << system.returnError().Format();
    EXPECT_EQ(system.openMode(), "READ");
    EXPECT_TRUE(named(8191, "/CLAIMED"));
    EXPECT_TRUE(system.close()) << system.returnError().Format();
    EXPECT_EQ(system.openMode(), "CLOSED");
    EXPECT_EQ(kernel_session(8191), 0);
}

TEST_F(Opening, ReleaseAnswersByAccessAndMode) {
    make_master("abcsys", 8191, kMultiwrite);
    make_master("abc001", 31, kUpdate);
    DB_DBSystem system;
    auto update = database(31, kUpdate, "abc001");

    // The mode is looked at as well as the access: system is multiwrite but closed and gets 49,
    // while update is open for writing but of the wrong access and gets 608 of module 2. In
    // between, a release with no new elements made still succeeds.
    EXPECT_FALSE(system.release());
    EXPECT_EQ(system.returnError().MessageNumber(), 49) << "not open for writing";
    ASSERT_TRUE(system.openWrite());
    EXPECT_TRUE(system.release()) << system.returnError().Format();
    ASSERT_TRUE(update->openWrite());
    EXPECT_FALSE(update->release());
    EXPECT_EQ(update->returnError().ModuleNumber(), 2);
    EXPECT_EQ(update->returnError().MessageNumber(), 608);
    EXPECT_TRUE(system.close());
    EXPECT_TRUE(update->close());
}

TEST_F(Opening, ChecksAnswerByModeAccessAndExtract) {
    make_master("abc001", 31, kUpdate);
    make_master("abcsys", 8191, kMultiwrite);
    auto update = database(31, kUpdate, "abc001");
    // multi and extract describe the same file and differ only in the extract number, 1 by default
    // against 2. checkExtract() goes by that number and not by the mode, so it succeeds at the end
    // although extract was never opened.
    auto multi = database(8191, kMultiwrite, "abcsys");
    auto extract = database(8191, kMultiwrite, "abcsys", 2);  // an extract by its own account

    // Closed: every check but the extract test fails.
    EXPECT_FALSE(update->checkFileOpen());
    EXPECT_EQ(update->returnError().MessageNumber(), 48);
    EXPECT_FALSE(update->checkDBOpen());
    EXPECT_EQ(update->returnError().MessageNumber(), 47);
    EXPECT_FALSE(update->checkWrite());
    EXPECT_EQ(update->returnError().MessageNumber(), 49);
    EXPECT_FALSE(update->checkExtract());
    EXPECT_EQ(update->returnError().MessageNumber(), 408);
    EXPECT_EQ(update->returnError().Name(1), "Unknown");

    ASSERT_TRUE(update->openFileRead());
    EXPECT_TRUE(update->checkFileOpen());
    EXPECT_FALSE(update->checkDBOpen()) << "open in the file layer only";
    ASSERT_TRUE(update->openWrite());
    EXPECT_TRUE(update->checkDBOpen());
    EXPECT_TRUE(update->checkWrite());
    // checkMultiWrite() has two grounds for refusing: 382 for an update database even when it is
    // open for writing, and 49, further down, for a multiwrite one that is open for reading only.
    EXPECT_FALSE(update->checkMultiWrite());
    EXPECT_EQ(update->returnError().MessageNumber(), 382);
    EXPECT_TRUE(update->close());

    ASSERT_TRUE(multi->openRead(0));
    EXPECT_FALSE(multi->checkMultiWrite());
    EXPECT_EQ(multi->returnError().MessageNumber(), 49);
    ASSERT_TRUE(multi->openWrite());
    EXPECT_TRUE(multi->checkMultiWrite());
    // multi is open for writing and multiwrite, but as extract 1 it is no extract, so this check
    // still fails, with 383.
    EXPECT_FALSE(multi->checkExtractWrite());
    EXPECT_EQ(multi->returnError().MessageNumber(), 383);
    EXPECT_TRUE(multi->close());
    EXPECT_TRUE(extract->checkExtract());
}

// ---- extract chains ---------------------------------------------------------------

class ExtractChain : public Opening {
protected:
    // Master and extract carry the same number and differ in extract number and file, so
    // kernel_session(kDbno) answers for the chain as a whole.
    static constexpr int32_t kDbno = 30;

    // The extract (2) of the database, with its master (1) as its parent.
    std::unique_ptr<FileProbe> chain(int32_t access) {
        auto master = database(kDbno, access, "abc0030_0001");
        auto child = database(kDbno, access, "abc0030_0002", 2);
        // The master is handed over with std::move, so the child holds its parent from here on and
        // the tests reach it through parent().
        child->adoptParent(std::move(master));
        return child;
    }
};

TEST_F(ExtractChain, TheChainOpensParentByParentAndClosesWhole) {
    make_master("abc0030_0001", kDbno, kMultiwrite);
    make_extract("abc0030_0001", "abc0030_0002", kDbno, 1, 2);
    auto extract = chain(kMultiwrite);

    ASSERT_TRUE(extract->openRead(0)) << extract->returnError().Format();
    EXPECT_EQ(extract->openMode(), "READ");
    EXPECT_EQ(extract->parent()->openMode(), "FILEREAD");
    // Noted while the chain is open, so that after the one close() on the extract the master's
    // entry can be looked up and found free.
    const int32_t master_token = extract->parent()->fileToken();
    EXPECT_TRUE(token_in_use(master_token));
    EXPECT_NE(kernel_session(kDbno), 0);

    ASSERT_TRUE(extract->openWrite()) << extract->returnError().Format();
    EXPECT_EQ(extract->openMode(), "WRITE");
    EXPECT_EQ(extract->parent()->openMode(), "FILEREAD") << "a parent is read, never written";

    EXPECT_TRUE(extract->close());
    EXPECT_EQ(extract->openMode(), "CLOSED");
    EXPECT_EQ(extract->parent()->openMode(), "CLOSED");
    EXPECT_FALSE(token_in_use(master_token));
    EXPECT_FALSE(token_in_use(extract->fileToken()));
    EXPECT_EQ(kernel_session(kDbno), 0);
}

TEST_F(ExtractChain, AMissingParentFileIsReportedAndWhatOpenedIsClosedNextTime) {
    make_master("abc0030_0001", kDbno, kMultiwrite);
    make_extract("abc0030_0001", "abc0030_0002", kDbno, 1, 2);
    // make_extract needs the master's file, so it can be removed only after the extract has been
    // made.
    std::filesystem::remove(path("abc0030_0001"));
    auto extract = chain(kMultiwrite);

    EXPECT_FALSE(extract->openRead(0));
    EXPECT_EQ(extract->returnError().MessageNumber(), 41);
    EXPECT_EQ(extract->returnError().Name(2).rfind("FNF", 0), 0u);
    // The extract's own file is opened before the parent's. The failure at the parent therefore
    // leaves the object at FILEREAD with a token in use, and the caller still has to call close()
    // to give it back.
    EXPECT_EQ(extract->openMode(), "FILEREAD") << "its own file stays open";
    const int32_t token = extract->fileToken();
    EXPECT_TRUE(token_in_use(token));
    EXPECT_TRUE(extract->close());
    EXPECT_FALSE(token_in_use(token));
}

TEST_F(ExtractChain, ARefusedChainClosesEveryFileItOpened) {
    // The extract is not recorded among its master's extracts, so the kernel
    // refuses the chain. Shared, the object calls itself an overwrite
    // database: the kernel refuses that too, after the files were opened.
    for (const bool shared : {false, true}) {
        make_master("abc0030_0001", kDbno, kMultiwrite);
        make_extract("abc0030_0001", "abc0030_0002", kDbno, 1, 2, false);
        // The files are multiwrite in both rounds and only the object's account of them changes.
        // The shared round needs kOverwrite, since openShare() answers an update or multiwrite
        // object with 55 and the refusal wanted here would not be seen.
        auto extract = chain(shared ? kOverwrite : kMultiwrite);

        EXPECT_FALSE(shared ? extract->openShare() : extract->openRead(0));
        EXPECT_EQ(extract->returnError().MessageNumber(), shared ? 45 : 429) << shared;
        EXPECT_EQ(extract->openMode(), "CLOSED");
        EXPECT_EQ(extract->parent()->openMode(), "CLOSED") << shared;
        EXPECT_FALSE(token_in_use(extract->parent()->fileToken())) << shared;
        EXPECT_FALSE(token_in_use(extract->fileToken()));
        EXPECT_EQ(kernel_session(kDbno), 0);
        // Both files are removed so that the second round can create them again with NEW under the
        // same names.
        std::filesystem::remove(path("abc0030_0001"));
        std::filesystem::remove(path("abc0030_0002"));
    }
}

// ---- another process --------------------------------------------------------------

TEST_F(Opening, AnUpdateDatabaseHasOneWriterAmongProcessesAndManyReaders) {
    make_master("abc001", 31, kUpdate);
    // The two handshakes fix the order. holding tells the parent that the child has the file open
    // for writing, and finished tells the child to close it, so the refused write and the
    // permitted read both fall in between.
    Handshake holding;
    Handshake finished;
    Child writer([&] {
        auto db = database(31, kUpdate, "abc001");
        // Each step of the child has a number of its own, 2 to 5, and 0 stands for a full run, the
        // value expected from writer.wait().
        FAIL_CHILD_IF(!db->openWrite(), 2);
        FAIL_CHILD_IF(!holding.signal(), 3);
        FAIL_CHILD_IF(!finished.wait(), 4);
        FAIL_CHILD_IF(!db->close(), 5);
        return 0;
    });
    ASSERT_TRUE(holding.wait());

    auto db = database(31, kUpdate, "abc001");
    EXPECT_FALSE(db->openWrite());
    EXPECT_EQ(db->returnError().MessageNumber(), 41);
    EXPECT_EQ(db->returnError().Name(2).rfind("FIU", 0), 0u) << db->returnError().Name(2);
    EXPECT_EQ(db->openMode(), "CLOSED");
    EXPECT_TRUE(db->openRead(0)) << db->returnError().Format();
    EXPECT_TRUE(db->close());

    ASSERT_TRUE(finished.signal());
    EXPECT_EQ(writer.wait(), 0);
    // Tried only after writer.wait(), when the child has closed the file and ended. The object
    // refused with FIU before now gets the file.
    EXPECT_TRUE(db->openWrite()) << db->returnError().Format();
    EXPECT_TRUE(db->close());
}

}  // namespace
}  // namespace krv::testing
