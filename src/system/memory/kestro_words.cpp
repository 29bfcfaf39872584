// The word routines: one array of 32-bit cells per element, read and written
// as integers or as single-precision reals with the same bits.
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "support/narrow.h"
#include "system/memory/kestro_records.h"

namespace krv {
namespace {

// Reads, overwrites, inserts, removes and searches the words of an element, which are stored as
// 32-bit integers whatever type the caller uses. The integer and real routines share templates
// that differ only in the bit conversion at the array boundary. A request passes from handle
// look-up through count and position checks to a 0-based start, then to growth where needed, and
// only then touches the words. Growth can replace the storage, so word pointers are taken after
// it, and a failed check leaves the element as it was.
template <typename T>
int32_t to_word(T value) {
    return std::bit_cast<int32_t>(value);
}
// Reinterprets the bits without converting the number, so a word written as a real and read as an
// integer gives its bit pattern: 1.0 reads as 1065353216.
template <typename T>
T from_word(int32_t word) {
    return std::bit_cast<T>(word);
}

// A count of words the caller's array must hold: not negative, not beyond the array.
bool count_ok(int32_t routine, const KestroRef& ref, int32_t nwds, std::size_t array_size) {
    // The sign is tested first because a negative count cast to size_t would become a huge number.
    if (nwds < 0 || static_cast<std::size_t>(nwds) > array_size) {
        kestro_report(routine, ref.area, kestro_error::NWD);
        return false;
    }
    return true;
}

// The 0-based first word of a read of nwds words from iword.
std::optional<int32_t> read_start(int32_t routine, const KestroRef& ref, int32_t iword,
                                  int32_t nwds) {
    const int32_t n = ref.element->word_count;
    // Turns the caller's position, which may count from the end, into a 1-based one. With 5 words,
    // -1 gives 5 and 0 gives 6.
    const int64_t pos = kestro_position(iword, n);
    if (pos < 1) {
        kestro_report(routine, ref.area, kestro_error::BOD);
        return std::nullopt;
    }
    // With 5 words, reading 2 from position 5 ends at 6 and is refused, while reading 0 words at
    // position 6 passes. The sum is 64-bit, so a large nwds cannot overflow it.
    if (pos + nwds - 1 > n) {
        kestro_report(routine, ref.area, kestro_error::EOD);
        return std::nullopt;
    }
    return static_cast<int32_t>(pos - 1);
}

// The 0-based first word of a write or insertion at iword (at most just after the last word).
[[gnu::hot]] std::optional<int32_t> write_start(int32_t routine, const KestroRef& ref, int32_t iword) {
    const int32_t n = ref.element->word_count;
    const int64_t pos = kestro_position(iword, n);
    if (pos < 1) {
        kestro_report(routine, ref.area, kestro_error::BOD);
        return std::nullopt;
    }
    // One past the end is allowed so that a write can append; anything further would leave words
    // in between that nobody set. The number of words is not checked here, since a write may run
    // past the end.
    if (pos > int64_t{n} + 1) {
        kestro_report(routine, ref.area, kestro_error::EOD);
        return std::nullopt;
    }
    return static_cast<int32_t>(pos - 1);
}

// Makes room for a word count, reporting IRL beyond the element limit.
bool grow_to(int32_t routine, const KestroRef& ref, int64_t count) {
    // The count is 64-bit so that callers can add two 32-bit numbers without overflow; this limit
    // also makes the narrowing below exact.
    if (count > kKestroMaxWords) {
        kestro_report(routine, ref.area, kestro_error::IRL);
        return false;
    }
    // Mostly the room is there already: appends to a line grow it only now and then.
    if (count <= ref.element->word_capacity()) return true;
    return kestro_reserve_words(routine, ref, static_cast<int32_t>(count));
}

// Opens a gap of count words at the 0-based start (the room must be reserved).
// The gap is left as it was: an insertion overwrites it at once, so only a
// caller that keeps it empty clears it.
int32_t* open_gap(KESTRO_Element& element, int32_t start, int32_t count) {
    int32_t* words = element.words.get();
    // Mostly an append at the end, where nothing moves.
    if (start < element.word_count) {
        // Source and destination overlap when the gap is shorter than the tail, which memmove
        // allows. With 4 words, start 1 and count 2, words 1 to 3 move to 3 to 5 and the count
        // becomes 6.
        std::memmove(words + start + count, words + start,
                     static_cast<std::size_t>(element.word_count - start) * sizeof(int32_t));
    }
    element.word_count += count;
    return words + start;
}

// On a refused read the values are left untouched, which is what lets the single-word routines
// answer their preset zero.
template <typename T>
void get_words(int32_t routine, int32_t elmnt, int32_t iword, std::span<T> values, int32_t nwds) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref || !count_ok(routine, *ref, nwds, values.size())) return;
    const std::optional<int32_t> start = read_start(routine, *ref, iword, nwds);
    if (!start) return;
    const int32_t* words = ref->element->words.get() + *start;
    for (int32_t i = 0; i < nwds; ++i) values[static_cast<std::size_t>(i)] = from_word<T>(words[i]);
}

// Overwrites from iword on and lengthens the element only if the write passes its end. With 3
// words, writing 2 at position 3 starts at index 2, ends at 4 and makes the count 4.
template <typename T>
void put_words(int32_t routine, int32_t elmnt, int32_t iword, std::span<const T> values,
               int32_t nwds) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref || !count_ok(routine, *ref, nwds, values.size())) return;
    const std::optional<int32_t> start = write_start(routine, *ref, iword);
    if (!start) return;
    KESTRO_Element& element = *ref->element;
    const int64_t end = int64_t{*start} + nwds;
    if (end > element.word_count) {
        if (!grow_to(routine, *ref, end)) return;
        // The count can rise before the words are stored because the start lies at or before the
        // old end, so the loop below fills each added word.
        element.word_count = static_cast<int32_t>(end);
    }
    int32_t* words = element.words.get() + *start;
    for (int32_t i = 0; i < nwds; ++i) words[i] = to_word(values[static_cast<std::size_t>(i)]);
}

// Unlike put_words, this shifts the words from iword on upwards, so the element grows by nwds
// wherever the insertion falls.
template <typename T>
void add_words(int32_t routine, int32_t elmnt, int32_t iword, std::span<const T> values,
               int32_t nwds) {
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref || !count_ok(routine, *ref, nwds, values.size())) return;
    const std::optional<int32_t> start = write_start(routine, *ref, iword);
    // An insertion of no words still has its handle, count and position checked and reported.
    if (!start || nwds == 0) return;
    KESTRO_Element& element = *ref->element;
    if (!grow_to(routine, *ref, int64_t{element.word_count} + nwds)) return;
    int32_t* words = open_gap(element, *start, nwds);
    for (int32_t i = 0; i < nwds; ++i) words[i] = to_word(values[static_cast<std::size_t>(i)]);
}

}  // namespace

int32_t HQLNIR(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_element_or_report(kestro_routine::HQLNIR, elmnt);
    return ref ? ref->element->word_count : 0;
}

// Shortening only lowers the count: the words beyond it stay in storage, and a later lengthening
// has to clear them.
[[gnu::hot]] void HLENIR(int32_t elmnt, int32_t nir) {
    constexpr int32_t routine = kestro_routine::HLENIR;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return;
    if (nir < 0) return kestro_report(routine, ref->area, kestro_error::NIR);
    KESTRO_Element& element = *ref->element;
    if (nir > element.word_count) {
        // Storage newly reserved comes cleared; only the words an earlier,
        // longer count left behind in the old room need clearing here.
        const int32_t stale_end = std::min(nir, element.word_capacity());
        if (!grow_to(routine, *ref, nir)) return;
        // The pointer is fetched after the growth, as the words may have moved.
        std::fill(element.words.get() + element.word_count, element.words.get() + stale_end, 0);
    }
    // Reached for shorter, equal and longer counts alike, but not when growth failed, so the old
    // count then stands.
    element.word_count = nir;
}

// The answer starts at 0 and is passed as a one-word array, so any reported failure gives 0. A
// caller cannot tell that from a stored 0.
[[gnu::hot]] int32_t HGETI1(int32_t elmnt, int32_t iword) {
    int32_t value = 0;
    get_words<int32_t>(kestro_routine::HGETI1, elmnt, iword, std::span(&value, 1), 1);
    return value;
}

float HGETRF(int32_t elmnt, int32_t iword) {
    float value = 0.0F;
    get_words<float>(kestro_routine::HGETR1, elmnt, iword, std::span(&value, 1), 1);
    return value;
}

void HGETIA(int32_t elmnt, int32_t iword, std::span<int32_t> values, int32_t nwds) {
    get_words<int32_t>(kestro_routine::HGETIA, elmnt, iword, values, nwds);
}

void HGETRA(int32_t elmnt, int32_t iword, std::span<float> values, int32_t nwds) {
    get_words<float>(kestro_routine::HGETRA, elmnt, iword, values, nwds);
}

// The value is handed on as an array of one, which meets the count check and leaves the handle,
// position and growth checks to put_words.
void HPUTI1(int32_t elmnt, int32_t iword, int32_t value) {
    put_words<int32_t>(kestro_routine::HPUTI1, elmnt, iword, std::span(&value, 1), 1);
}

void HPUTR1(int32_t elmnt, int32_t iword, float value) {
    put_words<float>(kestro_routine::HPUTR1, elmnt, iword, std::span(&value, 1), 1);
}

[[gnu::hot]] void HPUTIA(int32_t elmnt, int32_t iword, std::span<const int32_t> values, int32_t nwds) {
    put_words<int32_t>(kestro_routine::HPUTIA, elmnt, iword, values, nwds);
}

void HPUTRA(int32_t elmnt, int32_t iword, std::span<const float> values, int32_t nwds) {
    put_words<float>(kestro_routine::HPUTRA, elmnt, iword, values, nwds);
}

// Goes through add_words, so the later words move up by one instead of being overwritten.
void HADDI1(int32_t elmnt, int32_t iword, int32_t value) {
    add_words<int32_t>(kestro_routine::HADDI1, elmnt, iword, std::span(&value, 1), 1);
}

void HADDR1(int32_t elmnt, int32_t iword, float value) {
    add_words<float>(kestro_routine::HADDR1, elmnt, iword, std::span(&value, 1), 1);
}

void HADDIA(int32_t elmnt, int32_t iword, std::span<const int32_t> values, int32_t nwds) {
    add_words<int32_t>(kestro_routine::HADDIA, elmnt, iword, values, nwds);
}

void HADDRA(int32_t elmnt, int32_t iword, std::span<const float> values, int32_t nwds) {
    add_words<float>(kestro_routine::HADDRA, elmnt, iword, values, nwds);
}

// Writes the widened bytes straight into the element, with no temporary array. An empty text does
// nothing once the handle has been checked.
void kestro_append_bytes(int32_t elmnt, std::string_view bytes) {
    constexpr int32_t routine = kestro_routine::HADDIA;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref || bytes.empty()) return;
    KESTRO_Element& element = *ref->element;
    if (!grow_to(routine, *ref, int64_t{element.word_count} + static_cast<int64_t>(bytes.size()))) return;
    // The limit check in grow_to has already bounded the size, so it fits in 32 bits. The gap
    // starts at the word count, so no existing word moves.
    int32_t* words = open_gap(element, element.word_count, narrow<int32_t>(bytes.size()));
    // The cast keeps bytes above 127 positive where char is signed: the byte 0xE9 is stored as
    // 233, not -23.
    for (const char byte : bytes) *words++ = static_cast<unsigned char>(byte);
}

void HEXTIR(int32_t elmnt, int32_t iword, int32_t count) {
    constexpr int32_t routine = kestro_routine::HEXTIR;
    const std::optional<KestroRef> ref = kestro_element_or_report(routine, elmnt);
    if (!ref) return;
    KESTRO_Element& element = *ref->element;
    if (count < 0) {
        // Negated in 64 bits because the lowest 32-bit integer has no positive counterpart.
        const int64_t removed = -int64_t{count};
        const int64_t pos = kestro_position(iword, element.word_count);
        if (pos < 1) return kestro_report(routine, ref->area, kestro_error::BOD);
        // Removal has to lie wholly inside the element; it is not cut short at the end. With 5
        // words, removing 2 from position 5 gives 4 + 2 = 6 and is refused.
        if (pos - 1 + removed > element.word_count) {
            return kestro_report(routine, ref->area, kestro_error::EOD);
        }
        int32_t* words = element.words.get();
        const auto from = static_cast<std::size_t>(pos - 1 + removed);
        // Closes the hole by moving the tail down. With 5 words, removing 2 at position 2 moves
        // indexes 3 and 4 to 1 and 2 and leaves 3 words. When the removed part reaches the end,
        // nothing moves.
        std::memmove(words + pos - 1, words + from,
                     (static_cast<std::size_t>(element.word_count) - from) * sizeof(int32_t));
        element.word_count -= static_cast<int32_t>(removed);
        return;
    }
    const std::optional<int32_t> start = write_start(routine, *ref, iword);
    if (!start || count == 0) return;
    if (!grow_to(routine, *ref, int64_t{element.word_count} + count)) return;
    int32_t* gap = open_gap(element, *start, count);
    // The gap may still hold shifted words or leftovers from a longer count, so it has to be
    // cleared here.
    std::fill(gap, gap + count, 0);
}

// Overwrites in the target like put_words, and lengthens it if the range runs past its end. The
// source range is checked before the target position, so if both are bad the source's error is the
// one reported.
void HCPYIR(int32_t elmnt, int32_t iword, int32_t elmntb, int32_t iwordb, int32_t nwds) {
    constexpr int32_t routine = kestro_routine::HCPYIR;
    const std::optional<KestroRef> target = kestro_element_or_report(routine, elmnt);
    if (!target) return;
    const std::optional<KestroRef> source =
        kestro_element_or_report(routine, elmntb, kestro_error::ELB, elmnt);
    if (!source) return;
    if (nwds < 0) return kestro_report(routine, target->area, kestro_error::NWD);
    const std::optional<int32_t> from = read_start(routine, *source, iwordb, nwds);
    if (!from) return;
    const std::optional<int32_t> to = write_start(routine, *target, iword);
    if (!to) return;
    // Through a copy, so that the same element and overlapping ranges behave.
    const int32_t* source_words = source->element->words.get() + *from;
    // Taken before grow_to as well: when source and target are the same element, growth may
    // replace the storage source_words points into.
    const std::vector<int32_t> moved(source_words, source_words + nwds);
    KESTRO_Element& element = *target->element;
    const int64_t end = int64_t{*to} + nwds;
    if (end > element.word_count) {
        if (!grow_to(routine, *target, end)) return;
        element.word_count = static_cast<int32_t>(end);
    }
    std::copy(moved.begin(), moved.end(), element.words.get() + *to);
}

// The words must already be in ascending order, which is not checked here. The search works with
// 1-based positions, hence the p - 1.
bool HCHPI1(int32_t elmnt, int32_t value, int32_t& pos) {
    const std::optional<KestroRef> ref = kestro_element_or_report(kestro_routine::HCHPI1, elmnt);
    if (!ref) return false;
    const int32_t* words = ref->element->words.get();
    // The comparison gives the stored word's side relative to value: negative when the word is
    // smaller, 0 on a match, positive when it is larger. With words 2, 5, 9 and value 7, 5 gives
    // -1 and 9 gives 1, so the insertion position is 3.
    return kestro_sorted_search(
        ref->element->word_count,
        [&](int32_t p) { return words[p - 1] < value ? -1 : (words[p - 1] == value ? 0 : 1); },
        pos);
}

// The span covers the word count, not the reserved room, and writes through it go straight into
// the element. An element without words and a failed look-up both give an empty span; only the
// failure is reported.
[[gnu::hot]] std::span<int32_t> HQIXIR(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_element_or_report(kestro_routine::HQIXIR, elmnt);
    if (!ref || ref->element->word_count == 0) return {};
    return {ref->element->words.get(), static_cast<std::size_t>(ref->element->word_count)};
}

// Wraps the same storage as HQIXIR instead of converting it, so a change made through either view
// shows in the other.
KestroRealWords HQRXIR(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_element_or_report(kestro_routine::HQRXIR, elmnt);
    if (!ref || ref->element->word_count == 0) return {};
    return KestroRealWords(
        {ref->element->words.get(), static_cast<std::size_t>(ref->element->word_count)});
}

// Reads the word at the moment of conversion, so a kept Reference shows later changes to that
// word.
KestroRealWords::Reference::operator float() const { return std::bit_cast<float>(word_); }

// Stores the real's bits in the element's own word. The class's copy assignment also ends here, so
// assigning one Reference to another copies the value and does not rebind it.
KestroRealWords::Reference& KestroRealWords::Reference::operator=(float value) {
    word_ = std::bit_cast<int32_t>(value);
    return *this;
}

}  // namespace krv
