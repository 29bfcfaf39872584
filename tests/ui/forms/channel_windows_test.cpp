// Request output and the command stream routed to the windows, reaching the
// alpha windows of shown forms through the output drivers: a query's answer
// and a command's error as the module writes them, rebinding a channel,
// a window that takes both channels, and ALPHA CLEAR.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/dictionary/attlib.h"
#include "platform/kandor/gadget_widgets.h"
#include "runtime/output/routing.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/immessage/output_drivers.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/shown_forms_fixture.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv::testing {
namespace {

constexpr std::string_view kQuery = "Q COLOUR DEFINITION 204";
constexpr std::string_view kUnknownCommand = "NOSUCHWORD";
constexpr std::string_view kNotRecognised = "Command not recognised here";

class ChannelWindows : public ShownFormsTest {
protected:
    void SetUp() override {
        ShownFormsTest::SetUp();
        // The main grammar's root looks command words up in the attribute file.
        int32_t status = -1;
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0);
        SETMOD(1);
        RIOWIN();
        FZALIN();
    }
    void TearDown() override {
        RIOTTY();
        SETMOD(0);
        ATCLOS();
        mf_set_request_driver(nullptr);
        mf_set_command_driver(nullptr);
        ShownFormsTest::TearDown();
    }

    // A form holding one alpha window on the channel, shown: showing binds
    // the window to its channel and builds it.
    static int32_t shown_window(std::string_view form_name, std::string_view channel) {
        int32_t form = 0;
        FDFFRM(form_name, form);
        const int32_t gadget = place(form, forms_kind::ALPHA, "W", "");
        FSGACH(gadget, channel);
        int32_t done = 0;
        FFIFRM(form, done);
        EXPECT_EQ(FCHFDS(form, 0, 0, 0), 0);
        FZSHOW();
        EXPECT_NE(HGETI1(gadget, gadget_word::WIDGET), 0) << form_name;
        return gadget;
    }
    static std::vector<std::string> shown(int32_t gadget) {
        return kandor::kandor_tty_lines(HGETI1(gadget, gadget_word::WIDGET));
    }
    static bool holds(int32_t gadget, std::string_view text) {
        for (const std::string& line : shown(gadget)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    static int32_t driver_window(RIO_GUIDriver* driver) {
        const auto* window = dynamic_cast<const MUVO_GUIDriver*>(driver);
        return window == nullptr ? -1 : window->window();
    }
    // The request lines the line wrote, as the stream carried them.
    std::vector<std::string> run_line(std::string_view line) {
        requests.lines.clear();
        run(std::string(line) + "\n");
        reported_lines();
        return std::exchange(requests.lines, {});
    }
    // The window's last lines are the ones given (and there are some).
    static bool ends_with(int32_t gadget, const std::vector<std::string>& lines) {
        const std::vector<std::string> all = shown(gadget);
        return !lines.empty() && all.size() >= lines.size() &&
               std::equal(lines.begin(), lines.end(), all.end() - static_cast<std::ptrdiff_t>(lines.size()));
    }
};

TEST_F(ChannelWindows, AQueryAnswerReachesTheRequestWindowAndAnErrorTheCommandWindow) {
    const int32_t requests = shown_window("REQS", "RQUEST");
    const int32_t commands = shown_window("CMDS", "COMMANDS");
    EXPECT_EQ(driver_window(mf_request_driver()), requests);
    EXPECT_EQ(driver_window(mf_command_driver()), commands);
    const std::vector<std::string> answer = run_line(kQuery);
    EXPECT_TRUE(ends_with(requests, answer)) << "the query's answer";
    EXPECT_TRUE(shown(commands).empty());
    const std::size_t answered = shown(requests).size();
    run_line(kUnknownCommand);
    EXPECT_TRUE(holds(commands, kNotRecognised)) << "the command's error";
    EXPECT_EQ(shown(requests).size(), answered);

    // Installed afresh from the channels' windows, the drivers write into the
    // same windows, and the command driver they replace is handed back.
    RIO_GUIDriver* before = mf_command_driver();
    const std::unique_ptr<RIO_GUIDriver> previous = mf_install_request_drivers();
    EXPECT_EQ(previous.get(), before);
    EXPECT_EQ(driver_window(mf_request_driver()), requests);
    EXPECT_EQ(driver_window(mf_command_driver()), commands);
    EXPECT_TRUE(ends_with(requests, run_line("Q COLOUR DEFINITION 201")));
    EXPECT_EQ(shown(requests).size(), 2 * answered);
}

TEST_F(ChannelWindows, BindingANewRequestWindowReplacesTheDriverAndTheNextLineLandsInTheNewWindow) {
    const int32_t old_window = shown_window("OLD", "RQUEST");
    const RIO_GUIDriver* old_driver = mf_request_driver();
    ASSERT_TRUE(ends_with(old_window, run_line(kQuery)));
    const std::vector<std::string> old_lines = shown(old_window);

    const int32_t new_window = shown_window("NEW", "RQUEST");
    EXPECT_EQ(FQUCHN(kRequestChannel), new_window);
    EXPECT_EQ(driver_window(mf_request_driver()), new_window);
    EXPECT_NE(mf_request_driver(), old_driver) << "the old driver gives way to a new one";
    EXPECT_EQ(output_state().request_window, mf_request_driver());
    const std::vector<std::string> answer = run_line(kQuery);
    EXPECT_TRUE(ends_with(new_window, answer));
    EXPECT_EQ(shown(new_window).size(), answer.size()) << "only the line after the binding";
    EXPECT_EQ(shown(old_window), old_lines) << "nothing more in the old window";
}

TEST_F(ChannelWindows, ARequestWindowGivenTheCommandsTooTakesBothStreams) {
    const int32_t window = shown_window("ONE", "RQUEST");
    FSGACH(window, kCommandChannel);
    ASSERT_EQ(string_of(window, alpha_string::CHANNEL), kBothChannels);
    VUSTIO(window, string_of(window, alpha_string::CHANNEL));
    EXPECT_EQ(FQUCHN(kRequestChannel), window);
    EXPECT_EQ(FQUCHN(kCommandChannel), window);
    const std::vector<std::string> answer = run_line(kQuery);
    EXPECT_TRUE(ends_with(window, answer));
    run_line(kUnknownCommand);
    EXPECT_TRUE(holds(window, kNotRecognised)) << "the error follows the answer";
}

TEST_F(ChannelWindows, AlphaClearEmptiesOnlyTheNamedChannelsWindowAndNeedsGraphics) {
    const int32_t requests = shown_window("REQS", "RQUEST");
    const int32_t commands = shown_window("CMDS", "COMMANDS");
    run_line(kQuery);
    run_line(kUnknownCommand);
    ASSERT_FALSE(shown(requests).empty());
    ASSERT_FALSE(shown(commands).empty());
    run_line("ALPHA CLEAR REQUESTS");
    EXPECT_TRUE(shown(requests).empty());
    EXPECT_FALSE(shown(commands).empty());
    run_line("ALPHA CLEAR COMMANDS");
    EXPECT_TRUE(shown(commands).empty());
    EXPECT_TRUE(shown(requests).empty()) << "an ALPHA command writes nothing itself";

    const std::vector<std::string> answer = run_line(kQuery);
    SETMOD(0);
    run("ALPHA CLEAR REQUESTS\n");
    EXPECT_NE(reported_lines(), "") << "refused in terminal mode";
    EXPECT_EQ(shown(requests), answer) << "and the window keeps its lines";
}

}  // namespace
}  // namespace krv::testing
