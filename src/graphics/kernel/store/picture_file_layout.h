#pragma once
// The layout of a picture file: direct-access records of 32 words; record 1
// the file header (the identification one character per word in words 1 to
// 15, then the first records and lengths of the header-data block, the font
// list and the contents list); every block starting at a fresh record.
// Implemented in picture_file_checks.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace krv {

inline constexpr int32_t kPictureFileRecordWords = 32;
inline constexpr int32_t kIdentificationLength = 15;
inline constexpr int32_t kContentsEntryWords = 7;
inline constexpr int32_t kFontEntryWords = 4;
inline constexpr int32_t kDirectoryEntryWords = 7;
// A tree code: the steps up to the owner times 16, plus the relation.
inline constexpr int32_t kTreeStepWeight = 16;

// Words of the file header (1-based).
namespace file_header {
enum : int32_t {
    kHeaderDataRecord = 16,
    kHeaderDataLength = 17,
    kFontsRecord = 18,
    kFontsLength = 19,
    kContentsRecord = 20,
    kContentsLength = 21,
};
}

using PictureFileHeader = std::array<int32_t, kPictureFileRecordWords>;

// The identification that "Save pictures" writes: the kernel's version text
// in characters 1 to 9, then " PC 05".
std::string picture_file_identification();
// The identification of a header as text; empty when a word is no character.
std::string identification_of(const PictureFileHeader& header);
// True when the block words of the header can describe a file.
bool header_blocks_sound(const PictureFileHeader& header);
// True when a segment's words keep the rules of a picture description.
bool segment_words_sound(std::span<const int32_t> words);
// True when a file of that identification has an older layout.
bool older_layout(const std::string& identification);

}  // namespace krv
