// Saving work as sessions of an update database, quitting it, refreshing a
// reader, suspending, and cloning an old session.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/sessions/header_values.h"
#include "database/kernel/sessions/session_values.h"
#include "saving_fixture.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

namespace sp = db_session_page;

// Fixture for an update database. Its two helpers sit on either side of the file: one saves
// through the kernel, the other reads pages straight from the file, so a test can set what the
// kernel says against what was written.
class SaveWork : public SavingFiles {
protected:
    // Hands on just the words PACKTX filled, not the whole buffer, so the session page's comment
    // count follows the text's length. Four characters go to a word: "first save" has ten, so it
    // takes 3 words.
    static bool save(std::string_view comment = "work") {
        std::array<int32_t, 128> words{};
        const int32_t count = PACKTX(comment, words);
        return db5_save_work(0, 0, std::span<const int32_t>(words.data(), static_cast<std::size_t>(count)), 1);
    }
    // Goes by the file alone: page 0 is the header, and its newest session word gives the number
    // of the page to return. It asks nothing of the kernel, so it can be called while the database
    // is still open, right after a save.
    std::vector<int32_t> newest_session_page(const std::string& name) {
        const std::vector<int32_t> header = page_of(path(name), 0);
        return page_of(path(name), header[db_header::kNewestSessionPage]);
    }
};

TEST_F(SaveWork, ASavedSessionIsWhatAnotherProcessReads) {
    // The lambda returns a value, so it has to use EXPECT_TRUE: gtest's ASSERT macros return
    // without one and would not compile here.
    const std::vector<int32_t> old_content = [&] {
        EXPECT_TRUE(open_as(0));
        std::vector<int32_t> seen = content();
        EXPECT_TRUE(close_database());
        return seen;
    }();
    ASSERT_TRUE(open_as(1)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(do_work(1, 400, 99)) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> new_content = content();
    // Were the work to leave the content as it was, the comparisons below would hold even if
    // nothing had been saved.
    ASSERT_NE(new_content, old_content);
    ASSERT_TRUE(save("first save")) << db_last_error() << " " << db_error_detail();
    // The writer must go on seeing its own work after the save, before any close or reopening.
    EXPECT_EQ(content(), new_content);
    int32_t sesno = 0;
    ASSERT_TRUE(db2_get_current_session_num(kDbno, sesno));
    EXPECT_EQ(sesno, 2);
    // Begins as true so that a call which succeeds without setting it still fails the check below.
    bool changed = true;
    ASSERT_TRUE(db5_is_db_changed(kDbno, changed));
    EXPECT_FALSE(changed);
    ASSERT_TRUE(close_database()) << db_last_error();

    const std::vector<int32_t> header = page_of(path("master.db"), 0);
    const std::vector<int32_t> session = newest_session_page("master.db");
    // Page numbers start at 0, so the session's last page is one less than the file's page count:
    // a file of 40 pages ends at page 39. A save that left pages past its recorded end would fail
    // the check.
    const auto pages = static_cast<int32_t>(file_words(path("master.db")).size() / kPageWords);
    EXPECT_EQ(header[db_header::kNewestSessionPage + 1], 1);
    EXPECT_EQ(session[sp::kKind], kDbSessionPageKind);
    EXPECT_EQ(session[sp::kSession], 2);
    EXPECT_EQ(session[sp::kLastPage] + 1, pages);
    EXPECT_EQ(session[sp::kPreviousPage], kDbMasterFirstSessionPage);
    EXPECT_EQ(session[sp::kPreviousSession], 1);
    EXPECT_EQ(session[sp::kPrimaryFlag], 1);
    EXPECT_EQ(session[sp::kUserNameCount], 2);
    EXPECT_EQ(session[sp::kCommentCount], 3);
    EXPECT_EQ(session[sp::kUserTableCount], 1);
    EXPECT_EQ(session[sp::kUserTables], kRows);
    EXPECT_EQ(session[sp::kSessionKind], 0);
    expect_file_content("master.db", new_content);
}

TEST_F(SaveWork, SessionsFollowOneAnotherAndQuitGoesBackToTheLast) {
    ASSERT_TRUE(open_as(1));
    ASSERT_TRUE(do_work(1, 100, 5));
    ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> second = content();
    ASSERT_TRUE(do_work(101, 100, 6));
    ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> third = content();
    const std::vector<int32_t> session3 = newest_session_page("master.db");
    EXPECT_EQ(session3[sp::kSession], 3);
    // Follows the link back from session 3 in the file, to show that the second save kept the
    // first one's session page and did not write over it.
    EXPECT_EQ(page_of(path("master.db"), session3[sp::kPreviousPage])[sp::kSession], 2);

    // Work quitted is gone, a table made in it too.
    ASSERT_TRUE(do_work(201, 50, 7));
    ASSERT_TRUE(db3_create_new_table(kDbno, name_code("KREF")));
    ASSERT_TRUE(db5_quit(0)) << db_last_error();
    EXPECT_EQ(content(), third);
    std::array<int32_t, 2> root{};
    // Equal content need not show that an empty table is gone, so the table is asked for by name
    // and the lookup has to fail.
    EXPECT_FALSE(db2_get_db_table_root(kDbno, name_code("KREF"), root));
    EXPECT_EQ(take_error(), 523);
    bool changed = true;
    ASSERT_TRUE(db5_is_db_changed(kDbno, changed));
    EXPECT_FALSE(changed);
    ASSERT_TRUE(close_database());
    expect_file_content("master.db", third);
    // If the two sessions were alike, the checks above could not tell a quit to the last session
    // from one to the session before it.
    EXPECT_NE(second, third);
}

// What the element definitions alone decide is kept until a database or a
// template opens or closes; work in a database and its save leave it.
TEST_F(SaveWork, OpeningsMoveWithDatabasesAndTemplatesOnly) {
    // The counter is compared just for being the same or different; how far it moves at an opening
    // or a closing is not part of the rule.
    uint64_t was = db_openings();
    ASSERT_TRUE(open_as(1)) << db_last_error() << " " << db_error_detail();
    EXPECT_NE(db_openings(), was) << "open";
    was = db_openings();
    ASSERT_TRUE(do_work(1, 40, 99)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(save("work")) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(db_openings(), was) << "work and save";
    ASSERT_TRUE(close_database()) << db_last_error();
    EXPECT_NE(db_openings(), was) << "close";
    was = db_openings();
    // The database is closed by now, so a change from here on comes from the restart alone.
    restart_kernel();
    EXPECT_NE(db_openings(), was) << "template";
}

TEST_F(SaveWork, AnUnchangedDatabaseSavesNothing) {
    ASSERT_TRUE(open_as(1));
    // Taken after the opening, so that the comparison covers the save and nothing the opening may
    // do to the file.
    const std::string before = bytes_of(path("master.db"));
    // With no work done the save still succeeds. That differs from a database open for reading,
    // where it fails with kDb5NothingToSave.
    ASSERT_TRUE(save()) << db_last_error();
    EXPECT_EQ(bytes_of(path("master.db")), before);
}

TEST_F(SaveWork, RefusalsComeBeforeAnythingIsWritten) {
    ASSERT_TRUE(open_as(1));
    // With rows waiting to be saved, a save that got past its checks would change the file and
    // show in the byte comparison.
    ASSERT_TRUE(add_rows(1, 3));
    const std::string before = bytes_of(path("master.db"));
    EXPECT_FALSE(db5_save_work(-1, 4, {}, 0));
    EXPECT_EQ(take_error(), kDb5SessionForAll);
    ASSERT_TRUE(db4_switch_to_old_db_block(kDbno, 1, 1)) << db_last_error();
    EXPECT_FALSE(db5_save_work(0, 0, {}, 0));
    EXPECT_EQ(take_error(), kDb5OldSessionBlocks);
    // The switch to the old session is undone before the quit and the close, which are to act on
    // the database as it was opened.
    ASSERT_TRUE(db4_switch_to_original_db_block(kDbno));
    EXPECT_EQ(bytes_of(path("master.db")), before);
    ASSERT_TRUE(db5_quit(0));
    ASSERT_TRUE(close_database());

    ASSERT_TRUE(open_as(0));
    EXPECT_FALSE(db5_save_work(0, 0, {}, 0));
    EXPECT_EQ(db_last_error(), kDb5NothingToSave);
    EXPECT_EQ(db_error_detail(), "5SW:No dbs open in write mode to save");
    take_error();
    // Quitting a database open for reading is nothing to do.
    EXPECT_TRUE(db5_quit(0));
}

TEST_F(SaveWork, TheValueCallsSaveAndTellTheMode) {
    ASSERT_TRUE(open_as(1));
    // Begins at -1, which is also the answer for a changed database, so the 0 expected first has
    // to come from the call. That 0 then stays in the variable until DQMOD has to turn it into -1.
    int32_t changed = -1;
    int32_t write = -1;
    EXPECT_EQ(db_db_modified(0, changed), 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(db_get_write_mode(write), 1);
    EXPECT_EQ(write, 1);
    EXPECT_TRUE(DQWRIT());
    ASSERT_TRUE(add_rows(1, 2));
    DQMOD(0, changed);
    EXPECT_EQ(changed, -1);
    EXPECT_EQ(db_save_work(0, "a comment of the session", 0), 1) << db_last_error();
    EXPECT_EQ(db_db_modified(0, changed), 1);
    EXPECT_EQ(changed, 0);
    const std::vector<int32_t> session = newest_session_page("master.db");
    // The comment is exactly 24 characters, 6 words of four, so the text read back needs no
    // trimming before it is compared.
    std::array<char, 24> text{};
    UNPKTX(std::span<const int32_t>(session.data() + sp::kComment, 6), text);
    EXPECT_EQ(std::string(text.data(), text.size()), "a comment of the session");
    EXPECT_EQ(db_close_db(0), 1) << db_last_error();
}

TEST_F(SaveWork, AReaderSeesTheWritersNewSessionAfterARefresh) {
    ASSERT_TRUE(open_as(0));
    const std::vector<int32_t> before = content();
    std::vector<int32_t> written;
    Handshake saved;
    const int status = run_in_child([&] {
        // The child starts a kernel of its own, so the reader's kernel in this process learns
        // nothing of the save except through the file.
        restart_kernel();
        FAIL_CHILD_IF(!open_as(1), 2);
        FAIL_CHILD_IF(!do_work(1, 200, 31), 3);
        FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
        FAIL_CHILD_IF(!close_database(), 5);
        return 0;
    });
    ASSERT_EQ(status, 0);
    // The file already holds the new session here, yet the reader stays on the one it opened until
    // it refreshes.
    EXPECT_EQ(content(), before);
    ASSERT_TRUE(db5_refresh_work(0)) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> after = content();
    EXPECT_NE(after, before);
    int32_t sesno = 0;
    ASSERT_TRUE(db2_get_db_int_att(kDbno, kDbSelSession, sesno));
    EXPECT_EQ(sesno, 2);
    ASSERT_TRUE(close_database());
    expect_file_content("master.db", after);
}

TEST_F(SaveWork, SuspendedWorkIsThereOnceRestored) {
    ASSERT_TRUE(open_as(1));
    ASSERT_TRUE(do_work(1, 150, 12));
    const std::vector<int32_t> work = content();
    ASSERT_TRUE(db5_suspend_db(kDbno)) << db_last_error();
    ASSERT_TRUE(db2_restore_db()) << db_last_error();
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_EQ(content(), work);
    // Saving after the restore shows that the work came back as changes that can still be saved,
    // not merely as content that can be read.
    ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(close_database());
    expect_file_content("master.db", work);
}

TEST_F(SaveWork, ACloneIsANewSessionWithAnOldOnesContent) {
    std::vector<std::vector<int32_t>> sessions;
    ASSERT_TRUE(open_as(1));
    sessions.push_back(content());
    // Session s ends up at sessions[s - 1]: the content pushed before the loop is session 1, and
    // the passes add 2, 3 and 4. Their rows start at 200, 300 and 400, 60 at a time, so no pass
    // touches another's rows and the four contents differ.
    for (int32_t s = 2; s <= 4; ++s) {
        ASSERT_TRUE(do_work(100 * s, 60, s));
        ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
        sessions.push_back(content());
    }
    ASSERT_TRUE(close_database());
    // The clone works on a token opened here for writing, with the database itself closed before
    // it and opened again after it.
    int32_t token = open("master.db", "MODIFY");
    const std::array<int32_t, 1> tokens{token};
    const std::array<int32_t, 1> extracts{1};
    std::array<int32_t, 128> comment{};
    const int32_t words = PACKTX("back to two", comment);
    ASSERT_TRUE(db5_clone_old_session(kDbno, extracts, tokens, 1, 2,
                                      std::span<const int32_t>(comment.data(), static_cast<std::size_t>(words)), 0))
        << db_last_error() << " " << db_error_detail();
    close(token);
    const std::vector<int32_t> session = newest_session_page("master.db");
    // The clone takes the next number, 5, and links back to session 4, the newest, although its
    // content is that of session 2. The sessions between stay in the chain.
    EXPECT_EQ(session[sp::kSession], 5);
    EXPECT_EQ(session[sp::kSessionKind], db_session_kind::kClone);
    EXPECT_EQ(page_of(path("master.db"), session[sp::kPreviousPage])[sp::kSession], 4);
    expect_file_content("master.db", sessions[1]);

    // The clone is a session like any other: work goes on from it.
    ASSERT_TRUE(open_as(1)) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(content(), sessions[1]);
    ASSERT_TRUE(add_rows(900, 3));
    ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(newest_session_page("master.db")[sp::kSession], 6);
}

TEST_F(SaveWork, ACloneOfASessionTheFileLacksFails) {
    int32_t token = open("master.db", "MODIFY");
    const std::array<int32_t, 1> tokens{token};
    const std::array<int32_t, 1> extracts{1};
    const std::string before = bytes_of(path("master.db"));
    // The file has just its first session, so 7 cannot be found, and the failed call must leave
    // every byte as it was.
    EXPECT_FALSE(db5_clone_old_session(kDbno, extracts, tokens, 1, 7, {}, 0));
    EXPECT_EQ(take_error(), kDb5SessionNotFound);
    close(token);
    EXPECT_EQ(bytes_of(path("master.db")), before);
}

TEST_F(SaveWork, ASessionPageKeepsNineWordsOfALongUserName) {
    // The user name is given when the kernel starts, so the fixture's kernel is ended and another
    // started with the long name. The template then has to be opened again before the database can
    // be.
    db5_finish();
    start(std::string(44, 'U'), 7);
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(std::string(KRV_FIXTURE_SCHEMA_DIR) + "/kerna.dat", "OLD,READ", "READONLY,DB,BL 512", token));
    ASSERT_TRUE(db2_open_template_db(kKtsa, token));
    ASSERT_TRUE(open_as(1));
    ASSERT_TRUE(add_rows(1, 5));
    ASSERT_TRUE(save("kept whole")) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> session = newest_session_page("master.db");
    EXPECT_EQ(session[sp::kUserNameCount], sp::kMaxUserNameWords);
    // The 44 letters would fill 11 words, of which 9 are kept, or 36 letters. Offset 8 is the last
    // word kept, and it must hold four whole letters, 0x55 being 'U'. The comment checks after it
    // show that the cut name did not run into the comment.
    EXPECT_EQ(session[sp::kUserName + 8], 0x55555555);
    EXPECT_EQ(session[sp::kCommentCount], 3);
    std::array<char, 10> text{};
    UNPKTX(std::span<const int32_t>(session.data() + sp::kComment, 3), text);
    EXPECT_EQ(std::string(text.data(), text.size()), "kept whole");
    ASSERT_TRUE(close_database());
    close(token);
}

// The same fixture files made with overwrite access, where a save adds no session but brings the
// existing one up to date.
class OverwriteSave : public SavingFiles {
protected:
    void SetUp() override { set_up(kDbAccessOverwrite); }
};

TEST_F(OverwriteSave, AnOverwriteDatabaseKeepsItsSessionAndRecordsTheWork) {
    ASSERT_TRUE(open_as(1)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(do_work(1, 200, 17)) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> work = content();
    ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(close_database()) << db_last_error() << " " << db_error_detail();
    const std::vector<int32_t> header = page_of(path("master.db"), 0);
    // After a save an update database would point to a new session page here; this one must still
    // point to its first, with the session number still 1 and the table of the work now listed in
    // it.
    EXPECT_EQ(header[db_header::kNewestSessionPage], kDbMasterFirstSessionPage);
    const std::vector<int32_t> session = page_of(path("master.db"), kDbMasterFirstSessionPage);
    EXPECT_EQ(session[sp::kSession], 1);
    EXPECT_EQ(session[sp::kUserTableCount], 1);
    EXPECT_EQ(session[sp::kUserTables], kRows);
    expect_file_content("master.db", work);
}

}  // namespace
}  // namespace krv::testing
