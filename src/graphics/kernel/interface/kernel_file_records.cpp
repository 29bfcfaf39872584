// Element words through the direct-access records of the file layer, whole
// records moved many at a time straight between the element and the file.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/kernel/interface/kernel_records.h"
#include "system/files/file_records.h"
#include "system/files/search_paths.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The most records one transfer moves: the element grows by no more than
// that beyond what has arrived.
constexpr int32_t kRecordsATransfer = 512;

// The words a file holds from a record on; -1 when its size cannot be told.
int64_t words_held_from(int32_t file, int32_t record, int32_t record_length) {
    std::array<char, 32> answer{};
    if (!FHINFO(file, "", 1, answer)) return -1;
    int64_t bytes = 0;
    for (const char c : answer) {
        if (c < '0' || c > '9') break;
        bytes = bytes * 10 + (c - '0');
    }
    return bytes / 4 - int64_t{record - 1} * record_length;
}

}  // namespace

bool GKFRDR(int32_t file, int32_t record_length, int32_t first_record, int32_t element, int32_t first_word,
            int32_t count) {
    if (record_length < 1 || first_record < 1 || first_word < 1 || count < 0) return false;
    int32_t record = first_record;
    int64_t word = first_word;
    int32_t remaining = count;
    // Words the file plainly holds are made room for at once, not in steps.
    if (count > kRecordsATransfer * int64_t{record_length} && words_held_from(file, first_record, record_length) >= count &&
        word - 1 + count > HQLNIR(element)) {
        HLENIR(element, static_cast<int32_t>(word - 1 + count));
    }
    while (remaining >= record_length) {
        const int32_t records = std::min(remaining / record_length, kRecordsATransfer);
        const int32_t words = records * record_length;
        const int32_t held = HQLNIR(element);
        if (word - 1 + words > held) HLENIR(element, static_cast<int32_t>(word - 1 + words));
        const std::span<int32_t> all = HQIXIR(element);
        if (static_cast<int64_t>(all.size()) < word - 1 + words) return false;
        int32_t arrived = 0;
        if (!FHRRCS(file, record, all.subspan(static_cast<std::size_t>(word - 1), static_cast<std::size_t>(words)), words,
                    arrived)) {
            // The element keeps only what arrived.
            HLENIR(element, static_cast<int32_t>(std::max<int64_t>(held, word - 1 + int64_t{arrived} * record_length)));
            return false;
        }
        record += records;
        word += words;
        remaining -= words;
    }
    if (remaining == 0) return true;
    std::vector<int32_t> buffer(static_cast<std::size_t>(record_length));
    if (!FHRREC(file, record, buffer, record_length)) return false;
    if (word - 1 + remaining > HQLNIR(element)) HLENIR(element, static_cast<int32_t>(word - 1 + remaining));
    const std::span<int32_t> all = HQIXIR(element);
    std::copy_n(buffer.begin(), remaining, all.begin() + (word - 1));
    return true;
}

bool GKFWRR(int32_t file, int32_t record_length, int32_t element, int32_t first_word, int32_t count,
            int32_t& record) {
    if (record_length < 1 || record < 1 || first_word < 1 || count < 0) return false;
    const std::span<const int32_t> words = HQIXIR(element);
    if (static_cast<int64_t>(first_word) - 1 + count > static_cast<int64_t>(words.size())) return false;
    const auto whole = count / record_length * record_length;
    const auto at = static_cast<std::size_t>(first_word - 1);
    if (whole > 0) {
        if (!FHWRCS(file, record, words.subspan(at, static_cast<std::size_t>(whole)), whole)) return false;
        record += whole / record_length;
    }
    if (whole == count) return true;
    // The last record padded with zeros.
    std::vector<int32_t> buffer(static_cast<std::size_t>(record_length), 0);
    std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(whole)), count - whole,
                buffer.begin());
    if (!FHWREC(file, record, buffer, record_length)) return false;
    ++record;
    return true;
}

}  // namespace krv
