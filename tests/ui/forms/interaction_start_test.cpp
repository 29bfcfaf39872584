/*
 * Starts the interaction manager through UNINIT on a headless toolkit and checks the state each
 * kind of start leaves behind. A graphics start builds the system forms, hands the command and
 * request channels to the main form's window and makes the built-in macro objects; a terminal
 * start or a failed workstation leaves no forms store. A second fixture tries the start-up picture
 * by itself, with a small script in place of the real program. Both work on process-wide state, so
 * they reset it before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "command_trace.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "runtime/output/channels.h"
#include "runtime/trace/trace_flags.h"
#include "support/temp_dir.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/iminit/start_picture.h"
#include "ui/forms/interaction_manager.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {
namespace {

// Gives an empty name when no channel is current, so a comparison fails plainly and no null
// pointer is followed.
std::string current_channel() {
    const auto& current = channel_state().current;
    return current ? current->name : std::string();
}

// The interaction manager started as the module starts it, on the headless
// toolkit, and stopped with the workstation afterwards.
class InteractionStart : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        // The store is ended and the toolkit reset before anything is opened, because a start on
        // forms that are already initialised is refused.
        forms_store_end();
        kandor::kandor_reset();
        FVSINI();
        GOPEN("", nullptr);
        // Command lines run as the module's.
        CISMOD(KRVSYN, KRVACT);
        ASSERT_TRUE(zek_need_scope());
    }
    void TearDown() override {
        FWSEND();
        forms_store_end();
        // A test may finish with the kernel already closed, so it is ended only when it is open.
        if (kernel_state().committed_state != kKernelClosed) GFINIS();
        kandor::kandor_reset();
        // The start sets the graphics word, which every later message box reads.
        startup_state() = StartupState{};
        CommandLineTest::TearDown();
    }

    int32_t start(int32_t graphics) {
        // Begins at -1 so that a start which never sets its status is not taken for the success
        // value 0. The zero and the empty directory passed below ask for no start-up picture.
        int32_t status = -1;
        UNINIT("KRVAPP", graphics, 0, 0, "", status);
        return status;
    }
};

TEST_F(InteractionStart, AGraphicsStartBuildsTheSystemFormsWithVosksysOnScreenAsMainForm) {
    ASSERT_EQ(start(1), 0);
    EXPECT_EQ(QSPLSH(), 1);
    EXPECT_EQ(current_channel(), "RQUEST");
    for (const std::string_view name : {"VOSKSYS", "VOSKCOM", "VOSKREQ", "VOSKBTH", "STATUSLIN", "CALERT"}) {
        const int32_t form = FZFRNM(name);
        ASSERT_NE(form, 0) << name;
        EXPECT_FALSE(FQFBAT(form, form_bit::REPLACEABLE)) << name;
        EXPECT_FALSE(VUKLOK(form)) << name << " cannot be replaced by a form file";
    }
    const int32_t system = FZFRNM("VOSKSYS");
    EXPECT_EQ(VFXMFM(), system);
    EXPECT_EQ(FQFTTL(system), "KRVAPP");
    EXPECT_EQ(FQFTTL(FZFRNM("VOSKCOM")), "KRVAPP Command Input");
    EXPECT_EQ(FQFTTL(FZFRNM("VOSKREQ")), "KRVAPP Command Output");
    // Only the main form has a window after the start. The others exist as forms, but their window
    // handle stays 0.
    const int32_t window = FQFWGT(system);
    ASSERT_NE(window, 0);
    EXPECT_EQ(kandor::UI_get_int(window, kandor::property::kMapped), 1) << "the system form is on screen";
    EXPECT_EQ(FQFWGT(FZFRNM("VOSKCOM")), 0) << "the other windows wait to be shown";
    bool docking = false;
    int32_t state = 0;
    FQFDST(FZFRNM("VOSKBTH"), docking, state);
    EXPECT_TRUE(docking);
    EXPECT_EQ(state, 3);
    const int32_t both = forms_record().both_window;
    EXPECT_EQ(both, VFGNAM(FZFRNM("VOSKBTH"), "VOSKCOM"));
    // The system form's window, built last, takes both channels over from it.
    const int32_t command_window = VFGNAM(system, "VOSKCOM");
    EXPECT_EQ(FQUCHN(kCommandChannel), command_window);
    EXPECT_EQ(FQUCHN(kRequestChannel), command_window);
    // The name a window holds and the window a channel is sent to are separate things. VOSKREQ's
    // window still holds RQUEST although the request channel now goes to the system form's window.
    EXPECT_EQ(forms_string(command_window, alpha_string::CHANNEL), "BOTH");
    EXPECT_EQ(forms_string(VFGNAM(FZFRNM("VOSKREQ"), "VOSKREQ"), alpha_string::CHANNEL), "RQUEST");
}

TEST_F(InteractionStart, TheBuiltInObjectsAreGlobalUndeletableAndStandForNoElement) {
    ASSERT_EQ(start(1), 0);
    const FormsRecord& record = forms_record();
    for (const int32_t token : {record.alert_object, record.system_object}) {
        ASSERT_NE(token, 0);
        // Starts at -1 so that the 0 checked below must have been read from the object.
        double element = -1.0;
        EXPECT_TRUE(ZEKGOR(token, "ELT", element));
        EXPECT_EQ(element, 0.0);
        EXPECT_FALSE(ZEKDVT(token)) << "macros cannot delete it";
    }
}

TEST_F(InteractionStart, WhileTheFormsAreDebuggedTheFirstCommandComesFromAnInputAlert) {
    MTRSFL(kDebugListingFlag, 1);
    // Queued before the start because the alert is raised and answered inside it.
    kandor::kandor_queue_alert_text("!!FIRSTCOMMAND = 7");
    const int32_t status = start(1);
    // Cleared before the assertion, so a failed start does not leave the flag set for later tests.
    MTRSFL(kDebugListingFlag, 0);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(kandor::kandor_queued_alert_answers(), 0) << "the alert took the answer";
    double value = 0.0;
    EXPECT_TRUE(ZEKGRV(ZEKGTK("FIRSTCOMMAND", 12, true), value));
    EXPECT_EQ(value, 7.0);
    // The variable is global, so the test removes it itself.
    ZEKDVT(ZEKGTK("FIRSTCOMMAND", 12, true));
}

TEST_F(InteractionStart, ATerminalStartMakesNoStoreAndLeavesRquestCurrent) {
    // A terminal start is a success in its own right and returns 0. The failed workstation below
    // ends in much the same state, and only the status tells the two apart.
    ASSERT_EQ(start(0), 0);
    EXPECT_FALSE(FMXIST());
    EXPECT_FALSE(kandor::kandor_started());
    EXPECT_EQ(current_channel(), "RQUEST");
    EXPECT_EQ(QSPLSH(), 0);
}

TEST_F(InteractionStart, AWorkstationThatFailsLeavesTerminalModeWithoutAStore) {
    kandor::kandor_refuse_start(true);
    EXPECT_EQ(start(1), kManagerWorkstationFailed);
    EXPECT_EQ(QSPLSH(), 0) << "the graphics state is cleared again";
    EXPECT_FALSE(FMXIST());
    EXPECT_EQ(current_channel(), "RQUEST");
}

TEST_F(InteractionStart, ASecondStartIsRefusedByTheFormsInitialisation) {
    ASSERT_EQ(start(1), 0);
    ::testing::internal::CaptureStdout();
    // The output is captured around the second start alone, and the exact match shows that it
    // prints this one line and nothing else.
    EXPECT_EQ(start(1), kManagerFormsFailed);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " ***System Error - attempt to re-initialise F&M\n");
}

// The start-up picture runs a real program: a script that writes its
// arguments, one a line, to a file beside it.
class StartPicture : public ::testing::Test {
protected:
    void SetUp() override {
        startup_state() = StartupState{};
        // The blank in the directory name is deliberate: it shows whether the path reaches the
        // program as one argument.
        directory_ = folder_.file("install dir");
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { startup_state() = StartupState{}; }

    void install() {
        std::ofstream(directory_ + "/splashscreen.png") << "picture";
        const std::string program = directory_ + "/splashscreen.exe";
        // Each argument goes on its own line, so a path split at its blank would give two lines.
        // The script appends, which lets the file show the first run and the later -kill run
        // together.
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$(dirname \"$0\")/seen\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

    // The lines the program wrote, once there are count of them.
    std::string seen(std::size_t count) {
        const std::string file = directory_ + "/seen";
        std::string text;
        // The program runs on its own, so its output is waited for: up to 500 tries 10 ms apart,
        // about five seconds. After that the text read so far is returned and the caller's
        // comparison fails, where an open wait would hang.
        for (int wait = 0; wait < 500; ++wait) {
            std::ifstream in(file);
            std::stringstream read;
            read << in.rdbuf();
            text = read.str();
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    TempDir folder_;
    std::string directory_;
};

TEST_F(StartPicture, TheProgramShowsThePictureAndEndsOnKillWithBlanksKeptInOneArgument) {
    install();
    SPLSTR(directory_);
    ASSERT_TRUE(startup_state().picture_running);
    EXPECT_EQ(seen(1), directory_ + "/splashscreen.png\n");
    KLSPLS();
    EXPECT_FALSE(startup_state().picture_running);
    EXPECT_EQ(seen(2), directory_ + "/splashscreen.png\n-kill\n");
    KLSPLS();  // killed once only
    // The file already holds two lines, so seen(2) returns at once. The pause gives a wrongly
    // started second kill time to write a third line.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(seen(2), directory_ + "/splashscreen.png\n-kill\n");
}

TEST_F(StartPicture, NothingStartsWithoutBothFilesOrForADirectoryThatCannotBeTrustedWhole) {
    SPLSTR(directory_);
    EXPECT_FALSE(startup_state().picture_running) << "no files";
    install();
    SPLSTR(directory_ + "\n");
    EXPECT_FALSE(startup_state().picture_running) << "a control character";
    // The 512 letters alone use up the limit, so the whole path is too long wherever the temporary
    // folder lies.
    SPLSTR(directory_ + "/" + std::string(512, 'd'));
    EXPECT_FALSE(startup_state().picture_running) << "a path over 512 characters";
    // The program stays in place, so the missing picture is the one reason left to refuse.
    std::filesystem::remove(directory_ + "/splashscreen.png");
    SPLSTR(directory_);
    EXPECT_FALSE(startup_state().picture_running) << "no picture";
    EXPECT_FALSE(std::filesystem::exists(directory_ + "/seen"));
}

TEST_F(StartPicture, OnlyAGraphicsStartAsksForThePicture) {
    install();
    int32_t status = -1;
    // The picture is asked for and both files are there, so the graphics value of 0 alone holds it
    // back.
    UNINIT("KRVAPP", 0, 0, 1, directory_, status);
    EXPECT_FALSE(startup_state().picture_running);
    EXPECT_EQ(QSPLSP(), -1);
}

}  // namespace
}  // namespace krv::testing
