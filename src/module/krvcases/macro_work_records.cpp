/*
 * Reads the macro work file back one record at a time, in the order its words were written. The
 * signs of the two head words and the attribute decide a record's kind, and the kind decides which
 * words follow. Because records have no common length, each branch must take exactly its own
 * words, or the next head would be read from the wrong place. Lengths are checked before anything
 * is sized by them, and an out-of-range one ends the reading.
 */
#include "module/krvcases/macro_work_records.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "system/files/binary_files.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace work_records {
namespace {

constexpr int32_t kLongestRecordName = 121;
constexpr int32_t kCodeLength = 5;
constexpr int32_t kMostReals = 3;
// These three codes tell how a plain record goes on after its attribute; read_plain treats other
// values as a record with further words but no second name.
constexpr int32_t kRecordEnd = -999;
constexpr int32_t kRecordEndWithName = -998;
constexpr int32_t kRecordWithTwoNames = -997;

std::array<int32_t, 2> read_reference(int32_t token) {
    std::array<int32_t, 2> reference{};
    BRIA(reference, 2, token);
    return reference;
}

std::string read_characters(int32_t count, int32_t token) {
    // The count must not be negative, as it would turn into a huge size; read_name checks it first
    // and read_code passes a constant.
    std::vector<int32_t> words(static_cast<std::size_t>(count));
    BRIA(words, count, token);
    std::string text;
    // Each word carries one character in its low byte: 65 gives A, and higher bits are dropped.
    for (int32_t word : words) text.push_back(static_cast<char>(word & 0xFF));
    return text;
}

// A length word and that many characters; a length outside the writers'
// room ends the file's reading as damaged.
bool read_name(int32_t token, std::string& name) {
    int32_t length = 0;
    BRINT(length, token);
    if (length < 0 || length > kLongestRecordName) return false;
    name = read_characters(length, token);
    return true;
}

// Codes fill five characters, so trailing blanks are cut; "ZDIS " would otherwise match no name in
// macro_value_kind.
std::string read_code(int32_t token) { return std::string(trim_right(read_characters(kCodeLength, token))); }

bool read_reals(int32_t token, std::vector<float>& reals) {
    int32_t count = 0;
    BRINT(count, token);
    if (count < 0 || count > kMostReals) return false;
    reals.assign(static_cast<std::size_t>(count), 0.0F);
    BRRA(reals, count, token);
    return true;
}

void read_value(int32_t token, MacroWorkRecord& record, bool& whole) {
    switch (macro_value_kind(record.attribute)) {
        case MacroValueKind::word: {
            // The code is stored as a real number and is turned back into an integer here.
            float value = 0.0F;
            BRREAL(value, token);
            record.word = static_cast<int32_t>(value);
            break;
        }
        case MacroValueKind::real: record.reals.assign(1, 0.0F); BRREAL(record.reals[0], token); break;
        case MacroValueKind::position:
        case MacroValueKind::direction: whole = read_reals(token, record.reals); break;
        case MacroValueKind::none: break;
    }
    // A value is followed by one more word. It is read and dropped so that the next read starts at
    // the following record's head.
    int32_t end = 0;
    BRINT(end, token);
}

void read_plain(int32_t token, MacroWorkRecord& record, bool& whole) {
    BRINT(record.code, token);
    if (record.code == kRecordEnd) return;
    if (record.code == kRecordEndWithName) {
        record.second_name = read_code(token);
        return;
    }
    // After -997 comes a second name and then the further attribute, reference and name; -998 has
    // the second name alone and -999 has nothing more.
    if (record.code == kRecordWithTwoNames) record.second_name = read_code(token);
    record.further_attribute = read_code(token);
    record.further = read_reference(token);
    whole = read_name(token, record.further_name);
}

}  // namespace
}  // namespace work_records

// Compares the trimmed attribute exactly. The reader and the macro writer both use it, so a name
// added here changes what is read as well as what is written.
MacroValueKind macro_value_kind(const std::string& attribute) {
    constexpr std::array<std::string_view, 2> kWords{"CTYS", "CTYE"};
    constexpr std::array<std::string_view, 3> kReals{"ZDIS", "SZDI", "EZDI"};
    constexpr std::array<std::string_view, 2> kPositions{"POSS", "POSE"};
    constexpr std::array<std::string_view, 2> kDirections{"DRNS", "DRNE"};
    const auto among = [&](const auto& names) { return std::ranges::find(names, attribute) != names.end(); };
    if (among(kWords)) return MacroValueKind::word;
    if (among(kReals)) return MacroValueKind::real;
    if (among(kPositions)) return MacroValueKind::position;
    if (among(kDirections)) return MacroValueKind::direction;
    return MacroValueKind::none;
}

bool read_macro_work_record(int32_t token, MacroWorkRecord& record) {
    // Empties the fields the last record filled; a second name left over would be written into the
    // next command.
    record = {};
    const std::array<int32_t, 2> head = work_records::read_reference(token);
    if ((head[0] == 0 && head[1] == 0) || BRWERR() != 0) return false;
    // Heads of -12, 345 are a geometry record and 12, -345 an attribute record; two negative words
    // also count as attribute. With neither, the kind of a fresh record stays.
    if (head[0] < 0 && head[1] > 0) {
        record.kind = MacroRecordKind::geometry;
    } else if (head[1] < 0) {
        record.kind = MacroRecordKind::attribute;
    }
    // The signs only carried the kind, so the reference proper is the pair without them.
    record.element = {std::abs(head[0]), std::abs(head[1])};
    if (!work_records::read_name(token, record.element_name)) return false;
    record.related = work_records::read_reference(token);
    if (!work_records::read_name(token, record.related_name)) return false;
    record.attribute = work_records::read_code(token);
    // A member that could not be made is written with its second word
    // negated as a real change is, but holds a geometry record's words: its
    // "attribute" is the member's type, which no real change is of.
    if (record.kind == MacroRecordKind::attribute && macro_value_kind(record.attribute) == MacroValueKind::none) {
        record.kind = MacroRecordKind::geometry;
    }
    bool whole = true;
    switch (record.kind) {
        case MacroRecordKind::geometry:
            BRRA(record.direction, 3, token);
            record.side = work_records::read_code(token);
            break;
        case MacroRecordKind::attribute: work_records::read_value(token, record, whole); break;
        case MacroRecordKind::plain: work_records::read_plain(token, record, whole); break;
    }
    // Read errors are looked at once after the last word, so a record cut short is refused
    // although its fields are partly filled.
    return whole && BRWERR() == 0;
}

}  // namespace krv
