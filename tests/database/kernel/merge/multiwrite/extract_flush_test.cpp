// Work carried between the files of an extract chain: the plant's master and
// an extract of it, each user a process of its own, what a reader of either
// file sees afterwards, and the session pages the operations leave.
#include <gtest/gtest.h>

#include "database/kernel/claims/extract_claims.h"
#include "database/kernel/interface/flush_calls.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/saving/extract_flush.h"
#include "multiwrite_fixture.h"

namespace krv::testing {
namespace {

// Drives flush, refresh, abandon and undo between a master file and an extract of it, then checks
// what landed in both files. Work on the extract goes through open_extract, which opens the
// extract together with the files above it. It is saved with describe_and_save or db5_save_work
// before a flush, because a flush carries saved work. Most tests do this in child processes that
// report through their exit status, so files on disk are what joins one step to the next.
// Afterwards the content is read back as a tree string by a fresh process, and the session words
// are read straight from the pages.
constexpr int32_t kMaster = 1;
constexpr int32_t kExtract = 2;

class ExtractFlush : public MultiwriteFiles {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the extract is taken from the plant file that
        // file_name stands for.
        MultiwriteFiles::SetUp();
        make_extract(file_name, "extract.db", kMwDbno, kMaster, kExtract, true);
    }

    // Mode 0 opens for reading and any other value for writing. In write mode claim checking is
    // switched off once the open has succeeded, so the tests can change elements without claiming
    // them first. A failure of either step gives false.
    bool open_extract(int32_t open_mode) {
        const char* how = open_mode == 0 ? "READ" : "MODIFY";
        // Tokens and extract numbers pair up by index, from the lowest file up to the master: the
        // extract first, then the file it was taken from. The two arrays must keep the same order.
        const std::array<int32_t, 2> tokens{open("extract.db", how), open(file_name, how)};
        const std::array<int32_t, 2> extracts{kExtract, kMaster};
        if (open_mode == 0) return db5_open_read_db(kMwDbno, kDbAccessMultiwrite, tokens, extracts, 2, 0);
        return db5_open_write_db(kMwDbno, kDbAccessMultiwrite, tokens, extracts, 2) &&
               db2_set_db_int_att(kMwDbno, kDbSelClaimChecking, 0);
    }

    // A user of the extract in a child of its own.
    int in_extract(const std::function<int()>& work) {
        // The child's exit status is the result: 0 for success, 90 when the chain could not be
        // opened, and otherwise the code of the step in work that failed. The tests use small
        // codes, so 90 stays distinct. Each call opens the files anew, so nothing in memory
        // survives from one call to the next.
        return run_in_child([&] {
            start_user("USER11", kUserA);
            FAIL_CHILD_IF(!open_extract(1), 90);
            return work();
        });
    }

    // Sets the descriptions of the equipment (index, text) and saves them in
    // the extract.
    bool describe_and_save(const std::vector<std::pair<int, std::string>>& changes) {
        // Indexes count from zero, so {{0, "x"}, {1, "y"}} describes E1 as x and E2 as y. The
        // first failure ends the loop with nothing saved, though earlier descriptions have already
        // been set in the working state.
        for (const auto& [index, text] : changes) {
            if (!go(equipment[static_cast<std::size_t>(index)]) || !put_desc(text)) return false;
        }
        // One save covers all the changes of the call, so a call adds one session to the working
        // file however many elements it describes.
        return done() && db5_save_work(0, 0, {}, 0);
    }

    // A separate reading process sees what the files hold rather than the state of the process
    // that did the work. The tree comes back through seen.txt because the exit status can carry no
    // more than a small number.
    std::string extract_tree_read_by_another_process() {
        const int status = run_in_child([&] {
            start_user("READER", 43);
            FAIL_CHILD_IF(!open_extract(0), 2);
            write_whole_file(path("seen.txt"), tree());
            return 0;
        });
        // The check does not stop the test, so a failed reader must not fall through to a seen.txt
        // left by an earlier one. The text returned instead matches no expected tree, and the
        // caller's comparison fails too.
        EXPECT_EQ(status, 0);
        return status == 0 ? read_whole_file(path("seen.txt")) : std::string("reader failed");
    }

    // A word of the newest session page of a file.
    int32_t newest_word(const std::string& name, int32_t word) {
        // Page 0 is the file's header, and one of its words gives the page number of the newest
        // session. Both pages are read again on every call, so calls before and after a step can
        // be compared.
        const std::vector<int32_t> header = page_of(path(name), 0);
        return page_of(path(name), header[db_header::kNewestSessionPage])[static_cast<std::size_t>(word)];
    }

    // The defaults describe a flush of everything. A listed flush passes the element words
    // together with kDb5MergeListed. The parameter is a view, so callers keep the array in a named
    // local until the flush has returned.
    static Db5FlushRequest flush_request(bool refresh, std::span<const int32_t> list = {}, int32_t mode = 1) {
        Db5FlushRequest request;
        request.dbno = kMwDbno;
        request.refresh = refresh;
        request.list = list;
        // An element reference takes two words, so one piece of equipment gives a size of 2 and a
        // count of 1; an empty list gives 0.
        request.count = static_cast<int32_t>(list.size() / 2);
        request.mode = mode;
        return request;
    }

    // The whole plant as tree() prints it, with just the four descriptions open to change. For x
    // and three times base it gives ()[Z1(zone)[E1(x) E2(base) E3(base) E4(base)] Z2()], so a
    // renamed, missing or extra element fails the comparison as well.
    static std::string base_tree(const std::array<std::string, 4>& desc) {
        return "()[Z1(zone)[E1(" + desc[0] + ") E2(" + desc[1] + ") E3(" + desc[2] + ") E4(" + desc[3] +
               ")] Z2()]";
    }
};

TEST_F(ExtractFlush, SavedWorkOfTheExtractBecomesANewSessionOfTheMaster) {
    // Taken before the extract does anything, so the later check for one more session covers all
    // three flush calls: the empty one and the refused one must add nothing to the master.
    const int32_t before = newest_session();
    EXPECT_EQ(in_extract([&] {
                  // Nothing saved in the extract yet: nothing to flush.
                  FAIL_CHILD_IF(!db5_flush(flush_request(false)), 2);
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}}), 3);
                  FAIL_CHILD_IF(!db5_flush(flush_request(false)), 4);
                  // The master's chain holds this extract's flush of one
                  // session, not of any other.
                  int32_t saved = 0;
                  // Read after the flush without refresh, so this is still the session in which
                  // the extract saved x.
                  FAIL_CHILD_IF(!db2_get_db_int_att(kMwDbno, kDbSelSession, saved), 5);
                  Db5FlushRequest other = flush_request(false);
                  other.source_extract = kExtract;
                  // The base is given as a negated session number. If the saved session were 5,
                  // this would be -2, while the refused-flush test below names its own saved
                  // session as -5. The mismatch is what makes the chain check fail.
                  other.expected_base = -saved + 3;
                  FAIL_CHILD_IF(db5_flush(other), 6);
                  FAIL_CHILD_IF(take_error() != kDb5FlushChainBroken, 7);
                  return 0;
              }),
              0);
    EXPECT_EQ(tree_read_by_another_process(), base_tree({"x", "base", "base", "base"}));
    EXPECT_EQ(newest_session(), before + 1);
    EXPECT_EQ(newest_word(file_name, db_session_page::kSessionKind), db_session_kind::kFlushed);
    EXPECT_EQ(newest_word(file_name, db_session_page::kFlushedExtract), kExtract);
    // The master's page names the extract session it took in. That equals the extract's newest
    // session here because a flush without refresh leaves the extract's own file on the session it
    // saved.
    EXPECT_EQ(newest_word(file_name, db_session_page::kFlushedSession),
              newest_word("extract.db", db_session_page::kSession));
}

// Two rounds of work in one process: the second one shows that the working state left by a
// refreshing flush can be changed, saved and flushed again.
TEST_F(ExtractFlush, AFlushWithRefreshBringsTheExtractOntoTheMastersNewSession) {
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}}), 2);
                  FAIL_CHILD_IF(!db5_flush(flush_request(true)), 3);
                  // The extract's next work starts from the flushed state;
                  // the object layer's call, whose empty list flushes all.
                  FAIL_CHILD_IF(!describe_and_save({{1, "y"}}), 4);
                  // Success is the value 1 here, not a bool. This call has to refresh as well: the
                  // save of y has just put a plain session on top of the extract, so the checks
                  // for kFlushedRefreshed and the linked session below hold only if the call adds
                  // a further one.
                  FAIL_CHILD_IF(db_flush(kMwDbno, {}, 0, {}, 0) != 1, 5);
                  return 0;
              }),
              0);
    EXPECT_EQ(tree_read_by_another_process(), base_tree({"x", "y", "base", "base"}));
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"x", "y", "base", "base"}));
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kFlushedRefreshed);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kLinkedSession), newest_session());
}

TEST_F(ExtractFlush, AListedFlushCarriesOnlyTheListedElements) {
    EXPECT_EQ(in_extract([&] {
                  // Both changes go into one save, so the list has to divide the content of a
                  // single session: E1 goes up and E2 stays behind.
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}, {1, "y"}}), 2);
                  const std::array<int32_t, 2> listed = equipment[0];
                  FAIL_CHILD_IF(!db5_flush(flush_request(false, listed, kDb5MergeListed)), 3);
                  return 0;
              }),
              0);
    EXPECT_EQ(tree_read_by_another_process(), base_tree({"x", "base", "base", "base"}));
    EXPECT_EQ(newest_word(file_name, db_session_page::kSessionKind), db_session_kind::kFlushedListed);
    // The extract keeps both changes, E1 although it has been flushed and E2 because it was not
    // listed.
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"x", "y", "base", "base"}));
}

// The master gets x but not y, so a refresh that simply took over the master's state would lose
// E2's description. The extract has to end on the master's new session with y still laid over it.
TEST_F(ExtractFlush, AListedFlushWithRefreshKeepsTheWorkNotFlushedInTheExtract) {
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}, {1, "y"}}), 2);
                  const std::array<int32_t, 2> listed = equipment[0];
                  FAIL_CHILD_IF(!db5_flush(flush_request(true, listed, kDb5MergeListed)), 3);
                  return 0;
              }),
              0);
    EXPECT_EQ(tree_read_by_another_process(), base_tree({"x", "base", "base", "base"}));
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"x", "y", "base", "base"}));
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kFlushedRefreshedListed);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kLinkedSession), newest_session());
}

TEST_F(ExtractFlush, ARefusedFlushIsRecordedAndTheSameBaseIsRefusedAgainAtOnce) {
    // Meanwhile a user of the master takes the name the extract's work uses.
    EXPECT_EQ(run_in_child([&] {
                  // The master's user renames E4 while the extract renames E3. No element is
                  // changed on both sides, so the name DUP alone causes the refusal.
                  return as_user(
                      kUserB,
                      [&] {
                          FAIL_CHILD_IF(!go(equipment[3]) || !put_name("DUP") || !done(), 2);
                          FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 3);
                          return 0;
                      },
                      false);
              }),
              0);
    // Read after the other user's save, so the one session added later can come only from the
    // refused flush.
    const int32_t master_before = newest_session();
    const std::string seen_before = tree_read_by_another_process();
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!go(equipment[2]) || !put_name("DUP") || !done(), 2);
                  FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 3);
                  FAIL_CHILD_IF(db5_flush(flush_request(false)), 4);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 5);
                  // The first word of an error entry is its code. The general error says that
                  // elements were refused; the list tells why.
                  FAIL_CHILD_IF(error_list().empty() || error_list()[0][0] != kDb5NameClash, 6);
                  int32_t saved = 0;
                  FAIL_CHILD_IF(!db2_get_db_int_att(kMwDbno, kDbSelSession, saved), 7);
                  Db5FlushRequest again = flush_request(false);
                  // Names the same saved session as the flush just refused. The error expected
                  // this time is kDb5FlushRefusedBefore instead of a second kDb5ElementsRefused,
                  // which shows that the earlier refusal was found.
                  again.expected_base = -saved;
                  again.source_extract = kExtract;
                  FAIL_CHILD_IF(db5_flush(again), 8);
                  FAIL_CHILD_IF(take_error() != kDb5FlushRefusedBefore, 9);
                  // The extract's work is still there to be flushed once mended.
                  FAIL_CHILD_IF(tree().find("DUP") == std::string::npos, 12);
                  return 0;
              }),
              0);
    // Two attempts, one session: the first refusal is recorded in the master and the repeated one
    // adds nothing. The tree check below shows that the record changes no content.
    EXPECT_EQ(newest_session(), master_before + 1);
    EXPECT_EQ(newest_word(file_name, db_session_page::kSessionKind), db_session_kind::kFlushRefused);
    EXPECT_EQ(newest_word(file_name, db_session_page::kFlushedExtract), kExtract);
    EXPECT_EQ(tree_read_by_another_process(), seen_before);
}

TEST_F(ExtractFlush, ARefreshTakesTheMastersNewWorkAndKeepsTheExtracts) {
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}}), 2);
                  return 0;
              }),
              0);
    // Read after x is saved, as the mark for the refresh that must write nothing.
    const int32_t extract_sessions = newest_word("extract.db", db_session_page::kSession);
    EXPECT_EQ(in_extract([&] {
                  // The master has nothing new: nothing is written. The
                  // routine layer's call.
                  DRFDB(kMwDbno, {}, 0, 0);
                  // The result of DRFDB is read from the error state, as the call is not used for
                  // a return value here.
                  FAIL_CHILD_IF(db_last_error() != 0, 2);
                  return 0;
              }),
              0);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSession), extract_sessions);
    EXPECT_EQ(run_in_child([&] {
                  return as_user(
                      kUserB,
                      [&] {
                          // E3 is changed in the master while the extract holds a change to E1.
                          // The two do not overlap, so the refresh has to keep both.
                          FAIL_CHILD_IF(!go(equipment[2]) || !put_desc("m") || !done(), 2);
                          FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 3);
                          return 0;
                      },
                      false);
              }),
              0);
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!db5_refresh_abandon(kMwDbno, {}, kDb5RefreshFromOwner, 0, {}, 0, 0), 2);
                  // Checked inside the working process, so the refresh must reach its open state
                  // without a reopen. E1 comes from the extract and E3 from the master.
                  FAIL_CHILD_IF(tree() != base_tree({"x", "base", "m", "base"}), 3);
                  return 0;
              }),
              0);
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"x", "base", "m", "base"}));
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kRefreshed);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kLinkedSession), newest_session());
}

// A chain of three files, worked in the lowest: a refresh of the extract
// above it brings that file up to the master while the working extract stays
// on its session, until its own refresh takes in the master's work.
TEST_F(ExtractFlush, ARefreshOfTheExtractAboveTheWorkingOneLeavesTheWorkingOneAsItIs) {
    constexpr int32_t kChild = 3;
    // The third file is an extract of the extract, so the chain runs from child.db through
    // extract.db to the master.
    make_extract("extract.db", "child.db", kMwDbno, kExtract, kChild, true);
    const auto in_child = [&](const std::function<int()>& work) {
        return run_in_child([&] {
            start_user("USER12", kUserA);
            // Lowest file first again, now with three entries, which makes the child the working
            // extract. The count passed to the open must match both arrays.
            const std::array<int32_t, 3> tokens{open("child.db", "MODIFY"), open("extract.db", "MODIFY"),
                                                open(file_name, "MODIFY")};
            const std::array<int32_t, 3> extracts{kChild, kExtract, kMaster};
            FAIL_CHILD_IF(!db5_open_write_db(kMwDbno, kDbAccessMultiwrite, tokens, extracts, 3) ||
                              !db2_set_db_int_att(kMwDbno, kDbSelClaimChecking, 0),
                          90);
            return work();
        });
    };
    EXPECT_EQ(in_child([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "c"}}), 2);
                  return 0;
              }),
              0);
    EXPECT_EQ(run_in_child([&] {
                  return as_user(
                      kUserB,
                      [&] {
                          FAIL_CHILD_IF(!go(equipment[2]) || !put_desc("m") || !done(), 2);
                          FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 3);
                          return 0;
                      },
                      false);
              }),
              0);
    // Both numbers are taken before the refresh, so the checks below can tell which file each new
    // session went to.
    const int32_t child_session = newest_word("child.db", db_session_page::kSession);
    const int32_t extract_session = newest_word("extract.db", db_session_page::kSession);
    EXPECT_EQ(in_child([&] {
                  // The last argument picks the extract to refresh. The chain holds 3, 2 and 1, so
                  // 7 is rejected with kDb2BadExtract. The refresh of kExtract that follows in the
                  // same process shows that the rejection does no lasting harm.
                  FAIL_CHILD_IF(db5_refresh_abandon(kMwDbno, {}, kDb5RefreshFromOwner, 0, {}, 0, 7), 2);
                  FAIL_CHILD_IF(take_error() != kDb2BadExtract, 3);
                  FAIL_CHILD_IF(!db5_refresh_abandon(kMwDbno, {}, kDb5RefreshFromOwner, 0, {}, 0, kExtract), 4);
                  // The working extract goes on as it was, and saves on it.
                  FAIL_CHILD_IF(tree() != base_tree({"c", "base", "base", "base"}), 5);
                  // Saved while the extract above has already moved on. The child still rests on
                  // its earlier state, and the later refresh must bring this change through.
                  FAIL_CHILD_IF(!describe_and_save({{1, "d"}}), 6);
                  return 0;
              }),
              0);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSession), extract_session + 1);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kRefreshed);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kLinkedSession), newest_session());
    EXPECT_EQ(newest_word("child.db", db_session_page::kSession), child_session + 1) << "only the save";
    // The extract has the master's m but not the child's c: a refresh carries work down the chain,
    // not up.
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"base", "base", "m", "base"}));
    EXPECT_EQ(in_child([&] {
                  // With 0 the working extract itself is refreshed. It now takes in m through the
                  // extract above, next to its own c and d.
                  FAIL_CHILD_IF(!db5_refresh_abandon(kMwDbno, {}, kDb5RefreshFromOwner, 0, {}, 0, 0), 2);
                  FAIL_CHILD_IF(tree() != base_tree({"c", "d", "m", "base"}), 3);
                  return 0;
              }),
              0);
}

TEST_F(ExtractFlush, AbandoningTheWorkRefusesClaimedElementsAndOtherwiseResetsTheExtract) {
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}, {1, "y"}}), 2);
                  // E1 held by the extract's user cannot be abandoned.
                  std::vector<int32_t> sessions(1);
                  const std::array<int32_t, 2> e1 = equipment[0];
                  // The claim is built from the top down: from the master for the extract, then in
                  // the extract, then for the user. The sessions array, one word for the one
                  // element, passes from the first call to the second, so their order matters.
                  FAIL_CHILD_IF(!db5_clm_rls_refs_in_owning_ext(kMwDbno, e1, 1, kMaster, kExtract, kDb5Claim,
                                                                base_session, sessions),
                                3);
                  FAIL_CHILD_IF(!db5_clm_rls_refs_in_local_ext(kMwDbno, e1, 1, kExtract, sessions, kDb5Claim), 4);
                  FAIL_CHILD_IF(!db5_claim_release_refs(kMwDbno, e1, kDb5Claim, 1), 5);
                  FAIL_CHILD_IF(db5_refresh_abandon(kMwDbno, {}, kDb5AbandonAll, 0, {}, 0, 0), 6);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 7);
                  // The list must hold exactly this entry. E2 is changed too but not claimed, so
                  // it must not be reported.
                  FAIL_CHILD_IF((error_list() != std::vector<std::array<int32_t, 3>>{
                                                     {kDb5ClaimedNotAbandoned, e1[0], e1[1]}}),
                                8);
                  // E2 alone is free to go.
                  const std::array<int32_t, 2> e2 = equipment[1];
                  // A listed abandon is judged by its own elements: the claim on E1 does not block
                  // it, and E1 keeps its x.
                  FAIL_CHILD_IF(!db5_refresh_abandon(kMwDbno, {}, kDb5AbandonListed, 0, e2, 1, 0), 9);
                  FAIL_CHILD_IF(tree() != base_tree({"x", "base", "base", "base"}), 10);
                  // Read from the file while this process still has it open, so the abandon must
                  // have written its session by the time it returns.
                  FAIL_CHILD_IF(newest_word("extract.db", db_session_page::kSessionKind) !=
                                    db_session_kind::kAbandonedListed,
                                11);
                  // Released, E1 goes too.
                  FAIL_CHILD_IF(!db5_claim_release_refs(kMwDbno, e1, kDb5Release, 1), 12);
                  FAIL_CHILD_IF(!db5_refresh_abandon(kMwDbno, {}, kDb5AbandonAll, 0, {}, 0, 0), 13);
                  return 0;
              }),
              0);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kAbandonedAll);
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"base", "base", "base", "base"}));
}

TEST_F(ExtractFlush, AFlushFromALocalExtractStartsANewWorkingStateOnTheMergedOne) {
    EXPECT_EQ(in_extract([&] {
                  FAIL_CHILD_IF(!describe_and_save({{0, "x"}}), 2);
                  int32_t first = -1;
                  int32_t second = -1;
                  FAIL_CHILD_IF(!db5_flush_from_local_ext(kMwDbno, {}, 0, 1, {}, 0, first, second), 3);
                  // Both start at -1, so a call that left them untouched would fail here. The
                  // first must come back as 0 and the second as a positive number.
                  FAIL_CHILD_IF(first != 0 || second <= 0, 4);
                  FAIL_CHILD_IF(tree() != base_tree({"x", "base", "base", "base"}), 5);
                  return 0;
              }),
              0);
    const int32_t newest = newest_word("extract.db", db_session_page::kSession);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSessionKind), db_session_kind::kLocalFlushWorking);
    // The working state rests on the session written just before it: if the newest were 7, the
    // base would be 6.
    EXPECT_EQ(newest_word("extract.db", db_session_page::kBaseSession), newest - 1);
    EXPECT_EQ(extract_tree_read_by_another_process(), base_tree({"x", "base", "base", "base"}));
    // The master never took that flush in: undone, the working state rests
    // on no base of its own.
    EXPECT_EQ(in_extract([&] {
                  // Run in a new process, so the undo has to find the flush from the file and not
                  // from anything the first process remembered.
                  FAIL_CHILD_IF(!db5_undo_flush_from_local_ext(kMwDbno, 0), 2);
                  return 0;
              }),
              0);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kBaseSession), 0);
}

// The work runs in the test's own process, because the point is that the same open database stays
// usable after the failed flush.
TEST_F(ExtractFlush, AFailedFlushLeavesBothFilesAndTheWorkingBlockAsTheyWere) {
    start_user("USER11", kUserA);
    ASSERT_TRUE(open_extract(1));
    ASSERT_TRUE(describe_and_save({{0, "x"}}));
    const int32_t master_before = newest_session();
    const int32_t extract_before = newest_word("extract.db", db_session_page::kSession);
    // No version has the listed element.
    const std::array<int32_t, 2> missing{equipment[0][0], equipment[0][1] + 50};
    // Refresh is asked for as well, so a successful flush would write to both files; the two
    // session numbers show that neither gained one.
    EXPECT_FALSE(db5_flush(flush_request(true, missing, kDb5MergeListed)));
    EXPECT_EQ(take_error(), kDb5NotPrimary);
    EXPECT_EQ(newest_session(), master_before);
    EXPECT_EQ(newest_word("extract.db", db_session_page::kSession), extract_before);
    // The same process goes on working and flushing.
    EXPECT_EQ(tree(), base_tree({"x", "base", "base", "base"}));
    ASSERT_TRUE(describe_and_save({{1, "y"}}));
    // Carries x as well as y. The failed flush took nothing up, so x is still waiting, and the
    // final tree must show both.
    EXPECT_TRUE(db5_flush(flush_request(true))) << db_last_error();
    // The database is closed and the session ended before another process reads the master.
    EXPECT_TRUE(db5_close_db(kMwDbno)) << db_last_error();
    db5_finish();
    EXPECT_EQ(tree_read_by_another_process(), base_tree({"x", "y", "base", "base"}));
}

}  // namespace
}  // namespace krv::testing
