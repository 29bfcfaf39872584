#pragma once
// The driver's primitive representations (PRNs): per kind (1 TEXT, 2 MARKER,
// 3 LINEAR, 4 FILL) a record list of PRN records (length, number, words by
// the attribute map), with the built-in PRNs made at driver open.
// Implemented in prn_tables.cpp.
#include <cstdint>
#include <functional>
#include <vector>

namespace krv {

// PRN attributes.
namespace prn_attribute {
enum : int32_t {
    kColour = 1,
    kWidth = 2,
    kLinePicture = 3,
    kLinePattern = 4,
    kHatch = 6,
    kScale = 7,
    kQuality = 8,
    kGlyph = 9,
    kBoxing = 10,
    kPen = 11,
    kPrepared = 12,
    kBackground = 13,
    kInvisible = 14,
};
inline constexpr int32_t kCount = 14;
}  // namespace prn_attribute

inline constexpr int32_t kFallbackPrn = 8193;
inline constexpr int32_t kFillFallbackPrn = 8192;

// The word (from 0, the length word) of an attribute in a record of a kind,
// -1 when the kind has none.
int32_t prn_word_of(int32_t kind, int32_t attribute);
// Whether a value lies in the attribute's range (built-in names, 8192 and
// above, always do).
bool prn_value_in_range(int32_t attribute, int32_t value);

// The PRN list element of a kind.
int32_t prn_list(int32_t kind);
// The first word (1-based) of PRN n's record, 0 when missing.
int32_t prn_find(int32_t kind, int32_t prn);
// An attribute word of the record at a position (0 when the kind has none).
int32_t prn_get(int32_t kind, int32_t position, int32_t attribute);
void prn_set(int32_t kind, int32_t position, int32_t attribute, int32_t value);
// The whole record at a position.
std::vector<int32_t> prn_record(int32_t kind, int32_t position);

// Creates the four lists with the built-in PRNs.
void make_prn_lists();
// Clears the prepared mode of every TEXT, MARKER and LINEAR PRN for which
// the test (kind, record position) holds.
void unprepare_prns_where(const std::function<bool(int32_t kind, int32_t position)>& test);

}  // namespace krv
