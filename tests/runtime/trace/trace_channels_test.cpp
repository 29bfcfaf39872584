// Trace output through the stream layer: trace lines on the debug stream, and
// the traceback, CPU report and saved lines on named channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/output/channels.h"
#include "runtime/output/io_channel.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "runtime/trace/cpu_report.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/tracer.h"
#include "runtime/trace/value_tracers.h"
#include "trace_fixture.h"

namespace krv {
namespace {

using Lines = std::vector<std::string>;

// A line driver registered for one test; keeps what it is given.
class Collector : public RIO_GUIDriver {
public:
    // The driver table holds a pointer to this object, so it must stay at one address until the
    // destructor takes it out again.
    Collector() : code_(RIO_DriverTable::registerDriver(this)) {}
    ~Collector() override { RIO_DriverTable::unregisterDriver(code_); }
    // A copy would carry the same code, and its destructor would unregister the original.
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    // The line is stored before the nested routine is traced, so the outer line is kept first
    // whatever the nested calls do. The bytes are taken by length, with no need for a terminating
    // zero.
    void write(const char* bytes, int32_t length) override {
        lines.emplace_back(bytes, static_cast<std::size_t>(length));
        if (nested) {
            MTRENT("inner/X", 3);
            MTREXT(3);
        }
    }
    RIO_Destination destination() const { return {code_, kEncodingLocal}; }

    Lines lines;
    bool nested = false;  // traces a routine while it writes

private:
    int32_t code_;
};

constexpr std::string_view kChannel = "TRACECH";
constexpr std::string_view kStream = "TRACESTREAM";

// The debug stream and channel as the routing makes them, and a channel of
// the test's own, each going to a collector only. They are removed again
// afterwards, so that other tests see trace lines on standard error.
class TraceChannels : public testing::TraceTest {
protected:
    // The base fixture and the routing are set up before the channels are bound to them.
    void SetUp() override {
        testing::TraceTest::SetUp();
        QUSETU();
        bind("DEBUG", kDebugStream, debug);
        bind(kChannel, kStream, own);
    }
    // Channels go before the streams they write to, and the base fixture comes last. The
    // collectors are members and outlive TearDown, so no stream still points to a driver when that
    // driver is unregistered.
    void TearDown() override {
        for (std::string_view channel : {std::string_view("DEBUG"), kChannel}) OCDELE(channel);
        for (std::string_view stream : {kDebugStream, kStream}) RIO_StreamRegistry::erase(stream);
        testing::TraceTest::TearDown();
    }

    // Builds the path from the far end: the stream gets its collector first, then the channel is
    // opened and joined to the stream. A line put on the channel then reaches the collector's
    // lines.
    static void bind(std::string_view channel, std::string_view stream, const Collector& collector) {
        RIO_StreamRegistry::create(stream)->addDestination(collector.destination());
        OCOPEN(channel);
        IO_Channel(std::string(channel)).AddStream(stream);
    }

    static IO_Channel channel() { return IO_Channel(std::string(kChannel)); }

    Collector debug;
    Collector own;
};

TEST_F(TraceChannels, TraceLinesGoToTheDebugStream) {
    MTRSFL(kTraceExitLinesFlag, 1);
    MTRSTB(true);
    MTRSOU(true);
    // The value line sits one blank deeper than the entry line, while the exit line returns to the
    // column of its entry.
    MTRENT("dir/NAME", 5);
    MTRINT("n=", 4, true);
    MTREXT(5);
    EXPECT_EQ(debug.lines, (Lines{".dir/NAME", ". n=4", ".Exit dir/NAME"}));
}

// A routine traced while a trace line is on its way to the debug stream keeps
// its lines in the ring: writing them too would write without end.
TEST_F(TraceChannels, TraceLinesOfTheDebugStreamsOwnWorkStayOutOfIt) {
    MTRSFL(kTraceExitLinesFlag, 1);
    MTRSTB(true);
    debug.nested = true;
    MTRENT("outer/Y", 3);
    MTREXT(3);
    EXPECT_EQ(debug.lines, (Lines{".outer/Y", ".Exit outer/Y"}));
    const Lines saved = lines();
    // The debug stream wrote two lines, the entry and the exit of outer/Y, and the collector
    // traced inner/X once during each. Both runs are in the ring although the collector never
    // received them.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), ".inner/X"), 2);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), ".Exit outer/Y"), 1);
}

TEST_F(TraceChannels, TracebackLinesBreakBeforeColumnEighty) {
    const std::string a(30, 'A');
    const std::string b(30, 'B');
    const std::string c(30, 'C');
    MTRENT("LAST", 3);
    MTREXT(3);
    for (const std::string& name : {a, b, c}) MTRENT(name, 3);
    // The blanks after the channel name are ignored.
    MTROTB(std::string(kChannel) + "   ");
    // The first line has 4 + 31 + 31 = 66 characters; the next name would bring it to 96, so it
    // moves down. The continuation is marked by two dots and ends at 4 + 2 + 30 + 25 = 61.
    EXPECT_EQ(own.lines, (Lines{".   " + a + ">" + b + ">", ".   .." + c + " Last called routine LAST"}));

    own.lines.clear();
    // With the tracer disabled there is no call stack to show, and a substitute line is written.
    // It must be enabled again before the exits below, or the three frames would stay on the
    // stack.
    MTRSEN(false);
    MTR_Entry::OutputTB();  // on the channel DEBUG
    MTRSEN(true);
    EXPECT_EQ(debug.lines, Lines{".   (no traceback available)"});
    for (int i = 0; i < 3; ++i) MTREXT(3);
    EXPECT_EQ(own.lines, Lines{});
}

TEST_F(TraceChannels, SavedLinesAreChannelLines) {
    MTRTXT("first", "", true);
    MTRTXT("second", "", true);
    MTROST(kChannel);
    const std::string saved = trace_saved_lines();
    // One channel line stands for one newline in the saved text. The ring may hold lines from
    // before this test, so the total is compared by count and the wording of the last two only.
    EXPECT_EQ(own.lines.size(), static_cast<std::size_t>(std::count(saved.begin(), saved.end(), '\n')));
    ASSERT_GE(own.lines.size(), 2U);
    EXPECT_EQ(Lines(own.lines.end() - 2, own.lines.end()), (Lines{".first", ".second"}));
}

// The figures are those of the text report, but here they are padded to fixed widths: 1.500 takes
// nine characters, so larger times keep the columns in line.
TEST_F(TraceChannels, CpuReportLayoutOnAChannel) {
    CpuReport report;
    report.routines = {{"alpha/ONE", 1.5, 0.5, 2, 2, 2}, {"beta/TWO", 0.001, 0.0, 1, 0, 0}};
    report.fudge_factor_1 = 0.01;
    report.fudge_factor_2 = 0.002;
    report.total_cpu = 2.26;
    report.elapsed = 3.04;
    IO_Channel on = channel();
    put_cpu_report(on, report);
    // An assertion that stops the test, because the lines are indexed up to 9 below.
    ASSERT_EQ(own.lines.size(), 10U) << ::testing::PrintToString(own.lines);
    const Lines& l = own.lines;
    EXPECT_EQ(l[2], std::string(42, ' ') + "C.P.U." + std::string(11, ' ') + "Adjusted CPU" + std::string(8, ' ') +
                        "Calls");
    EXPECT_EQ(l[4], "alpha/ONE" + std::string(28, ' ') + "    1.500/    1.000 !     1.456/    0.976 ! 2 / 2 / 2");
    EXPECT_EQ(l[5], "beta/TWO" + std::string(29, ' ') + "    0.001/    0.001 !     0.000/    0.000 ! 1 / 0 / 0");
    EXPECT_EQ(l[6], "Totals" + std::string(31, ' ') + "    1.501/    1.001 !     1.456/    0.976 ! 3 / 2");
    EXPECT_EQ(l[8], "Total CPU =         2.3 Elapsed Time =         3.0");
    EXPECT_EQ(l[9], "Fudge Factor 1 = 0.0100000 Fudge Factor 2 = 0.0020000");
}

TEST_F(TraceChannels, CpuReportOfTheProfileOnANamedChannel) {
    MTR_Entry::TraceCPU(true);
    MTRENT("prof/ROUTINE", 3);
    MTREXT(3);
    MTR_Entry::TraceCPU(false);
    MTROCP(kChannel);
    // The blank after the name keeps a longer routine name from matching.
    const auto line = std::find_if(own.lines.begin(), own.lines.end(),
                                   [](const std::string& l) { return l.starts_with("prof/ROUTINE "); });
    // Stops the test before the end iterator could be dereferenced.
    ASSERT_NE(line, own.lines.end()) << ::testing::PrintToString(own.lines);
    EXPECT_TRUE(line->ends_with(" ! 1 / 0 / 0")) << *line;
}

TEST_F(TraceChannels, AChannelThatIsNotOpenTakesNothing) {
    // An active routine gives the traceback something to write, so empty collectors mean that the
    // output was dropped and not sent to DEBUG instead.
    MTRENT("A", 3);
    MTROTB("NOSUCH");
    MTROCP("NOSUCH");
    MTROST("");
    MTR_Entry::OutputTB(IO_Channel("NOSUCH"));
    MTREXT(3);
    EXPECT_EQ(own.lines, Lines{});
    EXPECT_EQ(debug.lines, Lines{});
}

}  // namespace
}  // namespace krv
