#pragma once
// The MDB's texts as the routine layer sees them: the session comment (held
// by the MDB object, at most 257 characters), and the date text of 24
// characters that the MDB object sets when it opens and saves. The title of 25
// characters sits beside the date in the one record of MDB texts.
// Implemented in mdb_texts.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

inline constexpr int32_t kMdbDateLength = 24;
inline constexpr int32_t kMdbTitleLength = 25;
inline constexpr int32_t kMdbCommentLength = 257;

struct MdbTexts {
    std::array<char, kMdbDateLength> date{};    // blank until the MDB opens
    std::array<char, kMdbTitleLength> title{};
    MdbTexts() {
        date.fill(' ');
        title.fill(' ');
    }
};
MdbTexts& mdb_texts();

// The session comment into text (blank-padded, cut at its length); length
// is the comment's.
void MGTCOM(std::span<char> text, int32_t& length);
// Replaces the session comment; cut at 257 characters.
void MSTCOM(std::string_view text);
// Writes text into the date text from position (1 to 24) on, at most 25 minus
// position characters; a position outside 1 to 24 writes nothing.
void SCMDBT(int32_t position, std::string_view text);
// The date text, 24 characters.
void MQDATE(std::span<char, kMdbDateLength> text);

// The current local time in the date text's form, "Thu Mar  5 09:05:07 2026".
void set_mdb_date_now();

}  // namespace krv
