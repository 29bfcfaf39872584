// The built-in table of standard font files: what a project's font of a
// family and style is drawn with when the system database names no file of
// its own. The installation ships two font files, the stroke font
// f0100400001 and the filled block font f0100400002: every family's style 2
// (BLOCK) is the block font, filled, and every other style the stroke font.
// Family 6 holds the fonts of type 2, which alone may be the project's sixth
// font.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "module/font_setup.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

constexpr int32_t kFamilies = 6;
constexpr int32_t kStyles = 10;
static_assert(kFamilies * kStyles == kFontTableEntries);

constexpr std::string_view kStrokeFont = "f0100400001";
constexpr std::string_view kBlockFont = "f0100400002";
constexpr std::string_view kBlank = "        ";
constexpr std::string_view kFilled = ", FILL  ";
constexpr int32_t kBlockStyle = 2;
constexpr int32_t kWideFamily = 6;

struct FontTableEntry {
    std::array<char, 10> key{};  // the family in 6 digits, the style in 3, and a NUL
    std::array<std::string_view, kFontTableNames> names{};
    std::array<std::string_view, kFontTableNames> attributes{};
    std::array<int32_t, kFontTableNames> pairing{};  // the attribute text (1 to 4) of each name
    int32_t type = 0;
};

std::array<FontTableEntry, kFontTableEntries> make_table() {
    std::array<FontTableEntry, kFontTableEntries> table{};
    std::size_t at = 0;
    for (int32_t family = 1; family <= kFamilies; ++family) {
        for (int32_t style = 1; style <= kStyles; ++style) {
            FontTableEntry& entry = table[at++];
            std::snprintf(entry.key.data(), entry.key.size(), "%06d%03d", family, style);
            const bool block = style == kBlockStyle;
            entry.names = {block ? kBlockFont : kStrokeFont, kNoFontFile, kNoFontFile, kNoFontFile};
            entry.attributes = {block ? kFilled : kBlank, kBlank, kBlank, kBlank};
            entry.pairing = {1, 2, 3, 4};
            entry.type = family == kWideFamily ? 2 : 0;
        }
    }
    return table;
}

const std::array<FontTableEntry, kFontTableEntries>& font_table() {
    static const std::array<FontTableEntry, kFontTableEntries> table = make_table();
    return table;
}

// The text into field number index of width characters, blank-padded and cut
// to the width; fields beyond the span are left out.
void put_field(std::span<char> fields, int32_t width, int32_t index, std::string_view text) {
    if (width <= 0) return;
    const auto start = static_cast<std::size_t>(index) * static_cast<std::size_t>(width);
    if (start >= fields.size()) return;
    const std::span<char> field = fields.subspan(start, std::min(fields.size() - start, static_cast<std::size_t>(width)));
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

}  // namespace

bool LGTFFD(int32_t family, int32_t style, int32_t& type, std::span<char> names, int32_t name_width,
            std::span<char> attributes, int32_t attribute_width) {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvmain/LGTFFD");
    if (family == kNoFontFamily) {
        PRMESS(1, 95);
        return false;
    }
    if (family <= 0 || style <= 0 || family > 999'999 || style > 999) return false;
    std::array<char, 10> key{};
    std::snprintf(key.data(), key.size(), "%06d%03d", family, style);
    const auto& table = font_table();
    const auto found = std::find_if(table.begin(), table.end(), [&](const FontTableEntry& entry) { return entry.key == key; });
    if (found == table.end()) return false;
    for (int32_t i = 0; i < kFontTableNames; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        put_field(names, name_width, i, found->names[slot]);
        put_field(attributes, attribute_width, i, found->attributes[static_cast<std::size_t>(found->pairing[slot] - 1)]);
    }
    type = found->type;
    return true;
}

}  // namespace krv
