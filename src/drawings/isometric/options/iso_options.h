#pragma once
// The isometric option record ISOOPT, the sheet-text table ISOTXT with the
// component type words and spindle keys, and the routine that loads the
// default sheet texts. Every option action, query, the option dump and the
// extraction read and write these records directly; IOPT and ROPT keep the
// index numbers 1 to 140 (element 0 is unused) that OPTION steps, the option
// debug query and the transfer file name them by.
// Implemented in iso_options.cpp and sheet_text_defaults.cpp.
#include <array>
#include <cstdint>

#include "drawings/isometric/options/counted_text.h"

namespace krv {

inline constexpr int32_t kIsoOptions = 140;
inline constexpr int32_t kIsoFileNames = 11;     // 0 transfer, 1-8 underlays, 9 material control, 10 material
inline constexpr int32_t kIsoTitleTexts = 25;
inline constexpr int32_t kIsoUserSheetTexts = 300;  // user texts 201 to 500
inline constexpr int32_t kIsoKeyTexts = 20;
inline constexpr int32_t kIsoProcessorCommands = 5;
inline constexpr int32_t kIsoZudorers = 20;
inline constexpr int32_t kIsoSheetTextSlots = 300;
inline constexpr int32_t kIsoSheetTextChars = 70;
inline constexpr int32_t kIsoComponentTypes = 30;
inline constexpr int32_t kIsoSpindleKeys = 13;
inline constexpr int32_t kFirstUserSheetText = 201;

using IsoName = IsoCountedText<120>;
using IsoShortText = IsoCountedText<10>;
using IsoKey = std::array<int32_t, 4>;  // one character per word

// A font slot: a font number and style of the built-in font table, or a
// font file named instead.
struct IsoFontSlot {
    int32_t number = 0;
    int32_t style = 0;
    IsoName file;
    bool operator==(const IsoFontSlot&) const = default;
};
inline constexpr int32_t kIsoFontSlots = 6;

struct IsoOptions {
    IsoName bendFileName;
    int32_t bendFileSet = 0;
    int32_t continuationBits = 0;
    int32_t jointNumbering = 0;
    int32_t outputByteFlag = 0;
    IsoShortText trueWord;
    IsoShortText falseWord;
    std::array<IsoShortText, 3> shortTexts{};
    int32_t drawingTextOn = 0;
    int32_t spoolPrefixKind = 0;
    int32_t messageFileNew = 0;
    int32_t bendNumbering = 0;
    int32_t supportFileDeleted = 0;
    float angleTolerance = 0.0F;
    float lengthTolerance = 0.0F;
    int32_t axesElementType = 0;
    float bendRadiusValue = 0.0F;
    std::array<float, kIsoOptions + 1> ROPT{};
    float reservedArea2 = 0.0F;
    float skewBoxValue = 0.0F;
    std::array<int32_t, kIsoOptions + 1> IOPT{};
    int32_t OPTSEL = 0;
    IsoName outputName;
    std::array<int32_t, 3> markers{};  // marker1 to marker3
    int32_t splitUseA = 0;
    int32_t outputNameSet = 0;
    IsoName messageFileName;
    std::array<IsoName, kIsoFileNames> fileNames{};
    std::array<IsoCountedText<40>, kIsoTitleTexts + 1> titleText{};  // 1 to 25
    std::array<int32_t, 11> fileSet{};                               // 1 to 10
    int32_t materialFileSet = 0;
    std::array<int32_t, kIsoTitleTexts + 1> titleTextSet{};  // 1 to 25
    // Index n - 200 for user text n (201 to 500); element 0 is unused.
    std::array<int32_t, kIsoUserSheetTexts + 1> userSheetTextSet{};
    int32_t delimiterKind = 0;
    std::array<int32_t, 6> delimiterChars{};           // 1 to 5
    std::array<int32_t, kIsoKeyTexts + 1> keySet{};    // 1 to 20
    std::array<IsoCountedText<4>, kIsoKeyTexts + 1> keyText{};
    IsoCountedText<12> projectNumber;
    int32_t weldIdOn = 0;
    int32_t specBreakOn = 0;
    std::array<int32_t, 2> axesElement{};
    std::array<int32_t, 8> itemCodeModes{};   // 0 the material-text switch, 1 to 7 per category
    std::array<int32_t, 8> itemCodeChosen{};  // 1 to 7
    IsoCountedText<40> spoolPrefix;
    IsoName clLengthFileName;
    int32_t clLengthFileA = 0;
    int32_t clLengthFileB = 0;
    std::array<int32_t, 8> coordinateFlags{};  // 1 to 7
    int32_t cutPipeFileSet = 0;
    IsoName cutPipeFileName;
    int32_t materialTableState = 0;
    std::array<int32_t, kIsoOptions + 1> optionTrace{};  // 0 the item-list switch, n option n
    int32_t cutPipeFormatSet = 0;
    IsoName cutPipeFormatName;

    // The second block.
    int32_t flowArrowExtra = 0;
    std::array<int32_t, 3> boltingFlags{};     // on, kind 0 to 2, name
    IsoName boltingName;                       // the name of bolting kind 2
    std::array<int32_t, 3> bendRadiusFlags{};
    int32_t supportFileSet = 0;
    IsoName supportFileName;
    int32_t specBreakFlag = 0;
    int32_t drawingTextStyle = 0;
    int32_t materialTextStyle = 0;
    int32_t itemCodeFlag = 0;
    IsoName boltFileName;
    int32_t boltFileSet = 0;
    int32_t boltFileLines = 0;
    std::array<IsoName, kIsoProcessorCommands + 1> preProcessor{};  // 1 to 5
    std::array<IsoName, kIsoProcessorCommands + 1> postProcessor{};
    int32_t fallUnits = 0;
    int32_t angleValue = 0;
    int32_t componentFileSet = 0;
    IsoName componentFileName;
    IsoName weldFileName;
    int32_t weldFileSet = 0;
    int32_t weldFileCount = 0;
    int32_t refDimensionOn = 0;
    int32_t itemCodeAttribute = 0;
    int32_t zudorerCount = 0;
    // Blank-padded, one character per byte.
    std::array<std::array<char, 20>, kIsoZudorers + 1> zudorerNames{};
    std::array<std::array<char, 120>, kIsoZudorers + 1> zudorerTexts{};

    // The further block: user text n (201 to 500) at index n - 200.
    std::array<IsoCountedText<100>, kIsoUserSheetTexts + 1> userSheetText{};

    // The font slots 1 to 6 that the font-file fields of a run are taken
    // from; no option sets them.
    std::array<IsoFontSlot, kIsoFontSlots + 1> fontSlots{};

    bool operator==(const IsoOptions&) const = default;
};
IsoOptions& ISOOPT();

struct IsoSheetTexts {
    // Slot k (1 to 300) is the default of sheet text k + 200; element 0 is unused.
    std::array<IsoCountedText<kIsoSheetTextChars>, kIsoSheetTextSlots + 1> slots{};
    // "BEND" to "ALL ": the material options name component categories by
    // their position here.
    std::array<IsoKey, kIsoComponentTypes> componentTypes{};
    // "01SP" to "13SP".
    std::array<IsoKey, kIsoSpindleKeys> spindleKeys{};

    bool operator==(const IsoSheetTexts&) const = default;
};
IsoSheetTexts& ISOTXT();

// The message level off, the symbol state reset, the default sheet texts,
// the component type words and spindle keys, and representation level 0.
void DATINI();
// The defaults of every field of ISOOPT, as the definitions reset sets them,
// with the message level switched off. The axes element and the bore format
// are left to the reset, which reads them from the model.
void iso_option_defaults();

}  // namespace krv
