#pragma once
// The figures of a bolt set: a diameter and a length in the record units of
// the bolting mode, and the catalogue-method length of a joint made of both
// flanges' bolt halves with the wafers and extra gaskets between them,
// fitted to the standard lengths. Pure arithmetic, so that the rules can be
// checked without a database.
// Implemented in bolt_lengths.cpp.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

inline constexpr int32_t kMostStandardBoltLengths = 200;

// The bolting mode's units digit (option word 65).
inline constexpr int32_t kBoltUnitsSixteenths = 0;
inline constexpr int32_t kBoltUnitsImperial = 1;
inline constexpr int32_t kBoltUnitsMetric = 2;
inline constexpr int32_t kBoltingOff = 3;

// The record integer of a diameter in millimetres: whole millimetres in the
// metric units, else sixteenths of an inch.
int32_t BLTNIN(float diameter, int32_t units);
// The record integer of a length in millimetres: sixteenths of an inch in
// the imperial units, else whole millimetres.
int32_t bolt_length_word(float length, int32_t units);

// What a flange's bolt element gives the catalogue method.
struct IsoBoltElement {
    float diameter = 0.0F;
    int32_t count = 0;
    float halfLength = 0.0F;
};

// The catalogue method's length: message is 0, 172 (rounded up to a multiple
// of 5 without a table), 173 (longer than every standard length, kept) or
// 690 (the two bolt elements do not match: no length).
struct IsoOldBoltLength {
    float length = 0.0F;
    int32_t message = 0;
    bool made = true;
};
// table is empty with a table of no lengths; nullopt when there is no table.
IsoOldBoltLength old_bolt_length(const IsoBoltElement& first, const IsoBoltElement& second, bool same_element,
                                 bool wafer_or_gasket_between, float wafer_length, float gasket_length,
                                 std::optional<std::span<const float>> table);
// The smallest standard length not below the length; nullopt when none is.
std::optional<float> fitted_bolt_length(std::span<const float> table, float length);
// The place (from 1) of the first standard length, in table order, not below
// the length; nullopt when none is.
std::optional<int32_t> bolt_length_place(std::span<const float> table, float length);
// The word at the place (from 1) among the blank-separated words of the
// text; when the text runs out first, false with place lowered by the words
// it held, so that the search goes on in the next text.
bool word_at_place(std::string_view text, int32_t& place, std::string& word);

}  // namespace krv
