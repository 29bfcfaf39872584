// Reading and growing the composition tree in its memory area.
#include "system/text/composition/composition_tree.h"

#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/composition/text_composition.h"

namespace krv::compose {

std::vector<int32_t> words_of(int32_t element, int32_t from, int32_t count) {
    const int32_t available = HQLNIR(element) - from + 1;
    const int32_t n = std::clamp(count, 0, std::max(available, 0));
    std::vector<int32_t> words(static_cast<std::size_t>(n));
    if (n > 0) HGETIA(element, from, words, n);
    return words;
}

std::vector<int32_t> counted_text_of(int32_t element, int32_t at, int32_t limit) {
    if (HQLNIR(element) < at) return {};
    return words_of(element, at + 1, std::min(HGETI1(element, at), limit));
}

std::vector<int32_t> members_of(int32_t owner) {
    std::vector<int32_t> members;
    int32_t member = 0;
    if (!HQTREE(owner, first_member, member)) return members;
    do {
        members.push_back(member);
    } while (HQTREE(member, next_sibling, member));
    return members;
}

std::vector<int32_t> line_characters(int32_t line) {
    return words_of(line, line_text, HQLNIR(line) - 1);
}

void append_line(int32_t area, int32_t column, int32_t type, int32_t width,
                 std::span<const int32_t> characters) {
    int32_t line = 0;
    HCRTEL(area, 1 + narrow<int32_t>(characters.size()), 0, line);
    if (line == 0) return;
    HTYPEL(line, type);
    HPUTI1(line, line_width, width);
    if (!characters.empty()) {
        HPUTIA(line, line_text, characters, narrow<int32_t>(characters.size()));
    }
    HINSEL(line, column, last_member);
}

void delete_lines(int32_t column) {
    for (int32_t line : members_of(column)) HDLTEL(line);
}

}  // namespace krv::compose
