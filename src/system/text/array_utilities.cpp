// The copy library: copies of fixed-size values, the bounded append, and the
// small utilities that stand next to them.
#include "system/text/array_utilities.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/keywords.h"
#include "system/text/dates/clock_timers.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr int32_t kTruncationBit = 2;
// The product of a seed and the multiplier needs 64 bits before the remainder is taken.
constexpr int32_t kModulus = 2'147'483'647;  // of the minimal standard generator
constexpr int32_t kMultiplier = 16'807;

// Callers shift lists within one array, so every copy must survive overlap.
template <typename T>
void move_words(T* destination, const T* source, std::size_t n) {
    // An empty span may have a null data pointer, which memmove must not be given even for zero
    // bytes.
    if (n > 0) std::memmove(destination, source, n * sizeof(T));
}

// n limited to 0..limit.
std::size_t clamped(int64_t n, std::size_t limit) {
    if (n <= 0) return 0;
    return static_cast<std::size_t>(std::min<int64_t>(n, static_cast<int64_t>(limit)));
}

void report_truncation() {
    // Tests one bit of the flag, not its size: 2 and 3 report, 4 and 5 do not.
    if ((trace_flag<kModelBuildingFlag>() & kTruncationBit) == 0) return;
    OCPUSH();
    OCSEL("DEBUG");
    OCMES("Data truncation has occurred$/");
    OCPOP();
}

// A seed from the local date and time, always 1 or more.
int32_t clock_seed() {
    TimeRecord t{};
    SYTIME(t);
    // Each weight is the previous one times the number of values below it, so the parts do not
    // overlap: 17'000 is 1000 * 17 and 289'000 is 17'000 * 17. The final subtraction makes up for
    // months counting from 1, and the largest sum, 1'869'252'000, stays below the modulus.
    const int64_t seed = int64_t{t.millisecond} + 1000 * int64_t{t.second % 17} +
                         17'000 * int64_t{t.minute % 17} + 289'000 * int64_t{t.hour % 7} +
                         2'023'000 * int64_t{t.day % 11} + 22'253'000 * int64_t{t.month} +
                         267'036'000 * int64_t{t.years_since_1900 % 7} - 22'252'999;
    return static_cast<int32_t>(std::clamp<int64_t>(seed, 1, kModulus - 1));
}

}  // namespace

void FCOPY(std::span<int32_t, 2> destination, std::span<const int32_t, 2> source) {
    const RoutineTrace<kCopylibFlag> trace("copylib/FCOPY");
    move_words(destination.data(), source.data(), 2);
}

void VCOPY(std::span<float, 3> destination, std::span<const float, 3> source) {
    const RoutineTrace<kCopylibFlag> trace("copylib/VCOPY");
    move_words(destination.data(), source.data(), 3);
}

void MCOPY(std::span<float, 9> destination, std::span<const float, 9> source) {
    const RoutineTrace<kCopylibFlag> trace("copylib/MCOPY");
    move_words(destination.data(), source.data(), 9);
}

// The source comes first here, unlike in the three copies above.
void MTCOPY(std::span<const float, 12> source, std::span<float, 12> destination) {
    const RoutineTrace<kCopylibFlag, 3> trace("copylib/MTCOPY");  // called too often to trace below 3
    move_words(destination.data(), source.data(), 12);
}

void NCOPY(std::span<int32_t> destination, std::span<const int32_t> source) {
    const RoutineTrace<kCopylibFlag> trace("copylib/NCOPY");
    if (source.empty() || destination.empty()) return;
    // The 1 is the count word itself, copied even when it is zero or negative. It is not lowered
    // when the arrays are shorter: a count of 5 into four words copies the 5 and three values.
    const std::size_t n = 1 + clamped(source[0], std::min(source.size(), destination.size()) - 1);
    move_words(destination.data(), source.data(), n);
}

void IWCOPY(std::span<int32_t> destination, std::span<const int32_t> source, int32_t n) {
    move_words(destination.data(), source.data(),
               clamped(n, std::min(source.size(), destination.size())));
}

// index is the number of words in use and, counted from 0, also the place of the next word. With
// size 10, index 8 and n 5, room is 2: two words are copied, index becomes 10 and truncated 1.
void TCOPY(std::span<const int32_t> source, int32_t n, std::span<int32_t> destination,
           int32_t& index, int32_t size, int32_t& truncated) {
    truncated = 0;
    const int64_t limit = std::min<int64_t>(size, static_cast<int64_t>(destination.size()));
    // An index before the array's start leaves no room at all.
    const int64_t room = index < 0 ? -1 : limit - index;
    const int64_t wanted = std::clamp<int64_t>(n, 0, static_cast<int64_t>(source.size()));
    int64_t copied = wanted;
    if (room < n) {
        truncated = 1;
        copied = std::clamp<int64_t>(room, 0, wanted);
    }
    if (copied > 0) {
        // copied is positive only when room is, so index cannot be negative here.
        move_words(destination.data() + index, source.data(), static_cast<std::size_t>(copied));
        index += static_cast<int32_t>(copied);
    }
    if (truncated != 0) report_truncation();
}

void BITCLR(std::span<int32_t> set, int32_t& bit, int32_t count) {
    const int64_t words = std::min<int64_t>(count, static_cast<int64_t>(set.size()));
    const int64_t word = (int64_t{bit} - 1) / 32;  // from 0
    // The test for bit < 1 is needed on its own, since division rounds toward zero and bit 0 would
    // pass as word 0. Bit 33 is the lowest bit of the second word.
    if (bit < 1 || word >= words) {
        bit = -1;
        return;
    }
    const uint32_t mask = uint32_t{1} << ((bit - 1) % 32);
    int32_t& target = set[static_cast<std::size_t>(word)];
    target = static_cast<int32_t>(static_cast<uint32_t>(target) & ~mask);
}

void BYTSWP(std::span<const int32_t> source, std::span<int32_t> destination, int32_t n) {
    const std::size_t count = clamped(n, std::min(source.size(), destination.size()));
    // Copying first and swapping in place afterwards keeps overlapping arrays correct.
    move_words(destination.data(), source.data(), count);
    for (int32_t& word : destination.first(count)) {
        const auto w = static_cast<uint32_t>(word);
        // The masks keep the halves apart: 0x11223344 becomes 0x22114433. Unsigned arithmetic
        // keeps the right shift from bringing in sign bits.
        word = static_cast<int32_t>(((w & 0xFF00'FF00U) >> 8) | ((w & 0x00FF'00FFU) << 8));
    }
}

std::span<char> LOWCPY(std::span<char> destination, std::string_view source) {
    const std::size_t n = std::min(destination.size(), source.size());
    move_words(destination.data(), source.data(), n);
    for (char& c : destination.first(n)) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // The fill must follow the move, as it could otherwise overwrite a source that overlaps the
    // destination.
    std::fill(destination.begin() + static_cast<std::ptrdiff_t>(n), destination.end(), ' ');
    return destination;
}

int32_t RNDNUM(int32_t& seed) {
    if (seed < 1) seed = clock_seed();
    // From a seed between 1 and kModulus - 1 the result stays in that range, because the modulus
    // is prime. Seed 1 gives 16807.
    seed = static_cast<int32_t>(int64_t{seed} * kMultiplier % kModulus);
    return seed;
}

int32_t RNDINT(int32_t a, int32_t b, int32_t& seed) {
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    // Worked out in 64 bits, since the width of a range from negative to positive can exceed
    // int32_t.
    const int64_t span = hi - lo + 1;
    if (lo <= 0 && span > kModulus - 1) {
        // Two draws cover a range wider than one draw can.
        for (;;) {
            const int64_t first = RNDNUM(seed);
            const int64_t value = first + RNDNUM(seed) - kModulus;
            if (value >= lo && value <= hi) return static_cast<int32_t>(value);
        }
    }
    // k is how many draws stand for each result. For 1 to 10, k is 214748364, so draws up to
    // 2147483640 are used and the few above are drawn again; keeping them would upset the equal
    // shares. The seed may therefore advance more than once per call.
    const int64_t k = kModulus / span;
    for (;;) {
        const int64_t number = RNDNUM(seed);
        if (number <= span * k) return static_cast<int32_t>(lo + (number - 1) / k);
    }
}

int32_t KWSTAT() {
    // The position in this table is the answer, so the order must not change: "KNR" gives 2.
    static constexpr std::array<std::string_view, 11> kCodes = {
        "AOK", "NCS", "KNR", "INF", "RNF", "IKS", "TMP", "NEP", "CNF", "NAN", "OOR"};
    const std::string_view status = keyword_status_text();
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (status == kCodes[i]) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t SYFMTG(float value, int32_t digits, std::string_view placement, std::span<char> text) {
    const std::string_view word = trim_left(placement);
    // A blank placement counts as M.
    const char letter = word.empty() ? 'M' : word.front();
    const int32_t written = SYFREL(value, 'G', digits, 0, letter, false, 0, text);
    // In M form a leading asterisk is taken as the sign that the value did not fit.
    if (letter == 'M' && !text.empty() && text.front() == '*') return 1;
    return written;
}

}  // namespace krv
