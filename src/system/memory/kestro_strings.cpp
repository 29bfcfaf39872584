// The string routines: an element's array of byte strings, each at most
// 65,535 bytes, and strings used as vectors of 32-bit words.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "support/narrow.h"
#include "system/memory/kestro_records.h"
#include "system/text/ascii_case.h"

namespace krv {
namespace {

// The 0-based index of an existing string.
std::optional<int32_t> existing_string(int32_t routine, const KestroRef& ref, int32_t istr) {
    const int64_t pos = kestro_position(istr, ref.element->string_count());
    if (pos < 1) {
        kestro_report(routine, ref.area, kestro_error::BOD);
        return std::nullopt;
    }
    if (pos > ref.element->string_count()) {
        kestro_report(routine, ref.area, kestro_error::EOD);
        return std::nullopt;
    }
    return static_cast<int32_t>(pos - 1);
}

// The 0-based index of a string or of the place just after the last one.
std::optional<int32_t> string_place(int32_t routine, const KestroRef& ref, int32_t istr) {
    const int64_t pos = kestro_position(istr, ref.element->string_count());
    if (pos < 1) {
        kestro_report(routine, ref.area, kestro_error::BOD);
        return std::nullopt;
    }
    if (pos > int64_t{ref.element->string_count()} + 1) {
        kestro_report(routine, ref.area, kestro_error::EOD);
        return std::nullopt;
    }
    return static_cast<int32_t>(pos - 1);
}

KESTRO_String& string_at(const KestroRef& ref, int32_t index) {
    return ref.element->string_data()[index];
}

std::string_view view_of(const KESTRO_String& string) {
    return {string.chars.get(), string.length};
}

// Inserts count empty strings before the 0-based index (room reserved).
void open_strings(KESTRO_Element& element, int32_t index, int32_t count) {
    KESTRO_String* strings = element.string_data();
    const int32_t n = element.string_count();
    std::move_backward(strings + index, strings + n, strings + n + count);
    for (int32_t i = index; i < index + count; ++i) strings[i] = KESTRO_String{};
    element.set_string_count(n + count);
}

// The checks HPUTS1 and HADDS1 share: ELM, NCH, BOD, EOD, SVL.
struct StringWrite {
    KestroRef ref;
    int32_t index;
};
std::optional<StringWrite> string_write(int32_t routine, const KestroRef& ref, int32_t istr, int32_t nchars) {
    if (nchars < 0) {
        kestro_report(routine, ref.area, kestro_error::NCH);
        return std::nullopt;
    }
    const std::optional<int32_t> index = string_place(routine, ref, istr);
    if (!index) return std::nullopt;
    if (nchars > kKestroMaxStringLength) {
        kestro_report(routine, ref.area, kestro_error::SVL);
        return std::nullopt;
    }
    return StringWrite{ref, *index};
}

std::optional<StringWrite> string_write(int32_t routine, int32_t elmnt, int32_t istr, int32_t nchars) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return std::nullopt;
    return string_write(routine, *ref, istr, nchars);
}

// Inserts a new string at the 0-based index, filled from text.
void insert_string(int32_t routine, const StringWrite& at, std::string_view text, int32_t nchars) {
    KESTRO_String made;
    if (!kestro_set_string(routine, at.ref, made, text, nchars)) return;
    KESTRO_Element& element = *at.ref.element;
    if (!kestro_reserve_strings(routine, at.ref, element.string_count() + 1)) return;
    open_strings(element, at.index, 1);
    element.string_data()[at.index] = std::move(made);
}

bool wordwise_compares = true;

// The byte-at-a-time compare of two strings of one length, the key folded
// already: the sign of the first byte that differs, as a signed value.
template <bool fold_case>
int compare_bytes(const char* entry, const char* key, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto a = static_cast<signed char>(fold_case ? ascii_lower(entry[i]) : entry[i]);
        const auto b = static_cast<signed char>(key[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

// The letters A to Z of a word's bytes made small at once: a byte below 128
// from 'A' to 'Z' gains the bit 0x20; other bytes keep theirs. The sums
// stay within their byte, so no carry reaches the next.
template <typename Word>
Word lower_bytes(Word bytes) {
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
    const Word low = bytes & (kOnes * 0x7F);
    const Word from_a = low + kOnes * (0x80 - 'A');
    const Word past_z = low + kOnes * (0x80 - 'Z' - 1);
    const Word upper = from_a & ~past_z & ~bytes & (kOnes * 0x80);
    return bytes | (upper >> 2);
}

uint64_t byte_swapped(uint64_t word) { return __builtin_bswap64(word); }
uint32_t byte_swapped(uint32_t word) { return __builtin_bswap32(word); }

// The bytes of a word from text, folded when asked, as a number whose order
// is the order of the bytes as signed values, the first the most
// significant.
template <bool fold_case, typename Word>
Word ordered_word(const char* text) {
    Word word = 0;
    std::memcpy(&word, text, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = byte_swapped(word);
    if constexpr (fold_case) word = lower_bytes(word);
    constexpr Word kOnes = static_cast<Word>(~Word{0}) / 0xFF;
    return word ^ (kOnes * 0x80);
}

template <bool fold_case>
uint32_t ordered_byte(char c) {
    return static_cast<uint8_t>(fold_case ? ascii_lower(c) : c) ^ 0x80U;
}

// The same answer as compare_bytes a word at a time: the last word of a
// string that is not a whole number of words overlaps the one before it,
// whose bytes are equal already, so the first difference still decides.
template <bool fold_case>
int compare_words(const char* entry, const char* key, std::size_t n) {
    const auto order = [](auto a, auto b) { return a == b ? 0 : a < b ? -1 : 1; };
    if (n >= 8) {
        for (std::size_t i = 0;; i += 8) {
            if (i + 8 > n) i = n - 8;
            const auto a = ordered_word<fold_case, uint64_t>(entry + i);
            const auto b = ordered_word<false, uint64_t>(key + i);
            if (a != b) return order(a, b);
            if (i + 8 == n) return 0;
        }
    }
    if (n >= 4) {
        const int first = order(ordered_word<fold_case, uint32_t>(entry), ordered_word<false, uint32_t>(key));
        if (first != 0) return first;
        return order(ordered_word<fold_case, uint32_t>(entry + n - 4), ordered_word<false, uint32_t>(key + n - 4));
    }
    if (n == 0) return 0;
    // For one to three bytes, bytes 0, n / 2 and n - 1 are the string's
    // bytes in order, one of them twice when there are fewer than three.
    const auto three = [n](const char* text, auto byte) {
        return byte(text[0]) << 16 | byte(text[n / 2]) << 8 | byte(text[n - 1]);
    };
    return order(three(entry, ordered_byte<fold_case>), three(key, ordered_byte<false>));
}

// The sorted-array search of HCHIS1 and HCHPS1 over an element's strings:
// shorter strings are smaller, then bytes compare as signed values.
// One copy for each case rule, each with its own tight compare loop.
template <bool fold_case>
bool search_element_strings(const KESTRO_Element& element, std::string_view text, int32_t nchars, int32_t& pos) {
    const auto fold = [](char c) { return fold_case ? ascii_lower(c) : c; };
    std::string key(text.substr(0, static_cast<std::size_t>(nchars)));
    key.resize(static_cast<std::size_t>(nchars), ' ');
    std::transform(key.begin(), key.end(), key.begin(), fold);
    const KESTRO_String* strings = element.string_data();
    const bool wordwise = wordwise_compares;
    return kestro_sorted_search(
        element.string_count(),
        [&](int32_t p) {
            const KESTRO_String& entry = strings[p - 1];
            if (entry.length != key.size()) return entry.length < key.size() ? -1 : 1;
            return wordwise ? compare_words<fold_case>(entry.chars.get(), key.data(), key.size())
                            : compare_bytes<fold_case>(entry.chars.get(), key.data(), key.size());
        },
        pos);
}

bool search_strings(int32_t routine, int32_t elmnt, std::string_view text, int32_t nchars,
                    bool fold_case, int32_t& pos) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return false;
    if (nchars < 0) {
        kestro_report(routine, ref->area, kestro_error::NCH);
        return false;
    }
    return fold_case ? search_element_strings<true>(*ref->element, text, nchars, pos)
                     : search_element_strings<false>(*ref->element, text, nchars, pos);
}

// The string of a vector routine and the 0-based first word of nwds words at
// iwordv; a write may start just after the last whole word.
struct VectorAccess {
    KestroRef ref;
    int32_t index;
    int32_t first_word;
};
std::optional<VectorAccess> vector_access(int32_t routine, int32_t elmnt, int32_t istr,
                                          int32_t iwordv, int32_t nwds, std::size_t array_size,
                                          bool write) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return std::nullopt;
    const std::optional<int32_t> index = existing_string(routine, *ref, istr);
    if (!index) return std::nullopt;
    if (nwds < 0 || static_cast<std::size_t>(nwds) > array_size) {
        kestro_report(routine, ref->area, kestro_error::NWD);
        return std::nullopt;
    }
    const int32_t words = string_at(*ref, *index).length / 4;
    const int64_t pos = kestro_position(iwordv, words);
    if (pos < 1) {
        kestro_report(routine, ref->area, kestro_error::BOV);
        return std::nullopt;
    }
    if ((write && pos > int64_t{words} + 1) || (!write && pos + nwds - 1 > words)) {
        kestro_report(routine, ref->area, kestro_error::EOV);
        return std::nullopt;
    }
    return VectorAccess{*ref, *index, static_cast<int32_t>(pos - 1)};
}

// HPUTS1 on an element looked up already.
void put_string_at(const std::optional<StringWrite>& at, std::string_view text, int32_t nchars) {
    constexpr int32_t routine = kestro_routine::HPUTS1;
    if (!at) return;
    if (at->index == at->ref.element->string_count()) return insert_string(routine, *at, text, nchars);
    kestro_set_string(routine, at->ref, string_at(at->ref, at->index), text, nchars);
}

}  // namespace

void kestro_set_wordwise_compares(bool on) { wordwise_compares = on; }

int32_t KestroElementView::string_count() const { return element_ == nullptr ? 0 : element_->string_count(); }

bool KestroElementView::find_string_ignoring_case(std::string_view text, int32_t& pos) const {
    return element_ != nullptr && search_element_strings<true>(*element_, text, narrow<int32_t>(text.size()), pos);
}

int32_t HQLNSA(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_element_or_report(kestro_routine::HQLNSA, elmnt);
    return ref ? ref->element->string_count() : 0;
}

void HLENSA(int32_t elmnt, int32_t ns) {
    constexpr int32_t routine = kestro_routine::HLENSA;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return;
    if (ns < 0) return kestro_report(routine, ref->area, kestro_error::NS);
    KESTRO_Element& element = *ref->element;
    if (ns > element.string_count()) {
        if (!kestro_reserve_strings(routine, *ref, ns)) return;
    } else {
        for (int32_t i = ns; i < element.string_count(); ++i) string_at(*ref, i) = KESTRO_String{};
    }
    element.set_string_count(ns);
}

int32_t HQNCS1(int32_t elmnt, int32_t istr) {
    constexpr int32_t routine = kestro_routine::HQNCS1;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return 0;
    const std::optional<int32_t> index = existing_string(routine, *ref, istr);
    return index ? string_at(*ref, *index).length : 0;
}

void HGETS1(int32_t elmnt, int32_t istr, std::span<char> text, int32_t& nchars) {
    constexpr int32_t routine = kestro_routine::HGETS1;
    nchars = 0;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return;
    const std::optional<int32_t> index = existing_string(routine, *ref, istr);
    if (!index) return;
    const std::string_view string = view_of(string_at(*ref, *index));
    const std::size_t n = std::min(string.size(), text.size());
    std::copy_n(string.begin(), n, text.begin());
    nchars = static_cast<int32_t>(n);
}

void HPUTS1(int32_t elmnt, int32_t istr, std::string_view text, int32_t nchars) {
    put_string_at(string_write(kestro_routine::HPUTS1, elmnt, istr, nchars), text, nchars);
}

void KestroElementEdit::put_string(int32_t istr, std::string_view text, int32_t nchars) const {
    if (element_ == nullptr) return;
    const KestroRef ref{area_, area_number_, slot_, element_, links_};
    // Mostly an existing string rewritten, which every check passes.
    if (istr >= 1 && istr <= element_->string_count() && nchars >= 0 && nchars <= kKestroMaxStringLength) {
        kestro_set_string(kestro_routine::HPUTS1, ref, string_at(ref, istr - 1), text, nchars);
        return;
    }
    put_string_at(string_write(kestro_routine::HPUTS1, ref, istr, nchars), text, nchars);
}

void HADDS1(int32_t elmnt, int32_t istr, std::string_view text, int32_t nchars) {
    constexpr int32_t routine = kestro_routine::HADDS1;
    const std::optional<StringWrite> at = string_write(routine, elmnt, istr, nchars);
    if (at) insert_string(routine, *at, text, nchars);
}

void HEXTSA(int32_t elmnt, int32_t istr, int32_t count) {
    constexpr int32_t routine = kestro_routine::HEXTSA;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return;
    KESTRO_Element& element = *ref->element;
    if (count < 0) {
        const int64_t removed = -int64_t{count};
        const int32_t n = element.string_count();
        const int64_t pos = kestro_position(istr, n);
        if (pos < 1) return kestro_report(routine, ref->area, kestro_error::BOD);
        if (pos - 1 + removed > n) {
            return kestro_report(routine, ref->area, kestro_error::EOD);
        }
        KESTRO_String* strings = element.string_data();
        std::move(strings + pos - 1 + removed, strings + n, strings + pos - 1);
        for (int64_t i = n - removed; i < n; ++i) strings[i] = KESTRO_String{};
        element.set_string_count(n - static_cast<int32_t>(removed));
        return;
    }
    const std::optional<int32_t> index = string_place(routine, *ref, istr);
    if (!index || count == 0) return;
    if (!kestro_reserve_strings(routine, *ref, element.string_count() + count)) return;
    open_strings(element, *index, count);
}

bool HCHIS1(int32_t elmnt, std::string_view text, int32_t nchars, int32_t& pos) {
    return search_strings(kestro_routine::HCHIS1, elmnt, text, nchars, true, pos);
}

bool HCHPS1(int32_t elmnt, std::string_view text, int32_t nchars, int32_t& pos) {
    return search_strings(kestro_routine::HCHPS1, elmnt, text, nchars, false, pos);
}

std::span<char> HQCXS1(int32_t elmnt, int32_t istr, int32_t& ncret) {
    constexpr int32_t routine = kestro_routine::HQCXS1;
    ncret = 0;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return {};
    const std::optional<int32_t> index = existing_string(routine, *ref, istr);
    if (!index) return {};
    KESTRO_String& string = string_at(*ref, *index);
    if (string.length == 0) {
        kestro_report(routine, ref->area, kestro_error::NCR);
        return {};
    }
    ncret = string.length;
    return {string.chars.get(), string.length};
}

int32_t HQSIZV(int32_t elmnt, int32_t istr) {
    constexpr int32_t routine = kestro_routine::HQSIZV;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return 0;
    const std::optional<int32_t> index = existing_string(routine, *ref, istr);
    return index ? string_at(*ref, *index).length / 4 : 0;
}

void HGETIV(int32_t elmnt, int32_t istr, int32_t iwordv, std::span<int32_t> values,
            int32_t nwds) {
    const std::optional<VectorAccess> at = vector_access(kestro_routine::HGETIV, elmnt, istr,
                                                         iwordv, nwds, values.size(), false);
    if (!at || nwds == 0) return;
    const KESTRO_String& string = string_at(at->ref, at->index);
    std::memcpy(values.data(), string.chars.get() + std::size_t{4} * at->first_word,
                std::size_t{4} * static_cast<std::size_t>(nwds));
}

void HPUTIV(int32_t elmnt, int32_t istr, int32_t iwordv, std::span<const int32_t> values,
            int32_t nwds) {
    constexpr int32_t routine = kestro_routine::HPUTIV;
    const std::optional<VectorAccess> at =
        vector_access(routine, elmnt, istr, iwordv, nwds, values.size(), true);
    if (!at || nwds == 0) return;
    KESTRO_String& string = string_at(at->ref, at->index);
    const int64_t end = (int64_t{at->first_word} + nwds) * 4;
    if (end > kKestroMaxStringLength) return kestro_report(routine, at->ref.area, kestro_error::SVL);
    if (end > string.length &&
        !kestro_resize_string(routine, at->ref, string, static_cast<int32_t>(end))) {
        return;
    }
    std::memcpy(string.chars.get() + std::size_t{4} * at->first_word, values.data(),
                std::size_t{4} * static_cast<std::size_t>(nwds));
}

}  // namespace krv
