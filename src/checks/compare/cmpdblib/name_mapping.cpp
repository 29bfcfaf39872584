// The user's name maps applied to the pairs a reader gave: each label that
// a record's key names takes the record's new label and, through its edit
// program, a new value.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/compare/cmpdblib/reader_pairs.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/reference_readers.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/index_records.h"
#include "system/memory/index_sort.h"
#include "system/memory/index_table_layout.h"
#include "system/memory/memory_areas.h"
#include "system/text/word_packing.h"

namespace krv {

using namespace reader_pairs;

namespace {

// apply_mapping sorts the table, then passes each pair of a list through RFEDIT and writes the
// answers back over the same two strings. RFEDIT walks the records by number from 1 until DXGREC
// finds no more, comparing each key with the given label. A match supplies the new label, and a
// nonzero edit program in the record supplies the new value. The given label and value stay fixed
// during the walk, so one record's result is not fed to the next, and the last matching record
// wins.
constexpr int32_t kNotSortable = 909;
constexpr int32_t kTableNotSorted = 250;
constexpr int32_t kPairNotMapped = 251;

// A counted packed text of a record: its count word first, the count never
// trusted past the words there are.
std::string counted_text(std::span<const int32_t> words) {
    if (words.empty()) return {};
    // In a record of 31 words a count of 40 is cut to 30 and a negative one to 0, which keeps the
    // subspan below inside the record.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(words[0], 0, static_cast<int32_t>(words.size()) - 1));
    std::array<char, 4 * kMapTextWords> field{};
    const int32_t characters = UNPKTX(words.subspan(1, n), field);
    return trimmed({field.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kMostCharacters))});
}

// Text too long for the field is cut, and the result counts what was written: 120 characters into
// a field of 80 answer 80.
int32_t put_padded(std::span<char> field, std::string_view text) {
    std::ranges::fill(field, ' ');
    const std::size_t n = std::min(text.size(), field.size());
    std::copy_n(text.begin(), n, field.begin());
    return static_cast<int32_t>(n);
}

}  // namespace

// With mapping 0 the loop does not run and the label and value come back trimmed but otherwise
// unchanged. A failed record read ends the walk, yet the output fields are still filled with what
// was mapped so far, so callers must test status before using them.
void RFEDIT(int32_t mapping, std::string_view label, std::string_view value, std::span<char> new_label,
            int32_t& new_label_length, std::span<char> new_value, int32_t& new_value_length, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cmpdblib/RFEDIT");
    status = 0;
    const std::string given_label = trimmed(label);
    const std::string given_value = trimmed(value);
    std::string mapped_label = given_label;
    std::string mapped_value = given_value;
    std::vector<int32_t> key(kMapTextWords + 1);
    // One word more than the key, for the edit program that follows the text.
    std::vector<int32_t> data(kMapTextWords + 2);
    for (int32_t r = 1; mapping != 0; ++r) {
        int32_t read = 0;
        DXGREC(mapping, r, key, data, read);
        if (read == ix::kBadRecord) break;  // past the last record
        if (read != 0) {
            status = read;
            break;
        }
        if (counted_text(key) != given_label) continue;
        mapped_label = counted_text(data);
        // Drops a value that an earlier record with the same key produced, so that only this
        // record's program decides.
        mapped_value = given_value;
        const auto words = static_cast<std::size_t>(std::clamp<int32_t>(data[0], 0, kMapTextWords));
        // The program comes straight after the label's words: a count of 3 puts it in data[4]. The
        // clamp holds the index to the last word of data.
        const int32_t program = data[words + 1];
        if (program == 0) continue;
        std::array<char, kMostCharacters> edited{};
        int32_t edited_length = 0;
        int32_t edit = 0;
        TXEDVM(edited, program, given_value, edited_length, edit);
        if (edit == 0) {
            mapped_value = trimmed({edited.data(), static_cast<std::size_t>(std::clamp(edited_length, 0, kMostCharacters))});
        } else if (edit == edit_status::kEmptyResult) {
            // The caller gets a length of 1 for this blank; apply_mapping then trims it to an
            // empty string.
            mapped_value = " ";
        } else if (edit != edit_status::kNoProgram) {
            // The edit's failure goes no further than TXMES: status stays 0 and the pair keeps its
            // new label with the unedited value.
            TXMES(edit);
        }
    }
    new_label_length = put_padded(new_label, mapped_label);
    new_value_length = put_padded(new_value, mapped_value);
}

namespace reader_pairs {

void apply_mapping(int32_t mapping, int32_t list, int32_t& status) {
    status = 0;
    if (mapping == 0) return;
    int32_t sorted = 0;
    DXSORT(mapping, sorted);
    // Duplicate keys are accepted because RFEDIT reads every record rather than stopping at the
    // first match.
    if (sorted != 0 && sorted != ix::kAlreadySorted && sorted != ix::kDuplicates) {
        status = kNotSortable;
        report(kTableNotSorted, kNotSortable);
        return;
    }
    // Strings are numbered from 1, label before value, so pair 3 is strings 5 and 6. An odd string
    // at the end is ignored.
    const int32_t pairs = HQLNSA(list) / 2;
    for (int32_t k = 1; k <= pairs; ++k) {
        const std::string label = string_of(list, 2 * k - 1);
        const std::string value = string_of(list, 2 * k);
        std::array<char, kMostCharacters> new_label{};
        std::array<char, kMostCharacters> new_value{};
        int32_t label_length = 0;
        int32_t value_length = 0;
        int32_t mapped = 0;
        RFEDIT(mapping, label, value, new_label, label_length, new_value, value_length, mapped);
        if (mapped != 0) {
            // A pair that fails stays as it was while the others are still mapped, and status
            // remains 0.
            report(kPairNotMapped, mapped);
            continue;
        }
        const std::string l = trimmed({new_label.data(), static_cast<std::size_t>(label_length)});
        const std::string v = trimmed({new_value.data(), static_cast<std::size_t>(value_length)});
        HPUTS1(list, 2 * k - 1, l, static_cast<int32_t>(l.size()));
        HPUTS1(list, 2 * k, v, static_cast<int32_t>(v.size()));
    }
}

}  // namespace reader_pairs
}  // namespace krv
