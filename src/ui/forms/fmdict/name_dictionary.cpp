/*
 * Stores and finds named entries in a dictionary element, keeping its sorted strings and its
 * triples of integer words in step. The adding functions insert a name and its triple at the same
 * entry number, which must come from a search made since the last insertion: FZFNDY supplies one,
 * and FZADPB searches for itself. FZGDYB reads an entry back, and FZFTDY and FZNXDY walk the
 * entries, setting p to 0 at the end.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmdict/name_dictionary.h"

namespace krv {
namespace {

constexpr int32_t kWordsPerEntry = 3;

// A negative length gives an empty name, and one beyond the end gives the whole name.
std::string_view first(std::string_view name, int32_t length) {
    return name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(name.size()))));
}

// Counted from 1: entry 1 starts at word 1, entry 3 at word 7.
int32_t type_word(int32_t p) { return kWordsPerEntry * p - 2; }

void enter(int32_t dictionary, int32_t p, std::string_view name, std::array<int32_t, 3> words) {
    HADDS1(dictionary, p, name, narrow<int32_t>(name.size()));
    // The triple goes in where the old entry p had its own, so later triples move along with their
    // names. Inserting only one of the two would pair names with a neighbour's data.
    HADDIA(dictionary, type_word(p), words, kWordsPerEntry);
}

void enter_handle(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t type,
                  int32_t value) {
    // These types have a single data word; the third is stored as 0 to keep three words per entry.
    enter(dictionary, p, first(name, length), {type, value, 0});
}

bool has_entry(int32_t dictionary, int32_t p) {
    // Both the names and the words are counted, since an entry is readable only with its full
    // triple: entry 4 needs 12 words.
    return p >= 1 && p <= dictionary_size(dictionary) && HQLNIR(dictionary) >= kWordsPerEntry * p;
}

}  // namespace

int32_t dictionary_size(int32_t dictionary) { return HQEXST(dictionary) ? HQLNSA(dictionary) : 0; }

void FZADGB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value) {
    enter_handle(dictionary, p, length, name, dictionary_entry::GADGET, value);
}

void FZADMB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value) {
    enter_handle(dictionary, p, length, name, dictionary_entry::MENU, value);
}

void FZADVB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value) {
    enter_handle(dictionary, p, length, name, dictionary_entry::VARIABLE, value);
}

void FZADIB(int32_t dictionary, int32_t p, int32_t length, std::string_view name, int32_t value) {
    enter_handle(dictionary, p, length, name, dictionary_entry::INMODE, value);
}

int32_t FZADPB(int32_t dictionary, int32_t length, std::string_view name, int32_t a, int32_t b, int32_t c,
               int32_t d, int32_t e) {
    // A number outside its place would come back as parts of its neighbours.
    constexpr int32_t kLargestHigh = (std::numeric_limits<int32_t>::max() - 9'999) / 10'000;
    if (c < 0 || c > 9 || d < 0 || d > 999 || e < 0 || e > 9'999) return 0;
    // kLargestHigh comes to 214747: 214747 x 10000 + 9999 is 2147479999 and fits a word, while the
    // same sum with 214748 would overflow.
    if (a < 0 || a > kLargestHigh || b < 0 || b > kLargestHigh) return 0;
    const std::string_view text = first(name, length);
    int32_t p = 0;
    // A miss leaves the insertion point in p, which the entry below uses.
    if (HCHIS1(dictionary, text, narrow<int32_t>(text.size()), p)) return 0;
    // For example (12, 3, 4, 56, 789) is stored as 124056 and 30789.
    enter(dictionary, p, text, {dictionary_entry::MEMBER, a * 10'000 + c * 1'000 + d, b * 10'000 + e});
    return type_word(p);
}

int32_t FZGDYB(int32_t dictionary, int32_t p, std::span<int32_t, 5> out) {
    // One look-up of the dictionary for the entry's three words: what
    // has_entry and the word reads ask of it, without the reports that
    // cannot arise once it has passed.
    const KestroElementView view = kestro_view(dictionary);
    const std::span<const int32_t> words = view.words();
    // The division ignores an incomplete last triple: 11 words hold 3 entries.
    if (!view.live() || p < 1 || p > view.string_count() ||
        words.size() / kWordsPerEntry < static_cast<std::size_t>(p)) {
        return 0;
    }
    const auto at = static_cast<std::size_t>(type_word(p) - 1);
    const int32_t type = words[at];
    const int32_t word1 = words[at + 1];
    if (type == dictionary_entry::MEMBER) {
        const int32_t word2 = words[at + 2];
        // Undoes the packing of FZADPB: 124056 gives a 12, c 4 and d 56, and 30789 gives b 3 and e
        // 789.
        out[0] = word1 / 10'000;
        out[1] = word2 / 10'000;
        out[2] = (word1 % 10'000) / 1'000;
        out[3] = word1 % 1'000;
        out[4] = word2 % 10'000;
        return type;
    }
    // Relies on the types from GADGET to MENU having consecutive values. Only out[0] is written;
    // the other four keep what the caller had in them.
    if (type >= dictionary_entry::GADGET && type <= dictionary_entry::MENU) {
        out[0] = word1;
        return type;
    }
    return 0;
}

void FZFNDY(int32_t dictionary, int32_t length, std::string_view name, bool& found, int32_t& p, int32_t& value) {
    const std::string_view text = first(name, length);
    found = false;
    p = 0;
    value = 0;
    // Without a dictionary p stays 0, which is no insertion point, as entries count from 1.
    if (!HQEXST(dictionary)) return;
    found = HCHIS1(dictionary, text, narrow<int32_t>(text.size()), p);
    if (found && has_entry(dictionary, p)) value = HGETI1(dictionary, type_word(p) + 1);
}

void FZFTDY(int32_t dictionary, int32_t type, int32_t& p) {
    const int32_t size = dictionary_size(dictionary);
    // Handing p back in continues the walk. A caller must stop once p is 0, because the next call
    // would start again at the first entry.
    for (int32_t next = std::max(p, 0) + 1; next <= size; ++next) {
        if (!has_entry(dictionary, next)) break;
        if (type == -1 || HGETI1(dictionary, type_word(next)) == type) {
            p = next;
            return;
        }
    }
    p = 0;
}

int32_t FZNXDY(int32_t dictionary, int32_t& p) {
    const int32_t next = std::max(p, 0) + 1;
    // An entry lacking its full triple ends the walk just as the end of the names does.
    if (!has_entry(dictionary, next)) {
        p = 0;
        return 0;
    }
    p = next;
    return HGETI1(dictionary, type_word(next));
}

}  // namespace krv
