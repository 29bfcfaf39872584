/*
 * Reads attributes and names through the kernel's DGET and name routines and converts between
 * texts and packed codes. Attribute reads concern the current element, so the caller must have
 * moved to it. Each one presets a local, makes the call and asks pending_error, which clears the
 * error and decides between the value and the failure answer. A failure answer such as 0 or false
 * can therefore not be told from a real value; the functions that return a bool beside an output
 * keep the two apart.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "geometry/backend/access/access_values.h"
#include "geometry/backend/access/element_access.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::element_access {

namespace {

inline constexpr int32_t kSectionStart = 919690;
inline constexpr int32_t kSectionEnd = 644128;
inline constexpr int32_t kRepresentation = 858074;
inline constexpr int32_t kNameForm = 639374;
// Room for a full name and the type and owner texts around it.
inline constexpr int32_t kNameRoom = 1024;

// Kernel logicals are judged by their lowest bit, so -1 and 1 are both true.
bool is_true(int32_t logical) { return (logical & 1) != 0; }

// Reads up to the span's size of the array; the count read, -1 on failure.
template <typename Value, typename Reader>
int32_t read_array(Reader reader, int32_t code, std::span<Value> values) {
    // count goes in as the room available and comes back as the number read. It is clamped to the
    // span, so callers can index by it without running past the end.
    int32_t count = static_cast<int32_t>(values.size());
    reader(code, values, count);
    if (pending_error()) return -1;
    return std::clamp(count, 0, static_cast<int32_t>(values.size()));
}

}  // namespace

int32_t integer_attribute(int32_t code) {
    int32_t value = 0;
    DGETI(code, value);
    return pending_error() ? 0 : value;
}

double real_attribute(int32_t code) {
    float value = 0.0F;
    DGETR(code, value);
    return pending_error() ? 0.0 : static_cast<double>(value);
}

bool logical_attribute(int32_t code) {
    int32_t value = 0;
    DGETL(code, value);
    // The error is asked for first on purpose: with the operands swapped, a false value would skip
    // pending_error and leave the error for the next read.
    return !pending_error() && is_true(value);
}

bool reference_attribute(int32_t code, DB_Ref& out) {
    std::array<int32_t, 2> words{};
    DGETF(code, words);
    if (pending_error()) return false;
    out = DB_Ref(words[0], words[1]);
    return true;
}

DB_Ref own_reference() {
    DB_Ref out;
    reference_attribute(kOwnReferenceCode, out);
    return out;
}

bool integer_array(std::span<int32_t> out, int32_t code, int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > out.size()) return false;
    // Reads straight into out, so out may have changed even when the answer is false. An element
    // that gives 2 values where 3 were asked for counts as a failure.
    return read_array<int32_t>(DGETIA, code, out.first(static_cast<std::size_t>(count))) == count;
}

bool real_array(std::span<double> out, int32_t code, int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) > out.size()) return false;
    // The kernel gives floats, so they are read into a buffer and widened after the count is
    // checked; out is untouched on failure.
    std::vector<float> reals(static_cast<std::size_t>(count));
    if (read_array<float>(DGETRA, code, std::span<float>(reals)) != count) return false;
    std::copy(reals.begin(), reals.end(), out.begin());
    return true;
}

std::vector<DB_Ref> reference_array(int32_t code) {
    std::vector<int32_t> words(2 * static_cast<std::size_t>(kArrayLimit));
    // Counts references, not words: each takes two words, so the buffer is twice as long and
    // reference 3 lies in words 6 and 7.
    int32_t count = kArrayLimit;
    DGETFA(code, words, count);
    std::vector<DB_Ref> out;
    if (pending_error()) return out;
    count = std::clamp(count, 0, kArrayLimit);
    for (int32_t i = 0; i < count; ++i) out.emplace_back(words[2 * i], words[2 * i + 1]);
    return out;
}

std::vector<bool> logical_array(int32_t code) {
    std::vector<int32_t> values(static_cast<std::size_t>(kArrayLimit));
    const int32_t count = read_array<int32_t>(DGETLA, code, std::span<int32_t>(values));
    std::vector<bool> out;
    // A failed read gives a count of -1, so the loop does not run and the result is empty.
    for (int32_t i = 0; i < count; ++i) out.push_back(is_true(values[static_cast<std::size_t>(i)]));
    return out;
}

int32_t name_text(const DB_Ref& reference, std::span<int32_t> text) {
    if (text.empty()) return 1;
    // The name routine is given room for the longest name; the caller's span
    // takes what fits of it, one word kept back for the end.
    std::array<int32_t, kNameRoom> name{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(std::span<const int32_t, 2>(reference.asPointer(), 2), 0, kNameForm, name, length, status);
    pending_error();
    // The test for an empty span above keeps size() - 1 from wrapping round. A name of 14
    // characters in a span of 10 words gives n = 9: nine characters and the 0 in text[9].
    const std::size_t n = std::min(static_cast<std::size_t>(std::clamp(length, 0, kNameRoom)), text.size() - 1);
    std::copy_n(name.begin(), n, text.begin());
    text[n] = 0;
    // Only the name routine's status decides; a kernel error is cleared above but does not make
    // the answer 1.
    return status == 0 ? 0 : 1;
}

int32_t element_type() { return integer_attribute(kElementTypeCode); }

float section_length() {
    std::array<double, 3> start{};
    std::array<double, 3> end{};
    if (!real_array(start, kSectionStart, 3) || !real_array(end, kSectionEnd, 3)) return 0.0F;
    // Ends at (0,0,0) and (3,4,0) give 5. Coinciding ends also give 0, the same answer as a failed
    // read.
    return static_cast<float>(std::hypot(end[0] - start[0], end[1] - start[1], end[2] - start[2]));
}

bool representation_value(int32_t& out) {
    int32_t value = 0;
    DGETI(kRepresentation, value);
    if (pending_error()) return false;
    out = value;
    return true;
}

int32_t code_of_text(std::string_view text) {
    std::array<int32_t, 6> words{};
    words.fill(' ');
    const std::size_t n = std::min<std::size_t>(text.size(), words.size());
    // Through unsigned char, so that a character above 127 does not become a negative word. "AB"
    // is packed as A, B and four blanks.
    for (std::size_t i = 0; i < n; ++i) words[i] = static_cast<unsigned char>(text[i]);
    int32_t code = 0;
    HSHPK6(words, static_cast<int32_t>(words.size()), code);
    return code;
}

std::string text_of_code(int32_t code) {
    std::array<int32_t, 6> words{};
    int32_t length = 0;
    HSHTXT(code, words, static_cast<int32_t>(words.size()), length);
    std::string out;
    for (int32_t i = 0; i < std::clamp(length, 0, 6); ++i) {
        const int32_t c = words[static_cast<std::size_t>(i)];
        // Stops at the first blank, so a text with a blank inside it comes back cut there.
        if (c == ' ') break;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

void message(int32_t module, int32_t number) { MSSAGE(module, number, true); }

}  // namespace krv::element_access
