// The report of the detail lists: what the next production draws and leaves out.
#include <algorithm>
#include <array>
#include <cctype>
#include <span>
#include <string>

#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace iso_query;

namespace {

// Two words of reference and one of type, as append_detail_entry stores them; only the reference
// is shown.
constexpr int32_t kEntryWords = 3;
constexpr int32_t kLabelLength = 40;
constexpr int32_t kRangeJoinMessage = 423;

// Empty when there is no list or no such text, so a caller can ask for a label without checking
// first. At most 40 characters are taken, and trailing blanks are dropped.
std::string list_label(int32_t list_index, int32_t entry) {
    const int32_t list = iso_shared().detailList[static_cast<std::size_t>(list_index)];
    if (list == 0 || entry < 1 || entry > HQLNSA(list)) return {};
    std::array<char, kLabelLength> value{};
    int32_t n = 0;
    HGETS1(list, entry, value, n);
    std::string result(value.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kLabelLength)));
    result.erase(result.find_last_not_of(' ') + 1);
    return result;
}

// "12/14" shown with the joining word in place of the "/".
std::string range_text(std::string range, int32_t mode) {
    // Only two runs of digits around the first slash are joined: 12/14 splits at position 2, while
    // A/2 or 1/2/3 comes back unchanged, as does every range in full mode.
    const std::size_t slash = range.find('/');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    };
    if (mode == kFull || slash == std::string::npos || !digits(std::string_view(range).substr(0, slash)) ||
        !digits(std::string_view(range).substr(slash + 1))) {
        return range;
    }
    std::array<char, kLabelLength> join{};
    int32_t length = 0;
    MRMESL(33, kRangeJoinMessage, join, length);
    std::string joined = range.substr(0, slash) + std::string(join.data(), static_cast<std::size_t>(std::max(length, 0))) +
                         range.substr(slash + 1);
    if (joined.size() > static_cast<std::size_t>(kLabelLength)) joined.resize(kLabelLength);
    return joined;
}

std::span<int32_t> entries(int32_t list_index) {
    const int32_t list = iso_shared().detailList[static_cast<std::size_t>(list_index)];
    return list == 0 ? std::span<int32_t>{} : HQIXIR(list);
}

void element(std::span<const int32_t> words) {
    const std::array<int32_t, 2> reference{words[0], words[1]};
    separate();
    QADRFF(reference, 1, 0);
}

// The entries of one list with their labels; answers whether there were any.
bool labelled_entries(int32_t list_index, int32_t number, int32_t mode) {
    // Entry and text numbers rise together: the entry at word offset 6 is entry 3, with its range
    // in the list at list_index + 1 and its name in the one at list_index + 2. A tail shorter than
    // three words is left out.
    const std::span<int32_t> words = entries(list_index);
    int32_t entry = 0;
    for (std::size_t i = 0; i + kEntryWords <= words.size(); i += kEntryWords) {
        ++entry;
        label(number);
        const std::string name = list_label(list_index + 2, entry);
        if (name.empty()) {
            label(441);
        } else {
            // The name has to be set as message argument 1 before the message that uses it is
            // written; the range below reuses the same argument.
            MRSNCH(1, name, static_cast<int32_t>(name.size()));
            label(440);
        }
        const std::string range = range_text(list_label(list_index + 1, entry), mode);
        MRSNCH(1, range, static_cast<int32_t>(range.size()));
        label(439);
        element(words.subspan(i, kEntryWords));
        line_end();
    }
    return entry > 0;
}

// Spool entries follow the plain ones without labels, and they count as content: only when there
// are neither does the single line for an empty list appear, without message 105 in set-only mode.
void detail_list(int32_t list_index, bool spools, int32_t number, int32_t mode) {
    bool any = labelled_entries(list_index, number, mode);
    if (spools) {
        const std::span<int32_t> words = entries(kSpoolAddListIndex);
        for (std::size_t i = 0; i + kEntryWords <= words.size(); i += kEntryWords) {
            label(number);
            element(words.subspan(i, kEntryWords));
            line_end();
            any = true;
        }
    }
    if (any) return;
    label(number);
    if (mode != kSetOnly) label(105);
    line_end();
}

}  // namespace

// Full mode puts a heading line before each list. Spools are shown with the add list only, since
// labelled_entries reads just the plain entries.
void QDETAI(int32_t mode) {
    if (mode == kFull) {
        label(106);
        line_end();
    }
    detail_list(kAddListIndex, true, 107, mode);
    if (mode == kFull) {
        label(108);
        line_end();
    }
    detail_list(kRemoveListIndex, false, 109, mode);
}

}  // namespace krv
