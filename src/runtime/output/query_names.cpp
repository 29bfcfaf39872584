// Name codes, attribute names and element names and references appended to
// the current level.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "database/changes/element_names.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_texts.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

// Codes from the blank's own downwards fall outside the plain range: the name lists write them as
// user-defined attributes, and QADHS1 writes "Unset" for 0 and "****" for the others.
constexpr int32_t kFirstNameCode = kBlankNameCode + 1;  // "A"
constexpr int32_t kNameProperty = name_code("NAME");

// Takes 64 bits because the list code passes an absolute value, which for the smallest 32-bit
// integer does not fit in 32 bits.
bool is_name_code(int64_t code) { return code >= kFirstNameCode && code <= kLastPlainNameCode; }

void append_name_code_text(int32_t code) {
    std::array<int32_t, kPlainNameLength> text;
    int32_t length = 0;
    HSHTXT(code, text, narrow<int32_t>(text.size()), length);
    query_append_codes(query_first_codes(text, length));
}

// A user-defined attribute: ":" and its name, "****" when it has none.
void append_user_attribute(int32_t key) {
    std::array<int32_t, 256> name;
    int32_t length = 0;
    int32_t index = 0;
    int32_t error = 0;
    LXANAM(key, name, length, index, error);
    if (error != 0) {
        query_append_bytes("****");
        return;
    }
    query_append_code(':');
    query_append_codes(query_first_codes(name, length));
}

// Three sources are tried in turn: ATATXT, then ATNTXT only when the first reports an error, then
// the letters of the code itself. The second test of the error therefore covers both calls, and an
// attribute without a text still gets a name.
void append_attribute_name(int32_t code) {
    std::array<int32_t, 256> text;
    int32_t length = 0;
    int32_t error = 0;
    const auto maximum = static_cast<int32_t>(text.size());
    ATATXT(code, kNameProperty, text, maximum, length, error);
    if (error != 0) ATNTXT(code, kNameProperty, text, maximum, length, error);
    if (error != 0) return append_name_code_text(code);
    query_append_codes(query_first_codes(text, length));
}

// The list layout shared by name and attribute lists: a blank after every
// name of a longer list, and in the display modes a line break after every
// fifth name but the last ("$" first in mode 3).
template <typename AppendName>
void append_name_list(std::span<const int32_t> codes, int32_t n, AppendName append_name) {
    // From here the list's own size counts, not n: it decides whether a blank follows and which
    // name is the last.
    const std::span<const int32_t> list = query_first_codes(codes, n);
    const int32_t mode = query_mode();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The sign is dropped, so a negative code is written like its positive one. Widening first
        // keeps the smallest 32-bit integer from overflowing; its absolute value, 2147483648, is
        // then cut to INT32_MAX for the user attribute look-up.
        const int64_t code = std::llabs(list[i]);
        if (is_name_code(code)) append_name(static_cast<int32_t>(code));
        else append_user_attribute(static_cast<int32_t>(std::min<int64_t>(code, INT32_MAX)));
        if (list.size() <= 1) continue;
        query_append_code(' ');
        // The index counts from 0. With ten names a break follows the fifth (i = 4) but not the
        // tenth, as 10 < 10 fails; with eleven names both get one. The blank is already written,
        // so mode 3 gives blank, "$", new line.
        const bool fifth = (i + 1) % 5 == 0 && i + 1 < list.size();
        if (fifth && (mode == 1 || mode == 3)) {
            if (mode == 3) query_append_code('$');
            query_append_code(10);
        }
    }
}

// With reference_on_error a failed look-up writes the reference instead. Without it the error is
// ignored and whatever ELNAME left in text and length is appended; length starts at 0, so nothing
// is written if it was not set.
void append_element_name(std::span<const int32_t, 2> reference, int32_t naming, int32_t form_code,
                         bool reference_on_error) {
    std::array<int32_t, 256> text;
    int32_t length = 0;
    int32_t error = 0;
    ELNAME(reference, naming, form_code, text, length, error);
    if (error != 0 && reference_on_error) return QADREF(reference);
    query_append_codes(query_first_codes(text, length));
}

}  // namespace

// Zero has to be tested before the range, or it could not be told from an invalid code. Unlike in
// the lists, the sign is not dropped here.
void QADHS1(int32_t code) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADHS1");
    if (code == 0) return query_append_bytes("Unset");
    if (!is_name_code(code)) return query_append_bytes("****");
    append_name_code_text(code);
}

void QADHSH(std::span<const int32_t> codes, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADHSH");
    append_name_list(codes, n, append_name_code_text);
}

void QADATT(std::span<const int32_t> codes, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADATT");
    append_name_list(codes, n, append_attribute_name);
}

// A reference of 12 and 345 is written "=12/345". Both numbers share one field, so the first must
// be appended before the second is formatted.
void QADREF(std::span<const int32_t, 2> reference) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADREF");
    std::array<char, 16> number;
    query_append_code('=');
    int32_t n = FLITOA(reference[0], "MINIMUM", number);
    query_append_bytes(std::string_view(number.data(), static_cast<std::size_t>(n)));
    query_append_code('/');
    n = FLITOA(reference[1], "MINIMUM", number);
    query_append_bytes(std::string_view(number.data(), static_cast<std::size_t>(n)));
}

void QADRFL(std::span<const int32_t, 2> reference, int32_t form, int32_t naming, int32_t flags) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRFL");
    // Only the lowest bit counts: flags of 2 are not full, flags of 3 are.
    const bool full = (flags & 1) != 0;
    switch (form) {
    case 5: return append_element_name(reference, naming, name_code("TYNAME"), true);
    case 6: return append_element_name(reference, naming, name_code("TYNAMM"), true);
    case 7: return append_element_name(reference, naming, name_code("TYSEQU"), true);
    default: break;
    }
    // Form 4 skips this block, so its name does not depend on the mode. Form 3 depends on it: with
    // full set it uses "FLNM" in modes 1 and 3, but "NAME" in the others.
    const int32_t mode = query_mode();
    if (form != 4 && (mode == 1 || mode == 3)) {
        if (form == 1) return QADREF(reference);
        return append_element_name(reference, naming, full ? name_code("FLNM") : name_code("FLNN"), false);
    }
    if (form == 3 || form == 4) {
        return append_element_name(reference, naming, full ? kNameProperty : name_code("NAMN"), false);
    }
    // Reached outside modes 1 and 3 by form 1 and by forms without a case of their own. Form 2,
    // for example, is a name in mode 1 and a reference in mode 2.
    QADREF(reference);
}

void QADRFF(std::span<const int32_t, 2> reference, int32_t form, int32_t flags) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRFF");
    QADRFL(reference, form, 0, flags);
}

}  // namespace krv
