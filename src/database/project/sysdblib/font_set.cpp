/*
 * Walks the members of the current font set and turns each font element into a ProjectFont,
 * replacing unreadable numbers by defaults.
 */
#include "database/project/sysdblib/font_set.h"

#include "database/project/sysdblib/attribute_reads.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kFont = name_code("FNTF");
constexpr int32_t kFamily = name_code("FNTFAM");
constexpr int32_t kStyle = name_code("FNTSTY");
// Same order as ProjectFont::files: the name font's attribute, then the extended font's.
constexpr std::array<int32_t, 2> kFiles{name_code("FNTFLA"), name_code("FNTFLB")};
constexpr int32_t kStyleWord = name_code("FNTSTW");

}  // namespace

std::vector<ProjectFont> read_font_set() {
    std::vector<ProjectFont> fonts;
    walk_members([&] {
        if (current_type() != kFont) return true;
        ProjectFont& font = fonts.emplace_back();
        font.family = read_integer_attribute(kFamily, 0);
        font.style = read_integer_attribute(kStyle, 0);
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            font.files[i] = read_text_attribute(kFiles[i], kFontFileNameLength);
        }
        font.style_word = read_integer_attribute(kStyleWord, kDefaultFontStyleWord);
        // Tested after the font is filled, so the sixth is complete when false ends the walk;
        // members of other types do not count towards the limit.
        return fonts.size() < static_cast<std::size_t>(kProjectFonts);
    });
    return fonts;
}

}  // namespace krv
