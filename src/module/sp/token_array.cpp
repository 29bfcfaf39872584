// Tokenising a line: the next token's class from the scanner or a directive,
// its header and value words in the token array.
#include <algorithm>

#include "module/sp/command_synonyms.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/line_tokens.h"
#include "module/sp/scanner.h"
#include "module/sp/scanner_values.h"
#include "module/sp/input_directives.h"

namespace krv {
namespace {

constexpr int32_t kMostSynonymRepeats = 10;

int32_t capacity(const CiTokenArray& tokens) {
    return static_cast<int32_t>(tokens.words.size()) - 1 - kFileNameReserveWords;
}

// A long file name may use the room kept behind the limit for it, so that a
// file is named by its whole path whatever the limit of the array.
bool is_packed_file_name(const CiTokenArray& tokens, std::span<const int32_t> value) {
    return tokens.words[static_cast<std::size_t>(tokens.current)] == kClassName && !value.empty() && value[0] < 0;
}

// The class of the next token: the scanner's, a directive's, or one of the
// input processor's own ends.
int32_t next_token() {
    CiLineBuffer& line = ci_line_buffer();
    line.current_class = 0;
    while (true) {
        int32_t c = 0;
        CICHRB(c);
        if (c == kEndOfLineSentinel) return kClassSentinel;
        line.token_start = line.read_position - 2;
        if (c < ci_limits().mark_offset) {
            // The scanner moves the last class on itself.
            const int32_t previous = line.last_class;
            CISCAN(line.preceded_by_blank);
            const int32_t k = line.current_class;
            if (k == 0) {
                CIERR(50);
                return kClassFailed;
            }
            if (k == kClassFailed) return k;
            if (k == 1 && previous == 1) return kClassEmptyLine;
            if (k < kClassListingPath) line.last_class = k;
            return k;
        }
        line.escape_seen = true;
        CIDIRC();
        if (line.current_class >= 0) return line.current_class;
        // The directive left the rest of the line to be read.
    }
}

}  // namespace

[[gnu::hot]] void ci_tokenise() {
    CiLineBuffer& line = ci_line_buffer();
    CiTokenArray& tokens = ci_token_array();
    line.status = 0;
    tokens.used = 0;
    tokens.current = 0;
    // The unread part of the line moves to its front.
    if (line.read_position > 1) {
        const int32_t unread = std::max(0, line.length - line.read_position + 1);
        std::copy_n(line.chars.begin() + line.read_position, unread, line.chars.begin() + 1);
        line.length = unread;
        line.read_position = 1;
    }
    // A synonym expanded again and again at one column is a loop.
    int32_t expansion_column = 0;
    int32_t repeats = 0;
    while (true) {
        const int32_t k = next_token();
        if (k == kClassWord && !ci_function_scope_running() &&
            ci_synonym_to_expand(scanner_values().word.view(), tokens.used == 0)) {
            if (line.token_start != expansion_column) {
                expansion_column = line.token_start;
                repeats = 0;
            } else if (++repeats > kMostSynonymRepeats) {
                CIERR(18);
                line.status = 3;
                break;
            }
            if (!CISYNX()) {
                line.status = 1;
                break;
            }
            continue;
        }
        if (k == kClassFailed) {
            line.status = 2;
            break;
        }
        if (k == kClassEmptyLine) {
            tokens.used = 0;
            break;
        }
        if (k == kClassSentinel) {
            CIDISC();
            break;
        }
        if (capacity(tokens) - tokens.used < kTokenHeaderWords) {
            CIERR(16);
            line.status = 1;
            break;
        }
        const int32_t at = tokens.used + 1;
        auto words = tokens.words.begin() + at;
        words[0] = k;
        words[1] = line.token_start;
        words[2] = 0;
        words[3] = std::max(0, line.read_position - 1 - line.token_start);
        words[4] = 0;
        tokens.used += kTokenHeaderWords;
        tokens.current = at;
        if (k >= kClassListingPath || k == 1) break;
        if (!CISTOR(k)) {
            line.status = 1;
            break;
        }
    }
    if (line.status == 1) {
        line.length = std::min(line.length, ci_limits().input_width);
        line.token_start = 0;
    }
}

[[gnu::hot]] bool CIPLCE(std::span<const int32_t> value) {
    CiTokenArray& tokens = ci_token_array();
    if (tokens.current < 1) return false;
    const auto at = static_cast<std::size_t>(tokens.current);
    const int32_t old_length = tokens.words[at + 4];
    const auto new_length = static_cast<int32_t>(value.size());
    const int32_t grow = new_length - old_length;
    const int32_t room = capacity(tokens) + (is_packed_file_name(tokens, value) ? kFileNameReserveWords : 0);
    if (tokens.used + grow > room) {
        CIERR(16);
        return false;
    }
    auto behind = tokens.words.begin() + static_cast<std::ptrdiff_t>(at + kTokenHeaderWords) + old_length;
    auto end = tokens.words.begin() + tokens.used + 1;
    if (grow > 0) {
        std::copy_backward(behind, end, end + grow);
    } else if (grow < 0) {
        std::copy(behind, end, behind + grow);
    }
    std::copy(value.begin(), value.end(), tokens.words.begin() + static_cast<std::ptrdiff_t>(at + kTokenHeaderWords));
    tokens.words[at + 4] = new_length;
    tokens.used += grow;
    return true;
}

bool CICLSQ(int32_t& token_class) {
    token_class = ci_line_buffer().current_class;
    return token_class != 0;
}

}  // namespace krv
