// GKPFUP: elements read from a picture file of an older layout widened to
// the current one: instance records named by a key of their picture get
// the picture's number as the first word of their master's name, and so do
// the entries of the segment directory. The records are walked by their
// length words before anything else reads them.
#include <algorithm>
#include <vector>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_file_layout.h"
#include "graphics/kernel/store/picture_store_helpers.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kStoredSegment = 60;
constexpr int32_t kStoredDirectory = 62;
constexpr int32_t kOldInstanceLength = kInstanceLength - 1;
constexpr int32_t kOldEntryWords = kDirectoryEntryWords - 1;
constexpr int32_t kOldGroupClass = 15;
// Words of the header element: the picture's number in the file, then the
// switch of the upgrade.
constexpr int32_t kPictureWord = 1;
constexpr int32_t kUpgradeWord = 2;

bool upgrading(int32_t header_element) {
    return HQLNIR(header_element) >= kUpgradeWord && HGETI1(header_element, kUpgradeWord) != 0;
}

int32_t picture_of(int32_t header_element) {
    return HQLNIR(header_element) >= kPictureWord ? HGETI1(header_element, kPictureWord) : 0;
}

// The words of a stored description with each old instance record widened;
// false when a length word is below 1 or runs past the words, or a group
// would grow beyond its longest.
bool widen_instances(std::vector<int32_t>& words, int32_t picture) {
    if (words.empty()) return false;
    const int32_t header_length = record_length(words[0]);
    if (header_length < 1 || static_cast<std::size_t>(header_length) > words.size()) return false;
    std::size_t group = 0;  // the open group's header (index from 0), 0 when none
    std::size_t group_end = 0;
    for (std::size_t at = static_cast<std::size_t>(header_length); at < words.size();) {
        if (group != 0 && at >= group_end) group = 0;
        const int32_t header = words[at];
        const int32_t length = record_length(header);
        if (length < 1 || at + static_cast<std::size_t>(length) > words.size()) return false;
        if (header_class(header) >= kOldGroupClass) {
            group = at;
            group_end = at + static_cast<std::size_t>(length);
            ++at;
            continue;
        }
        if (record_class(header) != kInstanceClass) {
            at += static_cast<std::size_t>(length);
            continue;
        }
        if (length != kOldInstanceLength || group == 0) return false;
        if (record_length(words[group]) + 1 > kLongestGroup) {
            store_error(store_code::kTooLong, kKernelInvalid);
            return false;
        }
        const int32_t number = number_field(header) != 0 ? number_field(header) : picture;
        words[at] = kInstanceHeader;
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, number);
        words[group] = with_length(words[group], record_length(words[group]) + 1);
        ++group_end;
        at += kInstanceLength;
    }
    return true;
}

// The old 6-word directory entries (6, key, first record, tree code, type,
// words) as 7-word ones (7, picture, key, ...).
bool widen_directory(std::vector<int32_t>& words, int32_t picture) {
    if (words.empty() || words[0] < 1 || static_cast<std::size_t>(words[0]) > words.size()) return false;
    const auto length = static_cast<std::size_t>(words[0]);
    if ((length - 1) % kOldEntryWords != 0) return false;
    std::vector<int32_t> wide{0};
    for (std::size_t at = 1; at < length; at += kOldEntryWords) {
        wide.push_back(kDirectoryEntryWords);
        wide.push_back(picture);
        wide.insert(wide.end(), words.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                    words.begin() + static_cast<std::ptrdiff_t>(at + kOldEntryWords));
    }
    wide[0] = static_cast<int32_t>(wide.size());
    words = std::move(wide);
    return true;
}

}  // namespace

bool GKPFUP(int32_t header_element, int32_t element) {
    if (element == 0) {
        std::array<char, kIdentificationLength> text{};
        int32_t length = 0;
        if (HQLNSA(header_element) >= 1) HGETS1(header_element, 1, text, length);
        const char digit = length >= kIdentificationLength ? text[kIdentificationLength - 1] : '5';
        const bool older = digit >= '0' && digit < '5' && digit != '3';
        if (HQLNIR(header_element) < kUpgradeWord) HLENIR(header_element, kUpgradeWord);
        HPUTI1(header_element, kUpgradeWord, older ? 1 : 0);
        return older;
    }
    const int32_t type = HQTYPE(element);
    if (type != kStoredSegment && type != kStoredDirectory) return false;
    if (!upgrading(header_element)) return true;
    const std::span<const int32_t> held = HQIXIR(element);
    std::vector<int32_t> words(held.begin(), held.end());
    const bool widened = type == kStoredSegment ? widen_instances(words, picture_of(header_element))
                                                : widen_directory(words, picture_of(header_element));
    if (!widened) return false;
    HLENIR(element, 0);
    HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
    return true;
}

}  // namespace krv
