// An alpha window's element, its channel word and its size.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmdict/name_dictionary.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmalpha/alpha_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Builds an alpha window's element under a form, merges channels into its channel word, and turns
// its columns and lines into sizes. FDFALP fills in the defaults that FSGACH and FRSALP later read
// and change. FRSALP stores the window's size in characters first; once the form's window and the
// widget both exist, it goes on to pixels, resizes the form, and lets VAARNG stretch the widget
// into it.
constexpr std::string_view kChannelMember = "CHANNEL";
constexpr int32_t kSettable = 0;
constexpr int32_t kTextStorage = 3;
constexpr int32_t kDefaultColumns = 60;
constexpr int32_t kDefaultLines = 10;
constexpr int32_t kDefaultKept = 1000;

}  // namespace

void FDFALP(int32_t form, std::string_view name, int32_t& gadget) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FDFALP");
    gadget = 0;
    if (!HQEXST(form)) return;
    HCRTEL(forms_record().main_area, alpha_word::kWords, alpha_string::kStrings, gadget);
    // A caller sees gadget 0 both for a missing form and for an element that could not be created.
    if (gadget == 0) return;
    HTYPEL(gadget, forms_kind::ALPHA);
    HINSEL(gadget, form, forms_tree::kLastChild);
    FZGDIN(gadget, HGETI1(form, form_word::BACKGROUND));
    HPUTS1(gadget, gadget_string::NAME, name, narrow<int32_t>(name.size()));
    FZGXIN(gadget);
    const std::array<int32_t, 3> words{kDefaultColumns, kDefaultLines, kDefaultKept};
    // One write fills three neighbouring words from COLUMNS on, so 60, 10 and 1000 land in words
    // 25, 26 and 27. The array must keep the order of the alpha_word enum.
    HPUTIA(gadget, alpha_word::COLUMNS, words, narrow<int32_t>(words.size()));
    // A blank word means no channel yet: alpha_channel trims it to empty, and the first FSGACH
    // then takes its channel as given.
    HPUTS1(gadget, alpha_string::CHANNEL, " ", 1);
    const int32_t dictionary = FZAGDY(gadget);
    FZADPB(dictionary, narrow<int32_t>(kChannelMember.size()), kChannelMember, kSettable, 0, kTextStorage,
           alpha_string::CHANNEL, 0);
}

// The three channel words differ in length, so a word of the current one's
// length is the same channel.
void FSGACH(int32_t window, std::string_view channel) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FSGACH");
    if (!is_alpha_window(window)) return;
    const std::string current = alpha_channel(window);
    channel = trimmed_channel(channel);
    if (channel.empty()) return;
    if (current.empty()) {
        HPUTS1(window, alpha_string::CHANNEL, channel, narrow<int32_t>(channel.size()));
    } else if (current.size() != channel.size()) {
        // With "RQUEST" stored (6 characters), adding "COMMANDS" (8) gives "BOTH". Adding either
        // one to "BOTH" (4) also differs in length and writes "BOTH" again.
        HPUTS1(window, alpha_string::CHANNEL, kBothChannels, narrow<int32_t>(kBothChannels.size()));
    }
}

void FRSALP(int32_t form, int32_t window) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FRSALP");
    if (!is_alpha_window(window) || !HQEXST(form)) return;
    const LayoutMetrics m = layout_metrics();
    // Both metrics are divisors below, so nothing is stored until they are known.
    if (m.character_width <= 0.0F || m.character_height <= 0.0F) return;
    const std::string tag = forms_string(window, gadget_string::TAG);
    const int32_t tag_width = tag.empty() ? 0 : CHMBCL(tag);
    // A tag wider than the text sets the width: 60 columns with a 70-character tag count as 70.
    // The toolkit's own horizontal extra comes in pixels and is turned into characters here.
    const float width = static_cast<float>(std::max(HGETI1(window, alpha_word::COLUMNS), tag_width)) +
                        m.tty.horizontal / m.character_width;
    const float height = static_cast<float>(HGETI1(window, alpha_word::LINES)) + m.tty.vertical / m.character_height +
                         (tag.empty() ? 0.0F : 1.0F);
    HPUTR1(window, gadget_word::WIDTH, width);
    HPUTR1(window, gadget_word::HEIGHT, height);
    const int32_t form_window = HGETI1(form, form_word::WINDOW);
    const int32_t widget = HGETI1(window, gadget_word::WIDGET);
    // The size in characters is already stored by now, so a window not yet on screen keeps it;
    // what follows needs real widgets.
    if (form_window == 0 || widget == 0) return;
    int32_t x = 0;
    int32_t y = 0;
    kandor::UIGT2I(widget, widget_property::POSITION, x, y);
    const float margin_x = kFormMarginPixels / m.character_width;
    const float margin_y = kFormMarginPixels / m.character_height;
    // Adding 0.5 before the cast rounds to the nearest pixel. With x = 4, a character width of 8
    // and a width of 62, the margin is 0.5 characters and the form becomes 4 + 500 = 504 pixels
    // wide.
    const int32_t form_width = x + static_cast<int32_t>((margin_x + width) * m.character_width + 0.5F);
    const int32_t form_height = y + static_cast<int32_t>((margin_y + height) * m.character_height + 0.5F);
    kandor::UIST2I(form_window, widget_property::SIZE, form_width, form_height);
    // VAARNG measures the container, so the form's window gets its new size first. When the
    // stretched size is large enough, VAARNG also replaces the WIDTH and HEIGHT stored above.
    VAARNG(window);
    if (m.line_height <= 0.0F) return;
    // The form's stored size includes its borders. Its height is counted in line_height units, not
    // the character_height used for the window, hence the separate zero test.
    HPUTR1(form, form_word::WIDTH,
           (static_cast<float>(form_width) + m.border_left + m.border_right) / m.character_width);
    HPUTR1(form, form_word::HEIGHT,
           (static_cast<float>(form_height) + m.border_top + m.border_bottom) / m.line_height);
}

}  // namespace krv
