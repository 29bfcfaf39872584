#pragma once
// What the entries share: texts taken up to their last non-blank or with the
// length given, the trace form of a global flag, and the typed variable of a
// token checked before a typed read or write.
// Implemented in entry_values.cpp.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

class ZEKVariable;

// The first length characters (0 to the text's size). Inline: every entry
// cuts its name and type with it.
inline std::string_view zek_first(std::string_view text, int32_t length) {
    return text.substr(0, static_cast<std::size_t>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size()))));
}
// A text of exactly one blank taken as empty.
inline std::string_view zek_blank_as_empty(std::string_view text) { return text == " " ? std::string_view() : text; }
// Up to the last non-blank.
std::string_view zek_trimmed(std::string_view text);
// " '!" or " '!!".
std::string_view zek_marks(bool global);
// The low byte of each word.
std::string zek_text_of_words(std::span<const int32_t> words);
// A double as the standard output stream writes it.
std::string zek_real_text(double value);
// The variable of the token, references followed, when it has the type;
// otherwise null: after the store's report of a token that names nothing, or
// the internal error "VARIABLE TYPE ERROR".
ZEKVariable* zek_typed_variable(int32_t token, int32_t type);
// The member of the object of the token when it has the type; otherwise
// null after the internal error "STRUCTURE MEMBER NOT FOUND: " and the name,
// or "VARIABLE TYPE ERROR".
ZEKVariable* zek_typed_member(int32_t token, std::string_view member, int32_t type);

}  // namespace krv
