// Opening databases over chains of real files, and what a damaged file gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/interface/value_files.h"
#include "kernel_files.h"

namespace krv::testing {
namespace {

// Opens chains through db2_open_db and keeps the file tokens. Extract numbers must stand in the
// same order as the names, and session 0 asks for the latest one. A test that opens again after a
// refusal closes the tokens first, because open_chain forgets the old ones without closing them.
class OpenDatabase : public KernelFiles {
protected:
    // Opens the chain of named files, working file first.
    bool open_chain(int32_t dbno, int32_t access, std::vector<std::string_view> names,
                    std::vector<int32_t> extracts, int32_t open_mode, int32_t sesno = 0) {
        tokens.clear();
        for (std::string_view name : names) tokens.push_back(open(name, open_mode == 1 ? "MODIFY" : "READ"));
        return db2_open_db(dbno, access, tokens, extracts, static_cast<int32_t>(names.size()), sesno,
                           open_mode);
    }
    // After a refused open: no token of the database and no block.
    void expect_nothing_left(int32_t dbno) {
        // Looks at extracts 1 and 2 only, the highest numbers that these tests give a file.
        EXPECT_FALSE(registered(dbno, 1));
        EXPECT_FALSE(registered(dbno, 2));
        EXPECT_FALSE(db2_has_block(dbno));
    }
    std::vector<int32_t> tokens;
};

TEST_F(OpenDatabase, AnInsertedExtractOpensAsItsChain) {
    open_template();
    make_master("master.db", 7, 1, 1);
    make_extract("master.db", "extract.db", 7, 1, 2, false);
    // The extract's file exists, but its parent does not list it yet. The chain is refused with
    // 616 until db2_insert_extract has added it.
    EXPECT_FALSE(open_chain(7, 1, {"extract.db", "master.db"}, {2, 1}, 0));
    EXPECT_EQ(take_error(), 616);
    expect_nothing_left(7);

    int32_t parent = open("master.db", "MODIFY");
    ASSERT_TRUE(db2_insert_extract(7, parent, 1, 2));
    close(parent);
    ASSERT_TRUE(open_chain(7, 1, {"extract.db", "master.db"}, {2, 1}, 0)) << db_last_error();
    const db_block* block = db2_find_current_block(7);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->extno, 2);
    EXPECT_EQ(block->master_extno, 1);
    EXPECT_EQ(block->sesno, 1);
    EXPECT_EQ(block->main, 1);
    // The extract reads the master's index table, page 2 of extract 1, but has a claim table of
    // its own on page 2 of extract 2.
    EXPECT_EQ(block->roots->index_root, (Db2PageId{2, 1}));
    EXPECT_EQ(block->roots->claim_root, (Db2PageId{2, 2}));
    EXPECT_TRUE(registered(7, 1));
    EXPECT_TRUE(registered(7, 2));

    // A second open of a database that is already open is refused with 540 and must not disturb
    // the first: its block can still be removed afterwards.
    EXPECT_FALSE(open_chain(7, 1, {"extract.db", "master.db"}, {2, 1}, 0));
    EXPECT_EQ(take_error(), 540);
    ASSERT_TRUE(db2_remove_db_incore_data(7));
    expect_nothing_left(7);
}

TEST_F(OpenDatabase, AMultiwriteWriterKeepsItsClaimsOnATemporaryPage) {
    open_template();
    make_master("master.db", 7, 1, 1);
    ASSERT_TRUE(open_chain(7, 1, {"master.db"}, {1}, 1)) << db_last_error();
    const db_block* block = db2_find_current_block(7);
    ASSERT_NE(block, nullptr);
    // Unlike an update writer, a multiwrite writer gets no session number and no next reference on
    // opening. Its claim root has extract number 0, which marks a temporary page, while the index
    // root is still the one in the file.
    EXPECT_EQ(block->sesno, -1);
    EXPECT_EQ(block->next_reference, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(block->roots->claim_root[1], 0);
    EXPECT_EQ(block->roots->index_root, (Db2PageId{2, 1}));
}

TEST_F(OpenDatabase, AnUpdateWriterIsNamedInTheHeaderWhileOpen) {
    open_template();
    make_master("master.db", 7, 1, 0);
    ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 1)) << db_last_error();
    // Header word 102 holds the writer's number, 42, from the open until the database is removed.
    // The page is read from disk, so the mark must have been written by the time the open returns.
    EXPECT_EQ(page_of(path("master.db"), 0)[102], 42);
    const db_block* block = db2_find_current_block(7);
    ASSERT_NE(block, nullptr);
    // The writer works in the session after the latest, 1 + 1 = 2, and takes the next reference
    // from header words 14 and 15.
    EXPECT_EQ(block->sesno, 2);
    EXPECT_EQ(block->next_reference, (std::array<int32_t, 2>{8199, 0}));
    ASSERT_TRUE(db2_remove_db_incore_data(7)) << db_last_error();
    EXPECT_EQ(page_of(path("master.db"), 0)[102], 0);
}

// The writer's number goes into the header only once the open cannot fail.
TEST_F(OpenDatabase, AWriterRefusedLeavesTheFileAsItWas) {
    open_template();
    make_master("master.db", 7, 1, 0);
    const std::vector<int32_t> sound = file_words(path("master.db"));
    struct Damage {
        const char* what;
        int32_t page, word, value;
    };
    // Both damages lie in the session page while the header is sound, so an open that marked the
    // header before checking the session would already have changed the file.
    for (const Damage& d : {Damage{"temporary claim root", 4, 10, 0}, Damage{"user tables past the page", 4, 199, 200}}) {
        write_file_words(path("master.db"), sound);
        poke(path("master.db"), d.page, d.word, d.value);
        const std::string damaged = read_whole_file(path("master.db"));
        EXPECT_FALSE(open_chain(7, 0, {"master.db"}, {1}, 1)) << d.what;
        EXPECT_EQ(take_error(), 511) << d.what;
        expect_nothing_left(7);
        for (int32_t& token : tokens) close(token);
        // The whole file is compared with its damaged state, so a writer's number left in the
        // header would show.
        EXPECT_TRUE(read_whole_file(path("master.db")) == damaged) << d.what;
    }
}

TEST_F(OpenDatabase, AControlledFileOpensAsUpdate) {
    open_template();
    make_master("master.db", 7, 1, 3);
    ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 0)) << db_last_error();
    // The header says access 3, but the database is opened with access 0 and its block keeps 0.
    EXPECT_EQ(db2_find_current_block(7)->access, 0);
}

TEST_F(OpenDatabase, RefusedOpeningsLeaveNoTokenAndNoBlock) {
    open_template();
    make_master("master.db", 7, 1, 0);
    struct Case {
        const char* what;
        int32_t dbno, access, extno, open_mode, sesno, code;
    };
    // The file is database 7, extract 1, with update access and session 1 only. A number out of
    // range and one that differs from the header give the same code, 512 for the database and 501
    // for the extract.
    for (const Case& c : {Case{"database 0", 0, 0, 1, 0, 0, 512},
                          Case{"database 8192", 8192, 0, 1, 0, 0, 512},
                          Case{"extract 0", 7, 0, 0, 0, 0, 501},
                          Case{"opened as 8", 8, 0, 1, 0, 0, 512},
                          Case{"opened as extract 2", 7, 0, 2, 0, 0, 501},
                          Case{"other access", 7, 1, 1, 0, 0, 536},
                          Case{"session too new", 7, 0, 1, 0, 2, 618}}) {
        EXPECT_FALSE(open_chain(c.dbno, c.access, {"master.db"}, {c.extno}, c.open_mode, c.sesno)) << c.what;
        EXPECT_EQ(take_error(), c.code) << c.what;
        expect_nothing_left(c.dbno);
        for (int32_t& token : tokens) close(token);
    }
    // This comes last because without the template further opens of this type fail with 519,
    // whatever the file holds.
    ASSERT_TRUE(db2_close_template_db(kKorv));
    EXPECT_FALSE(open_chain(7, 0, {"master.db"}, {1}, 0));
    EXPECT_EQ(take_error(), 519);
    expect_nothing_left(7);
}

TEST_F(OpenDatabase, SingleWordDamagesGiveTheirCodes) {
    open_template();
    make_master("master.db", 7, 1, 0);
    const std::vector<int32_t> sound = file_words(path("master.db"));
    struct Damage {
        int32_t page, word, value, code;
    };
    // The rows on page 0 damage the header and those on page 4 the session page. The limits are
    // tried one step over: 54 array words where 53 fit, 409 children where 408 fit, and page 5 in
    // a file whose pages are 0 to 4.
    for (const Damage& d : {Damage{0, 1, 3, 511}, Damage{0, 2, 8, 512}, Damage{0, 3, 2, 501},
                            Damage{0, 9, 2, 549},
                            Damage{0, 13, 1024, 511}, Damage{0, 16, 54, 511},
                            Damage{0, 16, -1, 511}, Damage{0, 103, 409, 511},
                            Damage{0, 10, 1, 511}, Damage{0, 11, 2, 511}, Damage{0, 10, 0, 516},
                            Damage{0, 10, 40, 38}, Damage{4, 0, 5, 511}, Damage{4, 3, 0, 511},
                            Damage{4, 199, 200, 511},
                            // Roots that name a temporary page, a file the
                            // database is not opened with, the bucket page,
                            // a page before the file or one after its end.
                            Damage{4, 10, 0, 511}, Damage{4, 8, 0, 511}, Damage{4, 8, 9, 511},
                            Damage{4, 7, 1, 511}, Damage{4, 9, -3, 511}, Damage{4, 7, 5, 511},
                            // A last page before the session page, or of
                            // another file.
                            Damage{4, 5, 3, 511}, Damage{4, 6, 2, 511}}) {
        // The sound file is written back first, so that one damage is tested at a time.
        write_file_words(path("master.db"), sound);
        poke(path("master.db"), d.page, d.word, d.value);
        // Having no session at all is expressed by page 0 together with extract 0. Word 11 must
        // therefore be cleared too, or the header would name page 0 of extract 1.
        if (d.code == 516) poke(path("master.db"), 0, 11, 0);
        EXPECT_FALSE(open_chain(7, 0, {"master.db"}, {1}, 0))
            << "page " << d.page << " word " << d.word << " = " << d.value;
        EXPECT_EQ(take_error(), d.code) << "page " << d.page << " word " << d.word << " = " << d.value;
        expect_nothing_left(7);
        for (int32_t& token : tokens) close(token);
    }
}

TEST_F(OpenDatabase, AFileCutAtAnyBlockGives38) {
    open_template();
    make_master("master.db", 7, 1, 0);
    const std::vector<int32_t> sound = file_words(path("master.db"));
    // The lengths run from an empty file to one that lacks only page 4, the session page named by
    // the header. Even that last cut must be refused on opening.
    for (int32_t blocks = 0; blocks < 5; ++blocks) {
        write_file_words(path("master.db"), std::span(sound).first(static_cast<std::size_t>(blocks) * kPageWords));
        EXPECT_FALSE(open_chain(7, 0, {"master.db"}, {1}, 0)) << blocks;
        EXPECT_EQ(take_error(), 38) << blocks;
        expect_nothing_left(7);
        for (int32_t& token : tokens) close(token);
    }
}

TEST_F(OpenDatabase, SessionsAreFoundByNumberAndTheOlderOnesOpen) {
    open_template();
    make_master("master.db", 7, 1, 0);
    append_session(path("master.db"), 1, 2, -1);
    append_session(path("master.db"), 1, 3, -1);
    // Session 2 is asked for while 3 is the latest, and the block must keep the older number.
    ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 0, 2)) << db_last_error();
    EXPECT_EQ(db2_find_current_block(7)->sesno, 2);
    Db2PageId pgid{};
    // Each session adds one page, so sessions 1, 2 and 3 are on pages 4, 5 and 6, and 0 finds the
    // latest. The numbers are asked out of order, so a search must not depend on the one before
    // it.
    for (const auto& [sesno, page] : {std::pair{1, 4}, std::pair{3, 6}, std::pair{2, 5}, std::pair{0, 6}}) {
        ASSERT_TRUE(db2_get_session_pgid(7, 1, sesno, pgid)) << sesno;
        EXPECT_EQ(pgid, (Db2PageId{page, 1})) << sesno;
    }
    // A number above the latest gives 516 here, while db2_open_db reports 618 for it.
    EXPECT_FALSE(db2_get_session_pgid(7, 1, 4, pgid));
    EXPECT_EQ(take_error(), 516);
}

TEST_F(OpenDatabase, SessionChainsMustFallInNumber) {
    open_template();
    make_master("master.db", 7, 1, 0);
    append_session(path("master.db"), 1, 2, -1);
    // Session 1's page now claims number 5. The search for session 1 goes back from session 2 and
    // meets a higher number, which is taken as damage and not as a session that is missing.
    poke(path("master.db"), 4, 3, 5);
    EXPECT_FALSE(open_chain(7, 0, {"master.db"}, {1}, 0, 1));
    EXPECT_EQ(take_error(), 511);
    expect_nothing_left(7);
}

TEST_F(OpenDatabase, OneDatabaseIsParkedAtATime) {
    open_template();
    make_master("one.db", 7, 1, 0);
    make_master("two.db", 8, 1, 0);
    ASSERT_TRUE(open_chain(7, 0, {"one.db"}, {1}, 0));
    ASSERT_TRUE(open_chain(8, 0, {"two.db"}, {1}, 0));
    // Nothing has been parked yet, so there is nothing to restore.
    EXPECT_FALSE(db_restore_db());
    EXPECT_EQ(take_error(), 564);
    ASSERT_TRUE(db2_suspend_db(7));
    EXPECT_FALSE(registered(7, 1));
    // Database 7 holds the single parking place, so 8 is refused and must stay registered.
    EXPECT_FALSE(db2_suspend_db(8));
    EXPECT_EQ(take_error(), 92);
    EXPECT_TRUE(registered(8, 1));
    ASSERT_TRUE(db_restore_db()) << db_last_error();
    EXPECT_TRUE(registered(7, 1));
    ASSERT_NE(db2_find_current_block(7), nullptr);
    // The place is free again, but database 9 was never opened, and that gives the same code 92.
    EXPECT_FALSE(db2_suspend_db(9));
    EXPECT_EQ(take_error(), 92);
}

TEST_F(OpenDatabase, AuxiliaryBlocksTakeTheCurrentFlagAndGiveItBack) {
    open_template();
    make_master("master.db", 7, 1, 0);
    append_session(path("master.db"), 1, 2, -1);
    ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 0));
    // The open made the main block for session 2. This auxiliary block for session 1 becomes the
    // current one, and asking for it a second time gives 540.
    ASSERT_TRUE(db2_create_db_block(7, 1, 1, 0, 0, 0, 0)) << db_last_error();
    EXPECT_TRUE(db2_there_are_aux_db_blocks(7));
    // With -1 the question is not tied to one database; it turns false below once database 7 is
    // removed.
    EXPECT_TRUE(db2_there_are_aux_db_blocks(-1));
    EXPECT_EQ(db2_find_current_block(7)->sesno, 1);
    EXPECT_EQ(db2_find_current_block(7)->master_extno, 1);
    EXPECT_FALSE(db2_create_db_block(7, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(take_error(), 540);
    ASSERT_TRUE(db2_change_cur_db_block(7, 1, 2));
    EXPECT_EQ(db2_find_current_block(7)->sesno, 2);
    EXPECT_FALSE(db2_change_cur_db_block(7, 1, 5));
    EXPECT_EQ(take_error(), 550);
    EXPECT_FALSE(db2_change_cur_db_block(7, 1, 2));
    EXPECT_EQ(take_error(), 552);
    // After the refused changes no block of the database is current, so callers must be ready for
    // null. The removal below still has to work in this state, and a second removal gives 41.
    EXPECT_EQ(db2_find_current_block(7), nullptr);
    ASSERT_TRUE(db2_remove_db_incore_data(7)) << db_last_error();
    EXPECT_FALSE(db2_there_are_aux_db_blocks(-1));
    EXPECT_FALSE(db2_remove_db_incore_data(7));
    EXPECT_EQ(take_error(), 41);
}

// An old session's block is refused when a root of its session page lies
// past the file's end, though the newest session's block made just before
// showed how far the file goes; once the file has grown past the root, the
// block is made. The same whether the file's size is asked each time or a
// page below the size once seen is taken as inside.
TEST_F(OpenDatabase, AnOldSessionsRootPastTheFileEndIsRefusedUntilTheFileGrows) {
    open_template();
    for (const bool shortcuts : {true, false}) {
        SCOPED_TRACE(shortcuts);
        db_set_kernel_shortcuts(shortcuts);
        // The second pass needs a fresh file, not the one grown and damaged by the first.
        std::filesystem::remove(path("master.db"));
        make_master("master.db", 7, 1, 0);
        append_session(path("master.db"), 1, 2, -1);
        std::vector<int32_t> words = file_words(path("master.db"));
        // Five pages of the master and one appended session make 6. Pages count from 0, so page 6
        // is the first one past the end.
        const auto pages = static_cast<int32_t>(words.size()) / kPageWords;
        // Session 1's index table root: the first page past the end.
        poke(path("master.db"), 4, 7, pages);
        // This opens session 2, whose page is undamaged. The bad root belongs to session 1 and
        // matters only when a block is made for that session.
        ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 0)) << db_last_error();
        EXPECT_FALSE(db2_create_db_block(7, 1, 1, 0, 0, 0, 0));
        EXPECT_NE(db_error_detail().find("index table root is page " + std::to_string(pages)), std::string::npos)
            << db_error_detail();
        EXPECT_EQ(take_error(), 511);
        words = file_words(path("master.db"));
        // One page of zeros is enough: making the block needs the root to lie inside the file and
        // does not refuse what the page holds.
        words.resize(words.size() + kPageWords, 0);
        write_file_words(path("master.db"), words);
        EXPECT_TRUE(db2_create_db_block(7, 1, 1, 0, 0, 0, 0)) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db2_change_cur_db_block(7, 1, 2)) << db_last_error();
        ASSERT_TRUE(db2_remove_db_incore_data(7)) << db_last_error();
        for (int32_t& token : tokens) close(token);
    }
    // The second pass leaves the shortcuts off, so they are switched on again here.
    db_set_kernel_shortcuts(true);
}

TEST_F(OpenDatabase, ATemplateInUseStaysOpen) {
    open_template();
    make_master("master.db", 7, 1, 0);
    ASSERT_TRUE(open_chain(7, 0, {"master.db"}, {1}, 0));
    // An open database uses the template, so closing it is refused with 521 until the database is
    // removed. Closing it once more then gives 519, the code for a template that is not open.
    EXPECT_FALSE(db_close_template_db(kKorv));
    EXPECT_EQ(take_error(), 521);
    ASSERT_TRUE(db2_remove_db_incore_data(7));
    EXPECT_TRUE(db_close_template_db(kKorv));
    EXPECT_FALSE(db_close_template_db(kKorv));
    EXPECT_EQ(take_error(), 519);
}

TEST_F(OpenDatabase, AnOverwriteWriterKeepsOtherWritersOut) {
    open_template();
    make_master("over.db", 8, 1, 2);
    make_master("update.db", 7, 1, 0);
    ASSERT_TRUE(open_chain(8, 2, {"over.db"}, {1}, 1)) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(db1_get_overwrite_dbno(), 8);
    // An overwrite writer stays in the existing session 1, where an update writer would get
    // session 2.
    EXPECT_EQ(db2_find_current_block(8)->sesno, 1);
    EXPECT_FALSE(open_chain(7, 0, {"update.db"}, {1}, 1));
    EXPECT_EQ(take_error(), 575);
    expect_nothing_left(7);
    // Only writers are kept out: the same file opens for reading while database 8 is still being
    // overwritten.
    ASSERT_TRUE(open_chain(7, 0, {"update.db"}, {1}, 0));
    ASSERT_TRUE(db2_remove_db_incore_data(8)) << db_last_error();
    // Removing the overwritten database must give up the claim, and -1 means that no database
    // holds it.
    EXPECT_EQ(db1_get_overwrite_dbno(), -1);
}

}  // namespace
}  // namespace krv::testing
