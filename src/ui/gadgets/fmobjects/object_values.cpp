/*
 * Turns macro variables into C++ values and back for the forms object methods. Object members are
 * held as REALs, so element and token reads pass through truncated_member and handle_of, which
 * make anything unusable 0. Texts travel as one integer word per character in both directions.
 * Results are returned as tokens of new local variables, and failures as ERROR objects of one
 * module, so a method can hand either straight back to the engine.
 */
#include "ui/gadgets/fmobjects/object_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::size_t kTypeNameLimit = 80;

bool truncated_member(int32_t token, std::string_view member, int32_t& value) {
    value = 0;
    double real = 0.0;
    if (!ZEKGOR(token, member, real)) return false;
    value = handle_of(real);
    return true;
}

}  // namespace

// 12.9 gives 12 and -12.9 gives -12; 3.0e9, NaN and infinity give 0.
int32_t handle_of(double real) {
    // A handle or token that no longer fits a word is no handle at all.
    if (!std::isfinite(real) || std::fabs(real) > 2.0e9) return 0;
    return static_cast<int32_t>(std::trunc(real));
}

int32_t forms_object_error(int32_t number) { return ZEKCEO(kFormsObjectModule, number, true); }

int32_t forms_object_error(int32_t number, std::string_view insert) {
    // The insert must be in place before the ERROR object is made, as the message takes its text
    // from there.
    MRSNCH(1, insert, narrow<int32_t>(insert.size()));
    return forms_object_error(number);
}

bool object_element(int32_t token, int32_t& element) { return truncated_member(token, "ELT", element); }

bool object_form_token(int32_t token, int32_t& form_token) { return truncated_member(token, "FTKN", form_token); }

int32_t element_kind(int32_t element) { return element != 0 && HQEXST(element) ? HQTYPE(element) : 0; }

bool whole_number(double value, int32_t& n) {
    // The comparison is negated so that NaN, for which every comparison is false, is refused too.
    // Exactly 2.0e9 is refused here, though handle_of accepts it.
    if (!(std::fabs(value) < 2.0e9)) return false;
    n = static_cast<int32_t>(std::trunc(value));
    return true;
}

bool string_argument(int32_t token, std::size_t limit, std::string& text) {
    // The room is left unfilled: a value is mostly far shorter than the
    // limit, and clearing the whole of it cost more than the read.
    constexpr std::size_t kOnStack = 256;
    std::array<int32_t, kOnStack> near;
    std::unique_ptr<int32_t[]> far;
    int32_t* room = near.data();
    if (limit > kOnStack) {
        far = std::make_unique_for_overwrite<int32_t[]>(limit);
        room = far.get();
    }
    const std::span<int32_t> words(room, limit);
    int32_t count = 0;
    if (!ZEKGSV(token, words, narrow<int32_t>(words.size()), count)) return false;
    // Only the first n words are read below; the clamp keeps a count outside 0 to limit from
    // reaching past the room.
    const auto n = static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(limit)));
    text.resize(n);
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(words[i] & 0xFF);
    return true;
}

std::string argument_text(int32_t token, std::size_t limit) {
    std::string text;
    if (!string_argument(token, limit, text)) return {};
    return text;
}

std::string type_name_of(int32_t token) {
    std::array<char, kTypeNameLimit> field{};
    ZEKGTY(token, field);
    return std::string(trim_right(std::string_view(field.data(), field.size())));
}

int32_t new_local_string(std::string_view text) {
    const int32_t token = ZEKCV(" ", 1, "STRING", 6, false);
    std::vector<int32_t> words;
    words.reserve(text.size());
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233, not -23.
    for (const char c : text) words.push_back(static_cast<unsigned char>(c));
    ZEKSSV(token, words, narrow<int32_t>(words.size()));
    return token;
}

int32_t new_local_real(double value) {
    const int32_t token = ZEKCV(" ", 1, "REAL", 4, false);
    ZEKSRV(token, value);
    return token;
}

int32_t new_local_boolean(bool value) {
    const int32_t token = ZEKCV(" ", 1, "BOOLEAN", 7, false);
    ZEKSBV(token, value);
    return token;
}

}  // namespace krv
