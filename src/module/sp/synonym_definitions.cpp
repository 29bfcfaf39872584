// The definition directives of synonyms: $S name [defaults] = text, $G name
// = text, $U name and $O name, and $S+ and $S-. The records of a new
// synonym are written above the fill and taken into its index only once the
// whole definition has been read, so a failed one leaves the space as it
// was (but for the old synonym of that name, which has gone already).
#include <vector>

#include "module/sp/command_synonyms.h"
#include "module/sp/directive_reading.h"
#include "module/sp/synonym_space.h"

namespace krv {
namespace {

bool synonym_letter(int32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A run of letters from code on, upper-cased; false when it passes 50.
bool read_name(int32_t& code, std::vector<int32_t>& name) {
    name.clear();
    while (synonym_letter(code)) {
        if (static_cast<int32_t>(name.size()) == kLongestSynonymName) return false;
        name.push_back(directive_upper(code));
        CICHAR(code);
    }
    return true;
}

// Writes a record at the position; false when it would reach the indexes.
bool put_record(SynonymSpace& space, int32_t& at, int32_t flags, int32_t kind, const std::vector<int32_t>& text) {
    const auto n = static_cast<int32_t>(text.size());
    // One word stays for the index entry.
    if (n >= 1'000 || at + 1 + n > space.low - 1) return false;
    space.words[static_cast<std::size_t>(at)] = synonym_header(flags, kind, n);
    std::copy(text.begin(), text.end(), space.words.begin() + at + 1);
    at += 1 + n;
    return true;
}

// The text after "=" (and its blanks) to the end of the line as pieces, each ended by a
// reference "$S1" to "$S9" or by the end; references counts the highest.
// False when a record does not fit.
bool read_text(SynonymSpace& space, int32_t& at, int32_t& references, bool& empty) {
    references = 0;
    empty = true;
    std::vector<int32_t> piece;
    int32_t depth = 0;
    // The blanks after "=" are not part of the text.
    int32_t code = 0;
    CICHRB(code);
    while (code != kNewlineCode && code != kEndOfLineSentinel) {
        if (depth == 0 && (marked_as(code, 'S') || marked_as(code, 's'))) {
            int32_t next = 0;
            CICHAR(next);
            if (next >= '1' && next <= '9') {
                const int32_t k = next - '0';
                if (!put_record(space, at, 0, synonym_kind::first_piece + k - 1, piece)) return false;
                piece.clear();
                references = std::max(references, k);
                empty = false;
                CICHAR(code);
                continue;
            }
            piece.push_back(code);
            code = next;
            continue;
        }
        if (marked_as(code, '<')) {
            if (depth++ > 0) piece.push_back(code);
        } else if (marked_as(code, '>') && depth > 0) {
            if (--depth > 0) piece.push_back(code);
        } else if (marked_as(code, '/') && depth == 0) {
            piece.push_back(kNewlineCode);
        } else {
            piece.push_back(code);
        }
        CICHAR(code);
    }
    if (!piece.empty()) empty = false;
    return put_record(space, at, 0, synonym_kind::last_piece, piece);
}

void delete_unprotected(bool global) {
    SynonymSpace& space = synonym_space();
    for (int32_t i = global ? space.top : space.high; i >= (global ? space.high + 1 : space.low); --i) {
        CISYDL(i, false);
    }
}

// The index range of the ordinary or the global synonyms.
int32_t first_of(bool global) { return global ? synonym_space().high + 1 : synonym_space().low; }
int32_t last_of(bool global) { return global ? synonym_space().top : synonym_space().high; }

void switch_synonyms(bool on) {
    ci_line_buffer().synonyms_on = on;
    directive_done();
}

// Sets the flag on the synonym of the name in the range; false when none.
bool set_flag(std::span<const int32_t> name, bool global, int32_t flag) {
    SynonymSpace& space = synonym_space();
    int32_t position = 0;
    if (!CISYFD(name, first_of(global), last_of(global), position)) return false;
    int32_t& header = space.words[static_cast<std::size_t>(space.words[static_cast<std::size_t>(position)])];
    header = synonym_header(synonym_flags(header) | flag, synonym_kind_of(header), synonym_length(header));
    return true;
}

void flag_directive(bool protect) {
    int32_t code = 0;
    CICHRB(code);
    std::vector<int32_t> name;
    if (!read_name(code, name)) return directive_failed(21);
    if (name.empty() || (code != ' ' && code != kNewlineCode)) return directive_failed(protect ? 63 : 64);
    const bool found = protect ? set_flag(name, false, kSynonymProtected) | set_flag(name, true, kSynonymProtected)
                               : set_flag(name, false, kSynonymFirstOnly);
    if (!found) return directive_failed(25);
    directive_done();
}

}  // namespace

void CISYDF() {
    int32_t code = 0;
    CICHAR(code);
    if (code == '+') return switch_synonyms(true);
    if (code == '-') return switch_synonyms(false);
    while (code == ' ') CICHAR(code);
    std::vector<int32_t> name;
    if (!read_name(code, name)) return directive_failed(21);
    if (code == ' ') CICHAR(code);
    if (code == kNewlineCode) {
        if (name.size() == 1 && name[0] == 'K') {
            delete_unprotected(false);
            return directive_done();
        }
        return directive_failed(23);
    }
    if (name.empty()) return directive_failed(23);
    SynonymSpace& space = synonym_space();
    int32_t position = 0;
    if (CISYFD(name, space.low, space.high, position)) CISYDL(position, true);
    int32_t at = space.fill;
    if (!put_record(space, at, 0, 0, name)) return directive_failed(24);
    int32_t defaults = 0;
    std::vector<int32_t> text;
    while (true) {
        while (code == ' ') CICHAR(code);
        if (code == '=') break;
        if (code == kNewlineCode || code == kEndOfLineSentinel) return directive_failed(23);
        if (defaults == kMostSynonymParameters) return directive_failed(22);
        synonym_read_word(code, text);
        if (!put_record(space, at, 0, synonym_kind::first_default + defaults, text)) return directive_failed(24);
        ++defaults;
    }
    int32_t references = 0;
    bool empty = true;
    if (!read_text(space, at, references, empty)) return directive_failed(24);
    if (!empty) {
        space.words[static_cast<std::size_t>(space.fill)] =
            synonym_header(0, std::max(defaults, references), static_cast<int32_t>(name.size()));
        CISYFD(name, space.low, space.high, position);
        synonym_commit(space, false, position, at);
    }
    directive_done();
}

void CISYGD() {
    int32_t code = 0;
    CICHAR(code);
    while (code == ' ') CICHAR(code);
    std::vector<int32_t> name;
    while (code != ' ' && code != '=' && code != kNewlineCode && code != kEndOfLineSentinel) {
        if (static_cast<int32_t>(name.size()) == kLongestSynonymName) return directive_failed(52);
        name.push_back(directive_upper(code));
        CICHAR(code);
    }
    if (code == ' ') CICHAR(code);
    if (code == kNewlineCode) {
        if (name.size() == 1 && name[0] == 'K') {
            delete_unprotected(true);
            return directive_done();
        }
        return directive_failed(53);
    }
    if (code != '=' || name.empty()) return directive_failed(53);
    SynonymSpace& space = synonym_space();
    int32_t position = 0;
    if (CISYFD(name, space.high + 1, space.top, position)) CISYDL(position, true);
    int32_t at = space.fill;
    if (!put_record(space, at, 0, 0, name)) return directive_failed(24);
    int32_t references = 0;
    bool empty = true;
    if (!read_text(space, at, references, empty)) return directive_failed(24);
    if (references > 0) return directive_failed(54);
    if (!empty) {
        CISYFD(name, space.high + 1, space.top, position);
        synonym_commit(space, true, position, at);
    }
    directive_done();
}

void CISYUP() { flag_directive(true); }
void CISYOF() { flag_directive(false); }

}  // namespace krv
