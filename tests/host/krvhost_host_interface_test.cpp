// The classes a host links against, called as a host calls them: the module
// started through the plain entries on a fresh sample project in a child
// process, the project opened and logged in, then the command interface,
// the callbacks and the project's fonts checked from there.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_text_routines.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "host_run.h"
#include "module/dll_dbce.h"
#include "module/dll_finish.h"
#include "module/dll_muvo_command.h"
#include "module/font_setup.h"
#include "module/korval_events.h"
#include "module/krv_host.h"
#include "module/om_interface.h"
#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"

namespace krv::testing {
namespace {

// The lines a child writes for the test, after its own marker.
void note(const std::string& line) {
    // The marker sets these lines apart from whatever the module itself prints on the same
    // standard output.
    std::printf("#> %s\n", line.c_str());
    // Flushed at once, so that a note is in the file even if the next command ends the process,
    // and so that it keeps its place among the module's own flushed lines.
    std::fflush(stdout);
}

// Picks the marked lines back out of a child's output and drops the rest: "#> a\nnoise\n#> b\n"
// gives "a\nb\n". The marker counts wherever it stands in a line, so a note must not contain it. A
// last note cut off before its newline is still taken, up to the end of the text.
std::string notes_of(const std::string& out) {
    std::string notes;
    for (std::size_t at = out.find("#> "); at != std::string::npos; at = out.find("#> ", at)) {
        const std::size_t end = out.find('\n', at);
        notes += out.substr(at + 3, end - at - 3) + "\n";
        at = end;
    }
    return notes;
}

// The reference as "=12/345", a form that ParseElement reads back. The null test comes first
// because the arrow may not be used on a null element.
std::string ce_reference_text(const DB_Element& element) {
    if (element.isNull()) return "null";
    return "=" + std::to_string(element->ref()[0]) + "/" + std::to_string(element->ref()[1]);
}

// Runs a test body in a child process against a project built anew for the test. What the body
// changes in memory stays in the child, so it reports through note() and the checks are made in
// the parent on the output read back. A gtest assertion inside the body would not reach the
// parent's result.
class HostInterfaceOnTheSample : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no child is started on a project
    // that was not built.
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    // The body run in a child once ABC is open on /DESIGN; the child's
    // standard output and error.
    HostRun run(const std::function<int()>& body) {
        // The two paths are fixed for the fixture: a second run() in one test would write over the
        // output of the first.
        const std::string out = project.dir().file("child.out");
        const std::string err = project.dir().file("child.err");
        const HostEnvironment environment = project.environment();
        const std::string login = "SYSTEM/" + SampleProject::password();
        HostRun result;
        // The order matters: the streams are redirected before the module can print, the
        // environment is in place before the module starts, and the project is opened before the
        // user and the MDB are set. The steps carry different numbers, 80 to 87, which tell them
        // apart when one fails.
        result.status = run_in_child([&] {
            // Reading standard input gives end of file at once instead of waiting on the terminal
            // of the test run.
            FAIL_CHILD_IF(std::freopen("/dev/null", "r", stdin) == nullptr, 80);
            FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 81);
            FAIL_CHILD_IF(std::freopen(err.c_str(), "w", stderr) == nullptr, 82);
            FAIL_CHILD_IF(!environment.apply(), 83);
            FAIL_CHILD_IF(korvalStart() != 0, 84);
            FAIL_CHILD_IF(openMUVOProject("ABC") != 0, 85);
            FAIL_CHILD_IF(setMUVOUser(login.c_str()) != 0, 86);
            FAIL_CHILD_IF(setMUVOMdb("MDB /DESIGN") != 0, 87);
            const int answer = body();
            // A null stream flushes all open output streams, so what the body left in the buffers
            // is in the files before the parent reads them. A body that ends the process itself
            // does not come past here.
            std::fflush(nullptr);
            return answer;
        });
        result.out = read_whole_file(out);
        result.err = read_whole_file(err);
        return result;
    }

    // gtest makes a new fixture object for each test, so changes one test makes to the database
    // are not seen by the next.
    SampleProject project;
};

// Keeps the elements as text, in the form the notes use, so that they can be compared in the
// parent. It is registered by address: whoever registers it has to take it off again before it
// goes out of scope.
class RecordingCe : public DLL_DBce {
public:
    std::vector<std::string> told;
    void onNewCe(const DB_Element& element) override { told.push_back(ce_reference_text(element)); }
};

// FINISH ends the process, so the call is told at once.
class NotingFinish : public DLL_Finish {
public:
    void onFinish() override { note("finishing"); }
};

// An event sink that records what it is sent and counts its own destruction, which is how the test
// sees when the module deletes it. The record goes with the sink, so it must be read before
// another one is plugged in.
class CountingEvents : public korvalEvents {
public:
    explicit CountingEvents(int& deleted) : deleted_(deleted) {}
    ~CountingEvents() override { ++deleted_; }
    std::vector<std::string> sent;
    void send(types type, const std::string& first, const std::string& second) override {
        // One event as text: the type's number, the first text, then the second in quotes, such as
        // "1 =12/345 'told'".
        sent.push_back(std::to_string(static_cast<int>(type)) + " " + first + " '" + second + "'");
    }

private:
    // Refers to the test's counter, which has to outlive the sinks because their destructors write
    // to it.
    int& deleted_;
};

TEST_F(HostInterfaceOnTheSample, CommandsValuesElementsAndTheCurrentElementListener) {
    const HostRun outcome = run([] {
        RecordingCe listener;
        DLL_DBce::setCallBack(&listener);
        note(std::string("run /E2: ") + (DLL_MUVOCommand::Run("/E2") ? "true" : "false"));
        const DB_Element e2 = DLL_MUVOCommand::ParseElement("/E2");
        // The list is tested first because back() on an empty vector is undefined; a listener that
        // was not called shows as "nothing".
        note("told " + (listener.told.empty() ? std::string("nothing") : listener.told.back()) + ", /E2 is " +
             ce_reference_text(e2));
        // Two lines in one text both run before the update.
        note(std::string("two lines: ") +
             (DLL_MUVOCommand::Run("!!hostflag = TRUE\n!!hostother = FALSE") ? "true" : "false"));
        bool value = false;
        for (const char* name : {"!!hostflag", "!!HostOther"}) {
            // Reset before each call, so that a "true" in the note can have come only from
            // GetValue and not from the name before.
            value = false;
            const bool set = DLL_MUVOCommand::GetValue(name, value);
            note(std::string(name) + (set ? " set " : " unset ") + (value ? "true" : "false"));
        }
        // A variable that exists but holds no value is reported as unset, just like the name that
        // was never assigned below.
        DLL_MUVOCommand::Run("!!hostunset = BOOLEAN()");
        note(std::string("!!hostunset ") + (DLL_MUVOCommand::GetValue("!!hostunset", value) ? "set" : "unset"));
        note(std::string("!!nosuch ") + (DLL_MUVOCommand::GetValue("!!nosuch", value) ? "set" : "unset"));
        note(std::string("a failing line: ") + (DLL_MUVOCommand::Run("NOSUCHCOMMAND 1") ? "true" : "false") + ", " +
             (DLL_MUVOCommand::RunInMUVO("NOSUCHCOMMAND 2") ? "true" : "false"));
        // The identifier's forms, and a text naming no element.
        const DB_Element el1 = DLL_MUVOCommand::ParseElement("/EL1");
        // A round trip: the element found by name is written as its reference, and that text is
        // parsed again. The parent expects the same reference on both sides.
        note("/EL1 " + ce_reference_text(el1) + ", by its reference " +
             ce_reference_text(DLL_MUVOCommand::ParseElement(ce_reference_text(el1))));
        std::fflush(stdout);
        note("no element: " + ce_reference_text(DLL_MUVOCommand::ParseElement("/NOSUCH")) + ", " +
             ce_reference_text(DLL_MUVOCommand::ParseElement("")) + "; end");
        DLL_SetUserCE::SetCE(DLL_MUVOCommand::ParseElement("/EL1"));
        // Queue only puts the line aside. The value asked for next is still unset, and it is the
        // following Run, whatever its command, that carries the queued line out.
        DLL_MUVOCommand::Queue("!!queued = TRUE");
        note(std::string("queued before the next run: ") +
             (DLL_MUVOCommand::GetValue("!!queued", value) ? "set" : "unset"));
        DLL_MUVOCommand::Run("Q NAME");
        note(std::string("after: ") + (DLL_MUVOCommand::GetValue("!!queued", value) ? "set" : "unset") + ", told " +
             listener.told.back());
        // The listener lives on this function's stack, so it is taken off before the function
        // returns.
        DLL_DBce::setCallBack(nullptr);
        return 0;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string notes = notes_of(outcome.out);
    // Whatever stands before the first "told" has to be exactly the first note.
    EXPECT_EQ(notes.substr(0, notes.find("told")), "run /E2: true\n") << notes;
    // The notes are matched as one block, so their order and the absence of other notes between
    // them are checked too. The second name is spelled !!HostOther but was assigned as
    // !!hostother: case makes no difference.
    EXPECT_TRUE(has(notes, "two lines: true\n!!hostflag set true\n!!HostOther set false\n!!hostunset unset\n"
                           "!!nosuch unset\na failing line: false, false\n"))
        << notes;
    EXPECT_TRUE(has(notes, "queued before the next run: unset\nafter: set, told ")) << notes;
    // The listener heard of /E2 as ParseElement names it, and of /EL1.
    const std::size_t told = notes.find("told ");
    // Both references are cut out of one note. In "told =12/34, /E2 is =12/34" the first starts 5
    // characters after "told " begins, and the second 9 characters after ", /E2 is " begins and
    // runs to the end of the line.
    const std::size_t is = notes.find(", /E2 is ");
    ASSERT_NE(is, std::string::npos) << notes;
    EXPECT_EQ(notes.substr(told + 5, is - told - 5), notes.substr(is + 9, notes.find('\n', is) - is - 9)) << notes;
    // Two null elements would also compare equal above, so null is ruled out separately.
    EXPECT_FALSE(has(notes, "/E2 is null")) << notes;
    // The "=" in the search text makes it fail for a null element. The reference then runs from
    // that sign to the comma.
    const std::size_t el1 = notes.find("/EL1 =");
    ASSERT_NE(el1, std::string::npos) << notes;
    const std::string el1_reference = notes.substr(el1 + 5, notes.find(',', el1) - el1 - 5);
    // The newline closes the match, so that =1/2 is not found at the start of =1/23.
    EXPECT_TRUE(has(notes, "after: set, told " + el1_reference + "\n")) << notes;
    EXPECT_TRUE(has(notes, "/EL1 " + el1_reference + ", by its reference " + el1_reference + "\n")) << notes;
    // A text naming no element gives the null element and writes nothing.
    const std::string quiet = "#> no element: null, null; end\n";
    // Searched in the raw output, since notes_of would have dropped the very lines this check
    // looks for.
    const std::size_t at = outcome.out.find(quiet);
    ASSERT_NE(at, std::string::npos) << outcome.out;
    const std::size_t before = outcome.out.rfind("#> /EL1", at);
    // The newline that ends the /EL1 note must be followed directly by the quiet note. Anything
    // printed while the two texts were parsed would stand between them and move the second one on.
    EXPECT_EQ(outcome.out.find('\n', before) + 1, at) << outcome.out;
}

TEST_F(HostInterfaceOnTheSample, ALoginRunByTheHostIsMaskedLikeATypedOne) {
    const std::string password = SampleProject::password();
    const HostRun outcome = run([password] {
        DLL_MUVOCommand::Run("USER SYSTEM/" + password);
        DLL_MUVOCommand::Run("$Q");
        return 0;
    });
    // Checked first because a child that failed early could leave no output, in which the password
    // would not be found either.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Both streams are searched as a whole, including unmarked lines and what the login in run()
    // printed.
    EXPECT_FALSE(has(outcome.out + outcome.err, password)) << outcome.out;
}

// Both runs hold the toolkit's screen updates and mark it busy around the
// command; without forms on screen nothing switches them back after it.
TEST_F(HostInterfaceOnTheSample, ARunSwitchesTheToolkitsEventsOffAroundTheCommand) {
    const HostRun outcome = run([] {
        constexpr int32_t kScreenUpdates = 's';
        constexpr int32_t kBusy = 'V';
        // Reads the switches afresh at each call, so one lambda serves for before and after.
        const auto state = [&] {
            return "screen updates " + std::to_string(kandor::UIGTGI(kScreenUpdates)) + ", busy " +
                   std::to_string(kandor::UIGTGI(kBusy));
        };
        for (const bool in_muvo : {false, true}) {
            // Both switches are put back at the start of each round. Otherwise RunInMUVO would
            // begin with the 0 and 2 that Run left, and its own effect could not be seen.
            kandor::UISTGI(kScreenUpdates, 1);
            kandor::UISTGI(kBusy, 0);
            note("before: " + state());
            if (in_muvo) {
                DLL_MUVOCommand::RunInMUVO("Q TYPE");
            } else {
                DLL_MUVOCommand::Run("Q TYPE");
            }
            note(std::string(in_muvo ? "RunInMUVO: " : "Run: ") + state());
        }
        return 0;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(notes_of(outcome.out),
              "before: screen updates 1, busy 0\n"
              "Run: screen updates 0, busy 2\n"
              "before: screen updates 1, busy 0\n"
              "RunInMUVO: screen updates 0, busy 2\n")
        << outcome.out;
}

TEST_F(HostInterfaceOnTheSample, TheEventSinkIsOwnedAndTheFinishCallbackIsCalledOnce) {
    const HostRun outcome = run([] {
        // Declared ahead of the sinks, which hold a reference to it.
        int deleted = 0;
        auto* first = new CountingEvents(deleted);  // the module owns its sink
        korvalEvents::plugin(first);
        DLL_MUVOCommand::Run("/ZONEG\nNEW EQUI /HOSTEQUI\nDESC 'told'");
        // Read while the first sink is still alive: the next plugin() deletes it and leaves the
        // pointer dangling.
        for (const std::string& line : first->sent) note("event " + line);
        korvalEvents::plugin(new CountingEvents(deleted));
        note("replaced: deleted " + std::to_string(deleted));
        // Plugging in null deletes the second sink, which brings the count to 2, yet instance()
        // still answers with a sink and not with null.
        korvalEvents::plugin(nullptr);
        note("uninstalled: deleted " + std::to_string(deleted) + ", a base sink " +
             (korvalEvents::instance() != nullptr ? "made" : "missing"));
        // Static, so that the registered address stays valid until the process ends.
        static NotingFinish finish;
        DLL_Finish::setCallBack(&finish);
        DLL_MUVOCommand::Run("FINISH");
        // Reached only if FINISH returns. The status alone would not show that, since the body
        // would then end with 0 as well.
        note("not ended");
        return 0;
    });
    const std::string notes = notes_of(outcome.out);
    // These two look for at least one event of each number whose first text is a reference;
    // neither their order nor their count is fixed.
    EXPECT_TRUE(has(notes, "event 2 =")) << notes;
    EXPECT_TRUE(has(notes, "event 1 =")) << notes;
    EXPECT_TRUE(has(notes, "replaced: deleted 1\nuninstalled: deleted 2, a base sink made\n")) << notes;
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(count_of(notes, "finishing\n"), 1u) << outcome.out << outcome.err;
    EXPECT_FALSE(has(notes, "not ended")) << notes;
}

TEST_F(HostInterfaceOnTheSample, TheProjectsFontIsTheKernelsFontOne) {
    const HostRun outcome = run([] {
        const ProjectFontRecord& fonts = project_fonts();
        note("fonts " + std::to_string(fonts.count) + ": family " + std::to_string(fonts.fonts[0].family) +
             " style " + std::to_string(fonts.fonts[0].style) + ", open files " +
             std::to_string(fonts.open_files.size()));
        std::array<char, 256> text{};
        int32_t length = 0;
        float value = 0;
        const bool named = GQUTXF(1, "FILENAME", length, value, text);
        // The name is taken by the length returned, not up to a terminator. A negative length is
        // raised to 0, as the cast would turn it into a huge size.
        const std::string name(text.data(), static_cast<std::size_t>(std::max(length, 0)));
        // The folder depends on the machine, so only the file name is kept. Without a slash rfind
        // gives npos, and npos + 1 is 0, which keeps the whole name.
        note(std::string("font 1 ") + (named ? "" : "unknown ") + name.substr(name.rfind('/') + 1));
        // The project defines one font, so number 2 must be unknown to the kernel.
        note(std::string("font 2 ") + (GQUTXF(2, "IDFONT", length, value, text) ? "known" : "unknown"));
        return 0;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(notes_of(outcome.out),
              "fonts 1: family 1 style 1, open files 1\n"
              "font 1 f0100400001.gfb\n"
              "font 2 unknown\n")
        << outcome.out << outcome.err;
}

// "H" 24 high at (100, 100) in the kernel's font 1 as the project's fonts
// defined it, drawn in red into a view of a 400 x 300 canvas: the same
// pixels as the kernel's own test of the build's stroke font draws. The
// strokes stand in columns 103 and 113 from the base line (row 199) up 20,
// the bar across at row 189; between them the cell is empty.
TEST_F(HostInterfaceOnTheSample, TextInTheProjectsFontIsDrawnAsTheKernelsFontTestDrawsIt) {
    const HostRun outcome = run([] {
        kandor::CTRSET();
        // Colour 3 becomes red here; the representation of text bundle 5 below refers to it by
        // that number.
        kandor::CTCRGB(3, 1.0F, 0.0F, 0.0F);
        int32_t window = 0;
        kandor::kandor_create_canvas(400, 300, window);
        int32_t slot = 0;
        if (!GSTWKS(0, "", slot)) {
            // The child still ends with 0 here, so the status check passes and it is the
            // comparison of the notes that fails, with this reason in it.
            note("no workstation");
            return 0;
        }
        // The bounds are inclusive: 0 to 399 and 0 to 299 are the 400 x 300 pixels of the canvas.
        // The view below uses the same rectangle, so one picture unit is one pixel. Heights count
        // upwards and rows downwards, which puts the base line at 100 in row 299 - 100 = 199.
        GDFPIC(1, {0, 0, 399, 299});
        GSTPIC(1);
        int32_t segment = 0;
        GDFSEG("DFIRST", segment);
        GDFPGP(1);
        GDFPRN(slot, "TEXT", 5, "COLOUR 3");
        GSTPRN("TEXT", 5);
        GSTTXA("FONT 1");
        const std::array<float, 1> height{24};
        GSTTXG("HEIGHT", height);
        GOPTXS({100, 100}, "H");
        int32_t view = 0;
        GSTVEW(window, 1, {0, 0, 399, 299}, view);
        // The raster is read after this update of the view, so that it holds the drawn text.
        GUPVEW(view, 0);
        const gdi::Raster* raster = gdi::window_raster(kandor::kandor_canvas_window(window));
        if (raster == nullptr) {
            note("no raster");
            return 0;
        }
        // Red sits in the lowest byte of this colour value.
        constexpr gdi::Colour kRed = 0x0000FF;
        // One digit per point in the order given, so a failed comparison shows which pixel
        // differs.
        const auto lit = [&](const std::vector<std::pair<int32_t, int32_t>>& points) {
            std::string bits;
            for (const auto& [x, y] : points) bits += raster->pixel(x, y) == kRed ? '1' : '0';
            return bits;
        };
        // The foot and top of both uprights, then two points on the bar. Rows 180 to 199 are the
        // 20 rows of a stroke.
        note("strokes " + lit({{103, 199}, {103, 180}, {113, 199}, {113, 180}, {108, 189}, {104, 189}}));
        // Between the uprights at the foot and at the top, and just beside the left one below the
        // bar: a filled cell or strokes drawn too thick would light these.
        note("gaps " + lit({{108, 199}, {108, 180}, {105, 195}}));
        GFIWKS("");
        kandor::kandor_destroy_canvas(window);
        return 0;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(notes_of(outcome.out), "strokes 111111\ngaps 000\n") << outcome.out << outcome.err;
}

// Reads a string variable into a buffer of the given size and reports the return value, the text
// and the length. Two characters 'x' beyond the size act as a guard. With size 0 nothing may be
// written, so the guard itself is shown as 'xx'; with size 1 there is room for the terminator
// alone and the text is empty.
std::string string_of(int token, int size) {
    std::string buffer(static_cast<std::size_t>(size) + 2, 'x');
    // Starts at -1, so that a length the call did not write shows in the note.
    int length = -1;
    const int got = OMGetString(token, buffer.data(), size, &length);
    // What lies beyond the size given stays as it was.
    const bool kept = buffer.substr(static_cast<std::size_t>(size)) == "xx";
    return std::to_string(got) + " '" + std::string(buffer.c_str()) + "' " + std::to_string(length) +
           (kept ? "" : " beyond!");
}

// The error as "(module,number) text". The numbers start at -1 and the text empty, so values the
// call left alone can be recognised.
std::string error_of(int token) {
    int module = -1;
    int number = -1;
    std::array<char, 200> text{};
    OMGetErrorInfo(token, &module, &number, text.data(), static_cast<int>(text.size()));
    return "(" + std::to_string(module) + "," + std::to_string(number) + ") " + text.data();
}

TEST_F(HostInterfaceOnTheSample, TheObjectModelInterfaceReachesTheEnginesVariables) {
    const HostRun outcome = run([] {
        // Each call on a line of its own: the order of the calls is the test's.
        const int position = OMCreateObject("", "POSITION", 0);
        std::array<char, 16> type{};
        OMGetType(position, type.data(), static_cast<int>(type.size()));
        note(std::string("type ") + type.data());
        // A member has a token of its own: the value is set and read through it, without naming
        // the position again.
        const int east = OMGetMember(position, "EAST");
        const int set = OMSetReal(east, 5);
        double value = 0;
        const int got = OMGetReal(east, &value);
        note("set " + std::to_string(set) + ", get " + std::to_string(got) + " " + std::to_string(static_cast<int>(value)));
        const int text = OMCreateObject(" ", "STRING", 0);
        // Ten letters, longer than the sizes asked for next. The size includes the terminator, so
        // size 4 gives "abc" and the length 3, the count delivered and not that of the whole
        // string.
        OMSetString(text, "abcdefghij");
        const std::string into4 = string_of(text, 4);
        const std::string into1 = string_of(text, 1);
        const std::string into0 = string_of(text, 0);
        note("into 4: " + into4 + "; into 1: " + into1 + "; into 0: " + into0);
        OMSetString(text, std::string(300, 'q').c_str());
        // With room for 400 characters, the 256 that come back are the limit of the variable and
        // not of this buffer.
        std::string wide(400, ' ');
        int length = 0;
        OMGetString(text, wide.data(), static_cast<int>(wide.size()), &length);
        note("300 kept as " + std::to_string(length));
        // Refused: a null buffer, a negative size, no place for the length.
        std::array<char, 4> untouched{'k', 'k', 'k', '\0'};
        const int null_buffer = OMGetString(text, nullptr, 4, &length);
        const int negative = OMGetString(text, untouched.data(), -1, &length);
        const int no_length = OMGetString(text, untouched.data(), 4, nullptr);
        // The three refusals return 0 and leave "kkk" as it was; the error text is read once,
        // after the last of them.
        note("refused " + std::to_string(null_buffer) + std::to_string(negative) + std::to_string(no_length) + " '" +
             untouched.data() + "' " + error_of(0));
        // Temporaries live until the next command clears them.
        const int deleted = OMDeleteObject(position);
        note("deleted " + std::to_string(deleted) + ", again " + std::to_string(OMDeleteObject(position)));
        // With 1 as the last argument the variable is a global one: the command further down
        // reaches it as !!hostreal, and OMGetObject finds it under its name with the same token.
        const int global = OMCreateObject("HOSTREAL", "REAL", 1);
        const bool found = OMGetObject("HOSTREAL", 1, type.data(), static_cast<int>(type.size())) == global;
        // Copied now, because the search for the absent name below uses the same buffer and
        // empties it.
        const std::string found_type = type.data();
        // Room for the terminator alone: the 'z' has to become a null character, and the token
        // must be returned all the same.
        std::array<char, 1> no_room{'z'};
        const bool in_no_room = OMGetObject("HOSTREAL", 1, no_room.data(), 1) == global;
        const int absent = OMGetObject("NOSUCHNAME", 1, type.data(), 16);
        note("global " + std::to_string(found) + " " + found_type + ", in no room " + std::to_string(in_no_room) +
             " '" + std::string(no_room.data(), no_room[0] == '\0' ? 0 : 1) + "', absent " + std::to_string(absent) +
             " '" + type.data() + "'");
        // Here 0 is the answer to a command that worked, unlike the calls that answer 1. Reading 7
        // through the earlier token shows that the token and the command line share one variable.
        const int command = OMInvokeCommand("!!hostreal = 7");
        const int read = OMGetReal(global, &value);
        note("command " + std::to_string(command) + ", read " + std::to_string(read) + " " +
             std::to_string(static_cast<int>(value)));
        int result = 0;
        // The method's object is handed over as the first entry of the argument list. The result
        // is a new token, read as the string '7' of length 1.
        const std::array<int, 1> owner{global};
        const int invoked = OMInvokeMethod("STRING", owner.data(), 1, &result);
        note("method " + std::to_string(invoked) + " " + string_of(result, 10));
        const int onto_itself = OMCopyObject(global, global);
        // 999999 stands for a token that belongs to no variable; the copy is refused with 0.
        const int from_nothing = OMCopyObject(global, 999999);
        note("copy onto itself " + std::to_string(onto_itself) + ", from no variable " + std::to_string(from_nothing));
        const int array = OMCreateObject("HOSTARRAY", "ARRAY", 1);
        const int element = OMCreateObject("", "BOOLEAN", 0);
        OMSetBool(element, 1);
        // Starts at -1 so that the 0 in the note, for a place that was empty before, must have
        // been written by the call.
        int replaced = -1;
        const int put = OMSetArrayElement(array, 3, element, &replaced);
        int flag = 0;
        // The note prints this answer and the flag without a space, so "11" means read
        // successfully and true. Index 3 is the highest although it is the only one filled, and
        // index 2 gives the token 0.
        const int flag_set = OMGetBool(OMGetArrayElement(array, 3), &flag);
        note("array " + std::to_string(put) + " " + std::to_string(replaced) + ", highest " +
             std::to_string(OMMaxIndex(array)) + ", element 3 " + std::to_string(flag_set) + std::to_string(flag) +
             ", element 2 " + std::to_string(OMGetArrayElement(array, 2)));
        const int failed = OMCreateObject("", "NOSUCHTYPE", 0);
        // The error is asked for with the token that the failed call returned, before another call
        // could replace it.
        const std::string failure = error_of(failed);
        note("unknown type " + failure);
        return 0;
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(notes_of(outcome.out),
              "type POSITION\n"
              "set 1, get 1 5\n"
              "into 4: 1 'abc' 3; into 1: 1 '' 0; into 0: 1 'xx' 0\n"
              "300 kept as 256\n"
              "refused 000 'kkk' (46,103) OMGetString was given no buffer, no place for its answer or a negative "
              "size: nothing was written\n"
              "deleted 1, again 0\n"
              "global 1 REAL, in no room 1 '', absent 0 ''\n"
              "command 0, read 1 7\n"
              "method 1 1 '7' 1\n"
              "copy onto itself 1, from no variable 0\n"
              "array 1 0, highest 3, element 3 11, element 2 0\n"
              "unknown type (46,87) NOSUCHTYPE is not a type of variable\n")
        << outcome.out << outcome.err;
}

}  // namespace
}  // namespace krv::testing
