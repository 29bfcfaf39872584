// Replacing a synonym's word in the line buffer by its text, its parameters
// taken from the words after it; the tokeniser then reads the text from the
// word's column, so a synonym's text may hold synonyms itself.
#include <algorithm>
#include <vector>

#include "module/sp/command_synonyms.h"
#include "module/sp/directive_reading.h"
#include "module/sp/synonym_space.h"

namespace krv {
namespace {

// The record's text words.
std::span<const int32_t> record_text(const SynonymSpace& space, int32_t at) {
    return std::span<const int32_t>(space.words).subspan(static_cast<std::size_t>(at) + 1,
                                                         static_cast<std::size_t>(synonym_length(space.words[static_cast<std::size_t>(at)])));
}

}  // namespace

// Only the ordinary index, low to high, is searched, so a global synonym is not expanded here. The
// word is compared as it stands; unlike CISYNX, nothing is turned into capitals first.
[[gnu::hot]] bool ci_synonym_to_expand(std::span<const int32_t> word, bool first_token) {
    const SynonymSpace& space = synonym_space();
    if (!ci_line_buffer().synonyms_on || space.low > space.high || word.empty()) return false;
    int32_t position = 0;
    if (!CISYFD(word, space.low, space.high, position)) return false;
    const int32_t header = space.words[static_cast<std::size_t>(space.words[static_cast<std::size_t>(position)])];
    return first_token || (synonym_flags(header) & kSynonymFirstOnly) == 0;
}

bool CISYNX() {
    CiLineBuffer& line = ci_line_buffer();
    const SynonymSpace& space = synonym_space();
    // The word lies between the two positions: with token_start 4 and read_position 8 it is
    // characters 5 to 7, three of them.
    const std::span<const int32_t> word(line.chars.data() + line.token_start + 1,
                                        static_cast<std::size_t>(line.read_position - 1 - line.token_start));
    std::vector<int32_t> upper(word.begin(), word.end());
    for (int32_t& c : upper) c = directive_upper(c);
    int32_t position = 0;
    if (!CISYFD(upper, space.low, space.high, position)) return false;
    const int32_t record = space.words[static_cast<std::size_t>(position)];
    // In a name record the kind field holds the number of parameters.
    const int32_t count = synonym_kind_of(space.words[static_cast<std::size_t>(record)]);

    std::vector<std::vector<int32_t>> given;
    for (int32_t k = 0; k < std::min(count, kMostSynonymParameters); ++k) {
        int32_t code = 0;
        CICHRB(code);
        if (code == kNewlineCode || code == kEndOfLineSentinel) {
            if (code == kNewlineCode) CIUNRD();
            break;
        }
        std::vector<int32_t>& text = given.emplace_back();
        synonym_read_word(code, text);
        // The blank or newline that ended the word goes back, so that it opens the rest and still
        // parts the expansion from what follows.
        if (code != kEndOfLineSentinel) CIUNRD();
    }
    // Copied out before anything is written, since the expansion goes into the same buffer and may
    // run over these characters.
    const std::vector<int32_t> rest(line.chars.begin() + line.read_position, line.chars.begin() + line.length + 1);

    std::vector<int32_t> expanded;
    std::vector<std::vector<int32_t>> defaults(kMostSynonymParameters);
    int32_t at = record + 1 + synonym_length(space.words[static_cast<std::size_t>(record)]);
    while (at < space.fill) {
        const int32_t header = space.words[static_cast<std::size_t>(at)];
        const int32_t kind = synonym_kind_of(header);
        const std::span<const int32_t> text = record_text(space, at);
        if (kind < synonym_kind::first_piece) {
            defaults[static_cast<std::size_t>(kind - synonym_kind::first_default)].assign(text.begin(), text.end());
        } else {
            expanded.insert(expanded.end(), text.begin(), text.end());
            if (kind < synonym_kind::last_piece) {
                const auto k = static_cast<std::size_t>(kind - synonym_kind::first_piece);
                // Defaults stand before the pieces in a synonym's records, so they are all
                // collected by now. A parameter given as "$<$>" counts as given and puts in
                // nothing; one not given and without a default also leaves nothing.
                const std::vector<int32_t>& value = k < given.size() ? given[k] : defaults[k];
                expanded.insert(expanded.end(), value.begin(), value.end());
            }
        }
        at += 1 + synonym_length(header);
        if (kind == synonym_kind::last_piece) break;
    }
    // With token_start 4, six expanded characters and a rest of three the line becomes 13 long: 1
    // to 4 stay, 5 to 10 are the text, 11 to 13 the rest.
    const auto length = static_cast<int32_t>(line.token_start + expanded.size() + rest.size());
    if (length > ci_limits().usable_length) {
        CIERR(17);
        return false;
    }
    auto into = line.chars.begin() + line.token_start + 1;
    into = std::copy(expanded.begin(), expanded.end(), into);
    std::copy(rest.begin(), rest.end(), into);
    line.length = length;
    // Reading resumes at the synonym's own column, which is how ci_tokenise recognises repeated
    // expansion there and stops a loop.
    line.read_position = line.token_start + 1;
    return true;
}

std::vector<int32_t> ci_global_synonym_text(std::span<const int32_t> name) {
    const SynonymSpace& space = synonym_space();
    int32_t position = 0;
    if (space.high + 1 > space.top || !CISYFD(name, space.high + 1, space.top, position)) return {};
    const int32_t record = space.words[static_cast<std::size_t>(position)];
    int32_t at = record + 1 + synonym_length(space.words[static_cast<std::size_t>(record)]);
    // The defaults are passed over and the first piece alone is answered. An unknown name and an
    // empty piece both give an empty result.
    while (at < space.fill && synonym_kind_of(space.words[static_cast<std::size_t>(at)]) < synonym_kind::first_piece) {
        at += 1 + synonym_length(space.words[static_cast<std::size_t>(at)]);
    }
    if (at >= space.fill) return {};
    const std::span<const int32_t> text = record_text(space, at);
    return {text.begin(), text.end()};
}

}  // namespace krv
