// Element words through the direct-access records of the file layer.
#include <algorithm>
#include <vector>

#include "graphics/kernel/interface/kernel_records.h"
#include "system/files/file_records.h"
#include "system/memory/memory_areas.h"

namespace krv {

bool GKFRDR(int32_t file, int32_t record_length, int32_t first_record, int32_t element, int32_t first_word,
            int32_t count) {
    if (record_length < 1 || first_record < 1 || first_word < 1 || count < 0) return false;
    std::vector<int32_t> buffer(static_cast<std::size_t>(record_length));
    int32_t record = first_record;
    int64_t word = first_word;
    for (int32_t remaining = count; remaining > 0; ++record) {
        if (!FHRREC(file, record, buffer, record_length)) return false;
        const int32_t n = std::min(record_length, remaining);
        // The element grows only by what has arrived, whatever count claimed.
        if (word - 1 + n > HQLNIR(element)) HLENIR(element, static_cast<int32_t>(word - 1 + n));
        const std::span<int32_t> words = HQIXIR(element);
        if (static_cast<int64_t>(words.size()) < word - 1 + n) return false;
        std::copy_n(buffer.begin(), n, words.begin() + (word - 1));
        word += n;
        remaining -= n;
    }
    return true;
}

bool GKFWRR(int32_t file, int32_t record_length, int32_t element, int32_t first_word, int32_t count,
            int32_t& record) {
    if (record_length < 1 || record < 1 || first_word < 1 || count < 0) return false;
    const std::span<const int32_t> words = HQIXIR(element);
    if (static_cast<int64_t>(first_word) - 1 + count > static_cast<int64_t>(words.size())) return false;
    std::vector<int32_t> buffer(static_cast<std::size_t>(record_length));
    std::size_t at = static_cast<std::size_t>(first_word - 1);
    for (int32_t remaining = count; remaining > 0; ++record) {
        const int32_t n = std::min(record_length, remaining);
        if (n == record_length) {
            if (!FHWREC(file, record, words.subspan(at, static_cast<std::size_t>(n)), record_length)) return false;
        } else {
            std::fill(buffer.begin(), buffer.end(), 0);
            std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(at), n, buffer.begin());
            if (!FHWREC(file, record, buffer, record_length)) return false;
        }
        at += static_cast<std::size_t>(n);
        remaining -= n;
    }
    return true;
}

}  // namespace krv
