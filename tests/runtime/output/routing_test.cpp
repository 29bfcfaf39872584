// Start-up wiring, terminal and window routing, the alpha log, the report file
// with page headings, the FILESTREAM file and the conversion switches.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/output/stream_routines.h"
#include "runtime/output/streams_fixture.h"
#include "support/texts.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;
using Codes = std::vector<int32_t>;

// Destination codes in the order they were added, so comparing with a list checks the order as
// well as the members. The stream must be registered, since the found pointer is used without a
// test.
Codes codes_of(std::string_view stream_name) {
    Codes codes;
    const RIO_StreamManager* stream = RIO_StreamRegistry::find(stream_name);
    for (int32_t i = 0; i < stream->destinationCount(); ++i) codes.push_back(stream->destination(i).code);
    return codes;
}

// Works on the wiring that OutputTest has set up, with short ways to open the report file and the
// alpha log and to send one line through the REPORT channel. The tests then look at
// routing_state(), at the stream destinations and at the files written.
class Routing : public OutputTest {
protected:
    // Passes the full length of the name; the tests of cut names call RPFOPN themselves.
    bool open_report(const std::string& name, std::string_view mode, int32_t width) {
        return RPFOPN(name, static_cast<int32_t>(name.size()), mode, width);
    }

    // The name has to be set before ALGOPN, which takes only a mode. Mode 2 makes a new file and
    // refuses an existing one. A failed ASSERT leaves this helper only, and the calling test runs
    // on.
    void open_alpha(const std::string& name, int32_t mode = 2) {
        int32_t status = -1;
        const std::vector<int32_t> words = words_of(name);
        ALGNAM(words, static_cast<int32_t>(words.size()), status);
        ASSERT_EQ(status, 0);
        ALGOPN(mode, status);
        ASSERT_EQ(status, 0);
    }

    // Each call flushes, so one call makes one report line before wrapping; the page line counts
    // below rely on that.
    static void report(std::string_view line) {
        IO_Channel channel("REPORT");
        channel.Append(std::string(line));
        channel.Flush();
    }
};

TEST_F(Routing, StartUpRoutesEveryStreamToOneScreen) {
    EXPECT_EQ(codes_of(kRequestStream), Codes{kStandardOutput});
    EXPECT_EQ(codes_of(kCommandStream), Codes{kStandardOutput});
    EXPECT_EQ(codes_of(kDebugStream), Codes{kStandardError});
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
    // FILESTREAM has no destination until FSTOPN gives it one.
    EXPECT_EQ(codes_of(kFileStream), Codes{});

    const ChannelState& channels = channel_state();
    EXPECT_EQ(channels.channels.size(), 12u);
    ASSERT_TRUE(channels.current);
    EXPECT_EQ(channels.current->name, "RQUEST");
    const std::array<std::pair<std::string_view, std::string_view>, 4> bindings{
        {{"CPMES", kRequestStream}, {"BANNER", kCommandStream}, {"DEBUG", kDebugStream}, {"REPORT", kReportStream}}};
    for (const auto& [channel, stream] : bindings) {
        // Channels hold their streams weakly, so the pointer is locked and compared with the
        // registry's own object, not by name.
        const auto& bound = channels.channels.at(std::string(channel))->streams;
        ASSERT_EQ(bound.size(), 1u) << channel;
        EXPECT_EQ(bound[0].lock().get(), RIO_StreamRegistry::find(stream)) << channel;
    }
    EXPECT_TRUE(channels.channels.at("LOGCHANNEL")->streams.empty());

    // The report stream wraps at 120 in front of its output stream.
    const RIO_StreamManager* reports = RIO_StreamRegistry::find(kReportStream);
    // Text enters the stream at its head, passes the wrap filter and then reaches the output
    // stream. A filter left out or added twice would show in these two pointers.
    EXPECT_EQ(reports->head(), routing_state().report_wrap.get());
    EXPECT_EQ(routing_state().report_wrap->next(), reports->output());
    EXPECT_EQ(routing_state().report_wrap->width(), 120);
    EXPECT_EQ(TTYQWD(), 120);
    EXPECT_NE(output_state().console_driver, nullptr);
}

// Each switch replaces the earlier destinations instead of adding to them, so every list still
// holds a single code. Debug output stays on standard error both ways, and the default report
// destination follows the request stream.
TEST_F(Routing, WindowRoutingAfterTerminalRouting) {
    RIOWIN();
    EXPECT_EQ(codes_of(kRequestStream), Codes{kRequestWindow});
    EXPECT_EQ(codes_of(kCommandStream), Codes{kCommandWindow});
    EXPECT_EQ(codes_of(kDebugStream), Codes{kStandardError});
    EXPECT_EQ(codes_of(kReportStream), Codes{kRequestWindow});
    EXPECT_EQ(routing_state().default_report, (RIO_Destination{kRequestWindow, 0}));
    RIOTTY();
    EXPECT_EQ(codes_of(kRequestStream), Codes{kStandardOutput});
    EXPECT_EQ(codes_of(kDebugStream), Codes{kStandardError});
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
    EXPECT_EQ(routing_state().default_report, (RIO_Destination{kStandardOutput, 0}));
}

TEST_F(Routing, ReportFileWithPageHeadings) {
    const std::string file = path("report.txt");
    // The width of 10 goes to the wrap filter, which splits the lines; the page width given to
    // RPFPAG is separate and lays out the heading.
    ASSERT_TRUE(open_report(file, "UN:WR", 10));
    EXPECT_TRUE(RPFQRY());
    EXPECT_EQ(codes_of(kReportStream), Codes{routing_state().report.code});
    EXPECT_EQ(routing_state().report_wrap->width(), 10);
    // A page of 5 lines loses two to the heading and the blank line under it, which leaves 3 for
    // the body.
    ASSERT_TRUE(RPFPAG(5, 30, "Pipework"));
    EXPECT_EQ(RPFLFT(), 3);
    EXPECT_EQ(RPFPLN(), 0);

    // The first three lines fill page 1. The fourth has 13 characters and is split at 10 into
    // "four and m" and "ore", both on page 2.
    for (std::string_view line : {"one", "two", "three", "four and more"}) report(line);
    EXPECT_EQ(RPFPLN(), 2);  // the long line took two body lines
    ASSERT_TRUE(RPFCLS());
    EXPECT_FALSE(RPFQRY());

    // Page width 30: the heading is padded to 21 characters, then "Page " and
    // the number right-justified in 5.
    const std::string heading = "1Pipework" + std::string(12, ' ') + "Page ";
    // Column one holds 1 on a heading and a blank on a body line, so a full body line is 11
    // characters long and a heading 31. The empty last line comes with the page headings; reports
    // without them end at their last line.
    EXPECT_EQ(file_lines(file), (Lines{heading + "    1", "", " one", " two", " three", heading + "    2", "",
                                     " four and m", " ore", ""}));
    // Closing undoes all that opening and RPFPAG set: the destination, the wrap width and the page
    // filter, with the wrap filter at the head again.
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
    EXPECT_EQ(routing_state().report_wrap->width(), 120);
    EXPECT_FALSE(routing_state().page_filter);
    EXPECT_EQ(RIO_StreamRegistry::find(kReportStream)->head(), routing_state().report_wrap.get());
    // -1 means that no page is being counted, unlike 0, which is a page with no body line yet.
    EXPECT_EQ(RPFLFT(), -1);
    EXPECT_EQ(RPFPLN(), -1);
    EXPECT_FALSE(RPFCLS());  // a second close does nothing

    std::array<char, 300> name{};
    // The name can still be asked for after the file is closed.
    EXPECT_EQ(RPFNAM(name), static_cast<int32_t>(file.size()));
    EXPECT_EQ(std::string(name.data(), file.size()), file);
}

TEST_F(Routing, NarrowPageWidthPutsTheNumberRightAfterTheHeading) {
    const std::string file = path("narrow.txt");
    // "Page " and the five-column number use up the whole width of 10, so no column is left for
    // the heading. It is neither cut nor padded, and the line grows to 15 characters.
    ASSERT_TRUE(open_report(file, "UN:WR", 10));
    ASSERT_TRUE(RPFPAG(5, 10, "Head"));
    for (std::string_view line : {"a", "b", "c", "d"}) report(line);
    RPFCLS();
    EXPECT_EQ(file_lines(file),
              (Lines{"1HeadPage     1", "", " a", " b", " c", "1HeadPage     2", "", " d", ""}));
}

TEST_F(Routing, ClosingClosesTheReportFileItself) {
    // Another file reached REPORTSTREAM before the report file: it is the
    // stream's first destination, and must stay open.
    const std::string other = path("other.txt");
    int32_t other_code = rio_open_file(other, "NEW, WRITE", "ST", 0);
    ASSERT_GT(other_code, 0);
    RIO_StreamManager* reports = RIO_StreamRegistry::find(kReportStream);
    // Added without removing standard output, so the stream has two destinations when the report
    // file is opened.
    reports->addDestination({other_code, 0});

    const std::string file = path("report.txt");
    ASSERT_TRUE(open_report(file, "UN:WR", 0));
    const int32_t report_code = routing_state().report.code;
    // Opening the report file takes standard output off the stream but leaves the other file where
    // it was, in first place.
    EXPECT_EQ(codes_of(kReportStream), (Codes{other_code, report_code}));
    report("both");
    ASSERT_TRUE(RPFCLS());

    // Standard output is put back behind the other file, and only the report's own code is gone.
    EXPECT_EQ(codes_of(kReportStream), (Codes{other_code, kStandardOutput}));
    EXPECT_EQ(routing_state().report.code, 0);
    // Keeps the next line off the screen, so that it goes to the other file alone.
    reports->removeDestination(kStandardOutput);
    report("other only");
    EXPECT_TRUE(rio_close_file(other_code, "KEEP"));
    // Closing also sets the caller's code to 0.
    EXPECT_EQ(other_code, 0);
    EXPECT_EQ(file_lines(file), (Lines{"both"}));
    EXPECT_EQ(file_lines(other), (Lines{"both", "other only"}));
}

TEST_F(Routing, ModeWordChoosesTheEncoding) {
    struct Case {
        std::string_view mode;
        int32_t encoding;
    };
    // The encoding is chosen by the letters after WR, in capitals or small letters; without them
    // it is the local one.
    for (const Case& c : {Case{"UN:WRUTF8", kEncodingUtf8}, {"UN:WRutf8", kEncodingUtf8}, {"UN:WREUC", kEncodingEuc},
                          {"UN:WReuc", kEncodingEuc}, {"UN:WR", kEncodingLocal}}) {
        // Every round opens the same file again, so these modes must accept an existing file. A
        // width of 0 keeps the default of 120.
        ASSERT_TRUE(open_report(path("enc.txt"), c.mode, 0)) << c.mode;
        EXPECT_EQ(routing_state().report.encoding, c.encoding) << c.mode;
        EXPECT_EQ(routing_state().report_wrap->width(), 120);
        RPFCLS();
    }
    // The cut mode word is the access text: "UTF8" alone leaves none, which the file layer refuses.
    EXPECT_FALSE(open_report(path("bad.txt"), "NOSUCH:WR", 0));
    // A refused open must leave the routing as it was, with the report still going to the screen.
    EXPECT_FALSE(RPFQRY());
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
}

TEST_F(Routing, ReportFileNameIsCutToItsLength) {
    const std::string file = path("cut.txt");
    const std::string longer = file + "IGNORED";
    ASSERT_TRUE(RPFOPN(longer, static_cast<int32_t>(file.size()), "UN:WR", 0));
    RPFCLS();
    // Looking on disk shows which name was really used: the one cut to the given length, without
    // IGNORED at its end.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(longer));
    EXPECT_FALSE(RPFOPN(file, -3, "UN:WR", 0));  // an empty name opens nothing
}

TEST_F(Routing, WrapSettingsAndSecondPageHeading) {
    ASSERT_TRUE(open_report(path("wrap.txt"), "UN:WR", 0));
    // The arguments are the width, whether to break at words, and the mark for continued lines;
    // RPFQWR answers them in the same order.
    RPFSWR(40, 1, '>');
    int32_t width = 0;
    bool word_break = false;
    char continuation = 0;
    RPFQWR(width, word_break, continuation);
    EXPECT_EQ(width, 40);
    EXPECT_TRUE(word_break);
    EXPECT_EQ(continuation, '>');
    RPFSWR(0, 0, ' ');  // width unchanged, no word break, no mark
    RPFQWR(width, word_break, continuation);
    EXPECT_EQ(width, 40);
    EXPECT_FALSE(word_break);
    EXPECT_EQ(continuation, ' ');

    ASSERT_TRUE(RPFPAG(60, 80, "First"));
    // Kept to show that the second RPFPAG changes the filter in place. A new filter would start
    // its page number and line count afresh.
    RIO_PageWrap* page = routing_state().page_filter.get();
    // 60 lines less the two of the heading.
    EXPECT_EQ(RPFLFT(), 58);
    ASSERT_TRUE(RPFPAG(30, 70, "Second"));
    EXPECT_EQ(routing_state().page_filter.get(), page);
    EXPECT_EQ(page->pageLength(), 30);
    EXPECT_EQ(page->pageWidth(), 70);
    EXPECT_EQ(page->heading(), "Second");
    report("x");
    // 30 lines less two for the heading and one for the line just reported: the new page length
    // applies to the page already begun.
    EXPECT_EQ(RPFLFT(), 27);
    RPFNPG();
    // RPFNPG moves on to page 2 although page 1 still had room, and the body count starts again.
    EXPECT_EQ(RPFPLN(), 0);
    EXPECT_EQ(page->pageNumber(), 2);
    RPFCLS();
    EXPECT_EQ(routing_state().report_wrap->width(), 120);
    EXPECT_FALSE(RPFPAG(60, 80, "closed"));  // no report file: nothing done
    EXPECT_FALSE(routing_state().page_filter);
}

TEST_F(Routing, FlushMakesTheReportSafeAndDeleteRemovesIt) {
    const std::string file = path("flushed.txt");
    ASSERT_TRUE(open_report(file, "UN:WR", 0));
    report("on disk");
    RPFFLS();
    // The file is read while still open, so the text must have left every buffer. The raw bytes
    // also show the \r\n line end, which file_lines leaves out.
    EXPECT_EQ(read_whole_file(file), "on disk\r\n");
    report("still open");
    // Deleting closes the file first in effect: the report is no longer open, and its stream goes
    // back to the screen.
    RPFDEL();
    EXPECT_FALSE(RPFQRY());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
    RPFFLS();  // nothing open: nothing happens
}

TEST_F(Routing, AlphaLogCopiesTheScreen) {
    // The name comes back in a field of 100 words: relative to the test's folder it fits.
    const WorkingFolder here(dir.path());
    const std::string log = "alpha.log";
    open_alpha(log);
    EXPECT_TRUE(ALGQRY());
    const int32_t code = routing_state().alpha.code;
    // The log is added behind the screen destination, so output goes to both.
    EXPECT_EQ(codes_of(kRequestStream), (Codes{kStandardOutput, code}));
    EXPECT_EQ(codes_of(kDebugStream), (Codes{kStandardError, code}));
    EXPECT_EQ(codes_of(kReportStream), (Codes{kStandardOutput, code}));

    // The name cannot change while the log is open.
    int32_t status = 0;
    const std::vector<int32_t> other = words_of("other.log");
    ALGNAM(other, static_cast<int32_t>(other.size()), status);
    // The refusal is told by status 1, and ALGGET below still answers the name the log was opened
    // with.
    EXPECT_EQ(status, 1);
    std::array<int32_t, 100> name{};
    int32_t length = 0;
    ALGGET(name, length);
    EXPECT_EQ(std::string(name.begin(), name.begin() + length), log);

    // With the screen taken off everywhere, the log is the only destination left for the lines
    // that follow.
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardOutput);
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardError);
    for (std::string_view channel : {"RQUEST", "ERROR", "DEBUG", "REPORT"}) {
        IO_Channel handle{std::string(channel)};
        handle.Append(std::string("via ") + std::string(channel));
        handle.Flush();
    }
    // A flush with nothing appended writes an empty line, the last one expected in the log.
    IO_Channel("DEBUG").Flush();
    EXPECT_TRUE(ALGCLS());
    EXPECT_FALSE(ALGQRY());
    EXPECT_FALSE(ALGCLS());
    EXPECT_EQ(file_lines(log), (Lines{"via RQUEST", "via ERROR", "via DEBUG", "via REPORT", ""}));
    // The code was copied while the log was open; after closing, none of the four streams may
    // still hold it.
    for (std::string_view s : {kRequestStream, kCommandStream, kDebugStream, kReportStream}) {
        for (int32_t c : codes_of(s)) EXPECT_NE(c, code) << s;
    }
}

// A module switch reads the log's name and opens the log again under it in
// the next module: a long file name comes back whole, so the same file goes on.
TEST_F(Routing, AlphaLogNameOfAFileNameLengthSurvivesASwitch) {
    // The length is spread over two folders of 120 characters, because file systems commonly limit
    // a single name to about 255.
    const std::filesystem::path folder = std::filesystem::path(path(std::string(120, 'a'))) / std::string(120, 'b');
    std::filesystem::create_directories(folder);
    const std::string log = (folder / "switch.log").string();
    // Makes sure the path is long enough for the test to mean something, wherever the test's
    // folder lies.
    ASSERT_GT(log.size(), 250u);
    open_alpha(log);
    ASSERT_TRUE(ALGQRY());
    // One element for each character, with room for the longest name; the 100 elements used in the
    // test above would be too few here.
    std::vector<int32_t> name(kLongestFileName, 0);
    int32_t length = 0;
    ALGGET(name, length);
    EXPECT_TRUE(ALGCLS());
    ASSERT_EQ(std::string(name.begin(), name.begin() + length), log);

    int32_t status = -1;
    ALGNAM(name, length, status);
    ASSERT_EQ(status, 0);
    // Mode 3 needs an existing file, so a name that came back cut would give status 1 here.
    ALGOPN(3, status);
    EXPECT_EQ(status, 0) << "the log is appended to, not made anew under another name";
    EXPECT_TRUE(ALGCLS());
}

TEST_F(Routing, AlphaLogAndReportFileShareReportStream) {
    const std::string file = path("report.txt");
    ASSERT_TRUE(open_report(file, "UN:WR", 0));
    const int32_t report_code = routing_state().report.code;
    open_alpha(path("alpha.log"));
    EXPECT_EQ(codes_of(kReportStream), Codes{report_code});  // the report goes to its file alone
    RPFCLS();
    // Closing the report brings back the screen and also adds the log, which could not join the
    // stream while the report file had it.
    EXPECT_EQ(codes_of(kReportStream), (Codes{kStandardOutput, routing_state().alpha.code}));

    // A report file opened while the log is open takes the log off REPORTSTREAM.
    ASSERT_TRUE(open_report(file, "UN:AP", 0));
    EXPECT_EQ(codes_of(kReportStream), Codes{routing_state().report.code});
    // The report is closed before the log, so the log joins the stream once more and ALGCLS has to
    // take it off again.
    RPFCLS();
    ALGCLS();
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
}

TEST_F(Routing, AlphaLogOpenModes) {
    const std::string log = path("modes.log");
    int32_t status = -1;
    const std::vector<int32_t> name = words_of(log);
    ALGNAM(name, static_cast<int32_t>(name.size()), status);
    ALGOPN(3, status);  // append needs an existing file
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(ALGQRY());
    // Leaves the log as the only destination of the request stream, so the lines written here stay
    // off the screen.
    RIO_StreamRegistry::find(kRequestStream)->removeDestination(kStandardOutput);
    auto write = [](std::string_view text) {
        IO_Channel channel("RQUEST");
        channel.Append(std::string(text));
        channel.Flush();
    };
    // The name set at the start outlives the failed open and each ALGCLS below, so ALGNAM is
    // called only once.
    ALGOPN(2, status);
    EXPECT_EQ(status, 0);
    write("first");
    ALGCLS();
    ALGOPN(2, status);  // new refuses an existing file
    EXPECT_EQ(status, 1);
    // The refused open must not have emptied the file.
    EXPECT_EQ(file_lines(log), Lines{"first"});
    ALGOPN(3, status);
    EXPECT_EQ(status, 0);
    write("second");
    ALGCLS();
    EXPECT_EQ(file_lines(log), (Lines{"first", "second"}));
    ALGOPN(7, status);  // new or existing, written afresh
    EXPECT_EQ(status, 0);
    write("third");
    ALGCLS();
    EXPECT_EQ(file_lines(log), Lines{"third"});
}

TEST_F(Routing, FileStreamFile) {
    const std::string file = path("iso.txt");
    ASSERT_TRUE(FSTOPN(file, static_cast<int32_t>(file.size()), "NEW, WRITE"));
    const int32_t token = routing_state().file_stream_token;
    EXPECT_EQ(codes_of(kFileStream), Codes{token});
    // MESSAGE is moved from the request stream to FILESTREAM, so its text goes to the file and not
    // to the screen as well.
    OCADDS("MESSAGE", kFileStream);
    OCREMS("MESSAGE", kRequestStream);
    IO_Channel message("MESSAGE");
    message.Append(std::string("isometric message"));
    message.Flush();
    // Closes the file, takes its destination off FILESTREAM and sets the token to 0, which marks
    // that no file is open.
    FSTCLS();
    // Gives MESSAGE its usual stream back.
    OCREMS("MESSAGE", kFileStream);
    OCADDS("MESSAGE", kRequestStream);
    EXPECT_EQ(routing_state().file_stream_token, 0);
    EXPECT_EQ(codes_of(kFileStream), Codes{});
    EXPECT_EQ(file_lines(file), Lines{"isometric message"});
    FSTCLS();  // nothing open
    // A length beyond the name reads no further than it; relative to the
    // test's folder the first 100 characters are the whole name.
    const WorkingFolder here(dir.path());
    // The name has 10 characters, far fewer than the 100 given.
    EXPECT_FALSE(FSTOPN("none/x.txt", 100, "NEW, WRITE"));
}

TEST_F(Routing, ConversionSwitchesAnswerThePreviousValue) {
    // Each call turns its switch on and answers what it was before: false the first time, true the
    // second. CNVOFF turns both off and answers true only if there was something to turn off.
    EXPECT_FALSE(CNVMBY());
    EXPECT_TRUE(CNVMBY());
    EXPECT_FALSE(CNVCPG());
    EXPECT_TRUE(CNVCPG());
    EXPECT_TRUE(CNVOFF());
    EXPECT_FALSE(output_state().multibyte_conversion);
    EXPECT_FALSE(output_state().code_page_conversion);
    EXPECT_FALSE(CNVOFF());
}

TEST_F(Routing, SetUpTwiceKeepsOneWrapFilter) {
    RIO_FilterWrap* wrap = routing_state().report_wrap.get();
    // The fixture has already wired the streams, so this is the second time. A second wrap filter
    // would replace the first or stand behind it, and either would show in the pointers below.
    RIOSET();
    EXPECT_EQ(routing_state().report_wrap.get(), wrap);
    EXPECT_EQ(wrap->next(), RIO_StreamRegistry::find(kReportStream)->output());
    EXPECT_EQ(codes_of(kReportStream), Codes{kStandardOutput});
}


// A plain "ST" file takes lines of 128 characters at most and refuses longer
// ones whole; a report page of 132 columns must still reach the file.
TEST_F(Routing, WideReportLinesReachTheFile) {
    const std::string file = path("wide.txt");
    // The width of 132 also raises the wrap limit; at the default of 120 the line would be split
    // into 120 and 12 characters.
    ASSERT_TRUE(open_report(file, "UN:WR", 132));
    const std::string wide(132, 'W');
    report(wide);
    ASSERT_TRUE(RPFCLS());
    EXPECT_EQ(file_lines(file), (Lines{wide}));
}

}  // namespace
}  // namespace krv::testing
