// Query text written out through a channel and a stream to a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/output/channels.h"
#include "runtime/output/io_channel.h"
#include "runtime/output/query_answer.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_collection.h"
#include "runtime/output/query_fixture.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/streams.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

constexpr std::string_view kChannel = "QTESTCH";
constexpr std::string_view kStream = "QTEST_FILE";

class QueryOutput : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        file_ = path("query.txt");
        destination_ = open_file_destination(file_, "NEW, WRITE", "ST, VAR 1000", kEncodingLocal);
        ASSERT_GT(destination_.code, 0);
        RIO_StreamRegistry::create(kStream)->addDestination(destination_);
        OCOPEN(kChannel);
        OCADDS(kChannel, kStream);
        OCPUSH();
        OCSEL(kChannel);
        QUINI();
    }
    void TearDown() override {
        QUFIN();
        OCPOP();
        OCDELE(kChannel);
        RIO_StreamRegistry::erase(kStream);
        close_file_destination(destination_, "KEEP");
        OutputTest::TearDown();
    }

    std::vector<std::string> written() {
        close_file_destination(destination_, "KEEP");
        return file_lines(file_);
    }

    std::string file_;
    RIO_Destination destination_{};
};

TEST_F(QueryOutput, LongLinesAreSplitWithAMarkInMode1) {
    QADCHN(std::string(300, 'x'));
    QADNL();
    QADCHN("second");
    const int32_t level = query_buffer_record().current;
    QUOUT(0);
    EXPECT_EQ(query_buffer_record().current, level);  // not finished without bit 0
    EXPECT_EQ(written(), (std::vector<std::string>{std::string(255, 'x') + "$", std::string(45, 'x'), "second"}));
}

TEST_F(QueryOutput, LongLinesAreCutWithoutAMarkInMode2AndTheLevelFinishes) {
    QADCHN("kept by the caller");
    QUINI();
    QUMODE(2);
    QADCHN(std::string(300, 'y'));
    QUOUT(1);
    EXPECT_EQ(current_level_text(), "kept by the caller");
    EXPECT_EQ(written(), (std::vector<std::string>{std::string(256, 'y'), std::string(44, 'y')}));
}

// A collecting level takes what the level above it writes out, in its own
// mode and unsplit; a level nested further writes to the channel as ever,
// and once the collector is finished the next answer does too.
TEST_F(QueryOutput, ACollectingLevelTakesTheAnswerWrittenOutAboveIt) {
    QADCHN("kept by the caller");
    QUINI();
    QUMODE(2);
    query_collect_output();
    QUINI();
    int32_t mode = 0;
    QUXMOD(mode);
    EXPECT_EQ(mode, 2) << "the answer is composed in the collector's mode";
    QADCHN(std::string(300, 'z'));
    QADNL();
    QUINI();
    QUXMOD(mode);
    EXPECT_EQ(mode, 1) << "a level nested further is a routine's own";
    QADCHN("nested");
    QUOUT(1);
    QADCHN("more");
    QUFLSH();  // written out without finishing: collected, the level emptied
    QADCHN("last\n");
    QUOUT(1);
    EXPECT_EQ(current_level_text(), std::string(300, 'z') + "\nmorelast\n");
    QUXMOD(mode);
    EXPECT_EQ(mode, 2);
    QUFIN();
    EXPECT_EQ(current_level_text(), "kept by the caller");
    QUINI();
    QADCHN("printed");
    QUOUT(1);
    EXPECT_EQ(written(), (std::vector<std::string>{"nested", "printed"}));
}

// An abandoned command leaves no collector behind: the levels above it and
// the collector are finished, down to the level that was current before.
TEST_F(QueryOutput, AbandoningACollectionFinishesItsLevels) {
    QADCHN("kept by the caller");
    QUINI();
    QUMODE(2);
    query_collect_output();
    QUINI();
    QADCHN("half an answer");
    query_abandon_collection();
    EXPECT_EQ(current_level_text(), "kept by the caller");
    query_abandon_collection();  // nothing collects: nothing happens
    EXPECT_EQ(current_level_text(), "kept by the caller");
    QUINI();
    QADCHN("printed");
    QUOUT(1);
    EXPECT_EQ(written(), (std::vector<std::string>{"printed"}));
}

// An abandoned command's answer goes unwritten with the levels opened above
// it; an answer already written, or detached, is no longer the command's, so
// abandoning then leaves the levels of others alone.
TEST_F(QueryOutput, AbandoningAnAnswerFinishesItsLevelsOnly) {
    QADCHN("kept by the caller");
    const QueryLevelState before = query_level_state();
    QUINI();
    query_hold_answer();
    QADCHN("half an answer");
    QUINI();
    QADCHN("a routine's own");
    query_abandon_answer();
    EXPECT_EQ(current_level_text(), "kept by the caller");
    EXPECT_EQ(query_level_state(), before);

    QUINI();
    query_hold_answer();
    QADCHN("answered");
    QUOUT(1);
    QUINI();
    QADCHN("another's");
    query_abandon_answer();
    EXPECT_EQ(current_level_text(), "another's");

    QUINI();
    query_hold_answer();
    int32_t saved = QUSAVE();
    query_abandon_answer();
    EXPECT_EQ(current_level_text(), "another's");
    QUSDEL(saved);
    QUFIN();
    EXPECT_EQ(current_level_text(), "kept by the caller");
    EXPECT_EQ(written(), (std::vector<std::string>{"answered"}));
}

TEST_F(QueryOutput, FlushingWritesAndEmptiesTheLevel) {
    QADCHN("one\n\ntwo");
    QUFLSH();
    int32_t length = -1;
    QULENG(length);
    EXPECT_EQ(length, 0);
    // The empty line between is one blank, which the text file drops.
    EXPECT_EQ(written(), (std::vector<std::string>{"one", "", "two"}));
}

TEST_F(QueryOutput, InsertsAndLineBreakCodesOfComposedLines) {
    IO_Channel channel{std::string(kChannel)};
    channel.Format("Total $R items$/", "12  ", 4);
    channel.Format("Total $S items$/", "12  ", 4);
    // An insert composed in a buffer of its own, right-aligned in a width.
    QU_Buffer count;
    count.Append(7, 4);
    const std::string insert = count.c_str();
    channel.Format("Count:$R.$/", insert.c_str(), static_cast<int32_t>(insert.size()));
    channel.Format("A  $N more");
    channel.Flush();
    EXPECT_EQ(written(), (std::vector<std::string>{"Total 12   items", "Total 12 items", "Count:   7.", "A",
                                                   " more"}));
}

TEST_F(QueryOutput, ChannelLinesLeaveTheComposingLevelAlone) {
    QADCHN("composing");
    QUMODE(3);
    const int32_t level = query_buffer_record().current;
    OCTEXT("channel text");
    OCINT(42);
    OCFLSH();
    EXPECT_EQ(query_buffer_record().current, level);
    EXPECT_EQ(query_buffer_record().mode, 3);
    EXPECT_EQ(current_level_text(), "composing");
    EXPECT_EQ(written(), (std::vector<std::string>{"channel text42"}));
}

}  // namespace
}  // namespace krv::testing
