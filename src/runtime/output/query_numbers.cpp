// Integers and reals appended to the current level.
#include <algorithm>
#include <array>
#include <charconv>

#include "runtime/output/query_append.h"
#include "runtime/output/query_number_text.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

using FormatField = std::array<char, 256>;

// The count returned by the number engine is clamped to the field: a negative one gives an empty
// text. The view points into the field, which must outlive it.
std::string_view written(const FormatField& field, int32_t n) {
    return {field.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, narrow<int32_t>(field.size())))};
}

// Width 5 puts three blanks before "42"; width 1 leaves it as it is, since a text at least as wide
// as the field is appended whole.
void append_padded(std::string_view text, int32_t width) {
    const auto length = narrow<int32_t>(text.size());
    if (width > length) QADNC(' ', width - length);
    query_append_bytes(text);
}

// Blanks go between values, not after the last as in the name lists. A count below 0 or beyond the
// values is clamped. The final flush is essential: NumberText does not append its remaining text
// when it is destroyed.
template <typename T, typename AddOne>
void append_list(std::span<const T> values, int32_t n, AddOne add_one) {
    const auto count = static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(values.size())));
    NumberText text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text.add(' ');
        add_one(text, values[i]);
    }
    text.flush();
}

// One switch for the whole program; it affects only query_own_level_real_text.
bool own_level_texts = true;

}  // namespace

bool query_own_level_real_text(float value, std::string& text) {
    QueryBufferRecord& record = query_buffer_record();
    if (!own_level_texts || record.capture != nullptr) return false;
    for (const int32_t flag : trace_flags().value) {
        if (flag != 0) return false;
    }
    // The mode a new level takes: the collecting level's own where it is
    // the current one, else 1.
    const bool collecting = query_current_level() == record.collecting_level;
    // Must stay the same choice as in QUINI, or the text could get other decimals than on a level
    // really made.
    const int32_t mode = collecting && record.mode != 0 ? record.mode : 1;
    NumberText number;
    number.add_automatic(value, mode);
    // The number is read from the buffer and not flushed, so the current level stays as it was.
    // One real fits in the 256 characters, so no earlier flush happens either.
    text.assign(number.text());
    return true;
}

void set_query_own_level_texts(bool on) { own_level_texts = on; }

void QADI1(int32_t value) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADI1");
    // The format word "I" writes the plain digits.
    NumberText text;
    text.add_integer(value);
    text.flush();
}

void QADIW(int32_t value, int32_t width) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADIW");
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room.
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    append_padded(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())), width);
}

void QADIA(std::span<const int32_t> values, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADIA");
    // FLITOA's minimum width: the plain digits.
    append_list(values, n, [](NumberText& text, int32_t value) { text.add_integer(value); });
}

void QADIJ1(int32_t value, std::string_view format) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADIJ1");
    FormatField field;
    query_append_bytes(written(field, SYFMTI(value, format, field)));
}

void QADR1(float value) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADR1");
    NumberText text;
    // The mode sets the decimals: 12.34567 gets three in mode 1 and becomes "12.346", but four in
    // mode 2 and becomes "12.3457".
    text.add_automatic(value, query_mode());
    text.flush();
}

void QADRA(std::span<const float> values, int32_t n) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRA");
    const int32_t mode = query_mode();
    append_list(values, n, [mode](NumberText& text, float value) { text.add_automatic(value, mode); });
}

void QADRM(float value, int32_t decimals) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRM");
    FormatField field;
    std::string_view number = fixed_point_text(value, decimals, field);
    // Zeros are cut only behind a point, otherwise "100" would shrink to "1". The loop stops at
    // the point at the latest: "3.00" becomes "3." and then "3", while "2.50" becomes "2.5".
    if (number.find('.') != std::string_view::npos) {
        while (!number.empty() && number.back() == '0') number.remove_suffix(1);
        number = without_point(number);
    }
    query_append_bytes(number);
}

void QADRMX(float value, int32_t decimals) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRMX");
    FormatField field;
    const std::string_view number = fixed_point_text(value, decimals, field);
    // Only the bare point of a whole number goes. Negative decimals count as 0 here because
    // fixed_point_text formats them that way.
    query_append_bytes(decimals <= 0 ? without_point(number) : number);
}

void QADRW(float value, int32_t decimals, int32_t width) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRW");
    FormatField field;
    const std::string_view number = fixed_point_text(value, decimals, field);
    // The point is removed before padding, so the width counts the characters really written: 42
    // with no decimals in width 5 gets three blanks, not two.
    append_padded(decimals <= 0 ? without_point(number) : number, width);
}

void QADRJ1(float value, std::string_view format) {
    const RoutineTrace<kLibrariesFlag> trace("qulib/QADRJ1");
    FormatField field;
    // The caller's format decides the whole text; zeros or a final point are not trimmed as in
    // QADRM.
    query_append_bytes(written(field, SYFMTR(value, format, field)));
}

}  // namespace krv
