/*
 * Formats labels and values and appends them to the tracer's pending line. The functions in
 * trace_values hold the layouts, and each tests that value output is active, so the MTR routines
 * at the end simply chain a label, a value and an optional line end. Scalars leave the line open
 * for the next call, while arrays close the label's line and write complete rows of their own.
 */
#include "runtime/trace/value_tracers.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "runtime/trace/muvo_hash.h"
#include "runtime/trace/tracer.h"

namespace krv {
namespace trace_values {
namespace {

constexpr std::size_t kNumbersPerRow = 5;
constexpr std::size_t kWordsPerRow = 10;
constexpr int kCodeNameField = 7;

// The width is a minimum: 3.14159 in width 12 gives eight blanks and "3.14", and width 0 gives no
// blanks at all. Longer numbers are not cut to the width.
std::string fixed2(double value, int width) {
    char buffer[400];  // room for the largest double written in full
    const int n = std::snprintf(buffer, sizeof buffer, "%*.2f", width, value);
    // snprintf answers the length the full text would have, or a negative value on failure, so it
    // is bounded by what the buffer holds; a failure gives an empty string.
    return std::string(buffer, n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// long long holds every int32_t and uint32_t value unchanged. The longest, -2147483648, takes 11
// characters, so at least one blank parts neighbours in a row.
std::string right12(long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%12lld", value);
    return buffer;
}

// Ends the pending line, then writes the items in indented rows.
template <typename Items, typename Format>
void rows(const Items& items, std::size_t per_row, Format format) {
    if (!trace_values_active()) return;
    // Ends the line that holds the label, so an empty array still leaves the label on a finished
    // line.
    trace_end_value_line();
    for (std::size_t i = 0; i < items.size(); i += per_row) {
        trace_pad_to_depth();
        // The first bound ends a short last row: 12 values at 5 per row give rows of 5, 5 and 2.
        for (std::size_t j = i; j < items.size() && j < i + per_row; ++j) trace_append(format(items[j]));
        trace_end_value_line();
    }
}

void indented(std::string_view text) {
    trace_pad_to_depth();
    trace_append(text);
}

// Both texts are six characters wide, which keeps the columns of logical_rows aligned.
std::string_view logical_text(bool value) { return value ? "True  " : "False "; }

}  // namespace

void integer(int32_t value) {
    // Appended without padding, unlike the other scalars, so the number follows directly on what
    // the line holds.
    if (trace_values_active()) trace_append(std::to_string(value));
}

void integer_rows(std::span<const int32_t> values) {
    rows(values, kNumbersPerRow, [](int32_t v) { return right12(v); });
}

void unsigned_rows(std::span<const uint32_t> values) {
    rows(values, kNumbersPerRow, [](uint32_t v) { return right12(v); });
}

void real(double value) {
    if (trace_values_active()) indented(fixed2(value, 0));
}

void real_rows(std::span<const float> values) {
    rows(values, kNumbersPerRow, [](float v) { return fixed2(v, 12); });
}

void real_rows(std::span<const double> values) {
    rows(values, kNumbersPerRow, [](double v) { return fixed2(v, 12); });
}

void text(std::string_view text) {
    if (trace_values_active()) indented(text);
}

void word_characters(std::span<const int32_t> words) {
    if (!trace_values_active()) return;
    std::string characters;
    // Only the low byte counts: the word 0x20202041 gives "A".
    for (int32_t word : words) characters += static_cast<char>(word & 0xFF);
    indented(characters);
}

void logical(bool value) {
    if (trace_values_active()) indented(logical_text(value));
}

void logical_rows(std::span<const int32_t> values) {
    // Only the lowest bit decides: 2 is False, while 3 and -1 are True.
    rows(values, kWordsPerRow, [](int32_t v) { return logical_text((v & 1) != 0); });
}

void name_code(int32_t code) {
    if (trace_values_active()) indented(MUVO_Hash(code).Text(kCodeNameField));
}

void name_code_rows(std::span<const int32_t> codes) {
    rows(codes, kWordsPerRow, [](int32_t v) { return MUVO_Hash(v).Text(kCodeNameField); });
}

void reference(int32_t first, int32_t second) {
    if (!trace_values_active()) return;
    // Two numbers of up to 11 characters, the two signs and the terminator need 25 characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "=%d/%d", static_cast<int>(first), static_cast<int>(second));
    indented(buffer);
}

void end_line() {
    if (trace_values_active()) trace_end_value_line();
}

void tab_to(int32_t column) {
    if (trace_values_active()) trace_tab_to(column);
}

}  // namespace trace_values

namespace {
void end_if(bool end_line) {
    if (end_line) trace_values::end_line();
}
}  // namespace

// No end_line choice here or in the other array routines, since the rows end their own lines.
void MTRIAR(std::string_view label, std::span<const int32_t> values) {
    trace_values::text(label);
    trace_values::integer_rows(values);
}

void MTRCAR(std::string_view label, std::span<const int32_t> text, bool end_line) {
    trace_values::text(label);
    trace_values::word_characters(text);
    end_if(end_line);
}

void MTRINT(std::string_view label, int32_t value, bool end_line) {
    trace_values::text(label);
    trace_values::integer(value);
    end_if(end_line);
}

void MTRLAR(std::string_view label, std::span<const int32_t> values) {
    trace_values::text(label);
    trace_values::logical_rows(values);
}

void MTRLOG(std::string_view label, bool value, bool end_line) {
    trace_values::text(label);
    trace_values::logical(value);
    end_if(end_line);
}

void MTRRAR(std::string_view label, std::span<const float> values) {
    trace_values::text(label);
    trace_values::real_rows(values);
}

void MTRREL(std::string_view label, float value, bool end_line) {
    trace_values::text(label);
    trace_values::real(value);
    end_if(end_line);
}

// The parameter hides the function of the same name, so the calls need their trace_values
// qualifier.
void MTRTXT(std::string_view label, std::string_view text, bool end_line) {
    trace_values::text(label);
    trace_values::text(text);
    end_if(end_line);
}

void MTRLAB(std::string_view label) { trace_values::text(label); }

void MTRHAR(std::string_view label, std::span<const int32_t> codes) {
    trace_values::text(label);
    trace_values::name_code_rows(codes);
}

void MTRHSH(std::string_view label, int32_t code, bool end_line) {
    trace_values::text(label);
    trace_values::name_code(code);
    end_if(end_line);
}

void MTRREF(std::string_view label, std::span<const int32_t, 2> reference, bool end_line) {
    trace_values::text(label);
    trace_values::reference(reference[0], reference[1]);
    end_if(end_line);
}

// Closes a line that earlier calls left open with end_line false.
void MTREOL() { trace_values::end_line(); }

void MTRTAB(int32_t column) { trace_values::tab_to(column); }

}  // namespace krv
