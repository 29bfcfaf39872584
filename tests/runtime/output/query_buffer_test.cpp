// QU_Buffer: many buffers over the routine layer's one current level.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <string>
#include <vector>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_fixture.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

using QueryBuffer = QueryTest;

// A line driver that keeps what it is given.
class LineCatcher : public RIO_GUIDriver {
public:
    // The bytes are copied at once, by their length, so the caller may reuse its buffer after the
    // call.
    void write(const char* bytes, int32_t length) override { lines.emplace_back(bytes, static_cast<std::size_t>(length)); }
    std::vector<std::string> lines;
};

// A stream whose only destination is a catcher.
class CaughtStream {
public:
    // Whether the stream exists must be asked before create is called in the body. The members are
    // initialised in the order they are declared, so name_ has to stay before made_, which reads
    // it.
    explicit CaughtStream(std::string name) : name_(std::move(name)), made_(!RIO_StreamRegistry::exists(name_)) {
        stream_ = RIO_StreamRegistry::create(name_);
        // The driver table keeps the address of catcher_, so the object must stay where it is
        // until the destructor has unregistered the code.
        code_ = RIO_DriverTable::registerDriver(&catcher_);
        stream_->addDestination(RIO_Destination{code_, kEncodingLocal});
    }
    ~CaughtStream() {
        if (made_) RIO_StreamRegistry::erase(name_);
        else stream_->removeDestination(code_);
        // The driver goes last: by now no stream sends to its code any more.
        RIO_DriverTable::unregisterDriver(code_);
    }
    RIO_StreamManager& stream() { return *stream_; }
    const std::vector<std::string>& lines() const { return catcher_.lines; }

private:
    std::string name_;
    bool made_;  // a stream that was there before stays
    LineCatcher catcher_;
    // Owned by the registry and not by this object.
    RIO_StreamManager* stream_ = nullptr;
    int32_t code_ = 0;
};

TEST_F(QueryBuffer, EveryOperationOnADetachedBufferLeavesTheRoutineLayerAsItWas) {
    QADCHN("caller's text");
    QUINI();
    QADCHN("inner");
    QUMODE(3);
    QU_Buffer buffer;
    QU_Buffer other;
    other.Append("other");
    CaughtStream caught("QTEST_INVARIANT");
    // A detached buffer keeps its text under a saved handle, which is never 0 while the buffer is
    // detached.
    const int handle = buffer.savedHandle();
    // The state is taken after both buffers are made, with two levels open and mode 3 set, so an
    // operation that touches a level or the mode shows up.
    const QueryLevelState before = query_level_state();

    // The operations run one after another on the same buffer, so their order matters: the queries
    // and the flush need text to work on, and the reset comes last. An operation added to
    // QU_Buffer should get an entry here.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"char", [&] { buffer.Append('c'); }},
        {"chars", [&] { buffer.Append('-', 3); }},
        {"new line", [&] { buffer.Append(); }},
        {"text", [&] { buffer.Append("text "); }},
        {"string", [&] { buffer.Append(std::string("string")); }},
        {"other", [&] { buffer.Append(other); }},
        {"int", [&] { buffer.Append(42); }},
        {"int width", [&] { buffer.Append(42, 6); }},
        {"double", [&] { buffer.Append(2.5); }},
        {"double decimals", [&] { buffer.Append(2.5, 2, false); }},
        {"double format", [&] { buffer.Append(2.5, "F1"); }},
        {"length", [&] { buffer.AppendWithUnits(1611.3, kUnitFeetInches); }},
        {"distance", [&] { buffer.AppendDistance(10.0); }},
        {"point", [&] { buffer.Append(D3_Point(1, 2, 3)); }},
        {"vector", [&] { buffer.Append(D3_Vector(0, 0, 1), 0); }},
        {"matrix", [&] { buffer.Append(D3_Matrix()); }},
        {"hash", [&] { buffer.AppendHash(name_code("PIPE")); }},
        {"mode", [&] { buffer.Mode(2); }},
        {"length query", [&] { (void)buffer.Length(); }},
        {"column", [&] { buffer.MoveOn(40); }},
        {"text query", [&] { (void)buffer.c_str(); }},
        {"line", [&] { std::string line; int position = 0; buffer.GetNextLine(line, position); }},
        {"flush", [&] { buffer.Flush(caught.stream(), false); }},
        {"truncate", [&] { buffer.Truncate(3); }},
        {"copy in", [&] { buffer = other; }},
        {"reset", [&] { buffer.Reset(); }},
    };
    for (const auto& [what, operation] : operations) {
        operation();
        EXPECT_EQ(query_level_state(), before) << what;
        // The handle may change from one operation to the next, but it must not become 0, which
        // would mean the text was left on the routine layer.
        EXPECT_EQ(buffer.savedHandle() != 0, true) << what;
    }
    EXPECT_NE(handle, 0);
    // Finishing the inner level brings the outer one back, and its text must be untouched as well.
    QUFIN();
    EXPECT_EQ(current_level_text(), "caller's text");
}

TEST_F(QueryBuffer, DetachedBuffersKeepTheirOwnTextsAndModes) {
    QADCHN("current");
    const QueryLevelState before = query_level_state();
    QU_Buffer first;
    QU_Buffer second;
    first.Mode(2);
    for (int i = 0; i < 3; ++i) {
        // The two buffers take turns so that a mode leaking from one to the other would show. Mode
        // 2 of the first gives 1234.5, mode 1 of the second rounds to 1235mm.
        first.AppendMillimetres(1234.5);
        first.Append(' ');
        second.AppendMillimetres(1234.5);
        second.Append(' ');
    }
    EXPECT_EQ(first.c_str(), "1234.5 1234.5 1234.5 ");
    EXPECT_EQ(second.c_str(), "1235mm 1235mm 1235mm ");
    EXPECT_EQ(first.Mode(), 2);
    EXPECT_EQ(second.Mode(), 1);
    EXPECT_EQ(query_level_state(), before);
}

TEST_F(QueryBuffer, AnAdoptedLevelIsFinishedByItsDestructor) {
    QADCHN("before");
    QUMODE(2);
    // Taken before QUINI opens the level, so the final comparison holds only if the destructor has
    // closed that level and mode 2 is back.
    const QueryLevelState before = query_level_state();
    QUINI();
    QADCHN("adopted");
    {
        // True makes the buffer work directly on the current level instead of on a text of its
        // own, so a change through either is seen by both.
        QU_Buffer adopted(true);
        EXPECT_TRUE(adopted.isDirect());
        EXPECT_EQ(adopted.c_str(), "adopted");
        adopted.Append("!");
        EXPECT_EQ(current_level_text(), "adopted!");
    }
    EXPECT_EQ(query_level_state(), before);
}

TEST_F(QueryBuffer, SaveAndRestoreMoveTheTextOffAndOntoTheLevel) {
    QADCHN("base");
    QUINI();
    QADCHN("mine");
    QU_Buffer buffer(true);
    // Save moves the text off the level and finishes that level, which uncovers "base". What is
    // appended after that goes to the saved text only.
    buffer.Save();
    EXPECT_FALSE(buffer.isDirect());
    EXPECT_EQ(current_level_text(), "base");
    buffer.Append(" more");
    EXPECT_EQ(current_level_text(), "base");
    // Restore opens a level again on top of "base" and puts the text there, including what was
    // added in between.
    buffer.Restore();
    EXPECT_TRUE(buffer.isDirect());
    EXPECT_EQ(current_level_text(), "mine more");
    buffer.Save();  // its destructor then brings the text back and finishes it
}

TEST_F(QueryBuffer, CopyingADirectBufferLeavesTwoEqualTextsInMode1) {
    QUINI();
    QADCHN("shared");
    QUMODE(2);
    {
        QU_Buffer direct(true);
        // The copy takes the text and mode 2 and is detached, while the direct buffer keeps its
        // text on the level. Copying leaves that level in mode 1, so code that goes on writing
        // there must set its mode again.
        QU_Buffer copy(direct);
        EXPECT_FALSE(copy.isDirect());
        EXPECT_EQ(copy.c_str(), "shared");
        EXPECT_EQ(copy.Mode(), 2);
        EXPECT_EQ(current_level_text(), "shared");
        EXPECT_EQ(query_buffer_record().mode, 1);
        copy.Append("!");
        EXPECT_EQ(direct.c_str(), "shared");
        // The buffer is detached before the scope ends, so its destructor also has to deal with a
        // saved text; no text may remain on the level afterwards.
        direct.Save();
    }
    EXPECT_EQ(current_level_text(), "");
}

TEST_F(QueryBuffer, CopiesAndAssignmentsOfDetachedBuffers) {
    const QueryLevelState before = query_level_state();
    QU_Buffer source;
    source.Append("source");
    QU_Buffer copy(source);
    copy.Append("+");
    EXPECT_EQ(source.c_str(), "source");
    EXPECT_EQ(copy.c_str(), "source+");
    QU_Buffer assigned;
    assigned.Append("old");
    // The target already holds "old", and assignment replaces it.
    assigned = copy;
    EXPECT_EQ(assigned.c_str(), "source+");
    const QU_Buffer& itself = assigned;  // self-assignment, past clang's warning
    assigned = itself;
    EXPECT_EQ(assigned.c_str(), "source+");
    // The text behind the handle replaces the current one and is not added to it.
    assigned.CopySavedBuffer(source.savedHandle());
    EXPECT_EQ(assigned.c_str(), "source");
    EXPECT_EQ(query_level_state(), before);
}

TEST_F(QueryBuffer, AppendingBuffersInEveryPairing) {
    QU_Buffer detached;
    detached.Append("D");
    // Source and target are the same text, so the append must work from what was there at the
    // start: "D" becomes "DD" and no more.
    detached.Append(detached);  // both detached, the same text
    EXPECT_EQ(detached.c_str(), "DD");

    QUINI();
    QADCHN("C");
    {
        QU_Buffer direct(true);
        // The text is taken from the level without being moved: "DD" becomes "DDC" and the level
        // still holds "C".
        detached.Append(direct);
        EXPECT_EQ(detached.c_str(), "DDC");
        EXPECT_EQ(current_level_text(), "C");
        // In the other direction "C" gets "DDC" behind it, and the four characters "CDDC" are then
        // doubled to eight.
        direct.Append(detached);
        EXPECT_EQ(current_level_text(), "CDDC");
        direct.Append(direct);  // both direct: doubled
        EXPECT_EQ(current_level_text(), "CDDCCDDC");
        direct.Save();
    }
}

TEST_F(QueryBuffer, ReadingBack) {
    QU_Buffer buffer;
    buffer.Append("ab\n\ncd");
    std::vector<std::string> lines;
    std::string line;
    // GetNextLine moves the position on by itself, so it must start at 0 and be passed unchanged
    // from call to call.
    int position = 0;
    while (buffer.GetNextLine(line, position)) lines.push_back(line);
    // The empty line between the two new lines comes back as a single blank.
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", " ", "cd"}));

    int codes[8] = {};
    int length = 0;
    buffer.asAscii(codes, 8, length);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(codes[5], 'd');
    int few[2] = {-1, -1};
    // Six codes do not fit into two places. Nothing is written then, not even the first codes, but
    // the length needed is still returned.
    buffer.asAscii(few, 2, length);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(few[0], -1);

    EXPECT_EQ(buffer.GetColumn(), 3);
    // The column counts from the last new line: "cd" leaves it at 3, and moving to 6 adds three
    // blanks.
    EXPECT_EQ(buffer.MoveOn(6), 6);
    // Truncating beyond the end changes nothing and gives the length, 6 characters and 3 blanks.
    EXPECT_EQ(buffer.Truncate(99), 9);
    buffer.Append('\n');
    // RemoveLF puts a blank in place of the closing new line, which makes the fourth blank behind
    // "cd". The new lines inside the text stay.
    buffer.RemoveLF();
    EXPECT_EQ(buffer.c_str(), "ab\n\ncd    ");
    // Setting a mode returns the one that was set before.
    EXPECT_EQ(buffer.Mode(3), 1);
    EXPECT_EQ(buffer.Mode(), 3);
}

TEST_F(QueryBuffer, ConversionsAndFourByteReals) {
    EXPECT_EQ(QU_Buffer::Convert(2.5), "2.5");
    EXPECT_EQ(QU_Buffer::Convert(-7), "-7");
    // 1000.005 is below the half as a double but above it as a 4-byte real.
    EXPECT_EQ(QU_Buffer::Convert(1000.005), "1000.01");
}

TEST_F(QueryBuffer, GeometryAndLists) {
    QU_Buffer buffer;
    buffer.Append(D3_Point(100, 2500, -30));
    // A negative coordinate turns the letter and loses its sign: -30 upwards is D 30mm.
    EXPECT_EQ(buffer.c_str(), "E 100mm N 2500mm D 30mm");
    buffer.Reset();
    // One decimal is asked for, and the false leaves out the unit.
    buffer.Append(D3_Point(100.4, 0, 0), 1, 2, 16, false);
    EXPECT_EQ(buffer.c_str(), "E 100.4 N 0 U 0");
    buffer.Reset();
    buffer.Append(D3_Vector(1, 1, 0), 1);
    // The components along X and Y are equal, so the direction lies 45 degrees between the two.
    EXPECT_EQ(buffer.c_str(), "X 45 Y");
    buffer.Reset();
    // The axes are the matrix's columns.
    D3_Matrix turned(std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1});
    // The second triple given, -1 0 0, is the Y axis and points west; the third, 0 0 1, is the Z
    // axis and points up.
    buffer.Append(turned);
    EXPECT_EQ(buffer.c_str(), "Y is W and Z is U");
    buffer.Reset();
    const double pair[2] = {1, -2};
    // A two-dimensional position has no compass letters, so the sign stays with the number.
    buffer.Append2DPos(pair);
    EXPECT_EQ(buffer.c_str(), "X 1mm Y -2mm");
    buffer.Reset();
    const double reals[3] = {1.5, 2, -0.25};
    buffer.Append(reals, 3);
    buffer.Append(' ');
    const int ints[2] = {3, 4};
    buffer.Append(ints, 2);
    buffer.Append(' ');
    // Both values come out as 2mm, because 1.5 is rounded to whole millimetres.
    buffer.AppendWithUnits(reals, 2, kUnitMillimetres);
    EXPECT_EQ(buffer.c_str(), "1.5 2 -0.25 3 4 2mm 2mm");
    buffer.Reset();
    // 1524 mm is 60 inches, exactly 5 feet. 1611.3 mm is about 63.44 inches: 5 feet and 3 inches,
    // with the rest taken to the nearest sixteenth, 7/16.
    buffer.AppendFeetAndInches(1524.0);
    buffer.Append(' ');
    buffer.AppendFeetAndInches(1611.3, 16);
    buffer.Append(' ');
    buffer.AppendInches(38.1);
    buffer.Append(' ');
    buffer.AppendInches(38.1, 2, false);
    EXPECT_EQ(buffer.c_str(), "5' 5'3.7/16 1.5in 1.5");
}

TEST_F(QueryBuffer, FlushingToAStream) {
    CaughtStream caught("QTEST_FLUSH");
    QU_Buffer buffer;
    // An empty buffer still writes one line, an empty one.
    buffer.Flush(caught.stream(), true);
    EXPECT_EQ(caught.lines(), (std::vector<std::string>{""}));

    buffer.Append("one\n\ttwo");
    // The stream can also be given by its registered name. The tab arrives as four blanks, and
    // false keeps the text, tab included.
    buffer.Flush(std::string("QTEST_FLUSH"), false);
    EXPECT_EQ(caught.lines(), (std::vector<std::string>{"", "one", "    two"}));
    EXPECT_EQ(buffer.c_str(), "one\n\ttwo");
    // True empties the buffer after writing. The same two lines go out again, which makes five
    // with the three before.
    buffer.Flush(caught.stream(), true);
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(caught.lines().size(), 5u);
}

// A driver that writes back into the buffer being flushed.
class EchoIntoBuffer : public RIO_GUIDriver {
public:
    explicit EchoIntoBuffer(QU_Buffer& buffer) : buffer_(buffer) {}
    void write(const char* bytes, int32_t length) override {
        lines.emplace_back(bytes, static_cast<std::size_t>(length));
        // The append happens while Flush is still going through the same buffer, so it must work
        // on the text being flushed and not on an older copy.
        buffer_.Append('x');
    }
    std::vector<std::string> lines;

private:
    QU_Buffer& buffer_;
};

TEST_F(QueryBuffer, AnOperationReachingTheSameBufferDuringAFlushWorksOnItsText) {
    QADCHN("caller");
    const QueryLevelState before = query_level_state();
    QU_Buffer buffer;
    buffer.Append("a\nb");
    EchoIntoBuffer echo(buffer);
    const int32_t code = RIO_DriverTable::registerDriver(&echo);
    RIO_StreamManager* stream = RIO_StreamRegistry::create("QTEST_ECHO");
    stream->addDestination(RIO_Destination{code, kEncodingLocal});
    buffer.Flush(*stream, false);
    RIO_StreamRegistry::erase("QTEST_ECHO");
    RIO_DriverTable::unregisterDriver(code);
    // Writing "a" makes the text "a\nbx", so the second line goes out as "bx". Its own x comes too
    // late to be written and is left in the buffer.
    EXPECT_EQ(echo.lines, (std::vector<std::string>{"a", "bx"}));
    EXPECT_EQ(buffer.c_str(), "a\nbxx");
    EXPECT_EQ(query_level_state(), before);
}

TEST_F(QueryBuffer, TracedRoutinesReportThemselvesAndStillCompose) {
    // The debug stream may already exist. In that case the catcher only joins it and leaves it
    // registered afterwards.
    CaughtStream debug{std::string(kDebugStream)};
    const int32_t previous = MTRSFL(kLibrariesFlag, 1);
    QU_Buffer buffer;
    buffer.AppendMillimetres(1234.5);
    QADCHN("level");
    // The flag is put back before the checks, so a failing check cannot leave tracing on for other
    // tests.
    MTRSFL(kLibrariesFlag, previous);
    EXPECT_EQ(buffer.c_str(), "1235mm");
    EXPECT_EQ(current_level_text(), "level");
    bool reported = false;
    // The buffer's millimetres go through the routine QADMM, whose name the trace must show. The
    // texts themselves must not contain any of the trace output.
    for (const std::string& line : debug.lines()) reported = reported || line.find("QADMM") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(QueryBuffer, FlushingToAStreamThatIsNotRegisteredKeepsTheText) {
    QU_Buffer buffer;
    buffer.Append("kept");
    // True would normally empty the buffer, but with no stream to write to the text has to stay.
    buffer.Flush(std::string("NO_SUCH_STREAM_HERE"), true);
    EXPECT_EQ(buffer.c_str(), "kept");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

using QueryOwnLevelTexts = QueryTest;

// What a buffer made for one real gives, and the routine layer after it.
std::pair<std::string, QueryLevelState> through_a_buffer(float value) {
    // The text is declared outside the block because the buffer must be gone before the state is
    // read. The state then includes what the destructor leaves behind.
    std::string text;
    {
        QU_Buffer buffer;
        buffer.Append(static_cast<double>(value));
        text = buffer.c_str();
    }
    return {text, query_level_state()};
}

// A real's text made without its level is what a buffer made for it gives,
// in every mode a new level can take and below other levels, and the
// routine layer is left as the buffer leaves it.
TEST_F(QueryOwnLevelTexts, AreWhatABufferMadeForTheRealGives) {
    // Besides ordinary numbers the list has both zeros, very large and very small values, infinity
    // and NaN, where a separate conversion is most likely to differ from the buffer's.
    const std::vector<float> values{0.0F,       1.0F,        -1.0F,       2.5F,         0.5F,
                                    0.00012F,   -3.25F,      123456.7F,   12345.678F,   1234.5F,
                                    1e7F,       12345678.0F, -1234567.9F, 3.4e38F,      1e-30F,
                                    -0.0F,      999999.5F,   0.1F,        std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN()};
    QueryBufferRecord& record = query_buffer_record();
    // Each function puts the routine layer into the state the comparison starts from. The two
    // collecting cases also set the collecting level to the current one.
    const std::vector<std::pair<const char*, std::function<void()>>> contexts{
        {"mode 1", [] {}},
        {"mode 2, not collecting", [] { QUMODE(2); }},
        {"collecting in mode 2", [&record] { QUMODE(2); record.collecting_level = record.current; }},
        {"collecting in mode 3", [&record] { QUMODE(3); record.collecting_level = record.current; }},
        {"below a level of mode 2", [] { QUINI(); QUMODE(2); QADI1(7); }},
    };
    for (const auto& [what, enter] : contexts) {
        enter();
        for (const float value : values) {
            SCOPED_TRACE(::testing::Message() << what << ", value " << value);
            const auto [expected, after] = through_a_buffer(value);
            // The text starts with something in it, so a result that was appended and not assigned
            // would fail.
            std::string text = "before";
            ASSERT_TRUE(query_own_level_real_text(value, text));
            EXPECT_EQ(text, expected);
            // The shortcut must leave the same state as the buffer did, side effects of making and
            // finishing a level included.
            EXPECT_EQ(query_level_state(), after);
        }
        record.collecting_level = 0;
        // One fixture serves all contexts, so modes and open levels are set back by hand before
        // the next one. The collecting level is cleared first.
        SetUp();
    }
}

TEST_F(QueryOwnLevelTexts, AreRefusedWhereTheLevelCouldShow) {
    std::string text = "untouched";
    {
        std::string captured;
        // The capture lasts until the end of this block. While it is active the routine must
        // refuse, since a level's text could be seen there.
        const QueryTextCapture capture(captured);
        EXPECT_FALSE(query_own_level_real_text(2.5F, text));
    }
    // Tracing of the query libraries is the second reason to refuse, because the skipped routine
    // calls would be missing from the trace.
    const int32_t previous = MTRSFL(kQueryLibrariesFlag, 2);
    EXPECT_FALSE(query_own_level_real_text(2.5F, text));
    MTRSFL(kQueryLibrariesFlag, previous);
    set_query_own_level_texts(false);
    EXPECT_FALSE(query_own_level_real_text(2.5F, text));
    // The switch holds beyond this test, so it has to be on again at the end.
    set_query_own_level_texts(true);
    // A refusal returns false and leaves the caller's text alone, so the caller can go on and use
    // a buffer instead.
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(query_own_level_real_text(2.5F, text));
    EXPECT_EQ(text, "2.5");
}

}  // namespace
}  // namespace krv::testing
