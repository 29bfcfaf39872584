// Splitting an edit string into tokens: directions, counts, action letters,
// quoted arguments and brackets.
#include <algorithm>

#include "checks/compare/txlib/edit_program.h"
#include "checks/compare/txlib/edit_strings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

using namespace edit_status;

// Cuts an edit string into classified tokens. TXLEXS trims the string and calls TXLEX until it
// reports the end, and TXLEX takes the class from TXCLAS by the token's first character. The
// position pair carries the progress between calls: its first value is the next character to read,
// 1-based, and its second the last one allowed. Each token is stored as a string and an integer at
// the same index.
int32_t TXCLAS(char character) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXCLAS");
    switch (character) {
        case '+':
        case '-': return edit_token::kDirection;
        case '*': return edit_token::kCount;
        case '"':
        case '|': return edit_token::kArgument;
        case '<':
        case '>': return edit_token::kBracket;
        default: return character >= '0' && character <= '9' ? edit_token::kCount : edit_token::kAction;
    }
}

void TXLEX(std::span<char> token, std::string_view edit, std::span<int32_t, 2> position, int32_t& token_length,
           int32_t& token_class, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXLEX");
    token_length = 0;
    token_class = 0;
    // The limit given by the caller is cut to the real length of the string, so the reads below
    // stay inside it.
    const int32_t last = std::min(position[1], static_cast<int32_t>(edit.size()));
    int32_t p = std::max(position[0], 1);
    while (p <= last && (edit[static_cast<std::size_t>(p - 1)] == ' ' || edit[static_cast<std::size_t>(p - 1)] == '\t')) ++p;
    position[0] = p;
    if (p > last) {
        status = kEndOfString;
        return;
    }
    const auto at = [&](int32_t q) { return edit[static_cast<std::size_t>(q - 1)]; };
    const char first = at(p);
    token_class = TXCLAS(first);
    int32_t begin = p;
    int32_t end = p;  // one past the token's text
    int32_t next = p + 1;
    if (token_class == edit_token::kArgument) {
        // An argument ends at the same character that opened it, so the other quote may appear
        // inside: "a|b" in double quotes gives a|b. On an error the position stays at the opening
        // quote.
        int32_t close = p + 1;
        while (close <= last && at(close) != first) ++close;
        if (close > last) {
            status = kUnclosedArgument;
            return;
        }
        if (close == p + 1) {
            status = kEmptyArgument;
            return;
        }
        begin = p + 1;
        end = close;
        next = close + 1;
    } else if (first == '*') {
        // An asterisk is handed on as the digits 120, so that the compiler can read it like any
        // written count.
        constexpr std::string_view large = "120";
        std::ranges::fill(token, ' ');
        std::copy_n(large.begin(), std::min(large.size(), token.size()), token.begin());
        token_length = static_cast<int32_t>(large.size());
        position[0] = p + 1;
        status = 0;
        return;
    } else if (token_class == edit_token::kCount) {
        while (end <= last && at(end) >= '0' && at(end) <= '9') ++end;
        next = end;
    } else {
        end = p + 1;
    }
    // For "12d" read from position 1, begin is 1 and end is 3, so the length is 2 and the next
    // call starts at the "d".
    token_length = end - begin;
    put_padded(token, edit.substr(static_cast<std::size_t>(begin - 1), static_cast<std::size_t>(token_length)));
    position[0] = next;
    status = 0;
}

void TXLEXS(std::string_view edit, int32_t tokens, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("txlib/TXLEXS");
    std::array<int32_t, 2> position{1, static_cast<int32_t>(trim_right(edit).size())};
    // A string of nothing but blanks is reported as having no program, before any token is read.
    if (position[1] == 0) {
        status = kNoProgram;
        return;
    }
    std::array<char, kEditTextLength> token{};
    while (true) {
        int32_t length = 0;
        int32_t token_class = 0;
        TXLEX(token, edit, position, length, token_class, status);
        // Reaching the end is the normal way out, so the code is turned into success here.
        if (status == kEndOfString) {
            status = 0;
            return;
        }
        if (status != 0) return;
        // The length is that of the text in the edit string and can exceed the token buffer. It
        // must be checked before a view of that length is made over the buffer.
        if (length > kEditTextLength) {
            status = kTooLong;
            return;
        }
        HADDS1(tokens, 0, std::string_view(token.data(), static_cast<std::size_t>(length)), length);
        HADDI1(tokens, 0, token_class);
    }
}

}  // namespace krv
