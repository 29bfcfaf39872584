#pragma once
// The synonym space's words and the operations on its records and indexes,
// shared by the definitions, the expansion and the listings.
// Implemented in synonym_space.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Record headers: flags x 1,000,000 + kind x 1,000 + length.
namespace synonym_kind {
inline constexpr int32_t first_default = 10;  // 10 to 18: defaults of parameters 1 to 9
inline constexpr int32_t first_piece = 19;    // 19 to 27: a piece, then parameter 1 to 9
inline constexpr int32_t last_piece = 28;
}  // namespace synonym_kind
inline constexpr int32_t kSynonymProtected = 1;  // U
inline constexpr int32_t kSynonymFirstOnly = 2;  // O
inline constexpr int32_t kLongestSynonymName = 50;
inline constexpr int32_t kMostSynonymParameters = 9;

inline int32_t synonym_header(int32_t flags, int32_t kind, int32_t length) {
    return flags * 1'000'000 + kind * 1'000 + length;
}
inline int32_t synonym_flags(int32_t header) { return header / 1'000'000; }
inline int32_t synonym_kind_of(int32_t header) { return header / 1'000 % 1'000; }
inline int32_t synonym_length(int32_t header) { return header % 1'000; }

struct SynonymSpace {
    std::vector<int32_t> words;  // positions 1 .. top, two guard words after
    int32_t top = 0;
    int32_t fill = 1;  // the next free text position
    int32_t low = 1;   // ordinary index low .. high, global high + 1 .. top
    int32_t high = 0;
};
// The space, made empty when the size set at start-up changed.
SynonymSpace& synonym_space();

// Free words between the text and the indexes.
inline int32_t synonym_room(const SynonymSpace& space) { return space.low - space.fill; }
// The name of the record at the position.
std::span<const int32_t> synonym_name(const SynonymSpace& space, int32_t record);
// The position after the synonym's last record.
int32_t synonym_end(const SynonymSpace& space, int32_t record);
// One parameter word (a default, or a parameter of an expansion) from the
// reader's character code on: the characters up to a blank or the end of
// the line; an outermost "$<" ... "$>" encloses blanks and is left out,
// inner pairs stay; outside them "$/" is a newline. code holds the
// character after it.
void synonym_read_word(int32_t& code, std::vector<int32_t>& text);
// The records written from the fill position on (name record first) taken
// into the index at the position CISYFD gave, the fill moved past them.
void synonym_commit(SynonymSpace& space, bool global, int32_t position, int32_t end);

}  // namespace krv
