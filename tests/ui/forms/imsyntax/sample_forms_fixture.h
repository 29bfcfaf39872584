#pragma once
// The forms definition commands over a headless workstation in graphics
// mode, with the build's attribute data and the module's grammar; and on it
// the sample forms of data/sample/forms copied into a private macro library
// that the form loader searches, with the main callback registered: forms
// are read from their files by name, shown, and driven through the
// toolkit's event queue.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "database/dictionary/attlib.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/sources/file_manager.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "tests/ui/forms/forms_layout_fixture.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvshape/view_shape.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/forms_objects.h"

namespace krv::testing {

class GraphicsModeForms : public FormsLayoutTest {
protected:
    void SetUp() override {
        FormsLayoutTest::SetUp();
        int32_t status = -1;
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        ASSERT_EQ(status, 0);
        CISMOD(KRVSYN, KRVACT);
        saved_mode_ = QRYMOD();
        SETMOD(1);
        forms_command_record() = FormsCommandRecord{};
        VSHEND();
    }
    void TearDown() override {
        SETMOD(saved_mode_);
        ATCLOS();
        FormsLayoutTest::TearDown();
    }

    // Runs the lines as the terminal gives them; the errors and reports
    // they raised.
    std::string lines(std::string_view text) {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line(text.substr(start, end - start));
            ZEKDO1(line, static_cast<int32_t>(line.size()));
            start = end + 1;
        }
        return reported_lines();
    }
    static int32_t form_named(std::string_view name) {
        int32_t form = 0;
        return VUFRNM(name, form) ? form : 0;
    }

    int32_t saved_mode_ = 0;
};

class SampleForms : public GraphicsModeForms {
protected:
    void SetUp() override {
        GraphicsModeForms::SetUp();
        fm_register_callbacks();
        for (const auto& entry : std::filesystem::directory_iterator(KRV_SAMPLE_FORMS_DIR)) {
            write_whole_file(dir_.path() / entry.path().filename(), read_whole_file(entry.path()));
        }
        setenv("ZEKLIB", dir_.path().c_str(), 1);
        ASSERT_TRUE(zek_need_scope());
        reload_library();
    }
    void TearDown() override {
        unsetenv("ZEKLIB");
        reload_library();
        FDFPLG();
        GraphicsModeForms::TearDown();
    }
    static void reload_library() {
        ::testing::internal::CaptureStderr();
        zek_file_manager().reloadIndex();
        ::testing::internal::GetCapturedStderr();
    }
    // A press of the button queued and pumped through the main loop.
    static void press(int32_t button) {
        kandor::kandor_queue_activate(forms_word(button, gadget_word::WIDGET));
        kandor::UISTRT();
    }
    static std::pair<int32_t, int32_t> position(int32_t widget) {
        std::pair<int32_t, int32_t> at{};
        kandor::UIGT2I(widget, kandor::property::kPosition, at.first, at.second);
        return at;
    }

    TempDir dir_;
};

}  // namespace krv::testing
