// The stream chain: new lines and tabs, wrapping, page headings, the chain's
// own bookkeeping, destinations, the driver table and the error handler.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/output/stream_routines.h"
#include "runtime/output/streams_fixture.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test writes to TESTSTREAM, whose only destination at the start is the collector, so
// collector.lines holds exactly what came out at the end of the chain.
class StreamChain : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        stream = RIO_StreamRegistry::create("TESTSTREAM");
        stream->addDestination(collector.destination());
    }
    void TearDown() override {
        // The base reset empties only the named standard streams, so TESTSTREAM has to be erased
        // here or the next test would get it back with its old destination. The collector is a
        // member and is still registered while this runs.
        RIO_StreamRegistry::erase("TESTSTREAM");
        OutputTest::TearDown();
    }

    // Clears the collector first, so the result covers this call alone. Filters in the chain keep
    // their state between calls: a page left open by one call continues in the next.
    Lines write(std::initializer_list<std::string> lines) {
        collector.lines.clear();
        for (const std::string& line : lines) stream->writeLine(line);
        return collector.lines;
    }

    RegisteredCollector collector;
    // Belongs to the registry; not to be used after TearDown has erased the name.
    RIO_StreamManager* stream = nullptr;
};

TEST_F(StreamChain, NewLinesAndTabs) {
    EXPECT_EQ(write({"a\tb"}), (Lines{"a   b"}));  // the tab's blank, then up to a multiple of 4
    // Four characters already end on a multiple of 4, but the tab's own blank makes five, so
    // filling goes on to 8 and x follows four blanks.
    EXPECT_EQ(write({"abcd\tx"}), (Lines{"abcd    x"}));
    // The text after the last new line is a line too, even when empty.
    EXPECT_EQ(write({"x\n"}), (Lines{"x", ""}));
    EXPECT_EQ(write({""}), (Lines{""}));
    EXPECT_EQ(write({"one\ntwo\n\tthree"}), (Lines{"one", "two", "    three"}));

    collector.lines.clear();
    const int32_t words[] = {'h', 'i', '\n', 0x141};  // the low byte of each word
    stream->writeLine(std::span<const int32_t>(words));
    stream->writeLine("abc", 2);
    // A null pointer counts as empty text whatever the length says, and still produces one line.
    stream->writeLine(nullptr, 5);
    EXPECT_EQ(collector.lines, (Lines{"hi", "A", "ab", ""}));
}

TEST_F(StreamChain, DestinationsKeepEachCodeOnce) {
    RIO_OutputStream out;
    out.addDestination({-1, 0});
    out.addDestination({-1, 0});
    EXPECT_EQ(out.destinationCount(), 1);
    out.addDestination({5, 0});
    out.addDestination({-2, 0});
    // Adding a code again moves it to the end with its new second value: -1, 5, -2 becomes -1, -2,
    // 5. An update in place would leave -2 at index 2.
    out.addDestination({5, 1});
    ASSERT_EQ(out.destinationCount(), 3);
    EXPECT_EQ(out.destination(0), (RIO_Destination{-1, 0}));
    EXPECT_EQ(out.destination(2), (RIO_Destination{5, 1}));
    // An index outside the list gives a default destination instead of failing.
    EXPECT_EQ(out.destination(3), RIO_Destination{});
    EXPECT_EQ(out.destination(-1), RIO_Destination{});
    EXPECT_TRUE(out.removeDestination(RIO_Destination{5, 0}));  // codes only are compared
    EXPECT_FALSE(out.removeDestination(5));
    out.addDestination(7);
    EXPECT_EQ(out.destination(2), (RIO_Destination{7, 0}));

    RIO_FilterStream lone;
    EXPECT_FALSE(lone.removeDestination(1));
    lone.writeLine("nowhere");  // without a next nothing happens
    lone.flush();
}

TEST_F(StreamChain, WrapFilterCutsAtTheWidth) {
    struct Case {
        int32_t width;
        bool word_break;
        // A mark other than '\0' takes one place of the width on every piece but the last: at
        // width 10 the 25 letters give 9 and the mark twice, then the remaining 7.
        char continuation;
        std::string line;
        Lines expected;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxy";  // 25 without blanks
    // A line that is too long is cut after the last blank that fits, otherwise at the width. At
    // width 8, "ab cdefghijkl" gives "ab " first; "cdefghij" has no blank and is cut hard, leaving
    // "kl".
    const Case cases[] = {
        {10, true, '\0', letters, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {10, true, '>', letters, {"abcdefghi>", "jklmnopqr>", "stuvwxy"}},
        {10, false, '\0', "exactly 10", {"exactly 10"}},
        {10, true, '\0', "aaaa bbbb cccc dddd", {"aaaa bbbb ", "cccc dddd"}},
        {10, false, '\0', "aaaa bbbb cccc dddd", {"aaaa bbbb ", "cccc dddd"}},
        {8, true, '\0', "ab cdefghijkl", {"ab ", "cdefghij", "kl"}},
        {0, false, '\0', "abc", {"a", "b", "c"}},           // below 1 acts as 1
        {1, false, '+', "abcd", {"a+", "b+", "cd"}},        // room for the mark: width 2
        {5, false, '\0', "", {""}},
    };
    for (const Case& c : cases) {
        RIO_FilterWrap wrap(nullptr, c.width, c.word_break, c.continuation);
        stream->insertFilter(stream->output(), &wrap);
        EXPECT_EQ(write({c.line}), c.expected) << c.width << " " << c.line;
        // The filter lives for one pass of the loop, so it must leave the chain before it is
        // destroyed.
        stream->unlinkFilter(&wrap);
    }
}

TEST_F(StreamChain, MultibyteWrapKeepsCharactersWhole) {
    // Turns the multibyte mode on for the escape sequences to be understood; the base TearDown
    // switches it off.
    CNVMBY();
    RIO_FilterWrap wrap(nullptr, 4, false, '\0');
    stream->insertFilter(stream->output(), &wrap);
    // Positions: a b [0 !] [1 "] [2 #] c d.
    const std::string line = "ab&~0!1\"2# &cd";
    // The escapes take no places: a, b and the two bytes of the first pair fill width 4. A cut
    // inside multibyte text closes the escape on that piece and opens it again on the next.
    EXPECT_EQ(write({line}), (Lines{"ab&~0! &", "&~1\"2# &", "cd"}));

    wrap.setWidth(3);  // a piece may not end on a first byte
    // The third place would hold the first byte of a pair, so "ab" stops at two. The last pair is
    // followed by a single-byte c, which fits as the third place.
    EXPECT_EQ(write({line}), (Lines{"ab", "&~0! &", "&~1\" &", "&~2# &c", "d"}));

    wrap.setWidth(4);
    wrap.setContinuation('-');
    wrap.setWordBreak(true);
    // The mark leaves three places for text. The first piece ends after the blank, the second has
    // room for one pair only, and the third takes a pair and b. The mark stands outside the closed
    // escape.
    EXPECT_EQ(write({"a &~0!1\" &bcd"}), (Lines{"a -", "&~0! &-", "&~1\" &b-", "cd"}));

    wrap.setWidth(1);  // a one-place piece takes a whole character rather than stall
    wrap.setContinuation('\0');
    wrap.setWordBreak(false);
    EXPECT_EQ(write({"&~0!1\" &"}), (Lines{"&~0! &", "&~1\" &"}));
    stream->unlinkFilter(&wrap);
}

TEST_F(StreamChain, PageFilterHeadsEveryPage) {
    // A page of 5 lines holds the heading, a blank line and three body lines, so l4 opens page 2.
    // The first character of each line is a control character: 1 for a new page, a blank
    // otherwise.
    RIO_PageWrap page(nullptr, 5, 30, "Head", true);
    stream->insertFilter(stream->output(), &page);
    const std::string heading = "1Head" + std::string(16, ' ') + "Page ";  // padded to width - 9
    EXPECT_EQ(write({"l1", "l2", "l3", "l4"}),
              (Lines{heading + "    1", " ", " l1", " l2", " l3", heading + "    2", " ", " l4"}));
    EXPECT_EQ(page.pageNumber(), 2);
    EXPECT_EQ(page.linesOnPage(), 1);

    collector.lines.clear();
    // Flushing ends the open page with one blank line and moves the number on to 3. The heading of
    // page 3 is not written until a line arrives.
    stream->flush();
    EXPECT_EQ(collector.lines, (Lines{" "}));
    EXPECT_EQ(page.pageNumber(), 3);
    stream->flush();  // nothing on the page: nothing written, the number stays
    EXPECT_EQ(collector.lines, (Lines{" "}));
    EXPECT_EQ(page.pageNumber(), 3);

    EXPECT_EQ(page.setHeading("A long heading beyond the width"), "Head");
    page.setPageLength(3);
    // A heading longer than its field is neither cut nor padded; the page number follows it
    // directly. Length 3 leaves room for one body line, so y starts page 4.
    EXPECT_EQ(write({"x", "y"}), (Lines{"1A long heading beyond the widthPage     3", " ", " x",
                                        "1A long heading beyond the widthPage     4", " ", " y"}));
    page.setPageLength(1);  // no room for a body line: a page for every line
    EXPECT_EQ(write({"z"}).size(), 3u);
    stream->unlinkFilter(&page);
}

TEST_F(StreamChain, FiltersLinkAndUnlink) {
    RIO_FilterWrap wrap(nullptr, 3, false, '\0');
    RIO_PageWrap page(nullptr, 10, 0, "", false);
    stream->insertFilter(stream->output(), &wrap);
    // Inserting before the output stream puts the page filter behind the wrap, so it counts the
    // wrapped pieces as body lines and its control characters are not part of the wrapped width.
    stream->insertFilter(stream->output(), &page);  // after the wrap
    EXPECT_EQ(stream->head(), &wrap);
    EXPECT_EQ(wrap.next(), &page);
    EXPECT_EQ(page.next(), stream->output());
    EXPECT_EQ(write({"abcdef"}), (Lines{"1", " ", " abc", " def"}));

    // Unlinking flushes first: the open page is ended.
    collector.lines.clear();
    stream->unlinkFilter(&page);
    EXPECT_EQ(collector.lines, (Lines{" "}));
    EXPECT_EQ(page.next(), nullptr);
    EXPECT_EQ(wrap.next(), stream->output());

    RIO_FilterWrap front(nullptr, 2, false, '\0');
    // Inserting before the head makes the filter the new head. It cuts to 2 first, so the wrap at
    // 3 finds nothing left to cut.
    stream->insertFilter(stream->head(), &front);
    EXPECT_EQ(stream->head(), &front);
    EXPECT_EQ(write({"abcdef"}), (Lines{"ab", "cd", "ef"}));
    stream->unlinkFilter(&front);
    stream->unlinkFilter(&wrap);
    EXPECT_EQ(stream->head(), stream->output());
    stream->unlinkFilter(&wrap);  // not in the chain any more: nothing happens
    EXPECT_EQ(write({"abcdef"}), (Lines{"abcdef"}));

    // The manager passes destination calls to its output stream.
    stream->addDestination({-1, 0});
    EXPECT_EQ(stream->destinationCount(), 2);
    EXPECT_TRUE(stream->removeDestination(-1));
    EXPECT_FALSE(stream->removeDestination(RIO_Destination{-1, 0}));
}

TEST_F(StreamChain, DestroyingAManagerLeavesItsFiltersToTheirMaker) {
    // Declared outside the block because it must outlive the manager, which unlinks its filters
    // but does not delete them.
    RIO_PageWrap page(nullptr, 10, 0, "", false);
    {
        RIO_StreamManager* temporary = RIO_StreamRegistry::create("TEMPORARY");
        // Creating a name that exists returns the manager already there.
        EXPECT_EQ(RIO_StreamRegistry::create("TEMPORARY"), temporary);
        temporary->addDestination(collector.destination());
        temporary->insertFilter(temporary->output(), &page);
        temporary->writeLine("x");
        collector.lines.clear();
        EXPECT_TRUE(RIO_StreamRegistry::erase("TEMPORARY"));  // flushes the open page
    }
    EXPECT_EQ(collector.lines, (Lines{" "}));
    EXPECT_EQ(page.next(), nullptr);
    EXPECT_FALSE(RIO_StreamRegistry::exists("TEMPORARY"));
    EXPECT_FALSE(RIO_StreamRegistry::erase("TEMPORARY"));
}

TEST_F(StreamChain, RegistryRemovesACodeEverywhere) {
    // Nothing is written while 42 is listed, so the code needs no file behind it.
    RIO_StreamRegistry::find(kRequestStream)->addDestination({42, 0});
    RIO_StreamRegistry::find(kReportStream)->addDestination({42, 0});
    stream->addDestination({42, 0});
    RIO_StreamRegistry::removeDestinationEverywhere(42);
    for (std::string_view name : {kRequestStream, kReportStream, std::string_view("TESTSTREAM")}) {
        RIO_StreamManager* s = RIO_StreamRegistry::find(name);
        for (int32_t i = 0; i < s->destinationCount(); ++i) EXPECT_NE(s->destination(i).code, 42) << name;
    }
    EXPECT_EQ(RIO_StreamRegistry::find("teststream"), nullptr);  // names are exact
}

TEST_F(StreamChain, DriverTableReusesFreedIndexes) {
    LineCollector first;
    LineCollector second;
    // The fixture's collector already holds a code, so only relations between codes can be checked
    // here, not their values.
    const int32_t base = RIO_DriverTable::registerDriver(&first);
    const int32_t next = RIO_DriverTable::registerDriver(&second);
    EXPECT_LT(base, -4);
    EXPECT_LT(next, -4);
    EXPECT_NE(base, next);
    EXPECT_EQ(RIO_DriverTable::unregisterDriver(base), &first);
    EXPECT_FALSE(RIO_DriverTable::registered(base));
    EXPECT_EQ(RIO_DriverTable::unregisterDriver(base), nullptr);
    // A freed index is given out again, so a stale code may come to mean another driver.
    EXPECT_EQ(RIO_DriverTable::registerDriver(&first), base);
    EXPECT_EQ(RIO_DriverTable::driver(next), &second);
    // INT32_MIN has no positive counterpart in 32 bits, so turning it into an index by plain
    // negation would overflow.
    for (int32_t code : {0, -4, next - 1, INT32_MIN, 3}) EXPECT_FALSE(RIO_DriverTable::registered(code)) << code;

    // A line for a code that is not registered is swallowed.
    RIO_DriverTable::unregisterDriver(next);
    stream->addDestination({next, 0});
    stream->addDestination({INT32_MIN, 0});
    EXPECT_EQ(write({"only the collector"}), (Lines{"only the collector"}));
    EXPECT_TRUE(second.lines.empty());
    // The table holds a pointer to the local collector, so its code must be given back before the
    // test ends.
    RIO_DriverTable::unregisterDriver(base);
}

// Run only in a fresh process, started by the test below: the table is
// process-wide and other tests leave freed indexes behind.
TEST(FreshDriverTable, DISABLED_FirstTwoDriversGetMinusFiveAndSix) {
    LineCollector a;
    LineCollector b;
    // The code is -5 minus the table index: index 0 gives -5, index 1 gives -6.
    EXPECT_EQ(RIO_DriverTable::registerDriver(&a), -5);
    EXPECT_EQ(RIO_DriverTable::registerDriver(&b), -6);
    EXPECT_EQ(RIO_DriverTable::unregisterDriver(-5), &a);
    // The second collector still holds -6, so one driver can have two codes at once.
    EXPECT_EQ(RIO_DriverTable::registerDriver(&b), -5);
}

TEST(FreshDriverTable, CodesCountDownFromMinusFive) {
    const int status = run_in_child([] {
        // Running the program's own file again starts with an empty table, which a mere copy of
        // this process would not. The filter limits the run to the disabled test, so this one does
        // not start itself again.
        execl("/proc/self/exe", "runtime_output_test", "--gtest_also_run_disabled_tests",
              "--gtest_filter=FreshDriverTable.DISABLED_*", static_cast<char*>(nullptr));
        // Reached only when execl fails; the value makes the status check below fail.
        return 99;
    });
    EXPECT_EQ(status, 0);
}

class CollectingHandler : public RIO_ErrorHandler {
public:
    void warning(const char* text, int32_t length) override { warnings.emplace_back(text, static_cast<std::size_t>(length)); }
    std::vector<std::string> warnings;
};

TEST_F(StreamChain, LinesToAnUnknownStreamAreReported) {
    CollectingHandler handler;
    RIO_ErrorHandler* previous = RIO_ErrorHandler::replace(&handler);
    // Trailing blanks are dropped before the lookup, so the warning shows the bare name.
    EXPECT_FALSE(rio_write_line("NOSUCHSTREAM  ", "lost"));
    EXPECT_TRUE(rio_write_line("TESTSTREAM    ", "kept"));
    // The handler is a local object, so the previous one has to be back before the test ends.
    EXPECT_EQ(RIO_ErrorHandler::replace(previous), &handler);
    EXPECT_EQ(handler.warnings, (Lines{"Output stream NOSUCHSTREAM is not registered"}));
    EXPECT_EQ(collector.lines, (Lines{"kept"}));

    // The routine-layer entries take blank-padded names.
    EXPECT_TRUE(rio_create_stream("ROUTINE   "));
    // A name of blanks only is empty once trimmed and is refused.
    EXPECT_FALSE(rio_create_stream("   "));
    EXPECT_TRUE(rio_stream_exists("ROUTINE"));
    EXPECT_TRUE(rio_add_destination("ROUTINE ", collector.code, 0));
    EXPECT_FALSE(rio_add_destination("NOSUCH", collector.code, 0));
    collector.lines.clear();
    EXPECT_TRUE(rio_write_line("ROUTINE", "via routine"));
    EXPECT_TRUE(rio_flush_stream("ROUTINE"));
    EXPECT_FALSE(rio_flush_stream("NOSUCH"));
    EXPECT_TRUE(rio_remove_destination("ROUTINE", collector.code));
    EXPECT_FALSE(rio_remove_destination("ROUTINE", collector.code));
    EXPECT_TRUE(rio_delete_stream("ROUTINE"));
    EXPECT_FALSE(rio_delete_stream("ROUTINE"));
    EXPECT_EQ(collector.lines, (Lines{"via routine"}));
}

TEST_F(StreamChain, DefaultHandlerWritesToErrorAndCommandWindow) {
    LineCollector window;
    output_state().command_window = &window;
    // With the console driver installed, standard-error lines would go out through standard output
    // and the capture would stay empty.
    output_state().console_driver = nullptr;
    ::testing::internal::CaptureStderr();
    RIO_ErrorHandler::current().warning("careful", 7);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Fatal error *** careful\n");
    EXPECT_EQ(window.lines, (Lines{"Fatal error *** careful"}));

    // fatal writes the same lines and ends the run.
    const int status = run_in_child([] {
        std::fclose(stderr);
        RIO_ErrorHandler::current().fatal("stop", 4);
        // Reached only if fatal returns, which would give status 0 and fail the check below.
        return 0;
    });
    EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace krv::testing
