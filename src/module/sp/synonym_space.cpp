// The synonym space: records, the two sorted indexes, deletion with the
// records behind closed up, the listings and the saved state.
#include <algorithm>
#include <string>

#include "module/sp/command_synonyms.h"
#include "module/sp/directive_reading.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_records.h"
#include "module/sp/synonym_space.h"
#include "runtime/output/channels.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

constexpr int32_t kStateWords = 4;

// Shorter names first, then by their characters.
int compare_names(std::span<const int32_t> a, std::span<const int32_t> b) {
    // Thus ZZ stands before ABC. Search and the check on restoring both rely on this order;
    // changing it would make saved indexes unusable.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// Text grows up from position 1 and the indexes grow down from top. With size 100, low is 101 and
// high 100, so both index ranges are empty; position 0 stays unused.
void empty_space(SynonymSpace& space, int32_t size) {
    space.words.assign(static_cast<std::size_t>(size) + 3, 0);
    space.top = size;
    space.fill = 1;
    space.low = size + 1;
    space.high = size;
}

std::string shown_character(int32_t code) {
    const int32_t offset = ci_limits().mark_offset;
    if (code == kNewlineCode) return "$/";
    if (code >= offset) return "$" + std::string(1, static_cast<char>(code - offset));
    return std::string(1, static_cast<char>(code));
}

// An ordinary first-only synonym MV with one parameter, its default A and the text "MOVE " before
// that parameter is listed as "$SO1 MV A =MOVE $S1".
std::string synonym_listing_line(const SynonymSpace& space, int32_t record, bool global) {
    const int32_t header = space.words[static_cast<std::size_t>(record)];
    const int32_t flags = synonym_flags(header);
    const std::string mark = global ? "$G" : "$S";
    std::string line = mark;
    if ((flags & kSynonymProtected) != 0) line += "U";
    if ((flags & kSynonymFirstOnly) != 0) line += "O";
    line += std::to_string(synonym_kind_of(header)) + " ";
    for (const int32_t c : synonym_name(space, record)) line += static_cast<char>(c);
    line += " ";
    int32_t at = record + 1 + synonym_length(header);
    bool text_started = false;
    while (at <= space.top) {
        const int32_t h = space.words[static_cast<std::size_t>(at)];
        const int32_t kind = synonym_kind_of(h);
        if (kind >= synonym_kind::first_piece && !text_started) {
            line += "=";
            text_started = true;
        }
        std::string text;
        for (int32_t i = 1; i <= synonym_length(h); ++i) text += shown_character(space.words[static_cast<std::size_t>(at + i)]);
        if (kind < synonym_kind::first_piece) {
            // An empty default is shown as an empty pair, so that the defaults after it keep their
            // places.
            line += (text.empty() ? "$<$>" : text) + " ";
        } else {
            line += text;
            if (kind < synonym_kind::last_piece) line += mark + std::to_string(kind - synonym_kind::first_piece + 1);
        }
        at += 1 + synonym_length(h);
        if (kind == synonym_kind::last_piece) break;
    }
    return line;
}

// The records of the text area, walked whole: every header of a known kind
// and length within the fill, names and kinds in their order.
bool records_hang_together(const SynonymSpace& space, std::vector<int32_t>& starts) {
    int32_t at = 1;
    while (at < space.fill) {
        const int32_t start = at;
        const int32_t header = space.words[static_cast<std::size_t>(at)];
        // A synonym opens with its name record, whose kind is a parameter count from 0 to 9 and
        // whose flags are at most U and O together, 3. Negative headers are refused before their
        // digits are used as a length.
        if (header < 0 || synonym_kind_of(header) > 9 || synonym_flags(header) > 3 ||
            synonym_length(header) < 1 || synonym_length(header) > kLongestSynonymName) {
            return false;
        }
        at += 1 + synonym_length(header);
        int32_t previous = 0;
        while (true) {
            // The fill was reached before a last piece, so the synonym is incomplete.
            if (at >= space.fill) return false;
            const int32_t h = space.words[static_cast<std::size_t>(at)];
            const int32_t kind = synonym_kind_of(h);
            if (h < 0 || synonym_flags(h) != 0 || kind < synonym_kind::first_default || kind > synonym_kind::last_piece ||
                (kind < synonym_kind::first_piece && previous >= synonym_kind::first_piece)) {
                return false;
            }
            at += 1 + synonym_length(h);
            if (at > space.fill) return false;
            previous = kind;
            if (kind == synonym_kind::last_piece) break;
        }
        // Starts are gathered in rising order, which the binary search in SYNRST needs.
        starts.push_back(start);
    }
    return true;
}

}  // namespace

[[gnu::hot]] SynonymSpace& synonym_space() {
    static LastingRecord<SynonymSpace> record;
    SynonymSpace& space = record.get();
    const int32_t size = ci_limits().synonym_words;
    // A default-built space has top 0 and no words, so this also allocates it on first use. A
    // changed size drops every synonym, because index positions count from the old top.
    if (space.top != size) empty_space(space, size);
    return space;
}

void synonym_read_word(int32_t& code, std::vector<int32_t>& text) {
    text.clear();
    int32_t depth = 0;
    // A blank ends the word only outside brackets, a newline even inside them. "$<a $<b$>$>" gives
    // "a $<b$>": depth goes 1, 2, 1, 0 and only the inner pair is kept.
    while (code != kNewlineCode && code != kEndOfLineSentinel && (depth > 0 || code != ' ')) {
        if (marked_as(code, '<')) {
            if (depth++ > 0) text.push_back(code);
        } else if (marked_as(code, '>') && depth > 0) {
            if (--depth > 0) text.push_back(code);
        } else if (marked_as(code, '/') && depth == 0) {
            text.push_back(kNewlineCode);
        } else {
            text.push_back(code);
        }
        CICHAR(code);
    }
}

// The result is a view into the space's words, so it must not be used after a commit, deletion or
// restore has moved them.
std::span<const int32_t> synonym_name(const SynonymSpace& space, int32_t record) {
    const int32_t header = space.words[static_cast<std::size_t>(record)];
    return std::span<const int32_t>(space.words).subspan(static_cast<std::size_t>(record) + 1,
                                                         static_cast<std::size_t>(synonym_length(header)));
}

int32_t synonym_end(const SynonymSpace& space, int32_t record) {
    int32_t at = record + 1 + synonym_length(space.words[static_cast<std::size_t>(record)]);
    while (at < space.fill) {
        const int32_t header = space.words[static_cast<std::size_t>(at)];
        at += 1 + synonym_length(header);
        if (synonym_kind_of(header) == synonym_kind::last_piece) break;
    }
    return at;
}

// The caller must have left a free word below low for the new entry. With low 98, high 99 and top
// 100, a global synonym at position 100 moves entries 98 and 99 down to 97 and 98 and takes 99;
// high becomes 98, as the whole ordinary index has shifted.
void synonym_commit(SynonymSpace& space, bool global, int32_t position, int32_t end) {
    auto& w = space.words;
    for (int32_t i = space.low; i < position; ++i) w[static_cast<std::size_t>(i - 1)] = w[static_cast<std::size_t>(i)];
    // The entry must take the old fill, where the new name record starts, before the fill moves
    // on.
    w[static_cast<std::size_t>(position - 1)] = space.fill;
    --space.low;
    if (global) --space.high;
    space.fill = end;
}

// Binary search over one index; first and last must not span both, since each is sorted by itself.
// Without a match, position is where the name belongs: the first greater entry, or last + 1, and
// first itself for an empty range. synonym_commit takes that value.
bool CISYFD(std::span<const int32_t> name, int32_t first, int32_t last, int32_t& position) {
    const SynonymSpace& space = synonym_space();
    int32_t lower = first;
    int32_t upper = last + 1;
    while (lower < upper) {
        const int32_t middle = (lower + upper) / 2;
        const int order = compare_names(synonym_name(space, space.words[static_cast<std::size_t>(middle)]), name);
        if (order == 0) {
            position = middle;
            return true;
        }
        (order < 0 ? lower : upper) = order < 0 ? middle + 1 : middle;
    }
    position = lower;
    return false;
}

bool CISYDL(int32_t position, bool force) {
    SynonymSpace& space = synonym_space();
    auto& w = space.words;
    const int32_t record = w[static_cast<std::size_t>(position)];
    if (!force && (synonym_flags(w[static_cast<std::size_t>(record)]) & kSynonymProtected) != 0) return false;
    // Decided before the bounds move, since position is compared with the old high.
    const bool global = position > space.high;
    // Going downwards, each entry is read before it is overwritten, and the freed word joins the
    // gap below the indexes.
    for (int32_t i = position; i > space.low; --i) w[static_cast<std::size_t>(i)] = w[static_cast<std::size_t>(i - 1)];
    ++space.low;
    if (global) ++space.high;
    const int32_t end = synonym_end(space, record);
    const int32_t length = end - record;
    std::copy(w.begin() + end, w.begin() + space.fill, w.begin() + record);
    space.fill -= length;
    // Entries of records behind the gap follow them down. Removing words 11 to 20 turns an entry
    // of 21 into 11, while an entry of 1 stays.
    for (int32_t i = space.low; i <= space.top; ++i) {
        if (w[static_cast<std::size_t>(i)] > record) w[static_cast<std::size_t>(i)] -= length;
    }
    return true;
}

int32_t ci_synonym_words_used() {
    const SynonymSpace& space = synonym_space();
    return space.fill - 1 + space.top - space.low + 1;
}

void CISYLS(bool global) {
    const SynonymSpace& space = synonym_space();
    const int32_t first = global ? space.high + 1 : space.low;
    const int32_t last = global ? space.top : space.high;
    if (first > last) {
        CIERR(global ? 57 : 26);
        CIDISC();
        // After a directive next_token hands this class on, and ci_tokenise then drops the line's
        // tokens.
        ci_line_buffer().current_class = kClassEmptyLine;
        return;
    }
    CICPMS();
    for (int32_t i = first; i <= last; ++i) {
        OCTEXT(synonym_listing_line(space, space.words[static_cast<std::size_t>(i)], global));
        OCFLSH();
    }
    // The switch concerns ordinary synonyms only; ci_global_synonym_text does not look at it.
    if (!global) {
        OCTEXT(std::string("Synonym translation ") + (ci_line_buffer().synonyms_on ? "ON" : "OFF"));
        OCFLSH();
    }
    OCPOP();
    directive_done();
}

void SYNSAV(std::span<int32_t> buffer, int32_t& needed, int32_t capacity, int32_t& status) {
    const SynonymSpace& space = synonym_space();
    const int32_t text = space.fill - 1;
    const int32_t index = space.top - space.low + 1;
    // The free gap is left out: top 100, low 98 and fill 31 need 4 + 30 + 3 = 37 words. The figure
    // is set before the capacity test, so a caller refused with status 1 learns the size to
    // provide.
    needed = kStateWords + text + index;
    status = 1;
    if (capacity < needed || buffer.size() < static_cast<std::size_t>(needed)) return;
    buffer[0] = space.low;
    buffer[1] = space.high;
    buffer[2] = space.top;
    buffer[3] = text;
    std::copy_n(space.words.begin() + 1, text, buffer.begin() + kStateWords);
    std::copy_n(space.words.begin() + space.low, index, buffer.begin() + kStateWords + text);
    status = 0;
}

void SYNRST(std::span<const int32_t> buffer, int32_t length, int32_t& status) {
    status = 1;
    if (length < kStateWords || static_cast<std::size_t>(length) > buffer.size()) return;
    SynonymSpace& space = synonym_space();
    const int32_t low = buffer[0];
    const int32_t high = buffer[1];
    const int32_t top = buffer[2];
    const int32_t text = buffer[3];
    // The size must match because low and high are absolute positions. The text may touch the
    // indexes but not overlap them, and low = top + 1 with high = top stands for no synonyms.
    if (top != space.top || text < 0 || low < text + 1 || low > top + 1 || high < low - 1 || high > top ||
        length != kStateWords + text + (top - low + 1)) {
        return;
    }
    // Built aside, so that a refused state leaves the present synonyms untouched.
    SynonymSpace restored;
    empty_space(restored, top);
    std::copy_n(buffer.begin() + kStateWords, text, restored.words.begin() + 1);
    std::copy_n(buffer.begin() + kStateWords + text, top - low + 1, restored.words.begin() + low);
    restored.fill = text + 1;
    restored.low = low;
    restored.high = high;
    std::vector<int32_t> starts;
    if (!records_hang_together(restored, starts)) return;
    // Every index entry names a record, once, and each index is in order.
    std::vector<int32_t> named;
    for (int32_t i = low; i <= top; ++i) {
        const int32_t record = restored.words[static_cast<std::size_t>(i)];
        // An entry must be a known record start before its name is read through it.
        if (!std::binary_search(starts.begin(), starts.end(), record)) return;
        named.push_back(record);
        // The first global entry is not compared with the last ordinary one, as the same name may
        // stand in both indexes. Within one index an equal name is refused too.
        if (i > low && i != high + 1) {
            const int32_t before = restored.words[static_cast<std::size_t>(i - 1)];
            if (compare_names(synonym_name(restored, before), synonym_name(restored, record)) >= 0) return;
        }
    }
    std::sort(named.begin(), named.end());
    // All entries are known starts; if they are also distinct and as many as the starts, no record
    // is left without an entry.
    if (std::adjacent_find(named.begin(), named.end()) != named.end() || named.size() != starts.size()) return;
    space = std::move(restored);
    status = 0;
}

}  // namespace krv
