// The values a form's gadgets had when it was shown, so that a hide with
// restore (a CANCEL) brings them back.
#include <algorithm>
#include <string>
#include <vector>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmplug/forms_plugs.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kListBaseStrings = 6;
constexpr int32_t kFirstEntryString = 8;

// Works through its own copy of the text, so source and target can be two strings of the same
// gadget.
void copy_string(int32_t gadget, int32_t from, int32_t to) {
    const std::string text = forms_string(gadget, from);
    HPUTS1(gadget, to, text, narrow<int32_t>(text.size()));
}

// A counted block at word start: its count and that many words.
std::vector<int32_t> block_at(int32_t gadget, int32_t start) {
    // Returns an empty vector when start lies past the last word, which differs from a block with
    // count 0 (one word, holding 0). The stored count is clamped to the words that exist: with
    // start 20, 24 words and a stored count of 9, the block gets count 4 and words 21 to 24.
    const int32_t length = HQLNIR(gadget);
    if (start > length) return {};
    const int32_t count = std::clamp<int32_t>(HGETI1(gadget, start), 0, length - start);
    std::vector<int32_t> block(static_cast<std::size_t>(count) + 1);
    HGETIA(gadget, start, block, count + 1);
    // The clamped count replaces the stored one, so that the vector's size and its first word
    // agree when the block is written back.
    block[0] = count;
    return block;
}

// old_length includes the count word. The old block is cut out first, so the test against the
// length below sees the shortened gadget: past its end the new block is appended, otherwise it is
// inserted and the words behind it are kept.
void replace_block(int32_t gadget, int32_t start, std::size_t old_length, const std::vector<int32_t>& block) {
    if (old_length > 0) HEXTIR(gadget, start, -narrow<int32_t>(old_length));
    if (block.empty()) return;
    if (start > HQLNIR(gadget)) {
        HPUTIA(gadget, start, block, narrow<int32_t>(block.size()));
    } else {
        HADDIA(gadget, start, block, narrow<int32_t>(block.size()));
    }
}

// With LIST_CHOICE 1 the selection is a single word and its saved copy the word after it.
// Otherwise both are counted blocks lying back to back.
void keep_list_selection(int32_t list, int32_t mode) {
    if (forms_word(list, kind_word::LIST_CHOICE) == 1) {
        if (mode == kSaveValues) {
            HPUTI1(list, kind_word::LIST_SELECTION + 1, HGETI1(list, kind_word::LIST_SELECTION));
            if (HGETI1(list, kind_word::LIST_SELECTION) == 0 && !FQGLZS(list) && HQLNSA(list) > kListBaseStrings) {
                // A list that must have a selection shows its first entry.
                const std::string first = forms_string(list, kFirstEntryString);
                // Both strings are written because VFINRS has already copied the old VALUE to
                // SAVED_VALUE before coming here. The two selection words are set to 1 for the
                // same reason: a later restore then returns to the first entry and not to none.
                for (const int32_t string : {gadget_string::VALUE, gadget_string::SAVED_VALUE}) {
                    HPUTS1(list, string, first, narrow<int32_t>(first.size()));
                }
                HPUTI1(list, kind_word::LIST_SELECTION, 1);
                HPUTI1(list, kind_word::LIST_SELECTION + 1, 1);
            }
        } else {
            HPUTI1(list, kind_word::LIST_SELECTION, HGETI1(list, kind_word::LIST_SELECTION + 1));
        }
        return;
    }
    const std::vector<int32_t> current = block_at(list, kind_word::LIST_SELECTION);
    // The saved block has no fixed place; it starts right behind the current one. With the words
    // 2, 4, 7, 1, 5 the current block is 2, 4, 7 and the saved one 1, 5. A restore leaves 1, 5, 1,
    // 5, so the two still adjoin.
    const auto saved_start = kind_word::LIST_SELECTION + narrow<int32_t>(current.size());
    const std::vector<int32_t> saved = block_at(list, saved_start);
    if (mode == kSaveValues) {
        replace_block(list, saved_start, saved.size(), current);
    } else {
        replace_block(list, kind_word::LIST_SELECTION, current.size(), saved);
    }
}

}  // namespace

void VFINRS(int32_t form, int32_t mode) {
    const int32_t from = mode == kSaveValues ? gadget_string::VALUE : gadget_string::SAVED_VALUE;
    const int32_t to = mode == kSaveValues ? gadget_string::SAVED_VALUE : gadget_string::VALUE;
    int32_t gadget = 0;
    // gadget carries the place of the walk from call to call and becomes 0 at its end, so the body
    // must not change it.
    for (int32_t kind = FZNXGD(form, 0, gadget); gadget != 0; kind = FZNXGD(form, 0, gadget)) {
        if (kind == forms_kind::RADIO) {
            bool flag = false;
            int32_t button = 0;
            FZNXMB(gadget, forms_kind::TOGGLE, flag, button);
            // A group without toggles is left alone, its selection words included.
            if (button == 0) continue;
            for (; button != 0; FZNXMB(gadget, forms_kind::TOGGLE, flag, button)) copy_string(button, from, to);
            if (mode == kSaveValues) {
                HPUTI1(gadget, kind_word::GROUP_SAVED, HGETI1(gadget, kind_word::GROUP_SELECTION));
            } else {
                HPUTI1(gadget, kind_word::GROUP_SELECTION, HGETI1(gadget, kind_word::GROUP_SAVED));
            }
            continue;
        }
        // The text goes over before the switch because FZSRGD is given the target string, which
        // must hold the new text by then.
        copy_string(gadget, from, to);
        switch (kind) {
            case forms_kind::RGROUP: FZSRGD(gadget, forms_string(gadget, to)); break;
            case forms_kind::SELECTOR:
                // The plug runs ahead of keep_list_selection, so what it does to the selection
                // words is part of what gets saved. A restore does not call it.
                if (mode == kSaveValues && forms_word(gadget, kind_word::SELECTOR_PLUG) != 0) {
                    call_selector_plug(gadget, forms_word(gadget, kind_word::SELECTOR_PLUG));
                }
                keep_list_selection(gadget, mode);
                break;
            case forms_kind::LIST: keep_list_selection(gadget, mode); break;
            default: break;
        }
    }
}

}  // namespace krv
