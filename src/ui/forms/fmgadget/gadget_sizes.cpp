/*
 * Works out how many characters and lines a gadget takes, from its stored words, the displayed
 * length of its tag and the workstation's measured pixel sizes. FZGSZE obtains a view of the
 * element and hands a live one to gadget_size, which starts from the stored size and then
 * replaces, enlarges or keeps it by kind. Pixels are turned into characters and lines through
 * Units, so nothing is computed until the character width and line height are known.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_sizing.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Kind-specific words the sizes read.
constexpr int32_t kWord16 = 16;
// The numbers carry no fixed meaning: word 17 marks a pixmap button, picks the option style of a
// list, and holds a real for a text pane or frame. Read it with word or real to suit the kind.
constexpr int32_t kWord17 = 17;
constexpr int32_t kWord18 = 18;
constexpr int32_t kWord19 = 19;

// Frame types.
constexpr int32_t kPlainFrame = 1;
constexpr int32_t kTabsetFrame = 2;
constexpr int32_t kTabFrame = 3;

// Sizes in characters and lines from the measured adjustments' pixels,
// read from the workstation's record in place: every gadget of a form is
// sized through here.
struct Units {
    // A reference, so the values follow the record. h and v divide by the character width and line
    // height, which gadget_size checks to be positive before using them.
    const WorkstationRecord& m;
    float pixels_h(MeasuredWidget which) const { return adjustment(m, which).horizontal; }
    float pixels_v(MeasuredWidget which) const { return adjustment(m, which).vertical; }
    float h(MeasuredWidget which) const { return pixels_h(which) / m.character_width; }
    float v(MeasuredWidget which) const { return pixels_v(which) / m.line_height; }
    // Used where the tag stands above the widget: it costs height only when it has characters to
    // show.
    float label_lines(int32_t tag) const { return tag > 0 ? v(MeasuredWidget::label) : 0.0F; }
};

// The displayed characters of the tag's first 1024 bytes, the most a tag
// is read for.
int32_t tag_length(int32_t gadget, const KestroElementView& element) {
    constexpr std::size_t kTagRead = 1024;
    const std::optional<std::string_view> tag = element.string(gadget_string::TAG);
    if (!tag) {
        // The store reports a gadget without its tag string.
        std::array<char, 1> none{};
        int32_t count = 0;
        // Called only for its error report; the gadget is then sized as if its tag were empty.
        HGETS1(gadget, gadget_string::TAG, none, count);
        return 0;
    }
    return tag->empty() ? 0 : CHMBCL(tag->substr(0, kTagRead));
}

void list_size(const Units& u, const GadgetWords& g, int32_t tag, float& width, float& height) {
    const int32_t lines = g.word(kWord19);
    // Single choice is required, then either one line or the option style: words 16 = 1, 19 = 1
    // and 17 = 0 already give an option, while multiple choice gives a list.
    const bool option = g.word(kWord16) == 1 && (lines == 1 || g.word(kWord17) == 1);
    const auto entry_width = static_cast<float>(g.word(kWord18));
    if (option) {
        // The tag stands beside an option, so the widths add up; for a list it stands above, so
        // the wider of the two counts.
        width = entry_width + static_cast<float>(tag) + u.h(MeasuredWidget::option);
        height = static_cast<float>(lines);
        return;
    }
    width = std::max(static_cast<float>(tag), entry_width + u.h(MeasuredWidget::list));
    // With 5 lines, a spacing of 2, a character height of 14, an adjustment of 10 and a line
    // height of 18, the list takes (5 * 16 + 10) / 18 = 5 lines, plus the tag's.
    height = (static_cast<float>(lines) * (u.m.list_line_spacing + u.m.character_height) + u.pixels_v(MeasuredWidget::list)) / u.m.line_height +
             u.label_lines(tag);
}

void frame_size(const Units& u, int32_t gadget, const GadgetWords& g, int32_t tag, float& width, float& height) {
    const int32_t type = FQGFRT(gadget);
    // A plain frame keeps the stored size that gadget_size has already put in width and height.
    if (type == kPlainFrame) return;
    const DefinitionLayout& layout = definition_layout();
    float w = 2.0F * layout.horizontal_margin;
    float h = 2.0F * layout.vertical_margin;
    // A tab's tag is measured as a text button and widens the frame without adding height. A
    // tabset's tag is ignored; other frames pay for theirs in both directions.
    if (type == kTabFrame) {
        w += u.h(MeasuredWidget::text_button) + static_cast<float>(tag);
    } else if (type != kTabsetFrame && tag > 0) {
        w += static_cast<float>(tag) + u.h(MeasuredWidget::label);
        h += u.v(MeasuredWidget::label);
    }
    // Margins and tag only set a lower bound: 13.5 characters for them against 40 in word 16 gives
    // 40.
    width = std::max(w, g.real(kWord16));
    height = std::max(h, g.real(kWord17));
}

}  // namespace

void gadget_size(int32_t gadget, const KestroElementView& element, float& width, float& height) {
    const GadgetWords g(element.words());
    // The stored size must be loaded first: the cases using += build on it, and the 2D and 3D
    // views return it unchanged.
    width = g.real(gadget_word::WIDTH);
    height = g.real(gadget_word::HEIGHT);
    const Units u{workstation_record()};
    // Without usable measurements the stored size is the answer, and no division by zero takes
    // place.
    if (u.m.character_width <= 0.0F || u.m.line_height <= 0.0F) return;
    const int32_t tag = tag_length(gadget, element);
    const auto tag_width = static_cast<float>(tag);
    switch (element.type()) {
        case forms_kind::BUTTON:
            // A pixmap button adds the widget's surround to the stored size; a text button ignores
            // that size and is measured from its tag.
            if (g.word(kWord17) == 1) {
                width += u.h(MeasuredWidget::pixmap_button);
                height += u.v(MeasuredWidget::pixmap_button);
            } else {
                width = tag_width + u.h(MeasuredWidget::text_button);
                height = u.v(MeasuredWidget::text_button);
            }
            break;
        case forms_kind::TOGGLE:
            if (g.word(kWord16) == 1) {
                width += u.h(MeasuredWidget::toggle);
                // The measured toggle height includes its text, as the text case below shows, so
                // one character height is taken off before the pixmap's height is added to. With
                // 20, 14 and a line height of 20, this adds 0.3 lines.
                height += (u.pixels_v(MeasuredWidget::toggle) - u.m.character_height) / u.m.line_height;
            } else {
                width = tag_width + u.h(MeasuredWidget::toggle);
                height = u.v(MeasuredWidget::toggle);
            }
            break;
        case forms_kind::RADIO:
            // Supplies the inner size of the group, so it must run before the surround is added.
            FZFRGR(gadget, width, height);
            width += u.h(MeasuredWidget::radio_group);
            height += u.v(MeasuredWidget::radio_group);
            break;
        case forms_kind::ALPHA:
            width = std::max(static_cast<float>(g.word(gadget_word::ALPHA_COLUMNS)), tag_width) + u.h(MeasuredWidget::tty);
            // n lines have n - 1 gaps, hence one spacing less: 24 lines of 2 + 14 pixels, less 2,
            // plus an adjustment of 18, are 400 pixels, or 20 lines at a line height of 20.
            height = (static_cast<float>(g.word(gadget_word::ALPHA_LINES)) * (u.m.list_line_spacing + u.m.character_height) -
                      u.m.list_line_spacing + u.pixels_v(MeasuredWidget::tty)) / u.m.line_height + u.label_lines(tag);
            break;
        case forms_kind::TEXT:
            width = static_cast<float>(g.word(kWord16)) + tag_width + u.h(MeasuredWidget::text);
            height = u.v(MeasuredWidget::text);
            break;
        case forms_kind::BAR: {
            int32_t menus = 0;
            int32_t characters = 0;
            FQBSIZ(gadget, menus, characters);
            // Title characters count as three quarters of a cell. For 4 menus with 20 characters,
            // a padding of 16, a first offset of 8 and a character width of 8, this is 15 + 8 + 2
            // = 25. The bar takes no height from the layout.
            width = 0.75F * static_cast<float>(characters) +
                    static_cast<float>(menus) * u.m.menu_title_padding / u.m.character_width +
                    2.0F * u.m.menu_first_title_offset / u.m.character_width;
            height = 0.0F;
            break;
        }
        case forms_kind::PARAGRAPH:
            if (g.word(kWord16) == 0) {
                width = static_cast<float>(g.word(kWord17)) + u.h(MeasuredWidget::label);
                // Rounds up to whole lines, except for an excess below about 0.01: 3 lines of 22
                // pixels at a line height of 20 are 3.3, plus 0.99 is 4.29, cut to 4.
                height = std::trunc(u.pixels_v(MeasuredWidget::label) * static_cast<float>(g.word(kWord18)) / u.m.line_height + 0.99F);
            }
            break;
        case forms_kind::LIST:
        case forms_kind::SELECTOR: list_size(u, g, tag, width, height); break;
        case forms_kind::G2D:
        case forms_kind::G3D:
        case forms_kind::GM3D: break;
        case forms_kind::TEXTPANE:
            width = std::max(tag_width, u.h(MeasuredWidget::text_pane) + g.real(kWord16));
            height = ((u.m.text_pane_line_spacing + u.m.character_height) * g.real(kWord17) - u.m.text_pane_line_spacing +
                      u.pixels_v(MeasuredWidget::text_pane)) / u.m.line_height + u.label_lines(tag);
            break;
        case forms_kind::FRAME: frame_size(u, gadget, g, tag, width, height); break;
        case forms_kind::RGROUP:
            if (tag > 0) {
                width = std::max(tag_width + u.h(MeasuredWidget::label), width);
            } else {
                // Without a tag the space for it is given back before the surround is added: a
                // height of 5, a space of 10 pixels at a line height of 20 and a surround of 1
                // make 5.5.
                height -= u.m.framed_tag_space / u.m.line_height;
            }
            width += u.h(MeasuredWidget::framed_radio_group);
            height += u.v(MeasuredWidget::framed_radio_group);
            break;
        // An unknown kind is reported on the console and keeps its stored size.
        default: CONOUT(" FZGSZE - unknown gadget type"); break;
    }
}

void FZGSZE(int32_t gadget, float& width, float& height) {
    width = 0.0F;
    height = 0.0F;
    const KestroElementView element = kestro_view(gadget);
    if (element.live()) gadget_size(gadget, element, width, height);
}

}  // namespace krv
