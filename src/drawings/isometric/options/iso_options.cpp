/*
 * Owns the option record and the sheet-text table as single instances and puts the option record
 * back to its starting state. The reset assigns a new record, restores the few fields it saved,
 * loads the integer defaults and then derives the real ones from them. Later statements set what
 * the table cannot express, so they have to follow the assignment that clears the record.
 */
#include <algorithm>
#include <cstddef>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "module/logical_words.h"

namespace krv {
namespace {

struct Default {
    int32_t index;
    int32_t value;
};

// The integer options that do not start at 0.
constexpr Default kIntegerDefaults[] = {
    {1, 3275}, {4, 245},  {8, 11},   {10, 5},  {11, 5},   {12, 5},  {13, 5},   {14, 2},   {20, 5},
    {22, 150}, {27, 245}, {28, 8},   {29, 100}, {30, 1},  {32, 100}, {34, 100}, {36, 1},  {38, 100},
    {40, 600}, {42, 3},   {43, 1},   {44, 1},  {45, 1},   {46, 1},  {47, 1},   {48, 1},   {49, 1},
    {50, 1},   {51, 1},   {52, 110}, {89, 2},  {95, 9},   {100, 130}, {114, 1}, {118, 160}, {120, 100},
};

// Sizes kept in hundredths of a millimetre, whose real companions are millimetres.
constexpr int32_t kHundredthsOptions[] = {4, 27};

constexpr float kDefaultAngleTolerance = 0.001F;
constexpr float kDefaultLengthTolerance = 1.0F;
constexpr int32_t kDefaultBoltFileLines = 55;
constexpr std::array<char, 5> kDelimiters = {'@', ':', '+', '.', '&'};

// Fills the whole array with spaces, because these texts are blank-padded and carry no terminator.
template <std::size_t N>
void blank(std::array<char, N>& text) {
    text.fill(' ');
}

}  // namespace

// Built on the first call with the zero initialisers of IsoOptions; the working defaults are there
// after iso_option_defaults has run.
IsoOptions& ISOOPT() {
    static IsoOptions options;
    return options;
}

IsoSheetTexts& ISOTXT() {
    static IsoSheetTexts texts;
    return texts;
}

void iso_option_defaults() {
    IsoOptions& o = ISOOPT();
    // The axes element and the user sheet texts survive a reset: their set
    // flags are cleared below, so they are no longer used.
    const auto axes = o.axesElement;
    const auto axes_type = o.axesElementType;
    const auto user_texts = o.userSheetText;
    const auto titles = o.titleText;
    const auto keys = o.keyText;
    const auto files = o.fileNames;
    // Zeroes whatever was not saved above, so the code below has to name just the fields whose
    // default is not zero.
    o = IsoOptions{};
    o.axesElement = axes;
    o.axesElementType = axes_type;
    o.userSheetText = user_texts;
    o.titleText = titles;
    o.keyText = keys;
    o.fileNames = files;

    for (const Default& d : kIntegerDefaults) o.IOPT[static_cast<std::size_t>(d.index)] = d.value;
    // Has to run after the integer table is loaded, since each real option starts as a copy of its
    // integer: option 100 becomes 130 and 130.0.
    for (int32_t i = 1; i <= kIsoOptions; ++i) {
        o.ROPT[static_cast<std::size_t>(i)] = static_cast<float>(o.IOPT[static_cast<std::size_t>(i)]);
    }
    // Has to follow the copy: options 4 and 27 hold 245 as integers, and their real companions go
    // from 245.0 to 2.45.
    for (int32_t i : kHundredthsOptions) o.ROPT[static_cast<std::size_t>(i)] /= 100.0F;

    o.continuationBits = 1;
    o.trueWord.assign("TRUE");
    o.falseWord.assign("FALSE");
    o.drawingTextOn = kRoutineTrue;
    o.angleTolerance = kDefaultAngleTolerance;
    o.lengthTolerance = kDefaultLengthTolerance;
    o.delimiterKind = 2;
    // Shifted by one because element 0 is unused: '@' goes to element 1 and '&' to element 5.
    for (std::size_t i = 0; i < kDelimiters.size(); ++i) o.delimiterChars[i + 1] = kDelimiters[i];
    o.itemCodeModes[0] = kRoutineTrue;
    // Starts at element 1, so the flags 1 to 7 are true and the unused element 0 stays 0.
    std::fill(o.coordinateFlags.begin() + 1, o.coordinateFlags.end(), kRoutineTrue);
    o.materialTableState = -1;
    o.boltingFlags = {kRoutineTrue, 1, 0};
    o.bendRadiusFlags = {kRoutineTrue, 0, 0};
    o.drawingTextStyle = 1;
    o.materialTextStyle = 1;
    o.boltFileLines = kDefaultBoltFileLines;
    for (auto& name : o.zudorerNames) blank(name);
    for (auto& text : o.zudorerTexts) blank(text);
    STLMES(0);
}

}  // namespace krv
