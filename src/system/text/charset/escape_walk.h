#pragma once
// Walking a text in the internal format piece by piece: single characters, the
// escape markers "&~" and " &", and the pairs between them. Every routine that
// reads escapes goes through here, so they all agree on where an escape begins
// and ends, and on what is reported about empty and unterminated escapes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "system/text/charset/charset_diagnostics.h"

namespace krv::fecs {

inline constexpr int32_t kAmpersand = '&';
inline constexpr int32_t kTilde = '~';
inline constexpr int32_t kBlank = ' ';

// An index or count of a text as the routines hand it back: their texts are
// far shorter than 2^31, so it is not checked.
inline int32_t as_int(std::size_t n) { return static_cast<int32_t>(n); }

// A character of an int-array or byte text as its code.
inline int32_t code_at(std::span<const int32_t> text, std::size_t i) { return text[i]; }
inline int32_t code_at(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

template <class Text>
bool opener_at(const Text& text, std::size_t i) {
    return i + 1 < text.size() && code_at(text, i) == kAmpersand && code_at(text, i + 1) == kTilde;
}

template <class Text>
bool closer_at(const Text& text, std::size_t i) {
    return i + 1 < text.size() && code_at(text, i) == kBlank && code_at(text, i + 1) == kAmpersand;
}

// Where the escape whose pairs start at first ends: the index of its closer,
// or the text's size when it is never closed.
template <class Text>
std::size_t closer_of(const Text& text, std::size_t first) {
    std::size_t i = first;
    while (i + 1 < text.size() && !closer_at(text, i)) i += 2;
    return i + 1 < text.size() ? i : text.size();
}

inline void report_empty_escape(std::string_view routine) {
    charset_message(routine, "Empty FECS string");
}

inline void report_unterminated_escape(std::string_view routine) {
    charset_message(routine, "string ended whilst in FECS");
}

enum class Piece { single, pair, opener, closer };

struct Step {
    Piece piece = Piece::single;
    std::size_t at = 0;  // index of the piece's first word
    int32_t first = 0;
    int32_t second = 0;  // pairs only
    bool in_escape = false;  // a single word left over at the end of an escape
};

// Steps through a text: outside an escape every word is a character; inside,
// words go in pairs until the closer, and a last word on its own is a single.
template <class Text>
class Walker {
public:
    Walker(Text text, std::string_view routine) : text_(text), routine_(routine) {}

    bool next(Step& step) {
        const std::size_t n = text_.size();
        if (pos_ >= n) {
            if (inside_ && !ended_) report_unterminated_escape(routine_);
            ended_ = true;
            return false;
        }
        if (!inside_) {
            if (opener_at(text_, pos_)) {
                step = {Piece::opener, pos_, kAmpersand, kTilde, false};
                pos_ += 2;
                inside_ = true;
                just_opened_ = true;
                return true;
            }
            step = {Piece::single, pos_, code_at(text_, pos_), 0, false};
            ++pos_;
            return true;
        }
        if (closer_at(text_, pos_)) {
            if (just_opened_) report_empty_escape(routine_);
            step = {Piece::closer, pos_, kBlank, kAmpersand, false};
            pos_ += 2;
            inside_ = false;
            just_opened_ = false;
            return true;
        }
        just_opened_ = false;
        if (pos_ + 1 < n) {
            step = {Piece::pair, pos_, code_at(text_, pos_), code_at(text_, pos_ + 1), true};
            pos_ += 2;
        } else {
            step = {Piece::single, pos_, code_at(text_, pos_), 0, true};
            ++pos_;
        }
        return true;
    }

private:
    Text text_;
    std::string_view routine_;
    std::size_t pos_ = 0;
    bool inside_ = false;
    bool just_opened_ = false;
    bool ended_ = false;
};

}  // namespace krv::fecs
