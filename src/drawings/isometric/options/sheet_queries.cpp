// The reports of the sheet, the character sizes and the drawing layout.
#include <array>
#include <string>
#include <string_view>

#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/messages/message_routines.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

// Writes one report for each group of sheet and layout options, reading the option words and
// building each line from a heading, labels and values, closed by line_end. The mode goes to
// heading, which starts the line, and decides the form. Where recreating(mode) is true, several
// reports leave the wording for people and write the option commands instead. Many words pack
// several choices as decimal digits, which digit(value, n) takes out counting from the units. A
// number that belongs inside a message is set with MRSINT before the label that shows it.
void QCUTTI(int32_t mode) {
    const int32_t flags = iopt(kCutPieceFlags);
    heading(mode, 137);
    // Digit 1 is the main switch: at 0 the line holds only the off word, and digits 2 to 4 are
    // reported only when it is not 0.
    if (digit(flags, 1) == 0) {
        label(kOffWord);
    } else {
        label(kOnWord);
        label(424);
        state(digit(flags, 2) != 0);
        label(181);
        state(digit(flags, 3) != 0);
        label(431);
        state(digit(flags, 4) != 0);
    }
    line_end();
}

void QCUTMA(int32_t mode) {
    heading(mode, 138);
    state(iopt(kCutMarks) != 0);
    line_end();
}

void QCHARS(int32_t mode) {
    const int32_t size = iopt(kCharSize);
    // Three sizes have labels of their own; any other value is handed to QCHARH, which writes the
    // size as a distance under its own heading.
    if (size != 210 && size != 245 && size != 280) {
        QCHARH(mode);
        return;
    }
    heading(mode, 12);
    label(size == 210 ? 89 : size == 245 ? 90 : 91);
    line_end();
}

void QCHARH(int32_t mode) {
    heading(mode, 354);
    distance2(ropt(kCharSize));
    line_end();
}

void QDATE(int32_t mode) {
    const int32_t style = iopt(kDateStyle);
    heading(mode, 20);
    // Styles 0 to 2 give labels 17 to 19, and anything else reads as off.
    label(style >= 0 && style <= 2 ? 17 + style : kOffWord);
    line_end();
}

// The state s and the units digit u of the style together decide which lines appear. With s = 3
// and u = 2, for example, the lines are on, overall on, then label 317 with on and 456, and last
// 319 or 320. With s = 1 and u = 3 only the 317 line is written, holding 455, 464 and 465.
void QDIMEN(int32_t mode) {
    const int32_t s = iopt(kDimensionState);
    const int32_t u = digit(iopt(kDimensionStyle), 1);
    const auto line = [mode](std::initializer_list<int32_t> labels) {
        heading(mode, 22);
        for (const int32_t n : labels) label(n);
        line_end();
    };
    // The overall dimensioning as reported has no command of that form: the
    // recreate file keeps those lines as comments.
    const auto overall = [mode](std::initializer_list<int32_t> labels) {
        comment(mode);
        heading(mode, 22);
        for (const int32_t n : labels) label(n);
        line_end();
    };
    // State 1 with a style digit of 0 to 2 has nothing more to tell, so one off line ends the
    // report.
    if (s == 1 && u <= 2) {
        line({kOffWord});
        return;
    }
    if (s == 0) line({kOnWord});
    if (s == 0) overall({316, kOffWord});
    if (s == 2) line({23});
    if (s == 3) line({kOnWord});
    if (s == 3) overall({316, kOnWord});
    comment(mode);
    heading(mode, 22);
    label(317);
    switch (u) {
    case 1: label(kOnWord); break;
    case 2: label(kOnWord); label(456); break;
    case 3: case 4:
        label(455);
        if (s == 1) label(464);
        label(u == 3 ? 465 : 456);
        break;
    case 5:
        label(454);
        if (s == 1) label(464);
        break;
    default: label(kOffWord); break;
    }
    line_end();
    // This choice sits in the second digit of the supports word, whose first digit QSUPPO reports.
    if (s != 1) line({digit(iopt(kSupportsDim), 2) == 1 ? 319 : 320});
}

void QMARGI(int32_t mode) {
    // The four margins lie in consecutive words and their labels in consecutive messages, 24 to
    // 27, so both orders must stay in step.
    for (int32_t k = 0; k < 4; ++k) {
        heading(mode, 28);
        label(24 + k);
        distance(ropt(kMargins + k));
        line_end();
    }
}

void QSIZE(int32_t mode) {
    // The order follows the stored size numbers 5 to 9, not the alphabet: 5 is ANSID, 8 is ANSIA
    // and 9 is ANSIE.
    static constexpr std::array<std::string_view, 5> kNamedSheets = {"ANSID", "ANSIC", "ANSIB", "ANSIA", "ANSIE"};
    const int32_t size = iopt(kSheetSize);
    heading(mode, 33);
    if (size >= 1 && size <= 4) {
        MRSINT(1, size);
        label(34);
    } else if (size >= 5 && size <= 9) {
        text(kNamedSheets[static_cast<std::size_t>(size - 5)]);
    } else if (size == 10) {
        // Size 10 uses the same message as sizes 1 to 4, with 0 as its number.
        MRSINT(1, 0);
        label(34);
    } else {
        // A size outside 1 to 10 is reported by its own width and height.
        label(36);
        distance(ropt(kUserWidth));
        label(35);
        distance(ropt(kUserHeight));
    }
    line_end();
}

void QFLOWA(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    heading(mode, 202);
    // The word stores the off state, so 0 means the arrows are on. The frame, zero skew and
    // overall skew reports reverse their words in the same way.
    state(iopt(kFlowArrowsOff) == 0);
    line_end();
    heading(mode, 202);
    label(300);
    const int32_t spacing = iopt(kFlowArrowSpacing);
    if (recreating(mode)) {
        // AUTO sets the spacing word 1, NONE 0, a number that spacing.
        if (spacing == 1) {
            text("AUTO");
        } else if (spacing == 0) {
            text("NONE");
        } else {
            integer(spacing);
        }
        line_end();
        // Every FLOWARROWS command clears the extra arrows first.
        if ((o.flowArrowExtra & 1) != 0) command("OPTION FLOWARROWS EXTRA");
        return;
    }
    if (spacing == 1) {
        label(kOffWord);
    } else {
        label(394);
        // A stored 0 is shown as 8 here, while the recreate branch above writes it as NONE.
        integer(spacing == 0 ? 8 : spacing);
    }
    if ((o.flowArrowExtra & 1) != 0) label(579);
    line_end();
}

void QFRAME(int32_t mode) {
    heading(mode, 38);
    state(iopt(kFrameOff) == 0);
    line_end();
}

void QRESER(int32_t mode) {
    heading(mode, 39);
    distance(ropt(kReservedArea));
    line_end();
    heading(mode, 39);
    if (recreating(mode)) {
        // The command needs its keyword as written here, while the report for reading takes the
        // wording of message 141.
        text("SECOND");
    } else {
        label(141);
    }
    distance(ISOOPT().reservedArea2);
    line_end();
}

void QFALLI(int32_t mode) {
    const int32_t style = digit(iopt(kFallMode), 1);
    if (recreating(mode)) {
        static constexpr std::array<std::string_view, 7> kStyles = {"NONE", "ONE",  "TWO", "THREE",
                                                                    "FOUR", "FIVE", "SIX"};
        // A style digit above 6 has no command word, so that command is left out and the value
        // still follows. Digit 2 gives OPTION FALL STYLE TWO.
        if (style <= 6) command("OPTION FALL STYLE " + std::string(kStyles[static_cast<std::size_t>(style)]));
        text("OPTION FALL VALUE");
        integer(iopt(kFallValue));
        line_end();
        heading(mode, 577);
        integer(ISOOPT().fallUnits);
        line_end();
        return;
    }
    heading(mode, 40);
    // The fall value is set before the label is chosen, for the message to show; style 6 gives the
    // off word in place of a message from 41 upwards.
    MRSINT(1, iopt(kFallValue));
    label(style == 6 ? kOffWord : 41 + style);
    line_end();
    heading(mode, 577);
    integer(ISOOPT().fallUnits);
    line_end();
}

void QANGLE(int32_t mode) {
    heading(mode, 576);
    integer(ISOOPT().angleValue);
    line_end();
}

void QISOTY(int32_t mode) {
    const int32_t value = iopt(kIsoTypeDigit);
    heading(mode, 47);
    // The units digit picks the label and a value of 10 or more adds label 404: 12 gives label 50
    // and then 404.
    label(48 + digit(value, 1));
    if (value >= 10) label(404);
    line_end();
}

void QLOOSE(int32_t mode) {
    heading(mode, 99);
    distance(ropt(kLooseLength));
    line_end();
}

namespace {
void percentage(int32_t mode, int32_t number, int32_t value) {
    heading(mode, number);
    integer(value);
    // The sign appears only in the full report; in other modes, the recreate file among them, the
    // number stands alone.
    if (mode == kFull) text("%");
    line_end();
}
}  // namespace

void QPLOTT(int32_t mode) { percentage(mode, 69, iopt(kPlotterPercent)); }
void QPICTU(int32_t mode) { percentage(mode, 74, iopt(kPicturePercent)); }

void QSTACK(int32_t mode) {
    if (recreating(mode)) {
        text("OPTION STACK COUNT");
        integer(iopt(kStackCount));
        line_end();
        command(iopt(kStackMode) == 1 ? "OPTION STACK DOWN" : "OPTION STACK ACROSS");
        return;
    }
    heading(mode, 81);
    MRSINT(1, iopt(kStackCount));
    // The stack count is set as the insert of the label, which is 75 plus the mode; the recreate
    // branch needs two commands for the same two words.
    label(75 + iopt(kStackMode));
    line_end();
}

void QSPLIT(int32_t mode) {
    heading(mode, 86);
    // One bit selects both the value and the label, so the two must be switched together.
    const bool first = (ISOOPT().splitUseA & 1) != 0;
    MRSINT(1, iopt(first ? kSplitValueA : kSplitValueB));
    label(first ? 78 : 77);
    line_end();
}

void QSUPPO(int32_t mode) {
    static constexpr std::array<int32_t, 3> kLabels = {79, 58, kOffWord};
    const int32_t supports = digit(iopt(kSupportsDim), 1);
    heading(mode, 80);
    // A digit above 2 has no label and leaves the heading alone on its line.
    if (supports <= 2) label(kLabels[static_cast<std::size_t>(supports)]);
    line_end();
}

void QISO(int32_t mode) {
    const int32_t value = iopt(kIsoNumber);
    heading(mode, 82);
    // Values 1 to 4 and 5 to 8 name the same four numbers, the second group with label 220 added.
    // So 7 gives 3 with the label, 8 gives 4 with it, and 4 gives 4 without it, as the remainder 0
    // stands for 4.
    const int32_t number = value % 4;
    integer(number == 0 ? 4 : number);
    if (value >= 5) label(220);
    line_end();
}

void QLINTH(int32_t mode) {
    const int32_t thickness = iopt(kLineThickness);
    heading(mode, 678);
    // An unset thickness of 0 is reported as 3.
    integer(thickness == 0 ? 3 : thickness);
    line_end();
}

void QMESAC(int32_t mode) {
    const int32_t accuracy = iopt(kMessageAccuracy);
    heading(mode, 15);
    // Both accuracies share one word, and a digit of 0 is reported as 1: the word 20 gives 1 on
    // the first line and 2 on the second.
    integer(std::max(digit(accuracy, 1), 1));
    line_end();
    heading(mode, 16);
    integer(std::max(digit(accuracy, 2), 1));
    line_end();
}

void QHYPER(int32_t mode) {
    const int32_t hyper = iopt(kHyperMode);
    heading(mode, 724);
    label(hyper == 0 ? kOffWord : hyper == 1 ? kOnWord : 725);
    line_end();
}

void QLEGLE(int32_t mode) {
    heading(mode, 428);
    distance(ropt(kLegLength));
    line_end();
}

void QZERSK(int32_t mode) {
    heading(mode, 327);
    state(iopt(kZeroSkewOff) == 0);
    line_end();
}

void QOVESK(int32_t mode) {
    heading(mode, 473);
    state(iopt(kOverallSkewOff) == 0);
    line_end();
}

void QFALSK(int32_t mode) {
    if (recreating(mode)) {
        command(iopt(kFallSkewMode) != 0 ? "OPTION FALLSKEW ON" : "OPTION FALLSKEW OFF");
        text("OPTION FALLSKEW COUNT");
        // A count of 0 needs the word NONE in the command; the report for reading shows the same 0
        // as the on word.
        if (iopt(kFallSkewCount) == 0) {
            text("NONE");
        } else {
            integer(iopt(kFallSkewCount));
        }
        line_end();
        return;
    }
    heading(mode, 328);
    label(iopt(kFallSkewMode) != 0 ? 330 : 329);
    const int32_t count = iopt(kFallSkewCount);
    if (count == 0) {
        label(kOnWord);
    } else {
        MRSINT(1, count);
        label(366);
    }
    line_end();
}

namespace {

// The skew box as the SKEW words that set it: BOX and TRIANGLE set their
// size and angle defaults, which the words after them change.
void skew_box_commands(const IsoOptions& o, int32_t box, int32_t angle) {
    // The last two digits give the kind of box and the hundreds digit the hatching: 302 writes
    // SKEW BOX, then NOHATCH, FIRST and SECOND.
    const int32_t kind = box % 100;
    if (kind == 0) {
        command("SKEW OFF");
    } else {
        command(kind == 3 ? "SKEW TRIANGLE" : "SKEW BOX");
        text("SKEW SIZE");
        // The size is stored at ten times the value the command takes, so 50 is written as 5.
        real2(ropt(kSkewBoxSize) / 10.0F);
        line_end();
        // The integer word holds a code, 0 for no angle and 1 for the default, and the real word
        // under the same index holds the angle itself. A code of 100 or more adds the extent.
        if (angle % 100 == 0) {
            command("SKEW NOANGLE");
        } else if (angle % 100 == 1) {
            command("SKEW ANGLEDEFAULT");
        } else {
            text("SKEW ANGLE");
            real2(ropt(kSkewBoxAngle));
            line_end();
        }
        if (angle >= 100) {
            text("SKEW EXTENT");
            real2(o.skewBoxValue);
            line_end();
        }
    }
    const int32_t hatch = digit(box, 3);
    // The hatching is cleared whatever the digit, even after SKEW OFF, and the following commands
    // then turn on the first, the second or both.
    command("SKEW NOHATCH");
    if (hatch == 1 || hatch == 3) command("SKEW FIRST");
    if (hatch == 2 || hatch == 3) command("SKEW SECOND");
}

}  // namespace

void QSKEWB(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    const int32_t box = iopt(kSkewBoxMode);
    const int32_t angle = iopt(kSkewBoxAngle);
    if (recreating(mode)) return skew_box_commands(o, box, angle);
    heading(mode, 371);
    if (box % 100 == 0) {
        label(372);
    } else {
        label(box % 100 == 2 ? 373 : 374);
        distance(ropt(kSkewBoxSize) / 10.0F);
        label(379);
        if (angle == 0) {
            label(kOffWord);
        } else {
            // Code 1 stands for the default angle, shown as 3 without reading the stored one.
            distance(angle == 1 ? 3.0F : ropt(kSkewBoxAngle));
            label(560);
            if (digit(angle, 3) != 0) {
                distance(o.skewBoxValue);
            } else {
                label(kOffWord);
            }
        }
    }
    label(170);
    const int32_t hundreds = digit(box, 3);
    label(hundreds == 1 ? 154 : hundreds == 2 ? 158 : hundreds == 3 ? kOnWord : kOffWord);
    line_end();
}

void QELEV(int32_t mode) {
    const int32_t elevation = iopt(kElevationMode);
    heading(mode, 318);
    label(elevation == 0 ? 321 : elevation == 1 ? 322 : 323);
    line_end();
}

void QCOORD(int32_t mode) {
    if (recreating(mode)) {
        static constexpr std::array<std::string_view, 8> kSwitches = {"",        "EAST",      "NORTH",  "UP",
                                                                      "ELEVATION", "TAPPING", "ORIGIN", "END"};
        // The switches are numbered from 1, which is why the name table opens with an empty entry
        // that is never written.
        for (std::size_t k = 1; k <= 7; ++k) {
            command(std::string((ISOOPT().coordinateFlags[k] & 1) != 0 ? "COORDS ON " : "COORDS OFF ") +
                    std::string(kSwitches[k]));
        }
        return;
    }
    if (mode == kFull) {
        label(270);
        line_end();
    }
    heading(mode, 278);
    // Each state is followed by its own label, 271 to 277; the last one is written after the loop.
    for (int32_t k = 1; k <= 7; ++k) {
        state((ISOOPT().coordinateFlags[static_cast<std::size_t>(k)] & 1) != 0);
        if (k < 7) label(270 + k);
    }
    label(277);
    line_end();
}

void QTAPPI(int32_t mode) {
    if (recreating(mode)) {
        text("TAPPINGS");
        integer(iopt(kTappingValue));
        line_end();
        // The dimensions of tappings are shown while the first switch is 0.
        command(iopt(kTappingFirst) == 0 ? "TAPPINGS FIRST OFF" : "TAPPINGS FIRST ON");
        command(iopt(kTappingSecond) != 0 ? "TAPPINGS SECOND ON" : "TAPPINGS SECOND OFF");
        return;
    }
    heading(mode, 393);
    label(394);
    integer(iopt(kTappingValue));
    line_end();
    heading(mode, 393);
    label(22);
    // The switch counts in reverse for this label: 0 reads as on here, while the recreate branch
    // writes TAPPINGS FIRST OFF for the same 0.
    state(iopt(kTappingFirst) == 0);
    line_end();
    heading(mode, 393);
    label(396);
    state(iopt(kTappingSecond) != 0);
    line_end();
}

}  // namespace krv
