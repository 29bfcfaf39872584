/*
 * Holds the one numbering record shared by all spool numbering routines and converts between
 * strings and counted texts, which keep their length in word 0 and one character in each following
 * word.
 */
#include "drawings/spool/splnum/spool_numbering_record.h"

#include <algorithm>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/spool_keys.h"
#include "drawings/spool/spool_start.h"
#include "drawings/spool/splnum/spool_text_access.h"

namespace krv {

SpoolNumberingRecord& spool_numbering_record() {
    static SpoolNumberingRecord record;
    return record;
}

// Also drops the function and prefix settings. The mode survives, as it is not part of the record.
void reset_spool_numbering_record() { spool_numbering_record() = SpoolNumberingRecord{}; }

std::string counted_string(std::span<const int32_t> counted) {
    if (counted.empty()) return {};
    // The stored count is not relied on: 12 in a span of 11 words reads 10 characters, and a
    // negative count reads none.
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(counted[0], 0, static_cast<int32_t>(counted.size() - 1)));
    std::string text;
    text.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) text.push_back(static_cast<char>(counted[i]));
    return text;
}

void assign_counted(std::span<int32_t> counted, std::string_view text) {
    if (counted.empty()) return;
    std::fill(counted.begin(), counted.end(), 0);
    // Longer text is cut to fit: 41 words keep 40 characters.
    const std::size_t kept = std::min(text.size(), counted.size() - 1);
    // The cast keeps characters above 127 from becoming negative words.
    for (std::size_t i = 0; i < kept; ++i) counted[i + 1] = static_cast<unsigned char>(text[i]);
    counted[0] = static_cast<int32_t>(kept);
}

int32_t spool_numbering_mode() { return spool_removal_flag(); }
void set_spool_numbering_mode(int32_t mode) { spool_removal_flag() = mode; }

void set_spool_number_prefix(bool on) {
    SpoolNumberingRecord& record = spool_numbering_record();
    record.prefix_set = on;
    if (!on) record.prefix = {};
}

std::string spool_number_prefix() {
    const SpoolNumberingRecord& record = spool_numbering_record();
    return record.prefix_set ? counted_string(record.prefix) : std::string{};
}

}  // namespace krv
