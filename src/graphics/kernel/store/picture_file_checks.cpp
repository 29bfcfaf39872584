// The checks of what a picture file holds before the store takes it in.
#include "graphics/kernel/store/picture_file_layout.h"

#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Judges words already read from a picture file, without reading the file or changing the store; a
// false or empty answer leaves the error to the caller. The identification text tells whether the
// file is a picture file and whether its layout needs widening, and the header test covers the
// block words. The segment test then walks header blocks, groups and records by their length
// words. Positions are counted from 1, so each index into the words subtracts 1.
constexpr std::string_view kLayoutMark = " PC 05";
constexpr std::size_t kVersionLength = 9;
constexpr int32_t kShortestText = 13;

// The end (one past) of the blocks that a segment header's flags announce,
// nothing when a block runs past the words.
bool blocks_end(std::span<const int32_t> words, int64_t& end) {
    const int32_t header = words[0];
    const auto n = static_cast<int64_t>(words.size());
    // Word 1 is the header itself, so the blocks begin at word 2, those of fixed size first. With
    // a transform and a user data count of 3, end goes from 2 to 8 to 11, and at least 10 words
    // are needed.
    end = 2;
    if ((header & segment_flag::kTransform) != 0) end += 6;
    if ((header & segment_flag::kFourWords) != 0) end += 4;
    for (const int32_t flag : {segment_flag::kUserData, segment_flag::kArea}) {
        if ((header & flag) == 0) continue;
        // The count word must lie within the words before it is read. It counts itself, so a count
        // of 0 is refused.
        if (end > n) return false;
        const int32_t count = words[static_cast<std::size_t>(end - 1)];
        if (count < 1) return false;
        end += count;
    }
    return end - 1 <= n;
}

// Needs at least the header word, which the length test of the walk ensures. The class comes from
// all five top bits, so a header with bit 31 set falls outside the accepted range.
bool record_sound(std::span<const int32_t> record) {
    const int32_t header = record[0];
    const int32_t klass = header_class(header);
    if (klass < kTextClass || klass > kBlankingPolyconicClass) return false;
    const auto length = static_cast<int32_t>(record.size());
    if (klass == kInstanceClass) return length == kInstanceLength;
    if (klass == kTextClass) {
        if (length < kShortestText) return false;
        const int32_t bytes = record[kShortestText - 1];
        // Word 13 is the byte count of the text, at four bytes to each word after it: a record of
        // 15 words has room for 8 bytes.
        return bytes >= 0 && int64_t{bytes} <= int64_t{4} * (length - kShortestText);
    }
    return true;
}

}  // namespace

std::string picture_file_identification() {
    std::string text(kKernelVersion.substr(0, kVersionLength));
    text.resize(kVersionLength, ' ');
    return text + std::string(kLayoutMark);
}

std::string identification_of(const PictureFileHeader& header) {
    std::string text;
    for (int32_t i = 0; i < kIdentificationLength; ++i) {
        const int32_t code = header[static_cast<std::size_t>(i)];
        // The empty text fails the length test in GKPFHD, so one such word is enough to refuse the
        // file.
        if (code < 0 || code > 255) return {};
        text += static_cast<char>(code);
    }
    return text;
}

bool GKPFHD(std::string_view text) {
    text = trim_right(text);
    // The length is tested first, so the fixed positions behind it exist. The layout digits are
    // compared as text: "03" passes, "06" does not.
    return text.size() == static_cast<std::size_t>(kIdentificationLength) && text[0] == 'G' &&
           text.substr(9, 4) == " PC " && text.substr(13, 2) <= std::string_view("05");
}

bool older_layout(const std::string& identification) {
    // Layout 3 is not widened, nor is a text too short to hold the digit. GKPFUP repeats this rule
    // to set its switch, so both must change together.
    const char digit = identification.size() >= 15 ? identification[14] : '5';
    return digit >= '0' && digit < '5' && digit != '3';
}

bool header_blocks_sound(const PictureFileHeader& header) {
    struct Block {
        int32_t record;
        int32_t length;
        int32_t entry;
    };
    const Block blocks[] = {
        {file_header::kHeaderDataRecord, file_header::kHeaderDataLength, 1},
        {file_header::kFontsRecord, file_header::kFontsLength, kFontEntryWords},
        {file_header::kContentsRecord, file_header::kContentsLength, kContentsEntryWords},
    };
    for (const Block& b : blocks) {
        const int32_t first = header[static_cast<std::size_t>(b.record - 1)];
        const int32_t length = header[static_cast<std::size_t>(b.length - 1)];
        if (length < 0 || length % b.entry != 0) return false;
        // Record 1 is the file header, so a block with words starts at record 2 or later; without
        // words its record number does not matter.
        if (length > 0 && first < 2) return false;
    }
    return true;
}

bool segment_words_sound(std::span<const int32_t> words) {
    if (words.empty() || header_class(words[0]) != kSegmentClass) return false;
    const auto n = static_cast<int64_t>(words.size());
    const int32_t header_length = record_length(words[0]);
    int64_t end = 0;
    // The announced blocks must end inside the header length, or they would overlap the first
    // group.
    if (header_length < 1 || header_length > n || !blocks_end(words, end) || end - 1 > header_length) return false;
    for (int64_t group = header_length + 1; group <= n;) {
        const int32_t group_header = words[static_cast<std::size_t>(group - 1)];
        const int32_t group_length = record_length(group_header);
        if (header_class(group_header) < 15 || group_length < 1 || group - 1 + group_length > n) return false;
        for (int64_t at = group + 1; at < group + group_length;) {
            const int32_t length = record_length(words[static_cast<std::size_t>(at - 1)]);
            // A length of at least 1 keeps the walk moving, and the upper bound makes the last
            // record end exactly with its group. A group of length 1 is empty and passes.
            if (length < 1 || at - 1 + length > group - 1 + group_length) return false;
            if (!record_sound(words.subspan(static_cast<std::size_t>(at - 1), static_cast<std::size_t>(length)))) {
                return false;
            }
            at += length;
        }
        group += group_length;
    }
    return true;
}

}  // namespace krv
