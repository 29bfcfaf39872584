/*
 * Converts element vectors to and from memory-area word lists and plain integer pairs, turns lists
 * of error records into embedded messages, and offers order-keeping set operations on vectors.
 * Positions in the memory areas count from 1, so appending starts at the held length plus one. A
 * handle of 0 asks for a new scratch list, which is passed back through the same argument. Counts
 * given by callers are cut to what the lists really hold, and one shared message gathers errors
 * from all callers.
 */
#include "database/objects/db_utils.h"

#include <algorithm>
#include <array>
#include <set>

#include "database/dictionary/element_types.h"
#include "database/kernel/control/change_counter.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace {

constexpr int kRecordWords = 3;
constexpr int kFlaggedWords = 4;
constexpr int kErrorWords = 4;
constexpr int kMostErrors = 5;
constexpr int kErrorModule = 2;

void append_record(std::vector<int32_t>& words, const DB_Element& element) {
    const int32_t* reference = element->asPointer();
    // Two reference words, then the hash value that kestroToVector later uses as the key to find
    // the type.
    words.insert(words.end(), {reference[0], reference[1], element->hashValue()});
}

int32_t scratch_element() {
    krv::PCRTAR();
    int32_t handle = 0;
    krv::PCRTEL(0, 0, handle);
    return handle;
}

// Appends the pairs of `from` that do not occur in `other`.
void pairs_not_in(const std::vector<DB_Element>& from_elements, const std::vector<const DB_Attribute*>& from_attributes,
                  const std::vector<DB_Element>& other_elements,
                  const std::vector<const DB_Attribute*>& other_attributes, std::vector<DB_Element>& out_elements,
                  std::vector<const DB_Attribute*>& out_attributes) {
    // Elements and attributes pair up by index and the surplus of the longer vector is ignored: 5
    // elements with 3 attributes make 3 pairs.
    const std::size_t n = std::min(from_elements.size(), from_attributes.size());
    const std::size_t m = std::min(other_elements.size(), other_attributes.size());
    for (std::size_t i = 0; i < n; ++i) {
        bool found = false;
        for (std::size_t j = 0; j < m && !found; ++j) {
            // Both halves must match, so the same element with another attribute is a different
            // pair. Every pair is compared with up to m others, which makes the cost grow as n x
            // m.
            found = other_attributes[j] == from_attributes[i] && other_elements[j] == from_elements[i];
        }
        if (found) continue;
        out_elements.push_back(from_elements[i]);
        out_attributes.push_back(from_attributes[i]);
    }
}

void embed_error(const int32_t* reference, int32_t number, MR_Message& message) {
    MR_Message error(kErrorModule, number);
    error.Refno(1, reference);
    message.EmbedMessage(error);
}

}  // namespace

void DB_Utils::vectorToKestro(const std::vector<DB_Element>& elements, int& handle, bool overwrite) {
    if (handle == 0) handle = scratch_element();
    if (handle == 0) return;
    std::vector<int32_t> words;
    words.reserve(elements.size() * kRecordWords);
    for (const DB_Element& element : elements) append_record(words, element);
    const auto count = static_cast<int32_t>(words.size());
    if (overwrite) {
        if (count > 0) krv::HPUTIA(handle, 1, words, count);
        // Sets the length after writing, which cuts off the rest of a longer old list: 4 elements
        // over 10 leave 12 words instead of 30. An empty vector writes nothing and only sets the
        // length to 0.
        krv::HLENIR(handle, count);
    } else if (count > 0) {
        // With 6 words held, the new records start at word 7.
        krv::HPUTIA(handle, krv::HQLNIR(handle) + 1, words, count);
    }
}

void DB_Utils::vectorToKestro(const std::vector<DB_Element>& elements, const std::vector<int>& flags, int& handle) {
    if (handle == 0) handle = scratch_element();
    // Comes after the handle is made, so an empty vector still gives the caller a list to use.
    if (handle == 0 || elements.empty()) return;
    std::vector<int32_t> words;
    words.reserve(elements.size() * kFlaggedWords);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        append_record(words, elements[i]);
        // An element beyond the end of the flags gets 0, which keeps every record four words long.
        words.push_back(i < flags.size() ? flags[i] : 0);
    }
    krv::HPUTIA(handle, krv::HQLNIR(handle) + 1, words, static_cast<int32_t>(words.size()));
}

void DB_Utils::kestroToVector(int handle, std::vector<DB_Element>& elements) {
    // The division drops an incomplete last record: 10 words give 3 elements.
    kestroToVector(handle, krv::HQLNIR(handle) / kRecordWords, elements);
}

void DB_Utils::kestroToVector(int handle, int count, std::vector<DB_Element>& elements) {
    elements.clear();
    const int held = std::max(krv::HQLNIR(handle), 0) / kRecordWords;
    // A count below 0 becomes 0 and one above the held records is lowered to them, so the read
    // below stays within the list.
    const int n = std::clamp(count, 0, held);
    if (n == 0) return;
    std::vector<int32_t> words(static_cast<std::size_t>(n) * kRecordWords);
    krv::HGETIA(handle, 1, words, static_cast<int32_t>(words.size()));
    elements.reserve(static_cast<std::size_t>(n));
    if (krv::db_memos_hidden_by_trace()) {
        for (std::size_t at = 0; at < words.size(); at += kRecordWords) {
            // The three-word form has the type looked up for each entry, so that the trace shows
            // them all.
            elements.emplace_back(DB_Ref(words[at], words[at + 1], words[at + 2]));
        }
        return;
    }
    // While nothing is traced (the trace shows every look-up), the type of a
    // run of entries of one type is looked up once.
    int32_t key = 0;
    const DB_Noun* type = nullptr;
    for (std::size_t at = 0; at < words.size(); at += kRecordWords) {
        // The test for the first entry is needed because key starts at 0: a first record whose
        // third word is 0 would otherwise pass as already looked up.
        if (at == 0 || words[at + 2] != key) {
            key = words[at + 2];
            type = nullptr;
            // A key without a type leaves null for its whole run, and is not looked up again until
            // the key changes.
            if (!DB_Noun::findNoun(key, type)) type = nullptr;
        }
        elements.emplace_back(DB_Ref(words[at], words[at + 1], type));
    }
}

std::vector<int32_t> DB_Utils::vectorToInt(const std::vector<DB_Element>& elements, int extra) {
    std::vector<int32_t> pairs;
    pairs.reserve(2 * elements.size() + static_cast<std::size_t>(std::max(extra, 0)));
    for (const DB_Element& element : elements) {
        const int32_t* reference = element->asPointer();
        pairs.insert(pairs.end(), {reference[0], reference[1]});
    }
    // extra counts words, not pairs: 2 elements with extra 3 give 4 + 3 = 7 words, the last three
    // 0. A negative extra adds none.
    pairs.resize(pairs.size() + static_cast<std::size_t>(std::max(extra, 0)), 0);
    return pairs;
}

std::vector<int32_t> DB_Utils::vector2ToInt(const std::vector<DB_Element>& a, const std::vector<DB_Element>& b) {
    std::vector<int32_t> pairs = vectorToInt(a, 0);
    const std::vector<int32_t> more = vectorToInt(b, 0);
    pairs.insert(pairs.end(), more.begin(), more.end());
    return pairs;
}

void DB_Utils::intToVector(std::span<const int32_t> pairs, int n, std::vector<DB_Element>& elements) {
    elements.clear();
    // A negative n gives none, and an odd last word is left out: n = 5 with 7 words gives 3
    // elements.
    const auto count = std::min(static_cast<std::size_t>(std::max(n, 0)), pairs.size() / 2);
    elements.reserve(count);
    for (std::size_t i = 0; i < count; ++i) elements.emplace_back(DB_Ref(pairs.data() + 2 * i));
}

void DB_Utils::kestroToError(int handle, int n, MR_Message& message) {
    const int held = std::max(krv::HQLNIR(handle), 0) / kErrorWords;
    // The smallest of the three wins: n = 8 with 28 words held is 7 records, cut to 5. A negative
    // n skips the loop.
    const int count = std::min({n, held, kMostErrors});
    for (int i = 0; i < count; ++i) {
        std::array<int32_t, kErrorWords> record{};
        // Records start at words 1, 5, 9 and so on; the first two words are the reference and the
        // third is the message number.
        krv::HGETIA(handle, i * kErrorWords + 1, record, kErrorWords);
        embed_error(record.data(), record[2], message);
    }
    // Reached even when no record was embedded, so the caller's handle is used up by any call.
    krv::HDLTEL(handle);
}

void DB_Utils::intToError(std::span<const int32_t> pairs, std::span<const int32_t> numbers, int n,
                          MR_Message& message) {
    // The number of message numbers is a limit too, since each pair needs one of its own.
    const auto count = std::min({static_cast<std::size_t>(std::max(n, 0)), static_cast<std::size_t>(kMostErrors),
                                 pairs.size() / 2, numbers.size()});
    for (std::size_t i = 0; i < count; ++i) embed_error(pairs.data() + 2 * i, numbers[i], message);
}

std::span<char> DB_Utils::charsFromWords(std::span<char> text, std::span<const int32_t> words) {
    const std::size_t n = std::min(text.size(), words.size());
    // Only the low byte counts: 0x141 gives 0x41, the letter A. Characters past the last word keep
    // their old value, and the full span is returned.
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>(words[i] & 0xFF);
    return text;
}

void DB_Utils::difference(const std::vector<DB_Element>& a, const std::vector<DB_Element>& b,
                          std::vector<DB_Element>& out) {
    const std::set<DB_Element> in_b(b.begin(), b.end());
    // Keeps the order and the repeats of a, and appends to what out already holds. out must not be
    // a itself, since growing it could move the elements being read; the form below changes a in
    // place.
    std::copy_if(a.begin(), a.end(), std::back_inserter(out),
                 [&](const DB_Element& element) { return !in_b.contains(element); });
}

void DB_Utils::difference(std::vector<DB_Element>& a, const std::vector<DB_Element>& b) {
    const std::set<DB_Element> in_b(b.begin(), b.end());
    std::erase_if(a, [&](const DB_Element& element) { return in_b.contains(element); });
}

void DB_Utils::difference(const std::vector<DB_Element>& elementsA,
                          const std::vector<const DB_Attribute*>& attributesA,
                          const std::vector<DB_Element>& elementsB,
                          const std::vector<const DB_Attribute*>& attributesB, std::vector<DB_Element>& outElements,
                          std::vector<const DB_Attribute*>& outAttributes) {
    // Gives the pairs found on one side only, those of B first: with A holding p and q and B
    // holding q and r, r is appended and then p.
    pairs_not_in(elementsB, attributesB, elementsA, attributesA, outElements, outAttributes);
    pairs_not_in(elementsA, attributesA, elementsB, attributesB, outElements, outAttributes);
}

void DB_Utils::removeDuplicates(const std::vector<DB_Element>& in, std::vector<DB_Element>& out) {
    // Selections collect tens of thousands of elements: a set keeps this
    // from growing with the square of their number.
    std::set<DB_Element> met;
    for (const DB_Element& element : in) {
        // insert reports true at the first meeting only, so the first occurrence is kept in its
        // place. Elements already in out are not looked at, and in and out must be different
        // vectors.
        if (met.insert(element).second) out.push_back(element);
    }
}

MR_Message& DB_Utils::getErrors() {
    // Made at the first call and kept for the life of the process; callers get a reference to it,
    // so what one of them changes, the others see.
    static MR_Message errors;
    return errors;
}

void DB_Utils::addError(const MR_Message& error) { getErrors().EmbedMessage(error); }
