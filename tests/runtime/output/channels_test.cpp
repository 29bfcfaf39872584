// Named channels: the $-code formatter, tab stops, the channel stack, the
// counted handles and the OC routines of the routine layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/output/query_routines.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

class Channels : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // A stream must be registered before a channel can be bound to it, so streams and channels
        // are made first, then the collectors are attached, and the bindings come last.
        for (std::string_view name : {"ONE", "TWO"}) {
            RIO_StreamRegistry::create(std::string("S_") + std::string(name));
            OCOPEN(name);
        }
        collect("S_ONE", first);
        collect("S_TWO", second);
        OCADDS("ONE", "S_ONE");
        OCADDS("TWO", "S_TWO");
    }
    void TearDown() override {
        // Channels and streams outlive a single test, so both are removed here, in the reverse
        // order of SetUp. The base class cleans up last.
        OCDELE("ONE");
        OCDELE("TWO");
        RIO_StreamRegistry::erase("S_ONE");
        RIO_StreamRegistry::erase("S_TWO");
        OutputTest::TearDown();
    }

    // The text on channel ONE's line, not yet ended.
    static std::string pending() { return channel_state().channels.at("ONE")->line->c_str(); }

    // Receives the lines of stream S_ONE and so of channel ONE; the one below does the same for
    // S_TWO and TWO.
    RegisteredCollector first;
    RegisteredCollector second;
};

TEST_F(Channels, DollarCodes) {
    struct Case {
        std::string_view message;
        std::string_view insert;
        Lines ended;
        std::string left;
    };
    // $R puts the insert in as it is, $S without its trailing blanks: "12  " gives three blanks
    // before "items" with $R and one with $S. $N and $/ end the line, and $X takes away the blanks
    // before it. $$ is one dollar sign, an unknown code such as $q vanishes, and a lone $ at the
    // end stays. Lower case works too, and every $R or $S repeats the same insert.
    const Case cases[] = {
        {"Total $R items$/", "12  ", {"Total 12   items"}, ""},
        {"Total $S items$/", "12  ", {"Total 12 items"}, ""},
        {"A  $Nmore", "", {"A"}, "more"},
        {"Cost $$5", "", {}, "Cost $5"},
        {"ends in $", "", {}, "ends in $"},
        {"a$qb", "", {}, "ab"},
        {"trail   $Xed", "", {}, "trailed"},
        {"$R", "x", {}, "x"},
        {"one$/two$/", "", {"one", "two"}, ""},
        {"lower $r and $s$n", "in ", {"lower in  and in"}, ""},
        {"", "unused", {}, ""},
        {"$", "", {}, "$"},
    };
    for (const Case& c : cases) {
        first.lines.clear();
        IO_Channel channel("ONE");
        channel.Format(c.message, c.insert.data(), static_cast<int32_t>(c.insert.size()));
        EXPECT_EQ(first.lines, c.ended) << c.message;
        EXPECT_EQ(pending(), c.left) << c.message;
        // Text left on the open line would run into the next case, so the line is emptied here.
        channel_state().channels.at("ONE")->line->Reset();
    }
}

TEST_F(Channels, DollarInsideAnEscapeIsNoCodeInMultibyteMode) {
    IO_Channel channel("ONE");
    // In this mode "&~" takes the next character into its escape, so the first $ is plain text and
    // the R after it stays. "&x" does not reach that far, and the $R behind it is replaced as
    // usual.
    CNVMBY();
    channel.Format("&~$R &x$R", "I", 1);
    EXPECT_EQ(pending(), "&~$R &xI");
    channel_state().channels.at("ONE")->line->Reset();
    // With the mode off the same message has both its $R replaced. The tests that follow also need
    // it off.
    CNVOFF();
    channel.Format("&~$R &x$R", "I", 1);
    EXPECT_EQ(pending(), "&~I &xI");
}

TEST_F(Channels, TypedInserts) {
    IO_Channel channel("ONE");
    channel.Format("n=$R$/", 42);
    channel.Format("r=$R$/", 2.5, 2);
    const int32_t words[] = {'a', 'b', ' '};
    // The three words are character codes. $S drops the last one, a blank, so the full stop
    // follows "ab" directly.
    channel.Format("w=$S.$/", 3, words);
    channel.Format("plain$/");
    EXPECT_EQ(first.lines, (Lines{"n=42", "r=2.50", "w=ab.", "plain"}));
}

TEST_F(Channels, AppendsAndFlush) {
    IO_Channel channel("ONE");
    channel.Append("abc", 2);
    channel.Append(std::string("|"));
    channel.Append('c');
    channel.Append(7);
    channel.Append(7, 3);
    channel.Append(1.25, 1);
    channel.Append(1.25, 6, 2);
    const int32_t words[] = {'w', 'x'};
    channel.Append(2, words);
    QU_Buffer extra;
    extra.Append(std::string("+q"));
    channel.Append(extra);
    channel.Flush();
    ASSERT_EQ(first.lines.size(), 1u);
    // The sixth character is the first of the two blanks that 7 gets in a width of 3. The
    // comparison takes the start and the end of the line and leaves out the reals between them.
    EXPECT_EQ(first.lines[0].substr(0, 6), "ab|c7 ");
    EXPECT_EQ(first.lines[0].substr(first.lines[0].size() - 4), "wx+q");
    EXPECT_EQ(pending(), "");

    channel.Flush();  // an empty line is still a line
    EXPECT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[1], "");
}

TEST_F(Channels, StreamBindings) {
    IO_Channel channel("ONE");
    // The channel is bound to S_ONE from SetUp, so adding S_ONE again below must not make the line
    // arrive twice. An unknown stream name is ignored, which leaves two bindings.
    channel.AddStream("S_TWO");
    channel.AddStream("S_ONE");  // moves to the end, listed once
    channel.AddStream("NO_SUCH_STREAM");
    channel.Append(std::string("both"));
    channel.Flush();
    EXPECT_EQ(first.lines, Lines{"both"});
    EXPECT_EQ(second.lines, Lines{"both"});
    EXPECT_EQ(channel_state().channels.at("ONE")->streams.size(), 2u);

    channel.RemoveStream("S_ONE");
    // Removing a stream that is no longer bound, or one that never existed, changes nothing.
    channel.RemoveStream("S_ONE");
    channel.RemoveStream("NO_SUCH_STREAM");
    channel.Append(std::string("two only"));
    channel.Flush();
    EXPECT_EQ(first.lines, Lines{"both"});

    // Without streams the text is dropped.
    channel.RemoveStream("S_TWO");
    channel.Append(std::string("dropped"));
    channel.Flush();
    EXPECT_EQ(second.lines, (Lines{"both", "two only"}));
    EXPECT_EQ(pending(), "");

    // OCADAL binds the stream to every channel, as the last one in its list even where it was
    // bound before. OCRMAL takes it out of all of them again.
    OCADAL("S_ONE");
    for (const auto& [name, record] : channel_state().channels) {
        // A channel holds its streams by weak pointers, so each must be locked before it can be
        // compared with the registry's.
        EXPECT_EQ(record->streams.back().lock().get(), RIO_StreamRegistry::find("S_ONE")) << name;
    }
    OCRMAL("S_ONE");
    for (const auto& [name, record] : channel_state().channels) {
        for (const auto& bound : record->streams) EXPECT_NE(bound.lock().get(), RIO_StreamRegistry::find("S_ONE"));
    }
}

TEST_F(Channels, DeletedStreamDropsOutOfItsChannels) {
    RIO_StreamRegistry::create("S_GONE")->addDestination(first.destination());
    OCADDS("TWO", "S_GONE");
    // Erasing the stream leaves an expired pointer in channel TWO. The next flush must pass over
    // it and still serve S_TWO, and nothing may reach the collector S_GONE wrote to.
    RIO_StreamRegistry::erase("S_GONE");
    IO_Channel channel("TWO");
    channel.Append(std::string("after"));
    channel.Flush();
    EXPECT_EQ(second.lines, Lines{"after"});
    EXPECT_TRUE(first.lines.empty());
}

TEST_F(Channels, TabStops) {
    IO_Channel channel("ONE");
    channel.NextTab();  // no stops: nothing moves
    EXPECT_EQ(channel.GetColumn(), 1);
    // Stops may be set in any order and more than once. Columns count from 1, so eleven characters
    // leave the line at column 12, and the next stop behind that is 20.
    channel.SetTab(20);
    channel.SetTab(10);
    channel.SetTab(10);
    channel.Append(std::string(11, 'x'));
    EXPECT_EQ(channel.GetColumn(), 12);
    channel.NextTab();
    EXPECT_EQ(channel.GetColumn(), 20);
    channel.NextTab();  // at the last stop: nothing moves
    EXPECT_EQ(channel.GetColumn(), 20);
    channel.ClearTabs();
    channel.Flush();
    channel.NextTab();
    EXPECT_EQ(channel.GetColumn(), 1);
    // Moving to column 5 writes four blanks, so that the next character lands in column 5.
    channel.MoveOn(5);
    EXPECT_EQ(pending(), "    ");
}

TEST_F(Channels, StackRestoresTheHalfWrittenLine) {
    // Trailing blanks in a channel name do not count.
    OCSEL("ONE   ");
    OCTEXT("half ");
    OCPUSH();
    OCSEL("TWO");
    OCTEXT("other");
    OCFLSH();
    // The unfinished line belongs to the channel and not to the stack, so "done" continues "half "
    // once ONE is current again.
    EXPECT_TRUE(OCPOP());
    OCTEXT("done");
    OCFLSH();
    EXPECT_EQ(first.lines, Lines{"half done"});
    EXPECT_EQ(second.lines, Lines{"other"});

    // Selecting a name that is not open keeps the current channel.
    EXPECT_EQ(OCSEL("NOT_OPEN"), 0);
    EXPECT_EQ(channel_state().current->name, "ONE");
}

TEST_F(Channels, PopOnAnEmptyStackIsReported) {
    class Handler : public RIO_ErrorHandler {
    public:
        void warning(const char* text, int32_t length) override { seen.assign(text, static_cast<std::size_t>(length)); }
        std::string seen;
    } handler;
    // The handler is a local object, so the previous one must be put back before the test ends.
    RIO_ErrorHandler* previous = RIO_ErrorHandler::replace(&handler);
    OCSEL("ONE");
    // Popping an empty stack gives false and a warning, and the current channel stays as it was.
    EXPECT_FALSE(OCPOP());
    RIO_ErrorHandler::replace(previous);
    EXPECT_EQ(handler.seen, "OCPOP: the channel stack is empty");
    EXPECT_EQ(channel_state().current->name, "ONE");

    // A pushed "none" comes back as none, and the OC routines then do nothing.
    channel_state().current.reset();
    OCPUSH();
    OCSEL("ONE");
    // The stack does hold an entry, so the pop succeeds although no channel is what it restores.
    EXPECT_TRUE(OCPOP());
    EXPECT_FALSE(channel_state().current);
    OCTEXT("nowhere");
    OCFLSH();
    int32_t column = 0;
    OCQCOL(column);
    EXPECT_EQ(column, 1);
    EXPECT_TRUE(first.lines.empty());
}

TEST_F(Channels, HandlesKeepADeletedChannelAlive) {
    // The handle shares ownership of the channel record. OCDELE only takes the name out of the
    // table, so new handles for ONE are invalid while this one still writes to the streams it was
    // bound to.
    IO_Channel held("ONE");
    EXPECT_TRUE(held.valid());
    OCDELE("ONE");
    EXPECT_FALSE(OCQXST("ONE"));
    EXPECT_FALSE(IO_Channel("ONE").valid());
    held.Append(std::string("still here"));
    held.Flush();
    EXPECT_EQ(first.lines, Lines{"still here"});

    IO_Channel copy = held;
    EXPECT_TRUE(copy.valid());

    // A null handle ignores everything.
    IO_Channel none("NOT_OPEN");
    IO_Channel none_too(nullptr, 3);
    none.Append(std::string("x"));
    none.Format("$R$/", 1);
    none.AddStream("S_ONE");
    none.SetTab(4);
    none.NextTab();
    none.Flush();
    EXPECT_EQ(none.GetColumn(), 1);
    EXPECT_FALSE(none_too.valid());
    OCOPEN("ONE");  // a new record under the old name
    EXPECT_TRUE(IO_Channel("ONE").valid());
    OCOPEN("ONE");
    EXPECT_EQ(channel_state().channels.count("ONE"), 1u);
}

TEST_F(Channels, RoutineLayerWrites) {
    OCSEL("ONE");
    OCTEXT("t");
    OCCHAR('c');
    OCINT(-4);
    OCINTW(5, 3);
    OCRDEC(0.5f, 2);
    OCREAL(0.5f, 6, 1);
    const int32_t words[] = {'i', 'a', 'z'};
    OCIARR(words, 2);
    OCIARR(words, 99);  // never beyond the words given
    OCFLSH();
    // Piece by piece: t, c, -4, 5 in a width of 3, 0.50, 0.5 in a width of 6, then "ia" and "iaz".
    EXPECT_EQ(first.lines, Lines{"tc-4  50.50   0.5iaiaz"});

    OCMES("m$/");
    OCMESI("i$R$/", 3);
    OCMESR("r$R$/", 1.5f, 1);
    OCMEST("t$S$/", "ab  ");
    OCMESA("a$R$/", words, 3);
    EXPECT_EQ(first.lines, (Lines{"tc-4  50.50   0.5iaiaz", "m", "i3", "r1.5", "tab", "aiaz"}));

    first.lines.clear();
    // "ab" ends at column 3, the tab moves to 6 and "c" leaves the line at 7. OCMOVE then writes
    // two blanks to reach 9, and these stay in the flushed line.
    OCSTAB(6);
    OCTEXT("ab");
    OCTAB();
    OCTEXT("c");
    OCCOL(3);  // already past: nothing
    OCMOVE(9);
    int32_t column = 0;
    OCQCOL(column);
    EXPECT_EQ(column, 9);
    OCCTAB();
    OCFLSH();
    EXPECT_EQ(first.lines, Lines{"ab   c  "});

    // A copy of a saved query buffer.
    QUINI();
    QADCHN("saved text");
    int32_t handle = QUSAVE();
    // OCQBUF only copies the saved text, so the handle is still the caller's and has to be given
    // back with QUSDEL.
    OCQBUF(handle);
    OCFLSH();
    QUSDEL(handle);
    EXPECT_EQ(first.lines.back(), "saved text");

    OCREMS("ONE", "S_ONE");
    // Both names are accepted with trailing blanks. From here channel ONE writes to S_TWO alone.
    OCADDS("ONE   ", "S_TWO   ");
    OCTEXT("moved");
    OCFLSH();
    EXPECT_EQ(second.lines, Lines{"moved"});
}

}  // namespace
}  // namespace krv::testing
