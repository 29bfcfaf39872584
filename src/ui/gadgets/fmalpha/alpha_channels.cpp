// The channels of alpha windows: which window shows request output and which
// command output, and the drivers that write into them.
#include <array>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/immessage/output_drivers.h"
#include "ui/gadgets/fmalpha/alpha_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Keeps two kinds of state about alpha windows: the channel word stored on each element, and the
// forms record's request and command windows, which the output drivers are set to match. FZALIN
// clears both bindings and sets the ready flag that FQUCHN tests before it answers. VUSTIO binds a
// window by channel word, in the record and the driver together, and leaves the element's word
// alone. FDLARQ works on both sides: it rewrites the word, then hands the binding on through
// VUSTIO.
constexpr int32_t kAlphaModule = 61;
constexpr int32_t kNotOnScreen = 605;

void bind_requests(int32_t window) {
    forms_record().request_window = window;
    mf_set_alpha_driver(kRequestDriverCell, window);
}

void bind_commands(int32_t window) {
    forms_record().command_window = window;
    mf_set_alpha_driver(kCommandDriverCell, window);
}

void put_channel(int32_t window, std::string_view channel) {
    HPUTS1(window, alpha_string::CHANNEL, channel, narrow<int32_t>(channel.size()));
}

}  // namespace

// An element of the kind without the kind's words is no window to build.
bool is_alpha_window(int32_t window) {
    return forms_has_word(window, alpha_word::kWords) && HQTYPE(window) == forms_kind::ALPHA;
}

int32_t alpha_widget(int32_t window) { return is_alpha_window(window) ? HGETI1(window, gadget_word::WIDGET) : 0; }

// Trailing blanks go and leading ones stay: "RQUEST  " gives "RQUEST", and all blanks give an
// empty view. The result points into the caller's characters and must not outlive them.
std::string_view trimmed_channel(std::string_view channel) {
    const std::size_t end = channel.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : channel.substr(0, end + 1);
}

std::string alpha_channel(int32_t window) {
    return std::string(trimmed_channel(forms_string(window, alpha_string::CHANNEL)));
}

// A new binding replaces the old one without touching the window that held it. An empty or unknown
// word changes nothing.
void VUSTIO(int32_t window, std::string_view channel) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/VUSTIO");
    channel = trimmed_channel(channel);
    if (channel == kCommandChannel) {
        bind_commands(window);
    } else if (channel == kRequestChannel) {
        bind_requests(window);
    } else if (channel == kBothChannels) {
        bind_commands(window);
        bind_requests(window);
    }
}

int32_t FQUCHN(std::string_view channel) {
    const FormsRecord& record = forms_record();
    if (!record.alpha_channels_ready) return 0;
    channel = trimmed_channel(channel);
    if (channel == kCommandChannel) return record.command_window;
    // "BOTH" is no channel to ask for: it falls through to 0, even when one window holds both
    // bindings.
    if (channel == kRequestChannel) return record.request_window;
    return 0;
}

void FZALIN() {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FZALIN");
    FormsRecord& record = forms_record();
    record.request_window = 0;
    record.command_window = 0;
    record.alpha_channels_ready = true;
}

// The system's own window keeps request output whatever is asked: requests
// always have somewhere to go.
void FDLARQ(int32_t window, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FDLARQ");
    result = 0;
    if (alpha_widget(window) == 0) {
        std::array<char, 256> name{};
        // An element that is no alpha window gives length 0, so the message gets an empty name.
        const int32_t length = is_alpha_window(window) ? FZMKNM(window, name) : 0;
        MRSNCH(1, std::string_view(name.data(), static_cast<std::size_t>(length)), length);
        result = ZEKCEO(kAlphaModule, kNotOnScreen, true);
        return;
    }
    FormsRecord& record = forms_record();
    const std::string channel = alpha_channel(window);
    if (channel.empty() || channel == kCommandChannel || window == record.both_window) return;
    // "BOTH" becomes "COMMANDS"; "RQUEST" becomes one blank, which alpha_channel reads back as
    // empty.
    put_channel(window, channel == kBothChannels ? kCommandChannel : std::string_view(" "));
    // The word may name requests while another window holds the binding; then the record and
    // driver stay as they are.
    if (record.request_window == window) VUSTIO(record.both_window, kRequestChannel);
}

}  // namespace krv
