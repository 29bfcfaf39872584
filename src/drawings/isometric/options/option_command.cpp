/*
 * Carries out the OPTION command one step at a time, turning the values typed by the user into the
 * words of the shared option record. OPTION passes a step number to one of three switches, which
 * read the current token where a value is needed. Steps depend on each other: one stores a target
 * or an item number in OPTSEL or in the static command words, and a later one uses it. Sizes are
 * often kept both as an integer and as a float, and both must be written together. Values out of
 * range are replaced by a limit or default, or refused with an error before anything is stored.
 */
#include "drawings/isometric/options/option_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/project/command_abort.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/iso_util/iso_keys.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_files.h"
#include "model/catalogue/unit_settings.h"
#include "module/element_identification.h"
#include "module/logical_words.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "system/text/charset/escape_strings.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

constexpr int32_t kGeneralMessageModule = 41;
constexpr int32_t kTextCutMessage = 79;
// The upper limit for a user sheet's sides and for the output size, applied by limited_side.
constexpr int32_t kLargestSheetSide = 3275;
constexpr float kDegreesPerRadian = 57.29578F;
// The short sides of the sheets 1 to 10, in millimetres.
constexpr std::array<float, 11> kShortSides = {0.0F,   594.0F, 420.0F, 297.0F, 210.0F, 558.8F,
                                               431.8F, 279.4F, 215.9F, 863.6F, 841.0F};
// The default fall values of the fall styles 0 to 5; style 6 takes the last.
constexpr std::array<int32_t, 7> kFallDefaults = {5, 11, 9, 5, 1, 88, 88};

using namespace iso_opt;


// A module-33 message with one integer insert, written or raised.
void message_with(int32_t number, int32_t insert, bool error) {
    // The insert has to be loaded before the message is issued, since the message call takes just
    // the number.
    MRSINT(1, insert);
    if (error) {
        ERRFTL(number);
    } else {
        MSGERR(number);
    }
}
// The first insert is the value that was given and the second the limit; the callers rely on this
// order.
void message_with_two(int32_t number, int32_t first, int32_t second) {
    MRSINT(1, first);
    MRSINT(2, second);
    MSGERR(number);
}

// Message (41, 79) with the capacity.
void text_cut(int32_t capacity, bool error) {
    MRSINT(1, capacity);
    ISSMES(kGeneralMessageModule, kTextCutMessage, 0, logical_word(error));
}

// The number or quoted token's text, at most 256 characters.
std::string number_text() { return number_token_text(); }

// The number text into the field, cut to its capacity; answers whether it was longer.
template <std::size_t N>
bool take_text(IsoCountedText<N>& field) {
    return !field.assign(number_text());
}

// A size in millimetres above the largest sheet side is cut to it, with its message.
int32_t limited_side(float& value) {
    // The value is taken by reference and cut in place, so the caller's float agrees with the
    // returned integer: 4000 becomes 3275 in both.
    if (NINTCL(value) > kLargestSheetSide) {
        value = static_cast<float>(kLargestSheetSide);
        message_with(210, kLargestSheetSide, false);
    }
    return NINTCL(value);
}

// The user sheet's sides are kept as integers and as floats. Choosing a numbered sheet clears all
// four, so that no old side remains beside the new sheet number.
void clear_user_sheet() {
    iopt(kUserWidth) = 0;
    iopt(kUserHeight) = 0;
    ropt(kUserWidth) = 0.0F;
    ropt(kUserHeight) = 0.0F;
}

void recompute_reserved_area() {
    // Packs two lengths into one word, the first in the lower four digits and the second from the
    // fifth digit up: 120 and 35 give 350120. Step 40 limits the first to 9999 so that it cannot
    // run into the second.
    iopt(kReservedArea) = NINTCL(ropt(kReservedArea)) + 10000 * NINTCL(ISOOPT().reservedArea2);
}

void set_bit(int32_t& word, int32_t bit, bool on) {
    if (on) {
        word |= 1 << bit;
    } else {
        word &= ~(1 << bit);
    }
}

// The switch is carried by the low bit of the word, so the test masks it instead of comparing the
// whole word.
bool on_off() { return (TKONOF() & 1) != 0; }

// The three named character sizes, reported as they are set.
void named_character_size(int32_t step) {
    static constexpr std::array<int32_t, 3> kSizes = {210, 245, 280};
    const int32_t size = kSizes[static_cast<std::size_t>(step - 10)];
    // Stored in hundredths of a millimetre and in millimetres: step 10 gives 210 and 2.1. The
    // label step + 79 then runs from 89 to 91.
    iopt(kCharSize) = size;
    ropt(kCharSize) = static_cast<float>(size) / 100.0F;
    report_named_size({239, 12, step + 79, 240, 354}, ropt(kCharSize));
}

// A digit of componentIdDigits switched on or off by adding or taking its place value.
void component_id_digit(int32_t position, bool on) {
    int32_t& digits = iopt(kComponentIdDigits);
    const int32_t digit = DIGGET(digits, position, 1);
    // The digit is written just when it changes, and its neighbours keep their values: switching
    // on position 2 of 101 gives 111.
    if (on && digit == 0) DIGSET(digits, position, 1, 1);
    if (!on && digit != 0) DIGSET(digits, position, 1, 0);
}

// Declared ahead because OPTION, which is visible outside, stands before the three switches.
void steps_1_to_100(int32_t step);
void steps_101_to_200(int32_t step);
void steps_201_to_323(int32_t step);

}  // namespace

// Writes the labels in the order given and then the size. The size comes in as millimetres and is
// divided by 25.4 when the distance unit is another one, so 2.1 is shown as about 0.083.
void report_named_size(std::initializer_list<int32_t> labels, float millimetres) {
    for (int32_t number : labels) MSSAGE(kIsoMessageModule, number, false);
    if (QDISUN() == kMillimetreUnit) {
        MRSREL(1, millimetres);
        MSSAGE(kIsoMessageModule, 241, true);
    } else {
        MRSREL(1, millimetres / 25.4F);
        MSSAGE(kIsoMessageModule, 242, true);
    }
}

// One static object, so that what a step stores is still there when the next step of the same
// command arrives.
OptionCommandWords& option_command_words() {
    static OptionCommandWords words;
    return words;
}

// Tests a reserved length against the sheet's short side. Sheets 1 to 10 take it from the table,
// any other sheet from the user's width. The value must be smaller than the side: on sheet 4, with
// 210, a value of 210 is refused and 209 passes. On refusal the status is 1 and CISKIP is called;
// the value itself is not changed.
void CHKRES(float& value, int32_t& status) {
    const int32_t sheet = iopt(kSheetSize);
    const float side = sheet >= 1 && sheet <= 10 ? kShortSides[static_cast<std::size_t>(sheet)] : ropt(kUserWidth);
    status = 0;
    if (value < side) return;
    status = 1;
    MSGERR(288);
    CISKIP();
}

// The ranges do not overlap, and a step outside 1 to 323 does nothing.
void OPTION(int32_t& step) {
    if (step >= 1 && step <= 100) {
        steps_1_to_100(step);
    } else if (step >= 101 && step <= 200) {
        steps_101_to_200(step);
    } else if (step >= 201 && step <= 323) {
        steps_201_to_323(step);
    }
}

namespace {

void steps_1_to_100(int32_t step) {
    IsoOptions& o = ISOOPT();
    OptionCommandWords& w = option_command_words();
    switch (step) {
    // Chooses option word 55, 56 or 57 as the target for a later step such as 4, 8 or 9.
    case 1: case 2: case 3: o.OPTSEL = 54 + step; break;
    case 4: {
        const int32_t value = TKVALI();
        // A refused value returns before the store, so the chosen word keeps its old contents.
        if (value < 0 || value > 999) {
            ERRFTL(122);
            return;
        }
        iopt(o.OPTSEL) = value;
        break;
    }
    case 5: {
        const float size = TKVALR();
        iopt(kCharSize) = NINTCL(100.0F * size);
        ropt(kCharSize) = size;
        break;
    }
    case 6: o.OPTSEL = kCutMarks; break;
    // continuationBits is shared: this step owns bit 4, step 80 bit 3, and steps 304 to 307 the
    // lowest three.
    case 7: set_bit(o.continuationBits, 4, on_off()); break;
    // Writes to whichever word an earlier step left in OPTSEL. Steps 8 and 9 store 1 and 0, and
    // step 205 stores 2 in the same way.
    case 8: iopt(o.OPTSEL) = 1; break;
    case 9: iopt(o.OPTSEL) = 0; break;
    case 10: case 11: case 12: named_character_size(step); break;
    // Builds on the number stored by step 95, which lies between 1 and 4: a 2 becomes 6.
    case 13: iopt(kIsoNumber) += 4; break;
    case 14: o.OPTSEL = kTracingMode; break;
    case 15: case 16: case 17: case 18: iopt(kDateStyle) = step - 15; break;
    case 23: case 24: case 25: case 26: o.OPTSEL = step - 23; break;
    case 27: {
        const float value = TKVALR();
        // Steps 23 to 26 choose margin 0 to 3. The clamp keeps the write among the four margin
        // words even if OPTSEL still holds another option's index.
        const int32_t margin = kMargins + std::clamp(o.OPTSEL, 0, 3);
        iopt(margin) = NINTCL(value);
        ropt(margin) = value;
        break;
    }
    case 28: case 29: case 30: case 31:
        // Counts downwards: step 28 gives sheet 8 and step 31 gives sheet 5.
        iopt(kSheetSize) = 36 - step;
        clear_user_sheet();
        break;
    case 32: {
        const int32_t n = TKVALI();
        clear_user_sheet();
        // 0 stands for sheet 10, and 1 to 4 are taken as they are. Any other number reports an
        // error and still leaves a valid sheet, number 2.
        if (n == 0) {
            iopt(kSheetSize) = 10;
        } else if (n >= 1 && n <= 4) {
            iopt(kSheetSize) = n;
        } else {
            iopt(kSheetSize) = 2;
            ERRFTL(1);
        }
        break;
    }
    case 33: case 34: {
        const int32_t index = step == 33 ? kUserWidth : kUserHeight;
        float value = TKVALR();
        // Sheet 0 marks a user sheet and makes CHKRES read the user's width. The width step sets
        // it; the height step leaves the sheet number alone.
        if (step == 33) iopt(kSheetSize) = 0;
        ropt(index) = value;
        // Passing the stored float lets limited_side cut it too, so the integer and float sides
        // cannot differ after a limit.
        iopt(index) = limited_side(ropt(index));
        (void)value;
        break;
    }
    // Starts without the extra; step 296 can switch it on afterwards.
    case 35: o.OPTSEL = kFlowArrowsOff; o.flowArrowExtra = 0; break;
    case 36: o.OPTSEL = kInsulationMode; break;
    case 37: o.OPTSEL = kFrameOff; break;
    case 38: o.OPTSEL = kTaggingOn; break;
    case 39:
        // A new spool setting starts from mode 0 without a prefix, and the steps for mode and
        // prefix that follow build on that. OPTSEL is left on the spool word so that the general
        // value steps can write to it.
        o.OPTSEL = kSpoolMode;
        iopt(kSpoolMode) = 0;
        o.spoolPrefix.clear();
        o.spoolPrefixKind = 0;
        break;
    case 40: {
        float value = TKVALR();
        int32_t status = 0;
        CHKRES(value, status);
        // The sheet test comes before the store, so a refused length leaves the reserved area as
        // it was.
        if (status != 0) return;
        ropt(kReservedArea) = std::clamp(value, 0.0F, 9999.0F);
        // The packed word has to be rebuilt after either length changes, here and in step 114.
        recompute_reserved_area();
        break;
    }
    // Replaces the whole word with a style from 0 to 6, which also drops the units that step 294
    // keeps in the tens digit.
    case 41: case 42: case 43: case 44: case 45: case 46: case 47: iopt(kFallMode) = step - 41; break;
    case 48: iopt(kFallValue) = NINTCL(TKVALR()); break;
    case 49: {
        // The units digit alone is the style, since step 294 may have added tens: 23 is style 3,
        // whose default value is 5.
        const int32_t style = std::clamp(DIGGET(iopt(kFallMode), 1, 1), 0, 6);
        iopt(kFallValue) = kFallDefaults[static_cast<std::size_t>(style)];
        break;
    }
    case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57: {
        // The type digits do not follow the order of the steps, so they are looked up: step 50
        // gives 2 and step 57 gives 1.
        static constexpr std::array<int32_t, 8> kDigits = {2, 6, 7, 3, 4, 0, 5, 1};
        iopt(kIsoTypeDigit) = kDigits[static_cast<std::size_t>(step - 50)];
        // Step 51 does not go together with a dimension style in the units digit. That digit is
        // taken away with a message and the higher digits stay: 12 becomes 10.
        if (step == 51 && iopt(kDimensionStyle) % 10 != 0) {
            iopt(kDimensionStyle) -= iopt(kDimensionStyle) % 10;
            MSGERR(458);
        }
        break;
    }
    case 58: {
        const float value = TKVALR();
        iopt(kLooseLength) = NINTCL(value);
        ropt(kLooseLength) = value;
        break;
    }
    case 59:
        // The settings change when a file name was read; otherwise the earlier file stays in use.
        if (read_file_name(o.fileNames[9])) {
            o.fileSet[9] = kRoutineTrue;
            iopt(kMaterialControlOn) = 0;
        }
        break;
    case 60: o.fileSet[9] = 0; iopt(kMaterialControlOn) = 0; break;
    case 61: iopt(kMessageAccuracy) = 0; break;
    // Chooses which digit of the accuracy word step 64 will write, 1 or 2.
    case 62: case 63: w.itemIndex = step - 61; break;
    case 64: {
        int32_t k = w.secondValue;
        // The first item is limited to 1 to 3 and the second has to be at least 1. A 5 for the
        // first item gives message 13 with 5 and 3, and 3 is stored.
        if (w.itemIndex == 1) {
            const int32_t limited = std::clamp(k, 1, 3);
            if (limited != k) message_with_two(13, k, k < 1 ? 1 : 3);
            k = limited;
        } else if (k < 1) {
            message_with_two(14, k, 1);
            k = 1;
        }
        // Each item has one decimal digit, so a larger second value is stored as 9.
        DIGSET(iopt(kMessageAccuracy), std::clamp(w.itemIndex, 1, 2), 1, std::min(k, 9));
        break;
    }
    // The default for a command without a number; step 67 overwrites it when one is given.
    case 65: w.secondValue = 1; break;
    case 66: w.headerFlag = 0; break;
    case 67: w.secondValue = TKVALI(); break;
    case 75: read_output_name(); break;
    case 76: case 77: iopt(kOutputFormat) = step - 76; break;
    case 78: {
        const int32_t percent = NINTCL(TKVALR());
        // Outside 50 to 100 the percentage goes back to 100 with a message, not to the nearest
        // limit.
        if (percent < 50 || percent > 100) {
            iopt(kPlotterPercent) = 100;
            MSGERR(408);
        } else {
            iopt(kPlotterPercent) = percent;
        }
        break;
    }
    case 79: o.markers[0] = TKONOF(); break;
    case 80: set_bit(o.continuationBits, 3, on_off()); break;
    case 81: o.markers[1] = TKONOF(); break;
    case 82: {
        const int32_t value = TKVALI();
        if (value < 1 || value > 10) {
            ERRFTL(677);
            return;
        }
        iopt(kLineThickness) = value;
        break;
    }
    case 83: iopt(kPicturePercent) = NINTCL(TKVALR()); break;
    case 84: iopt(kStackCount) = TKVALI(); break;
    case 85: case 86: iopt(kStackMode) = step - 85; break;
    case 87: o.OPTSEL = NINTCL(TKVALR()); break;
    // The two split values exclude each other: choosing one stores the number left in OPTSEL there
    // and zeroes the other. Step 87 or 96 has to supply that number beforehand.
    case 88: o.splitUseA = kRoutineTrue; iopt(kSplitValueA) = o.OPTSEL; iopt(kSplitValueB) = 0; break;
    case 89: o.splitUseA = 0; iopt(kSplitValueB) = o.OPTSEL; iopt(kSplitValueA) = 0; break;
    case 90:
        if (take_text(o.projectNumber)) text_cut(o.projectNumber.capacity(), true);
        break;
    case 91: TALVEF(); break;
    case 92: case 93: case 94: DIGSET(iopt(kSupportsDim), 1, 1, step - 92); break;
    case 95: {
        const int32_t value = TKVALI();
        if (value < 1 || value > 4) {
            ERRFTL(2);
            return;
        }
        iopt(kIsoNumber) = value;
        break;
    }
    case 96: o.OPTSEL = TKVALI(); break;
    case 97: {
        const float value = TKVALR();
        // The entry number comes from step 96. The test keeps the write inside the nine words
        // behind kWastage.
        if (o.OPTSEL < 1 || o.OPTSEL > 9) {
            ERRFTL(3);
            return;
        }
        iopt(kWastage + o.OPTSEL) = NINTCL(value);
        break;
    }
    case 98: {
        std::array<int32_t, 2> element{};
        int32_t type = 0;
        int32_t status = 0;
        IDGTEV(element, type, status);
        if (status != 0) {
            // On a failed identification, or an element whose two words are both 0, the earlier
            // axes element stays in force.
            MOLMES(status);
        } else if (element[0] != 0 || element[1] != 0) {
            o.axesElement = element;
            o.axesElementType = type;
        }
        break;
    }
    default: break;
    }
}

void steps_101_to_200(int32_t step) {
    IsoOptions& o = ISOOPT();
    OptionCommandWords& w = option_command_words();
    switch (step) {
    case 106: o.markers[2] = TKONOF(); break;
    case 107: iopt(kLineThickness) = 3; break;
    case 108: o.OPTSEL = TKVALI(); break;
    case 109: {
        const int32_t value = TKVALI();
        // The index comes from step 108. Both it and the value are tested before the store, so an
        // error changes nothing.
        if (o.OPTSEL < 1 || o.OPTSEL > 10) {
            ERRFTL(5);
            return;
        }
        if (value < 0) {
            ERRFTL(4);
            return;
        }
        iopt(kTestPressure + o.OPTSEL) = value;
        break;
    }
    // Counts downwards: step 110 stores 2, step 111 stores 1 and step 112 stores 0.
    case 110: case 111: case 112: iopt(kOutputUnits) = 112 - step; break;
    case 113: add_underlay(); break;
    case 114:
        // A negative length is raised to 0, since it would otherwise be subtracted from the first
        // length in the packed word.
        o.reservedArea2 = std::max(TKVALR(), 0.0F);
        recompute_reserved_area();
        break;
    case 115:
        read_message_file_name();
        // A newly named message file starts with this flag off; step 157 can raise it before step
        // 158 opens the file.
        o.messageFileNew = 0;
        w.headerFlag = kRoutineTrue;
        break;
    case 116:
        if (read_file_name(o.fileNames[0])) {
            int32_t status = 0;
            o.fileSet[10] = logical_word(delete_named_file(o.fileNames[0], status));
        }
        break;
    case 117:
        if (read_file_name(o.fileNames[10])) {
            o.materialFileSet = kRoutineTrue;
            // The mode word combines a count in the lower digits, 55 to begin with, and 10000
            // added by step 118.
            iopt(kMaterialFileMode) = 55;
        }
        break;
    case 118: iopt(kMaterialFileMode) += 10000; break;
    case 119: remove_underlay(); break;
    case 120: o.drawingTextOn = 0; break;
    case 121: {
        STLMES(0);
        int32_t status = 0;
        MESCLS(status);
        break;
    }
    case 122: o.fileSet[10] = 0; break;
    case 123: o.materialFileSet = 0; iopt(kMaterialFileMode) = 0; break;
    // One shared item number serves the title, sheet and key texts. Its range is tested by the
    // step that uses it, because the limits differ.
    case 126: case 129: case 136: w.itemIndex = TKVALI(); break;
    case 127: {
        if (w.itemIndex < 1 || w.itemIndex > kIsoTitleTexts) {
            ERRFTL(114);
            return;
        }
        const auto index = static_cast<std::size_t>(w.itemIndex);
        o.titleTextSet[index] = kRoutineTrue;
        std::string text = number_text();
        const bool underscore = !text.empty() && text.back() == '_';
        // A text holds 39 characters, and a closing underscore may take one more place. A text of
        // 45 ending in an underscore is cut to its first 39 characters with the underscore put
        // back as the 40th; without one, the text is cut to 39.
        const std::size_t room = underscore ? 40 : 39;
        if (text.size() > room) {
            if (underscore) text[room - 1] = '_';
            text.resize(room);
            if (underscore) text[room - 1] = '_';
            MRSINT(1, 39);
            MSGERR(559);
        }
        o.titleText[index].assign(text);
        break;
    }
    case 128: case 131: case 138: {
        // Three removals share one case. They differ in the permitted range, the error number and
        // the flag that is cleared; the text itself stays stored.
        const bool title = step == 128;
        const bool sheet = step == 131;
        const int32_t low = sheet ? kFirstUserSheetText : 1;
        const int32_t high = title ? kIsoTitleTexts : (sheet ? 500 : kIsoKeyTexts);
        if (w.itemIndex < low || w.itemIndex > high) {
            ERRFTL(title ? 114 : (sheet ? 116 : 124));
            return;
        }
        if (title) o.titleTextSet[static_cast<std::size_t>(w.itemIndex)] = 0;
        if (sheet) o.userSheetTextSet[static_cast<std::size_t>(w.itemIndex - 200)] = 0;
        if (step == 138) o.keySet[static_cast<std::size_t>(w.itemIndex)] = 0;
        break;
    }
    case 130: {
        if (w.itemIndex < kFirstUserSheetText || w.itemIndex > 500) {
            ERRFTL(116);
            return;
        }
        // The user sheet texts start at slot 0 for number 200, so number 250 uses slot 50. The set
        // and remove steps have to use the same offset.
        const auto index = static_cast<std::size_t>(w.itemIndex - 200);
        o.userSheetTextSet[index] = kRoutineTrue;
        if (take_text(o.userSheetText[index])) text_cut(o.userSheetText[index].capacity(), false);
        break;
    }
    case 132: {
        float value = TKVALR();
        // Sizes below 1 are refused because QOUTPU reads a stored 0 as no size; step 133 uses that
        // 0 to remove the size.
        if (NINTCL(value) < 1) {
            ERRFTL(121);
            return;
        }
        iopt(kOutputSize) = limited_side(value);
        break;
    }
    case 133: iopt(kOutputSize) = 0; break;
    case 134: iopt(kInstrumentMode) = 0; break;
    case 135: iopt(kInstrumentMode) = 1; iopt(kInstrumentCount) = 0; break;
    case 137: {
        if (w.itemIndex < 1 || w.itemIndex > kIsoKeyTexts) {
            ERRFTL(124);
            return;
        }
        const auto index = static_cast<std::size_t>(w.itemIndex);
        o.keySet[index] = kRoutineTrue;
        // A key text that is too long is cut without a message; the answer of take_text is not
        // used here.
        take_text(o.keyText[index]);
        break;
    }
    case 139: case 140: case 141: case 142: case 143: o.delimiterKind = step - 138; break;
    case 144: o.drawingTextOn = kRoutineTrue; break;
    case 147: case 148: case 149: iopt(kAttachmentMode) = 149 - step; break;
    case 150: {
        const int32_t count = std::clamp(TKVALI(), 1, 9999);
        // Keeps the 10000 that step 118 added while the count is replaced: 10055 with a count of
        // 70 becomes 10070. The count is limited to 9999 so that it stays below that mark.
        const int32_t append = iopt(kMaterialFileMode) >= 10000 ? 10000 : 0;
        iopt(kMaterialFileMode) = append + count;
        break;
    }
    case 153: o.angleTolerance = 0.001F; o.lengthTolerance = 1.0F; break;
    case 154:
        o.lengthTolerance = TKVALR();
        SETTOL(o.lengthTolerance);
        break;
    // The angle is typed in degrees and kept in radians, so 0.5 is stored as about 0.0087.
    case 155: o.angleTolerance = TKVALR() / kDegreesPerRadian; break;
    case 157: o.messageFileNew = kRoutineTrue; break;
    case 158: open_message_file(); break;
    case 159: case 160: o.specBreakOn = logical_word(step == 160); break;
    case 161: {
        int32_t status = 0;
        // A false answer from delete_named_file ends the use of the material file; after a true
        // one the setting stays.
        if (!delete_named_file(o.fileNames[10], status)) o.materialFileSet = 0;
        break;
    }
    case 162: o.itemCodeModes[0] = 0; break;
    case 163: project_number_from_project(); break;
    case 167: case 168: iopt(kContinuationOn) = 168 - step; break;
    case 169: case 170: iopt(kFlowArrowSpacing) = step - 169; break;
    case 171: {
        const int32_t value = TKVALI();
        // Spacings from 5 to 15 are stored as given, and others fall back to 0 with a message. The
        // small values 0 and 1 are left to steps 169 and 170.
        if (value < 5 || value > 15) {
            iopt(kFlowArrowSpacing) = 0;
            MSGERR(299);
        } else {
            iopt(kFlowArrowSpacing) = value;
        }
        break;
    }
    // Forgets the chosen categories from 1 on; choices otherwise add up from one step to the next.
    case 172: std::fill(o.itemCodeChosen.begin() + 1, o.itemCodeChosen.end(), 0); break;
    case 173: case 174: case 175: case 176: case 177: case 178: case 179:
        // Step 173 chooses category 1 and step 178 category 6. Step 179 sets entry 7, which stands
        // for all of them.
        o.itemCodeChosen[static_cast<std::size_t>(step - 172)] = kRoutineTrue;
        break;
    case 180: case 181: case 182:
        for (std::size_t k = 1; k <= 7; ++k) {
            // Entry 7 makes the test true for every k, so all the modes change; without it just
            // the chosen ones do. Steps 180, 181 and 182 store 2, 1 and 0.
            if ((o.itemCodeChosen[7] & 1) != 0 || (o.itemCodeChosen[k] & 1) != 0) {
                o.itemCodeModes[k] = 182 - step;
            }
        }
        break;
    case 183:
        if (take_text(o.spoolPrefix)) text_cut(o.spoolPrefix.capacity(), false);
        // An empty text does not count as a prefix, so the kind stays as it was.
        if (o.spoolPrefix.count > 0) o.spoolPrefixKind = 1;
        break;
    case 184: case 186:
        if (read_file_name(o.clLengthFileName)) {
            // One file name serves both uses, and setting one flag clears the other.
            o.clLengthFileA = logical_word(step == 184);
            o.clLengthFileB = logical_word(step == 186);
        }
        break;
    case 185: o.clLengthFileA = 0; o.clLengthFileB = 0; break;
    case 187: {
        int32_t status = 0;
        if (!delete_named_file(o.clLengthFileName, status)) {
            o.clLengthFileA = 0;
            o.clLengthFileB = 0;
        }
        break;
    }
    case 197:
        if (read_file_name(o.cutPipeFileName)) {
            o.cutPipeFileSet = kRoutineTrue;
            // A newly named file starts without a format; step 323 has to come after this step to
            // set one.
            o.cutPipeFormatSet = 0;
        }
        break;
    case 198: o.cutPipeFileSet = 0; o.cutPipeFormatSet = 0; break;
    case 199: {
        int32_t status = 0;
        if (!delete_named_file(o.cutPipeFileName, status)) o.cutPipeFileSet = 0;
        break;
    }
    case 200: iopt(kZeroSkewOff) = 0; break;
    default: break;
    }
}

// A short text of at most 10 characters, reported when it was longer.
void short_text(IsoShortText& field) {
    if (take_text(field)) text_cut(field.capacity(), false);
}

void steps_201_to_323(int32_t step) {
    IsoOptions& o = ISOOPT();
    OptionCommandWords& w = option_command_words();
    switch (step) {
    case 201: iopt(kZeroSkewOff) = 1; break;
    case 202: case 203: iopt(kFallSkewMode) = step - 202; break;
    // The automatic prefix. A text stored earlier stays in spoolPrefix, but the queries go by the
    // kind and do not write it.
    case 204: o.spoolPrefixKind = 2; break;
    case 205: iopt(o.OPTSEL) = 2; break;
    case 206: {
        const int32_t n = TKVALI();
        // Here the target's number comes straight from the user, so it is checked before it
        // reaches OPTSEL and optionTrace. Step 207 then writes through it.
        if (n < 1 || n > kIsoOptions) {
            message_with(361, n, true);
            return;
        }
        o.OPTSEL = n;
        o.optionTrace[static_cast<std::size_t>(n)] = kRoutineTrue;
        break;
    }
    case 207: iopt(o.OPTSEL) = TKVALI(); break;
    case 208: iopt(kInstrumentCount) = 0; break;
    case 209: case 211: {
        const int32_t value = TKVALI();
        // The two counts share the code and differ in their upper limit, 5 for the instruments and
        // 50 for the fall skew. A refused count leaves the old one.
        const int32_t high = step == 209 ? 5 : 50;
        if (value < 1 || value > high) {
            message_with(step == 209 ? 363 : 365, value, true);
            return;
        }
        iopt(step == 209 ? kInstrumentCount : kFallSkewCount) = value;
        break;
    }
    case 210: iopt(kFallSkewCount) = 0; break;
    case 212:
        if (read_file_name(o.supportFileName)) {
            o.supportFileSet = kRoutineTrue;
            o.supportFileDeleted = 0;
        }
        break;
    case 213: o.supportFileSet = 0; o.supportFileDeleted = 0; break;
    case 214: {
        int32_t status = 0;
        if (!delete_named_file(o.supportFileName, status)) o.supportFileSet = 0;
        o.supportFileDeleted = kRoutineTrue;
        break;
    }
    case 215: case 216: o.optionTrace[0] = logical_word(step == 215); break;
    case 217: case 218: iopt(kTruncationOn) = 218 - step; break;
    // Adds a ten to the type digit, which leaves the type itself readable in the units. Steps 50
    // to 57 store the word anew and so remove it.
    case 219: iopt(kIsoTypeDigit) += 10; break;
    case 220: case 221: iopt(kEquipmentInfo) = 110 + step - 220; break;
    case 222: case 223: case 224: iopt(kTubeSplitMode) = step - 222; break;
    case 225: iopt(kSpoolMode) = 10; break;
    case 226: iopt(kSpoolMode) = 3; break;
    case 227: case 228: DIGSET(iopt(kCutPieceFlags), 1, 1, step - 227); break;
    // Gives digit positions 2 to 4 for steps 237 and 238; position 1 has its own steps 227 and
    // 228.
    case 229: case 230: case 231: w.itemIndex = step - 227; break;
    case 232: iopt(kRepeatMode) = 101; break;
    case 233: iopt(kRepeatMode) = 0; break;
    case 234: add_zudorer_entry(); break;
    case 235: o.zudorerCount = 0; break;
    case 236: {
        if (w.itemIndex < 1 || w.itemIndex > kIsoZudorers) return;
        auto& text = o.zudorerTexts[static_cast<std::size_t>(w.itemIndex)];
        // The field has a fixed length without a count, so it is blanked first. Otherwise a
        // shorter text would leave the end of the older one behind.
        text.fill(' ');
        const std::string value = number_text();
        std::copy_n(value.begin(), std::min(value.size(), text.size()), text.begin());
        break;
    }
    case 237: case 238:
        // Step 237 writes 1 and step 238 writes 0. The clamp keeps an item number left by another
        // step among the four digits.
        DIGSET(iopt(kCutPieceFlags), std::clamp(w.itemIndex, 1, 4), 1, 238 - step);
        break;
    case 240: o.specBreakFlag = TKONOF(); break;
    case 244: case 245: case 246: o.drawingTextStyle = step - 243; break;
    case 247: case 248: case 249: o.materialTextStyle = step - 246; break;
    case 253: case 254: iopt(kOverallSkewOff) = step - 253; break;
    case 255: {
        const float value = TKVALR();
        const int32_t length = NINTCL(value);
        // The integer form decides on the limits of 6 and 18. Outside them both stored forms take
        // the limit, so 20 becomes 18 and 18.0 with message 477.
        if (length < 6) {
            iopt(kLegLength) = 6;
            ropt(kLegLength) = 6.0F;
            MSGERR(474);
        } else if (length > 18) {
            iopt(kLegLength) = 18;
            ropt(kLegLength) = 18.0F;
            MSGERR(477);
        } else {
            iopt(kLegLength) = length;
            ropt(kLegLength) = value;
        }
        break;
    }
    case 256: case 257: o.itemCodeFlag = logical_word(step == 256); break;
    case 258: w.underlaySource = 1; break;
    // Clears the flags 1 to 8, since the end of the range is not included. Entries 9 and 10 have
    // their own steps, 60 and 122.
    case 259: std::fill(o.fileSet.begin() + 1, o.fileSet.begin() + 9, 0); break;
    case 260: {
        std::array<int32_t, 121> name{};
        const int32_t length = TKNAMA(std::span<int32_t>(name).subspan(1));
        // PROCTF receives the length in the first word and the characters after it, so the name is
        // read from the second word on.
        name[0] = std::clamp(length, 0, 120);
        PROCTF(name);
        break;
    }
    case 261: iopt(kSheetSize) = 9; clear_user_sheet(); break;
    // Each change of the output kind clears the byte flag, so step 309 takes effect when it comes
    // after the kind.
    case 262: case 263: iopt(kOutputKind) = step == 262 ? 4 : 0; o.outputByteFlag = 0; break;
    case 264: iopt(kOutputUnits) = 11; break;
    case 265: o.itemCodeModes[0] = kRoutineTrue; break;
    case 266: o.itemCodeAttribute = 0; break;
    case 267: choose_item_code_attribute(); break;
    case 268: o.refDimensionOn = TKONOF(); break;
    case 270: iopt(kOutputKind) = 7; o.outputByteFlag = 0; break;
    case 271:
        if (read_file_name(o.boltFileName)) {
            o.boltFileSet = kRoutineTrue;
            // The number of lines starts again at 55 with each new file, so step 274 has to follow
            // the file name.
            o.boltFileLines = 55;
        }
        break;
    case 272: o.boltFileSet = 0; break;
    case 273: {
        int32_t status = 0;
        delete_named_file(o.boltFileName, status);
        break;
    }
    case 274: {
        const int32_t lines = TKVALI();
        if (lines < 10) {
            message_with_two(290, lines, 10);
            CISKIP();
            return;
        }
        o.boltFileLines = lines;
        break;
    }
    case 275: check_bolt_file(); break;
    // The slot goes back to 0, which steps 279 and 282 ignore, so nothing is written until step
    // 278 has chosen a slot.
    case 276: case 277: w.preProcessor = logical_word(step == 276); w.itemIndex = 0; break;
    case 278: {
        const int32_t slot = TKVALI();
        if (slot < 1 || slot > kIsoProcessorCommands) {
            message_with((w.preProcessor & 1) != 0 ? 535 : 536, kIsoProcessorCommands, true);
            CISKIP();
            return;
        }
        w.itemIndex = slot;
        break;
    }
    case 279: case 282: {
        if (w.itemIndex < 1 || w.itemIndex > kIsoProcessorCommands) return;
        // preProcessor in the command words decides which of the two lists is changed. The
        // reference makes the clear or the new text act on the option record itself.
        auto& slots = (w.preProcessor & 1) != 0 ? o.preProcessor : o.postProcessor;
        IsoName& slot = slots[static_cast<std::size_t>(w.itemIndex)];
        if (step == 282) {
            slot.clear();
        } else {
            take_text(slot);
        }
        break;
    }
    case 283:
        if (read_file_name(o.componentFileName)) o.componentFileSet = kRoutineTrue;
        break;
    case 284: o.componentFileSet = 0; break;
    case 285: case 286: iopt(kComponentIdOn) = 286 - step; break;
    case 287: case 288: component_id_digit(1, step == 288); break;
    case 289: case 290: component_id_digit(2, step == 290); break;
    case 291: case 292: component_id_digit(3, step == 292); break;
    case 293: iopt(kMaterialControlOn) = 1; break;
    case 294: {
        const int32_t units = TKVALI();
        if (units < 0 || units > 2) {
            ERRFTL(575);
            return;
        }
        o.fallUnits = units;
        // The units go into the tens digit on top of the style: style 3 with units 2 gives 23. The
        // style steps replace the whole word, so the style has to come first.
        iopt(kFallMode) += 10 * units;
        break;
    }
    case 295: {
        const int32_t value = TKVALI();
        if (value < 0 || value > 1) {
            ERRFTL(543);
            return;
        }
        o.angleValue = value;
        iopt(kAngleFlag) = value;
        break;
    }
    case 296: o.flowArrowExtra = kRoutineTrue; break;
    case 300:
        if (read_file_name(o.bendFileName)) o.bendFileSet = kRoutineTrue;
        break;
    case 301: o.bendFileSet = 0; break;
    case 302: {
        int32_t status = 0;
        if (!delete_named_file(o.bendFileName, status)) o.bendFileSet = 0;
        break;
    }
    // Steps 304 to 306 replace the lowest three bits by 1, 2 or 3 and keep bits 3 and 4. Any
    // earlier bit 2 is dropped.
    case 304: o.continuationBits = (o.continuationBits & ~0b111) | 0b001; break;
    case 305: o.continuationBits = (o.continuationBits & ~0b111) | 0b010; break;
    case 306: o.continuationBits = (o.continuationBits & ~0b111) | 0b011; break;
    case 307:
        // Off leaves the bit alone; it is cleared when one of steps 304 to 306 is given again.
        if (on_off()) set_bit(o.continuationBits, 2, true);
        break;
    case 308: o.jointNumbering = TKONOF(); break;
    case 309: o.outputByteFlag = kRoutineTrue; break;
    case 310: o.bendNumbering = TKONOF(); break;
    case 312: short_text(o.trueWord); break;
    case 313: short_text(o.falseWord); break;
    case 314: {
        std::array<int32_t, 256> chars{};
        int32_t length = std::clamp(TKNUMA(chars), 0, static_cast<int32_t>(chars.size()));
        if (length > o.shortTexts[0].capacity()) {
            text_cut(o.shortTexts[0].capacity(), false);
            // CHMBTR works out how much of a text that is too long is kept, after the message has
            // been given.
            length = CHMBTR(std::span<int32_t>(chars.data(), static_cast<std::size_t>(length)),
                            o.shortTexts[0].capacity());
        }
        IsoShortText& field = o.shortTexts[0];
        field.clear();
        // The count is limited to the field's capacity once more before it sizes the copy, so the
        // copy stays inside the field.
        field.count = std::clamp(length, 0, field.capacity());
        std::copy_n(chars.begin(), field.count, field.chars.begin());
        break;
    }
    case 315: o.shortTexts[0].clear(); break;
    // Step 316 chooses text 2 and step 317 text 1. Text 0 has its own steps, 314 and 315.
    case 316: case 317: w.itemIndex = 318 - step; break;
    case 318: case 319: {
        if (w.itemIndex < 1 || w.itemIndex > 2) return;
        IsoShortText& field = o.shortTexts[static_cast<std::size_t>(w.itemIndex)];
        if (step == 318) {
            field.clear();
        } else {
            short_text(field);
        }
        break;
    }
    case 320: iopt(kHyperMode) = 1; break;
    case 321: iopt(kHyperMode) = 0; break;
    case 322: iopt(kHyperMode) = 11; break;
    case 323:
        // The format is marked as set when a name was read; naming another cut pipe file in step
        // 197 clears the mark.
        if (read_file_name(o.cutPipeFormatName)) o.cutPipeFormatSet = kRoutineTrue;
        break;
    default: break;
    }
}

}  // namespace
}  // namespace krv
