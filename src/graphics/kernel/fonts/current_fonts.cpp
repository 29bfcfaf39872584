// GKFNCU: the current-font slots that the text layout reads.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/fonts/font_tables.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kFontMissing = 65;
constexpr int32_t kNoFonts = 64;

float header_real(const FontHeader& header, int32_t k) { return static_cast<float>(header_word(header, k)); }

// Slot values from a record and its header; the ratios against slot 1 follow
// once slot 1 is loaded.
void fill_slot(FontSlot& slot, const FontRecord& record, const FontHeader& header) {
    // Cleared first so that nothing from the font previously in the slot survives, including the
    // ratios that relate_to_first sets afterwards.
    slot = FontSlot{};
    slot.id = record[font_record::kId];
    slot.token = record[font_record::kToken];
    slot.header = record[font_record::kHeader];
    slot.table = record[font_record::kTable];
    slot.cache = record[font_record::kCache];
    slot.depth = header_real(header, 2);
    slot.body_height = header_real(header, 3);
    slot.largest_width = header_real(header, 13);
    slot.smallest_width = header_real(header, 14);
    slot.height = slot.body_height - slot.depth;
    // A depth of -200 with a body height of 700 gives height 900 and baseline 200 / 900, about
    // 0.22. A zero height gives baseline 0 instead of a division by zero.
    slot.baseline = slot.height != 0.0f ? -slot.depth / slot.height : 0.0f;
    slot.font_number = record[font_record::kNumber];
    slot.kern_start = std::fabs(header_real(header, 4));
    slot.kern_end = std::fabs(header_real(header, 5));
    slot.first_code = header_word(header, 7);
    slot.last_code = header_word(header, 8);
    slot.default_code = header_word(header, 9);
    slot.fill_capability = header_word(header, 11);
    slot.bytes_per_character = std::max(record[font_record::kPerSet], 1);
    slot.encoding = header_word(header, 24);
    slot.fill_mode = record[font_record::kFillMode];
    slot.expansion = record_real(record, font_record::kExpansion);
    // The header gives the slant in hundredths, the record adds its skew as a real: 15 and 0.1
    // make 0.25.
    slot.slant = header_real(header, 6) / 100.0f + record_real(record, font_record::kSkew);
    slot.kind = header_word(header, 1);
    // A negative expansion exchanges kinds 1 and 2, since 3 - 1 = 2 and 3 - 2 = 1; other kinds
    // stay.
    if (slot.expansion < 0.0f && (slot.kind == 1 || slot.kind == 2)) slot.kind = 3 - slot.kind;
    slot.line_width = record_real(record, font_record::kLineWidth);
    const float w = slot.line_width;
    if (w >= 0.05f) {
        // Must use the header's largest width, before it is replaced below. For a largest width of
        // 600, body height 700 and line width 0.5 the excess is 600 - 350 + 0.5, rounded to 251;
        // the kerning start drops by that and the end grows by it.
        const float t = std::round(slot.largest_width - w * slot.body_height + 0.5f);
        if (t > 0.0f) {
            slot.kern_start -= t;
            slot.kern_end += t;
        }
        if (slot.expansion != 0.0f) {
            // All characters then count as equally wide: with the same numbers and expansion 1,
            // both widths become 350.
            slot.largest_width = w * slot.body_height / slot.expansion;
            slot.smallest_width = slot.largest_width;
        }
    }
}

// The first slot must have been filled and related before the others, which are measured against
// it.
void relate_to_first(FontSlot& slot, const FontSlot& first, bool is_first) {
    if (is_first) {
        slot.size_ratio = 1.0f;
        slot.expansion_ratio = 1.0f;
        slot.mid_line = (slot.depth + slot.body_height) / 2.0f;
        return;
    }
    float ratio = first.body_height != 0.0f ? slot.body_height / first.body_height : 1.0f;
    // A first font without depth leaves the heights alone to decide.
    if (first.depth != 0.0f) ratio = std::max(ratio, slot.depth / first.depth);
    slot.size_ratio = ratio;
    slot.expansion_ratio = first.expansion != 0.0f ? slot.expansion / first.expansion : 1.0f;
    slot.mid_line = first.mid_line * ratio;
}

void update_maxima(FontState& state, const FontSlot& slot) {
    // A font without body height has no meaningful ratio and would divide by zero.
    if (slot.body_height == 0.0f) return;
    state.largest_width_ratio = std::max(state.largest_width_ratio, slot.largest_width / slot.body_height);
    state.largest_kerning_ratio =
        std::max(state.largest_kerning_ratio, std::max(slot.kern_start, slot.kern_end) / slot.body_height);
}

}  // namespace

FontState& font_state() {
    static FontState state;
    return state;
}

int32_t FontSlot::glyph_word(int32_t code) const {
    // Table indexes start at 1 for the first code, so with first code 32 the code 65 reads index
    // 34. Codes outside the table, or a missing table, give -1.
    const int32_t index = code - first_code + 1;
    if (index < 1 || !HQEXST(table) || index > HQLNIR(table)) return -1;
    return HGETI1(table, index);
}

// Loads each id into slots 0 to 3 and the record stored under its negative into the slot four
// places on. The maxima start from zero, so they describe only the fonts loaded by this call. A
// true result can still carry a nonzero code when a substitute was used.
bool GKFNCU(std::span<const int32_t, 4> ids, int32_t& code) {
    FontState& state = font_state();
    code = 0;
    state.largest_width_ratio = 0.0f;
    state.largest_kerning_ratio = 0.0f;
    for (std::size_t s = 0; s < 4; ++s) {
        FontSlot& slot = state.slots[s];
        FontSlot& extension = state.slots[s + 4];
        int32_t p = ids[s];
        if (p == 0) {
            slot = FontSlot{};
            extension = FontSlot{};
            continue;
        }
        for (int pass = 0; pass < 2; ++pass) {
            FontSlot& target = pass == 0 ? slot : extension;
            const int32_t id = pass == 0 ? p : -p;
            int32_t position = find_font_record(font_record::kId, id);
            if (position == 0) {
                // A missing negative id is normal, since not every font has such a record; the
                // slot is just emptied.
                if (id < 0) {
                    target = FontSlot{};
                    break;
                }
                code = kFontMissing;
                if (!HQEXST(state.font_table) || HQLNIR(state.font_table) < font_record::kWords) {
                    code = kNoFonts;
                    return false;
                }
                // The first record in the table stands in for the missing font, and p takes its id
                // so that the second pass looks for the extension of the substitute.
                position = 1;
                p = read_font_record(position)[font_record::kId];
            }
            const FontRecord record = read_font_record(position);
            fill_slot(target, record, held_font_header(record[font_record::kHeader]));
            relate_to_first(target, state.slots[0], s == 0 && pass == 0);
            update_maxima(state, target);
            if (p < 0) break;
        }
    }
    return true;
}

TextSlotTable font_slot_table(const std::array<int32_t, 4>& ids, int32_t escape) {
    TextSlotTable table;
    table.escape = escape;
    for (std::size_t s = 0; s < 4; ++s) {
        if (ids[s] == 0) continue;
        const int32_t position = find_font_record(font_record::kId, ids[s]);
        // No substitute is taken here, unlike in GKFNCU: an unknown font leaves the default values
        // of its slot.
        if (position == 0) continue;
        const FontRecord record = read_font_record(position);
        table.bytes_per_character[s] = std::max(record[font_record::kPerSet], 1);
        table.encoding[s] = record[font_record::kEncoding];
    }
    return table;
}

}  // namespace krv
