// The label-value lists of the reference readers.
#include "checks/compare/cmpdblib/reader_pairs.h"

#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/numbers/number_text.h"

namespace krv::reader_pairs {

namespace {
// Builds flat lists in which label and value strings alternate. The pair functions read one
// attribute of the current element and hand it to append, which puts both strings through trimmed
// before adding them. The text, integer and name reads clear the kernel error they may cause, so a
// failure shows only in the list and does not upset the check after the next read.
constexpr int32_t kMessageModule = 77;
constexpr std::size_t kNameRoom = 256;
}  // namespace

// The cut comes before the trim, so a blank left last by the cut goes too: 119 letters, a blank
// and more text give 119 characters. A text of blanks alone gives an empty string.
std::string trimmed(std::string_view text) {
    text = text.substr(0, kMostCharacters);
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// Both strings are added even when the value is empty, which keeps labels on odd numbers and
// values on even ones, as apply_mapping expects.
void append(int32_t list, std::string_view label, std::string_view value) {
    const std::string l = trimmed(label);
    const std::string v = trimmed(value);
    HADDS1(list, 0, l, static_cast<int32_t>(l.size()));
    HADDS1(list, 0, v, static_cast<int32_t>(v.size()));
}

// The string starts as 120 blanks to give HGETS1 room, then shrinks to the count it answered.
std::string string_of(int32_t list, int32_t k) {
    std::string text(kMostCharacters, ' ');
    int32_t characters = 0;
    HGETS1(list, k, text, characters);
    text.resize(static_cast<std::size_t>(std::clamp(characters, 0, kMostCharacters)));
    return text;
}

void report(int32_t number, int32_t insert) {
    MRSINT(1, insert);
    ERROR(kMessageModule, number, true);
}

// A failed lookup is not told apart from an element without a name. The room is 256 characters,
// but trimmed cuts the result to 120.
std::string name_of(std::span<const int32_t, 2> reference) {
    if (is_null_reference(reference)) return {};
    std::array<char, kNameRoom> text{};
    int32_t length = 0;
    UTNMRF(reference, text, length);
    db_clear_error();
    return trimmed({text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kNameRoom))});
}

// On failure text keeps what it held before the call.
bool read_text(int32_t attribute, std::string& text) {
    std::array<char, kMostCharacters> field{};
    int32_t characters = 0;
    DGETS(attribute, field, characters);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    text = trimmed({field.data(), static_cast<std::size_t>(std::clamp(characters, 0, kMostCharacters))});
    return true;
}

void text_pair(int32_t list, std::string_view label, int32_t attribute) {
    std::string text;
    if (!read_text(attribute, text)) return;
    append(list, label, text.empty() ? kUnset : std::string_view(text));
}

void reference_pair(int32_t list, std::string_view label, int32_t attribute) {
    ElementRef reference{};
    // A null reference makes name_of answer an empty text, so the pair is still added, as "Unset".
    if (!read_reference(attribute, reference)) reference = {};
    const std::string name = name_of(reference);
    append(list, label, name.empty() ? kUnset : std::string_view(name));
}

void integer_pair(int32_t list, std::string_view label, int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    std::array<char, 16> field{};
    const int32_t n = SYFMTI(value, "M", field);
    const std::string digits = trimmed({field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, 16))});
    append(list, label, digits.empty() ? kUnset : std::string_view(digits));
}

}  // namespace krv::reader_pairs
