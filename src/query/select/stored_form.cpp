// The checks every reader of stored selection words makes before it trusts
// them: the words come back from element attributes and rule records, so a
// length or an item may point anywhere.
#include "query/stored_selection.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr std::size_t kLengthWord = 0;
constexpr std::size_t kMarkerWord = 1;
constexpr std::size_t kVersionWord = 2;
// The variable record's third word (its n) counted from the item's code.
constexpr std::size_t kRecordCountOffset = 3;
constexpr int32_t kRecordFixedWords = 3;
constexpr int32_t kDatabaseItemWords = 3;

}  // namespace

SelectionLibraryRecord& selection_library() {
    static SelectionLibraryRecord record;
    return record;
}

std::span<const int32_t> stored_selection_words(std::span<const int32_t> words) {
    if (words.size() < static_cast<std::size_t>(kSelectionHeaderWords)) return {};
    const int32_t length = words[kLengthWord];
    if (length < kSelectionHeaderWords || static_cast<std::size_t>(length) > words.size()) return {};
    return words.first(static_cast<std::size_t>(length));
}

int32_t selection_format_status(std::span<const int32_t> words) {
    if (words[kMarkerWord] != kSelectionMarker) return kNotASelection;
    const int32_t version = words[kVersionWord];
    if (version == kSelectionVersion) return 0;
    MRSREL(1, static_cast<float>(kSelectionVersion) + static_cast<float>(kSelectionSubVersion) / 10.0F);
    MRSREL(2, static_cast<float>(version));
    return kOtherSelectionVersion;
}

std::span<const int32_t> embedded_array(std::span<const int32_t> words, std::size_t at) {
    if (at >= words.size()) return {};
    const int32_t length = words[at];
    if (length < 1 || static_cast<std::size_t>(length) > words.size() - at) return {};
    return words.subspan(at, static_cast<std::size_t>(length));
}

int32_t selection_item_words(std::span<const int32_t> words, std::size_t i) {
    if (i >= words.size()) return 0;
    const std::size_t left = words.size() - i;
    int32_t count = 1;
    switch (words[i]) {
        case kItemHierarchy:
        case kItemClass:
        case kItemVolume:
        case kItemWith:
            if (left < 2 || words[i + 1] < 1) return 0;
            count = words[i + 1] >= static_cast<int32_t>(left) ? 0 : words[i + 1] + 1;
            break;
        case kItemArray:
        case kItemArrayRoots:
            if (left <= kRecordCountOffset || words[i + kRecordCountOffset] < 0) return 0;
            if (words[i + kRecordCountOffset] >= static_cast<int32_t>(left) - kRecordFixedWords) return 0;
            count = words[i + kRecordCountOffset] + kRecordFixedWords + 1;
            break;
        case kItemDatabase: count = kDatabaseItemWords; break;
        case kItemFrom:
        case kItemFromRoots: return 0;
        default: break;
    }
    return static_cast<std::size_t>(count) <= left ? count : 0;
}

}  // namespace krv
