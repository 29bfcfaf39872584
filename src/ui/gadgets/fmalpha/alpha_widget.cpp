// An alpha window's toolkit window: built from the element, stretched to its
// container, and the command line typed into its input line, echoed and run.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/process/command_mask.h"
#include "system/text/passwords.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmalpha/alpha_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kInputLengthAttribute = 18;
constexpr int32_t kWindowAttribute = 22;
// An output-only window shows two more lines in the room of the input line.
constexpr int32_t kOutputOnlyExtraLines = 2;

// The typed line goes out on the command channel before it runs, so that the
// command window shows each command above what it answers, as a terminal
// shows the line typed after its prompt.
void echo_command(std::string_view text) {
    OCPUSH();
    OCSEL("COMMAND");
    OCTEXT(text);
    OCFLSH();
    static_cast<void>(OCPOP());
}
// Neither side of a stretched window may shrink to this or less.
constexpr int32_t kSmallestStretch = 20;
constexpr int32_t kActivated = 4;

}  // namespace

void FZBGAL(int32_t window, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FZBGAL");
    status = 0;
    if (!is_alpha_window(window)) return;
    const int32_t width = HGETI1(window, alpha_word::COLUMNS);
    const int32_t height = HGETI1(window, alpha_word::LINES);
    const std::string channel = alpha_channel(window);
    const int32_t kept = HGETI1(window, alpha_word::KEPT);
    const std::string tag = forms_string(window, gadget_string::TAG);
    const std::string widget_name = toolkit_name(window);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(window, parent, x, y);
    const bool commands = channel == kBothChannels || channel == kCommandChannel;
    int32_t widget = 0;
    if (commands) {
        widget = kandor::UIATTY(parent, window, widget_name, x, y, width, height, kept, kandor::kTtyWithInput, tag);
        if (widget != 0) kandor::UISTIN(widget, kInputLengthAttribute, kAlphaInputLength);
    } else {
        widget = kandor::UIATTY(parent, window, widget_name, x, y, width, height + kOutputOnlyExtraLines, kept,
                                kandor::kTtyOutputOnly, tag);
    }
    HPUTI1(window, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    kandor::UISTIN(widget, kWindowAttribute, 0);
    set_widget_placement(window, widget);
    if (HGETI1(window, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(window, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
}

void VAARNG(int32_t window) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/VAARNG");
    const int32_t widget = alpha_widget(window);
    if (widget == 0) return;
    const int32_t container = FZGCON(window);
    int32_t container_width = 0;
    int32_t container_height = 0;
    kandor::UIGT2I(container, widget_property::SIZE, container_width, container_height);
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(widget, widget_property::POSITION, x, y);
    const LayoutMetrics m = layout_metrics();
    // The margin is kept in characters and lines; in pixels it comes back to
    // the forms' margin.
    const float margin_x = m.character_width > 0.0F ? kFormMarginPixels / m.character_width : 0.0F;
    const float margin_y = m.character_height > 0.0F ? kFormMarginPixels / m.character_height : 0.0F;
    const int32_t width = container_width - x - static_cast<int32_t>(std::lround(m.character_width * margin_x));
    const int32_t height = container_height - y - static_cast<int32_t>(std::lround(m.character_height * margin_y));
    if (width <= kSmallestStretch || height <= kSmallestStretch) return;
    kandor::UIST2I(widget, widget_property::SIZE, width, height);
    HPUTR1(window, gadget_word::WIDTH, FTRWCH(static_cast<float>(width)));
    HPUTR1(window, gadget_word::HEIGHT, FTRHCH(static_cast<float>(height)));
}

int32_t FUSALP(int32_t window, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FUSALP");
    const int32_t widget = alpha_widget(window);
    if (code != kActivated || widget == 0) return 0;
    std::string text = kandor::UI_get_char(widget, widget_text::VALUE);
    HPUTS1(window, gadget_string::VALUE, text, narrow<int32_t>(text.size()));
    if (const std::string callback = forms_string(window, gadget_string::CALLBACK);
        !trimmed_channel(callback).empty()) {
        const int32_t element = forms_record().callback_element;
        FSTCBK(element, window, callback);
        return FEXCBK(element, "SELECT");
    }
    if (text.empty()) return 0;
    // The window shows, logs and keeps the line as every echo does: a
    // password in it never reaches the screen, a snapshot or the log.
    const std::string shown = mask_command_line(text);
    echo_command(shown);
    FZXCMD(text);
    if (shown != text) {
        HPUTS1(window, gadget_string::VALUE, shown, narrow<int32_t>(shown.size()));
        wipe_secret(text);
    }
    return 0;
}

}  // namespace krv
