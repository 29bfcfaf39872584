// The text a user types into a text pane, any bytes: read back into the
// pane's lines, no line is longer than a pane keeps and the lines with their
// breaks give the text back as far as the pane reads it; written into the
// widget again, the text never passes the pane's limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "graphics/kernel/graphics_kernel.h"
#include "module/fatal_handler.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

using krv::fuzzing::require;

void ignore_store_error(int32_t /*routine*/, int32_t /*error*/, std::string_view /*message*/) {}

// A built pane on a form's window, once for the process.
int32_t start_pane() {
    krv::fuzzing::discard_stream_output();
    int32_t status = -1;
    krv::FMINIT("FUZZ", &ignore_store_error, status);
    require(status == 0, "the forms layer starts");
    kandor::kandor_reset();
    krv::GKINIT("ESC 38", krv::GKERRS);
    krv::FWSBEG(0, 0, 0, status);
    require(status == 0, "the workstation starts");
    int32_t form = 0;
    krv::FFCREZ("FUZZ", form);
    int32_t dictionary = 0;
    krv::FZAFDY(form, dictionary);
    krv::HPUTI1(form, krv::form_word::WINDOW, kandor::UICRPN(0, "!!FUZZ", 0, 0, 600, 400, "FUZZ", 0));
    int32_t pane = 0;
    krv::FDFTXP(form, "P", pane);
    krv::FSGTPS(pane, 40.0F, 5.0F);
    krv::FZBTPN(pane, status);
    require(krv::HGETI1(pane, krv::gadget_word::WIDGET) != 0, "the pane has its widget");
    return pane;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const int32_t pane = start_pane();
    const int32_t widget = krv::HGETI1(pane, krv::gadget_word::WIDGET);
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    static_cast<void>(kandor::UISTCH(widget, krv::widget_text::VALUE, typed));
    kandor::UISTIN(widget, krv::kPaneInsertionAttribute, static_cast<int32_t>(size / 2));
    krv::FRTTPV(pane);
    const std::string_view read = typed.substr(0, static_cast<std::size_t>(krv::kPaneTextLimit));
    const int32_t count = krv::HGETI1(pane, krv::pane_word::COUNT);
    std::string joined;
    for (int32_t n = 1; n <= count; ++n) {
        const std::string line = krv::forms_string(pane, krv::pane_word::kFirstLine - 1 + n);
        require(line.size() <= static_cast<std::size_t>(krv::kPaneLineLength), "a line fits the pane");
        require(line.find('\n') == std::string::npos, "a line holds no break");
        joined += line;
    }
    std::string unbroken(read);
    std::erase(unbroken, '\n');
    require(read.empty() ? count == 0 : joined == unbroken, "the lines hold every character read");
    krv::FZUTPI(pane);
    require(kandor::UI_get_char(widget, krv::widget_text::VALUE).size() <= static_cast<std::size_t>(krv::kPaneTextLimit),
            "the widget's text stays within the limit");
    return 0;
}
