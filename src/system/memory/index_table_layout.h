#pragma once
// The layout shared by every index-table routine: an 8-word header, the lower
// sentinel record 0, records 1..NMAX of NKEY key words and NDATA data words,
// and NKEY words of room for the upper sentinel key after the last record.
// Words are numbered from 1 in the text below and from 0 in the code.
#include <cstdint>
#include <optional>
#include <span>

namespace krv::ix {

inline constexpr int32_t kMagic = -14983;
inline constexpr int32_t kSorted = 9869;
inline constexpr int32_t kUnique = 3871;
inline constexpr int32_t kLowKey = -2147483647;
inline constexpr int32_t kHighKey = 2147483647;
inline constexpr int32_t kMaxRecordWords = 1000;
inline constexpr int32_t kHeaderWords = 8;

// Header words (0-based).
inline constexpr int kWordMagic = 0;
inline constexpr int kWordNmax = 1;
inline constexpr int kWordNkey = 2;
inline constexpr int kWordNdata = 3;
inline constexpr int kWordNrec = 4;
inline constexpr int kWordSorted = 5;
inline constexpr int kWordUnique = 6;

// Statuses.
inline constexpr int32_t kOk = 0;
inline constexpr int32_t kNoArea = 1;           // the index-table area cannot be created
inline constexpr int32_t kNoElement = 2;        // no element could be created for a table
inline constexpr int32_t kInvalid = 101;        // not a valid index table
inline constexpr int32_t kFull = 102;
inline constexpr int32_t kNotSorted = 103;
inline constexpr int32_t kOutOfOrder = 104;
inline constexpr int32_t kBadKeyRange = 105;
inline constexpr int32_t kBadRecord = 106;
inline constexpr int32_t kBadSizes = 108;
inline constexpr int32_t kBadDataRange = 109;
inline constexpr int32_t kBadDeletion = 110;
inline constexpr int32_t kDuplicates = -100;
inline constexpr int32_t kAlreadySorted = -101;
inline constexpr int32_t kNotFound = -102;

// The words a table of these sizes needs, or nothing when the sizes are bad
// (NMAX < 1, NKEY < 1, NDATA < 0, NKEY + NDATA > 1000) or the count does not
// fit in 32 bits.
std::optional<int32_t> table_words(int32_t nmax, int32_t nkey, int32_t ndata);

// A validated header.
struct Header {
    int32_t nmax = 0;
    int32_t nkey = 0;
    int32_t ndata = 0;
    int32_t nrec = 0;
    int32_t width() const { return nkey + ndata; }
};

// The header of the table in ix when it is valid: the magic number, NMAX >= 1,
// NKEY >= 1, NDATA >= 0, NKEY + NDATA <= 1000, 0 <= NREC <= NMAX, and the
// array holding every word the header claims (so no routine reads or writes
// past the caller's array, whatever its header says).
std::optional<Header> read_header(std::span<const int32_t> ix);

// Record r (0 = lower sentinel, NMAX + 1 = the upper sentinel's key room,
// which holds only NKEY words) of a table whose header h was validated.
template <typename Word>
std::span<Word> record(std::span<Word> ix, const Header& h, int32_t r) {
    const auto start = static_cast<std::size_t>(kHeaderWords) +
                       static_cast<std::size_t>(r) * static_cast<std::size_t>(h.width());
    const auto count = static_cast<std::size_t>(r == h.nmax + 1 ? h.nkey : h.width());
    return ix.subspan(start, count);
}

// The records area starting with record 0, as the sort routines take it.
inline std::span<int32_t> records_from_zero(std::span<int32_t> ix) {
    return ix.subspan(static_cast<std::size_t>(kHeaderWords));
}

inline bool marked_sorted(std::span<const int32_t> ix) { return ix[kWordSorted] == kSorted; }

}  // namespace krv::ix
