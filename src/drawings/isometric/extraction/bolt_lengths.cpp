/*
 * Converts bolt sizes to whole millimetres or sixteenths of an inch and finds lengths in a table
 * of standard ones. old_bolt_length joins two bolt elements into one length and rounds it up
 * through fitted_bolt_length, or to a step of 5 mm when there is no table.
 */
#include "drawings/isometric/extraction/bolt_lengths.h"

#include <algorithm>
#include <cmath>

namespace krv {
namespace {

constexpr float kMillimetresPerInch = 25.4F;
constexpr float kRoundingStep = 5.0F;

int32_t nearest(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

// 19.05 mm gives 12 sixteenths. Units other than metric count as inches here, while
// bolt_length_word takes units other than imperial as millimetres.
int32_t BLTNIN(float diameter, int32_t units) {
    if (units == kBoltUnitsMetric) return nearest(diameter);
    return nearest(static_cast<double>(diameter) * 16.0 / kMillimetresPerInch);
}

int32_t bolt_length_word(float length, int32_t units) {
    if (units == kBoltUnitsImperial) return nearest(static_cast<double>(length) * 16.0 / kMillimetresPerInch);
    return nearest(length);
}

// Goes through the whole table, so the order of its entries does not matter, unlike in
// bolt_length_place, which stops at the first fit.
std::optional<float> fitted_bolt_length(std::span<const float> table, float length) {
    std::optional<float> best;
    for (const float standard : table) {
        if (standard >= length && (!best || standard < *best)) best = standard;
    }
    return best;
}

std::optional<int32_t> bolt_length_place(std::span<const float> table, float length) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k] >= length) return static_cast<int32_t>(k + 1);
    }
    return std::nullopt;
}

// place counts down over the words and keeps the rest when the text runs out, so a search can go
// on in another text: 3 on "A B" leaves 1.
bool word_at_place(std::string_view text, int32_t& place, std::string& word) {
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (--place == 0) {
            word.assign(text.substr(at, end - at));
            return true;
        }
        at = end;
    }
    return false;
}

IsoOldBoltLength old_bolt_length(const IsoBoltElement& first, const IsoBoltElement& second, bool same_element,
                                 bool wafer_or_gasket_between, float wafer_length, float gasket_length,
                                 std::optional<std::span<const float>> table) {
    IsoOldBoltLength result;
    // One bolt element across a plain joint is its own length: the
    // catalogue gave it for exactly this joint.
    if (same_element && !wafer_or_gasket_between) {
        result.length = 2.0F * first.halfLength;
        return result;
    }
    if (std::lround(first.diameter) != std::lround(second.diameter) || first.count != second.count) {
        result.made = false;
        result.message = 690;
        return result;
    }
    const float length = wafer_length + first.halfLength + gasket_length + second.halfLength;
    if (!table) {
        // Rounds up to a multiple of 5: 101 becomes 105, while 100 gives 104.999 / 5 and stays
        // 100.
        result.length = std::trunc((length + 4.999F) / kRoundingStep) * kRoundingStep;
        result.message = 172;
        return result;
    }
    const std::optional<float> fitted = fitted_bolt_length(*table, length);
    result.length = fitted.value_or(length);
    if (!fitted) result.message = 173;
    return result;
}

}  // namespace krv
