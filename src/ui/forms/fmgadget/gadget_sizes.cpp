#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/console/console.h"
#include "system/memory/memory_areas.h"
#include "system/text/charset/escape_strings.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Kind-specific words the sizes read.
constexpr int32_t kWord16 = 16;
constexpr int32_t kWord17 = 17;
constexpr int32_t kWord18 = 18;
constexpr int32_t kWord19 = 19;

// Frame types.
constexpr int32_t kPlainFrame = 1;
constexpr int32_t kTabsetFrame = 2;
constexpr int32_t kTabFrame = 3;

// Sizes in characters and lines from the tweaks' pixels.
struct Units {
    LayoutMetrics m;
    float h(const WidgetTweak& tweak) const { return tweak.horizontal / m.character_width; }
    float v(const WidgetTweak& tweak) const { return tweak.vertical / m.line_height; }
    float label_lines(int32_t tag) const { return tag > 0 ? v(m.label) : 0.0F; }
};

float word_of(int32_t gadget, int32_t word) { return static_cast<float>(forms_word(gadget, word)); }

void list_size(const Units& u, int32_t gadget, int32_t tag, float& width, float& height) {
    const int32_t lines = forms_word(gadget, kWord19);
    const bool option = forms_word(gadget, kWord16) == 1 && (lines == 1 || forms_word(gadget, kWord17) == 1);
    if (option) {
        width = word_of(gadget, kWord18) + static_cast<float>(tag) + u.h(u.m.option);
        height = static_cast<float>(lines);
        return;
    }
    width = std::max(static_cast<float>(tag), word_of(gadget, kWord18) + u.h(u.m.list));
    height = (static_cast<float>(lines) * (u.m.list_spacing + u.m.character_height) + u.m.list.vertical) / u.m.line_height +
             u.label_lines(tag);
}

void frame_size(const Units& u, int32_t gadget, int32_t tag, float& width, float& height) {
    const int32_t type = FQGFRT(gadget);
    if (type == kPlainFrame) return;
    const DefinitionLayout& layout = definition_layout();
    float w = 2.0F * layout.horizontal_margin;
    float h = 2.0F * layout.vertical_margin;
    if (type == kTabFrame) {
        w += u.h(u.m.button) + static_cast<float>(tag);
    } else if (type != kTabsetFrame && tag > 0) {
        w += static_cast<float>(tag) + u.h(u.m.label);
        h += u.v(u.m.label);
    }
    width = std::max(w, HGETRF(gadget, kWord16));
    height = std::max(h, HGETRF(gadget, kWord17));
}

}  // namespace

void FZGSZE(int32_t gadget, float& width, float& height) {
    width = HGETRF(gadget, gadget_word::WIDTH);
    height = HGETRF(gadget, gadget_word::HEIGHT);
    const Units u{layout_metrics()};
    if (u.m.character_width <= 0.0F || u.m.line_height <= 0.0F) return;
    const std::string tag_text = forms_string(gadget, gadget_string::TAG);
    const int32_t tag = tag_text.empty() ? 0 : CHMBCL(tag_text);
    const auto tag_width = static_cast<float>(tag);
    switch (HQTYPE(gadget)) {
        case forms_kind::BUTTON:
            if (forms_word(gadget, kWord17) == 1) {
                width += u.h(u.m.pixmap_button);
                height += u.v(u.m.pixmap_button);
            } else {
                width = tag_width + u.h(u.m.button);
                height = u.v(u.m.button);
            }
            break;
        case forms_kind::TOGGLE:
            if (forms_word(gadget, kWord16) == 1) {
                width += u.h(u.m.toggle);
                height += (u.m.toggle.vertical - u.m.character_height) / u.m.line_height;
            } else {
                width = tag_width + u.h(u.m.toggle);
                height = u.v(u.m.toggle);
            }
            break;
        case forms_kind::RADIO:
            FZFRGR(gadget, width, height);
            width += u.h(u.m.radio_group);
            height += u.v(u.m.radio_group);
            break;
        case forms_kind::ALPHA:
            width = std::max(word_of(gadget, gadget_word::ALPHA_COLUMNS), tag_width) + u.h(u.m.tty);
            height = (word_of(gadget, gadget_word::ALPHA_LINES) * (u.m.list_spacing + u.m.character_height) - u.m.list_spacing +
                      u.m.tty.vertical) / u.m.line_height + u.label_lines(tag);
            break;
        case forms_kind::TEXT:
            width = word_of(gadget, kWord16) + tag_width + u.h(u.m.text);
            height = u.v(u.m.text);
            break;
        case forms_kind::BAR: {
            int32_t menus = 0;
            int32_t characters = 0;
            FQBSIZ(gadget, menus, characters);
            width = 0.75F * static_cast<float>(characters) +
                    static_cast<float>(menus) * u.m.menu_title_padding / u.m.character_width +
                    2.0F * u.m.menu_first_offset / u.m.character_width;
            height = 0.0F;
            break;
        }
        case forms_kind::PARAGRAPH:
            if (forms_word(gadget, kWord16) == 0) {
                width = word_of(gadget, kWord17) + u.h(u.m.label);
                height = std::trunc(u.m.label.vertical * word_of(gadget, kWord18) / u.m.line_height + 0.99F);
            }
            break;
        case forms_kind::LIST:
        case forms_kind::SELECTOR: list_size(u, gadget, tag, width, height); break;
        case forms_kind::G2D:
        case forms_kind::G3D:
        case forms_kind::GM3D: break;
        case forms_kind::TEXTPANE:
            width = std::max(tag_width, u.h(u.m.text_pane) + HGETRF(gadget, kWord16));
            height = ((u.m.text_pane_spacing + u.m.character_height) * HGETRF(gadget, kWord17) - u.m.text_pane_spacing +
                      u.m.text_pane.vertical) / u.m.line_height + u.label_lines(tag);
            break;
        case forms_kind::FRAME: frame_size(u, gadget, tag, width, height); break;
        case forms_kind::RGROUP:
            if (tag > 0) {
                width = std::max(tag_width + u.h(u.m.label), width);
            } else {
                height -= u.m.framed_tag_space / u.m.line_height;
            }
            width += u.h(u.m.framed_radio_group);
            height += u.v(u.m.framed_radio_group);
            break;
        default: CONOUT(" FZGSZE - unknown gadget type"); break;
    }
}

}  // namespace krv
