// The interaction manager's line source, lines run through the engine with
// $P printing what the reader hands out: lines passed on unchanged, cursor
// markers handed out up to the marker and the line run again with what
// plug 1 picks (a test plug here), "$@" kept as an "@", words before the
// marker replaced, a refused pick, a line that would outgrow the room, the
// trace line, and the names of the current form and gadget.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "runtime/trace/trace_flags.h"
#include "shown_forms_fixture.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/current_form.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/line_source.h"

namespace krv::testing {
namespace {

struct PickAnswer {
    std::string value;
    int32_t words = 0;
    int32_t status = 0;
    std::vector<std::string> codes;  // the codes the plug was called with
};
PickAnswer& pick_answer() {
    static PickAnswer answer;
    return answer;
}
void test_pick(std::string_view code, std::span<char> answer, int32_t& replaced, int32_t& status) {
    PickAnswer& pick = pick_answer();
    pick.codes.emplace_back(code);
    std::fill(answer.begin(), answer.end(), ' ');
    std::copy_n(pick.value.begin(), std::min(pick.value.size(), answer.size()), answer.begin());
    replaced = pick.words;
    status = pick.status;
}

class LineReader : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        pick_answer() = {};
        line_reader_state() = {};
        SCURIN(0);
        graphics_ = startup_state().graphics;
        startup_state().graphics = 1;
        ASSERT_TRUE(FSTPLG(&test_pick, forms_plug::kCursor));
        // A view on screen: picks are possible.
        int32_t form = 0;
        FDFFRM("PICKS", form);
        int32_t view = 0;
        FDF2DV(form, "P", view);
        int32_t result = -1;
        FFIFRM(form, result);
        ASSERT_EQ(FCHFDS(form, 0, 0, 0), 0);
        FZSHOW();
    }
    void TearDown() override {
        startup_state().graphics = graphics_;
        line_reader_state() = {};
        SCURIN(0);
        FDFPLG();
        ShownFormsTest::TearDown();
    }
    // One read of the reader with the room given: the characters it hands
    // out, or "<end>".
    int32_t graphics_ = 0;
};

TEST_F(LineReader, LinesWithoutMarkersPassUnchanged) {
    run("$P NEW EQUI /E1");
    EXPECT_EQ(reported_lines(), "NEW EQUI /E1\n");
    EXPECT_EQ(line_reader_state().state, kReaderIdle);
    run("$P NAME $@HOME");
    EXPECT_EQ(reported_lines(), "NAME @HOME\n") << "an escaped marker is an @ of its own";
    // Without the graphical user interface "@" is a character like any other.
    startup_state().graphics = 0;
    run("$P AT @");
    EXPECT_EQ(reported_lines(), "AT @\n");
    EXPECT_TRUE(pick_answer().codes.empty());
}

TEST_F(LineReader, AMarkerIsReplacedByThePickAndTheLineRunsAgain) {
    pick_answer().value = "E 100 N 200";
    run("$P AT @ DONE");
    EXPECT_EQ(reported_lines(), "AT @\nAT E 100 N 200 DONE\n")
        << "the line up to the marker, then the whole line with the value";
    EXPECT_EQ(pick_answer().codes, (std::vector<std::string>{"  17"})) << "no cursor action recorded a code: AT asks for a position";
    EXPECT_EQ(QCURIN(), 0);
    EXPECT_EQ(line_reader_state().state, kReaderIdle);

    pick_answer() = {};
    pick_answer().value = "E 1";
    run("$P FROM @ TO @");
    EXPECT_EQ(reported_lines(), "FROM @\nFROM E 1 TO @\nFROM E 1 TO E 1\n") << "one marker after the other";
    EXPECT_EQ(pick_answer().codes.size(), 2U);
}

// A marker that no cursor command stands before takes the kind of value
// the word before it names.
TEST_F(LineReader, AMarkerAfterItsWordAsksForThatKindOfValue) {
    const struct {
        const char* line;
        const char* code;
    } cases[] = {
        {"$P ID @", "   4"}, {"$P CONNECT TO id @", "   4"}, {"$P AT @", "  17"},
        {"$P Q PP @", "   7"}, {"$P Q PPLINE  @", "  19"}, {"$P NAME @", "  -1"},
    };
    for (const auto& c : cases) {
        pick_answer() = {};
        pick_answer().value = "X";
        run(c.line);
        EXPECT_EQ(pick_answer().codes, (std::vector<std::string>{c.code})) << c.line;
    }
}

// The line handed back at a marker is the line as converted: its "$"
// substitutions are not made again, so a value picked into it stays as it was
// picked when a later marker hands the line back once more, as the last value
// does.
TEST_F(LineReader, ALineHandedBackIsNotConvertedAgain) {
    run("!u = 'X'");
    EXPECT_EQ(reported_lines(), "");
    pick_answer().value = "$!u";
    run("$P A $!u @ $$!u @");
    EXPECT_EQ(reported_lines(), "A X @\nA X $!u $!u @\nA X $!u $!u $!u\n");
}

TEST_F(LineReader, APickRefusedDropsTheLine) {
    pick_answer().status = 100;
    run("$P AT @ DONE");
    EXPECT_EQ(reported_lines(), "AT @\n");
    EXPECT_EQ(line_reader_state().state, kReaderIdle);
    EXPECT_EQ(QCURIN(), 0);
}

TEST_F(LineReader, WordsBeforeTheMarkerAreReplacedAsThePlugSays) {
    const struct {
        int32_t words;
        const char* result;
    } cases[] = {
        {0, "POS AT E 5 VALUE END"},
        {2, "POS AT VALUE END"},
        {9, "VALUE END"},
        {-4, "POS AT E 5 VALUE END"},
    };
    pick_answer().value = "VALUE";
    const std::string line = "POS AT E 5 @ END";
    for (const auto& c : cases) {
        pick_answer().words = c.words;
        std::vector<int32_t> words(line.begin(), line.end());
        words.resize(40, '#');
        int32_t count = static_cast<int32_t>(line.size());
        int32_t position = static_cast<int32_t>(line.find('@')) + 1;
        int32_t status = -1;
        IMCURS(25, words, 40, count, position, status);
        EXPECT_EQ(status, 0) << c.words;
        EXPECT_EQ(std::string(words.begin(), words.begin() + count), c.result) << c.words;
        EXPECT_EQ(words[static_cast<std::size_t>(position - 1)], 'E') << "the position ends the value";
    }
    // A value that would make the line longer than the room refuses it whole.
    pick_answer().words = 0;
    pick_answer().value = std::string(30, 'X');
    std::vector<int32_t> words(line.begin(), line.end());
    words.resize(40, '#');
    int32_t count = static_cast<int32_t>(line.size());
    int32_t position = static_cast<int32_t>(line.find('@')) + 1;
    int32_t status = 0;
    IMCURS(25, words, 30, count, position, status);
    EXPECT_EQ(status, kLineTooLong);
    EXPECT_EQ(std::string(words.begin(), words.begin() + count), line) << "nothing cut, nothing written";
    EXPECT_EQ(words[30], '#');
}

TEST_F(LineReader, MarkersAreFoundAfterThePositionAndEscapesLoseTheirDollar) {
    const struct {
        const char* line;
        int32_t from;
        bool found;
        int32_t at;
        const char* left;
    } cases[] = {
        {"AT @", 0, true, 4, "AT @"},
        {"NAME $@ AT @", 0, true, 11, "NAME @ AT @"},
        {"$@", 1, true, 2, "$@"},  // a "$" before the first character scanned escapes nothing
        {"NO MARKER", 0, false, 9, "NO MARKER"},
        {"AT @", 4, false, 4, "AT @"},
        // Lines longer than the widened pass's step, with the marker first,
        // last and just before the position.
        {"@ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 0, true, 1, "@ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@", 0, true, 37, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@", 30, true, 37, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@"},
        {"ABCDEFGHIJKLM@NOPQRSTUVWXYZ0123456789", 14, false, 37, "ABCDEFGHIJKLM@NOPQRSTUVWXYZ0123456789"},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> line(c.line, c.line + std::string_view(c.line).size());
        int32_t count = static_cast<int32_t>(line.size());
        int32_t position = c.from;
        EXPECT_EQ(IMATSC(line, count, count, position), c.found) << c.line;
        EXPECT_EQ(position, c.at) << c.line;
        EXPECT_EQ(std::string(line.begin(), line.begin() + count), c.left) << c.line;
    }
}

TEST_F(LineReader, TheTraceLineShowsTheCountAndTheLine) {
    ::testing::internal::CaptureStdout();
    const std::vector<int32_t> line{'N', 'E', 'W', ' ', 'E', 'Q', 'U', 'I', ' ', '/', 'A'};
    IMCUTR("To SP:", line, 11);
    IMCUTR("To SP:", line, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "To SP:   11{NEW EQUI /A}\nTo SP:    0Empty command!\n");
}

TEST_F(LineReader, TheCurrentFormsAndGadgetsNamesAreCutToTheField) {
    FormsCommandRecord& record = forms_command_record();
    std::array<char, 3> short_field{};
    int32_t length = -1;
    record.current_form = 0;
    FRTFNM(short_field, length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(std::string(short_field.data(), 3), "   ");
    int32_t form = 0;
    FDFFRM("NAMED", form);
    int32_t view = 0;
    FDF2DV(form, "PLANVIEW", view);
    record.current_form = form;
    record.current_gadget = view;
    FRTFNM(short_field, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(short_field.data(), 3), "NAM");
    std::array<char, 12> field{};
    FRTGNM(field, length);
    EXPECT_EQ(length, 8);
    EXPECT_EQ(std::string(field.data(), 12), "PLANVIEW    ");
    record = FormsCommandRecord{};
}

}  // namespace
}  // namespace krv::testing
