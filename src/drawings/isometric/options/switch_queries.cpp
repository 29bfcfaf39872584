// The reports of the switches, numbered settings and the weld, bolting and
// bend options.
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

namespace {

void switch_line(int32_t mode, int32_t number, bool value) {
    heading(mode, number);
    state(value);
    line_end();
}

// 0 on, 1 off, 2 the third form; the recreate file gives the number, which
// the command takes.
void three_way(int32_t mode, int32_t number, int32_t value) {
    // The report has words for 0, 1 and 2 only; another value leaves the heading alone on its
    // line. A recreate file gets the value as it is, so 1 is written as the number 1.
    heading(mode, number);
    if (recreating(mode)) {
        integer(value);
        line_end();
        return;
    }
    if (value == 0) label(kOnWord);
    if (value == 1) label(kOffWord);
    if (value == 2) label(360);
    line_end();
}

}  // namespace

// One option word holds three digits: the first switches numbering on, the second picks the style
// and the third the weld mode. Digits 1, 1 and 0 give label 354 with the distance, then 222, 531
// and 244. With the first digit 0 the other two are not looked at.
void QWELDN(int32_t mode) {
    const int32_t word = iopt(kWeldNumbering);
    heading(mode, 88);
    if (digit(word, 1) == 0) {
        label(kOffWord);
        line_end();
        return;
    }
    label(354);
    // The same index serves both option tables: iopt gives the packed digits, ropt the distance
    // that goes with them.
    distance2(ropt(kWeldNumbering));
    const int32_t style = digit(word, 2);
    label(style == 1 ? 222 : style == 2 ? 223 : 360);
    const int32_t weld_mode = digit(word, 3);
    // Modes 0 and 1 are described by the digit alone. From 2 upwards the text depends on the joint
    // settings in the shared record, which are read only in that case.
    if (weld_mode < 2) {
        label(531);
        label(weld_mode == 0 ? 244 : 83);
    } else {
        const IsoSharedRecord& shared = iso_shared();
        label(530);
        label(763);
        if (!on(shared.weldJointMode)) {
            label(kOffWord);
        } else if (shared.weldNumberSetting < 1) {
            label(764);
        } else {
            // The number must be stored as message value 1 before the label that shows it.
            MRSINT(1, shared.weldNumberSetting);
            label(765);
        }
    }
    line_end();
}

void QWELDT(int32_t mode) {
    const int32_t type = iopt(kWeldType);
    heading(mode, 92);
    if (recreating(mode)) {
        static constexpr std::array<std::string_view, 5> kTypes = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};
        // The table is indexed from 0, so type 0 is written as ONE and type 4 as FIVE. The range
        // check keeps the index inside it; another type leaves the heading without a word.
        if (type >= 0 && type <= 4) text(kTypes[static_cast<std::size_t>(type)]);
        line_end();
        return;
    }
    // Types from 2 upwards take consecutive labels: 2 gives 93, 3 gives 94 and 4 gives 95.
    label(type == 0 ? kOnWord : type == 1 ? kOffWord : 91 + type);
    line_end();
}

void QWELDI(int32_t mode) { switch_line(mode, 208, on(ISOOPT().weldIdOn)); }

void QDIAGN(int32_t /*mode*/) {
    static constexpr std::array<int32_t, 3> kLabels = {96, 130, 131};
    for (int32_t k = 0; k < 3; ++k) {
        // Relies on the three diagnostic options having consecutive indices. Their label numbers
        // are not consecutive, hence the table.
        MRSINT(1, iopt(kDiagnosticLevel1 + k));
        label(kLabels[static_cast<std::size_t>(k)]);
        line_end();
    }
}

void QTESTP(int32_t /*mode*/) {
    for (int32_t k = 1; k <= 10; ++k) {
        MRSINT(1, k);
        // The ten values sit directly after kTestPressure, at offsets 1 to 10; the option at
        // kTestPressure itself is not listed.
        MRSINT(2, iopt(kTestPressure + k));
        label(97);
        line_end();
    }
}

void QINSUL(int32_t mode) { three_way(mode, 84, iopt(kInsulationMode)); }
void QTRACI(int32_t mode) { three_way(mode, 85, iopt(kTracingMode)); }
void QTAGGI(int32_t mode) { switch_line(mode, 203, iopt(kTaggingOn) != 0); }

void QINSTR(int32_t mode) {
    const int32_t instruments = iopt(kInstrumentMode);
    const int32_t count = iopt(kInstrumentCount);
    heading(mode, 133);
    if (instruments == 0) label(132);
    if (instruments == 1) label(225);
    // The count is added whatever the mode is, so a line can carry the count without a mode word.
    if (count > 0) {
        MRSINT(1, count);
        label(364);
    }
    line_end();
}

void QMARKR(int32_t mode) {
    static constexpr std::array<int32_t, 3> kLabels = {71, 72, 205};
    for (std::size_t k = 0; k < 3; ++k) {
        // The heading is repeated for each marker, so that every line stands as a statement of its
        // own.
        heading(mode, 206);
        label(kLabels[k]);
        state(on(ISOOPT().markers[k]));
        line_end();
    }
}

void QATTA(int32_t mode) {
    const int32_t attachments = iopt(kAttachmentMode);
    heading(mode, 224);
    if (recreating(mode)) {
        text(attachments == 2 ? "ALL" : attachments == 1 ? "SOME" : "NONE");
        line_end();
        return;
    }
    // Mode 1 gives label 225 and mode 2 gives 226. Mode 0 needs its own case, because 224 is
    // already the heading.
    label(attachments == 0 ? kOffWord : 224 + attachments);
    line_end();
}

void QTOLER(int32_t mode) {
    constexpr float kDegreesPerRadian = 57.29578F;
    const IsoOptions& o = ISOOPT();
    heading(mode, 227);
    label(214);
    distance(o.lengthTolerance);
    line_end();
    heading(mode, 227);
    // The angle is held in radians and shown in degrees to two decimals: 0.05 becomes 2.8648, then
    // 286 after scaling and rounding, and is shown as 2.86.
    MRSREL(1, std::round(o.angleTolerance * kDegreesPerRadian * 100.0F) / 100.0F);
    label(215);
    line_end();
}

void QSPECB(int32_t mode) {
    // The two settings are independent, so a recreate file gets one complete command for each,
    // with no heading. The report joins both on one line.
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        command(on(o.specBreakOn) ? "OPTION SPECBREAK ON" : "OPTION SPECBREAK OFF");
        command(o.specBreakFlag != 0 ? "OPTION SPECBREAK FLAG ON" : "OPTION SPECBREAK FLAG OFF");
        return;
    }
    heading(mode, 221);
    label(on(o.specBreakOn) ? 218 : 219);
    label(325);
    state(o.specBreakFlag != 0);
    line_end();
}

void QAXES(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    // The axes command takes the element identified when it runs.
    comment(mode);
    heading(mode, 217);
    if (o.axesElementType == kWorldType) {
        label(216);
    } else {
        separate();
        QADRFF(o.axesElement, 1, 0);
    }
    line_end();
}

void QCONTI(int32_t mode) {
    heading(mode, 287);
    // Only the value 1 counts as on; every other value is reported as off.
    label(iopt(kContinuationOn) == 1 ? 402 : kOffWord);
    line_end();
}

namespace {

void bolting_commands() {
    const IsoOptions& o = ISOOPT();
    command(on(o.boltingFlags[0]) ? "BOLTING ON" : "BOLTING SWITCHOFF");
    const int32_t kind = o.boltingFlags[1];
    // A kind outside 0 to 2 writes no KIND command. Kind 2 is put together from parts, as it has
    // to carry the quoted name.
    if (kind == 0) command("BOLTING KIND NONE");
    if (kind == 1) command("BOLTING KIND STANDARD");
    if (kind == 2) {
        text("BOLTING KIND NAMED");
        quoted(o.boltingName);
        line_end();
    }
    const int32_t units = digit(iopt(kBoltingMode), 1);
    // Digits 0, 1 and 2 have a mode command each; anything else becomes BOLTING DEFAULT.
    command(units == 0 ? "BOLTING MODE ZERO" : units == 1 ? "BOLTING MODE ONE" : units == 2 ? "BOLTING MODE TWO"
                                                                                            : "BOLTING DEFAULT");
}

}  // namespace

void QBOLTI(int32_t mode) {
    if (recreating(mode)) return bolting_commands();
    const IsoOptions& o = ISOOPT();
    heading(mode, 254);
    label(261);
    state(on(o.boltingFlags[0]));
    line_end();
    heading(mode, 254);
    label(263);
    const int32_t kind = o.boltingFlags[1];
    if (kind == 0) label(kOffWord);
    if (kind == 1) label(264);
    if (kind == 2) {
        // The name is passed with its own count, which sets how many of the characters are used.
        MRSNNM(1, o.boltingName.chars, o.boltingName.count);
        label(265);
    }
    line_end();
    heading(mode, 254);
    const int32_t units = digit(iopt(kBoltingMode), 1);
    // Digit 3 is reported as off. For the others the mode matters only at 0, where the full report
    // takes label 256 and the rest take 100.
    if (units == 3) {
        label(kOffWord);
    } else {
        label(255);
        label(units == 0 ? (mode == kFull ? 256 : 100) : units == 1 ? 101 : 102);
    }
    line_end();
}

// Flag 0 switches the option on, flag 1 says that a value is set and flag 2 selects diameters. The
// recreate file restores all three, whereas the report of a switched-off option says off and hides
// the other two.
void QBENDR(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        // BENDRADIUS alone sets the defaults the other words change.
        command("BENDRADIUS");
        if (on(o.bendRadiusFlags[1])) {
            text("BENDRADIUS VALUE");
            real2(o.bendRadiusValue);
            line_end();
        }
        if (on(o.bendRadiusFlags[2])) command("BENDRADIUS DIAMETERS");
        // Written last, so that the value and diameters commands have already gone out when the
        // option is switched off.
        if (!on(o.bendRadiusFlags[0])) command("BENDRADIUS OFF");
        return;
    }
    heading(mode, 388);
    if (!on(o.bendRadiusFlags[0])) {
        label(kOffWord);
    } else if (on(o.bendRadiusFlags[2])) {
        // With diameters the value is a plain number, so it goes in through MRSREL; without them
        // it is a length and goes through distance.
        if (on(o.bendRadiusFlags[1])) {
            MRSREL(1, o.bendRadiusValue);
            label(385);
        } else {
            label(383);
        }
    } else if (on(o.bendRadiusFlags[1])) {
        label(384);
        distance(o.bendRadiusValue);
    } else {
        label(382);
    }
    line_end();
}

void QTRUNC(int32_t mode) {
    heading(mode, 401);
    if (recreating(mode)) {
        // The recreate file needs an explicit state in both cases, while the report adds a word
        // only when the option is on and otherwise shows the heading alone.
        state(iopt(kTruncationOn) == 1);
        line_end();
        return;
    }
    if (iopt(kTruncationOn) == 1) label(kOnWord);
    line_end();
}

void QEQUIN(int32_t mode) {
    heading(mode, 400);
    label(iopt(kEquipmentInfo) == 110 ? 402 : 403);
    line_end();
}

void QTUSPL(int32_t mode) {
    const int32_t split = iopt(kTubeSplitMode);
    heading(mode, 422);
    if (recreating(mode)) {
        text(split == 1 ? "ONE" : split == 2 ? "TWO" : "NONE");
        line_end();
        return;
    }
    // On belongs to the value 0 here: 1 and 2 are both reported as off, and 1 adds label 404. The
    // recreate file writes the same three values as NONE, ONE and TWO.
    if (split == 0) label(kOnWord);
    if (split == 1 || split == 2) label(kOffWord);
    if (split == 1) label(404);
    line_end();
}

void QREPEA(int32_t mode) { switch_line(mode, 429, iopt(kRepeatMode) != 0); }
void QREFDM(int32_t mode) { switch_line(mode, 510, ISOOPT().refDimensionOn != 0); }

// Reads the lowest three bits of the word that QCONTW and QCONTJ share for bits 8 and 16. A value
// of 7 recreates as BOTH followed by THIRD ON; 6 gives SECOND and THIRD ON; 1 gives FIRST alone.
void QCONTN(int32_t mode) {
    const int32_t bits = ISOOPT().continuationBits;
    if (recreating(mode)) {
        // FIRST, SECOND and BOTH clear the third bit, which THIRD ON sets.
        // Neither bit set has no command: the line stays a comment.
        if ((bits & 3) == 0) comment(mode);
        command((bits & 3) == 3 ? "OPTION CONTINUATION BOTH"
                : (bits & 3) == 2 ? "OPTION CONTINUATION SECOND"
                                  : "OPTION CONTINUATION FIRST");
        if ((bits & 3) != 0 && (bits & 4) != 0) command("OPTION CONTINUATION THIRD ON");
        return;
    }
    heading(mode, 518);
    // The report has no separate text for neither bit set: 0 and 1 both give label 519.
    label((bits & 3) == 3 ? 521 : (bits & 3) == 2 ? 520 : 519);
    heading(mode, 524);
    state((bits & 4) != 0);
    line_end();
}

void QCONTW(int32_t mode) { switch_line(mode, 596, (ISOOPT().continuationBits & 8) != 0); }
void QCONTJ(int32_t mode) {
    const bool set = (ISOOPT().continuationBits & 16) != 0;
    // This command is worded differently from heading 691, so it is written in full and
    // switch_line serves the report only.
    if (recreating(mode)) return command(set ? "OPTION CONTINUATION BITS ON" : "OPTION CONTINUATION BITS OFF");
    switch_line(mode, 691, set);
}
void QJOINO(int32_t mode) { switch_line(mode, 525, ISOOPT().jointNumbering != 0); }
void QBENDN(int32_t mode) { switch_line(mode, 755, ISOOPT().bendNumbering != 0); }

void QDEBUG(int32_t /*mode*/) {
    const IsoOptions& o = ISOOPT();
    // Option numbers start at 1 and index optionTrace directly, so that array needs kIsoOptions +
    // 1 elements. Options without their trace switch are passed over.
    for (int32_t n = 1; n <= kIsoOptions; ++n) {
        if (!on(o.optionTrace[static_cast<std::size_t>(n)])) continue;
        MRSINT(1, n);
        MRSINT(2, iopt(n));
        label(362);
        line_end();
    }
}

void QCOMPI(int32_t mode) {
    const int32_t digits = iopt(kComponentIdDigits);
    // Each entry picks one of two labels, and only the value 1 selects the first. The third digit
    // uses 552 and 553 and the second 554 and 555, so label order is not digit order. With the
    // option on and digits 1, 0, 1 the lines are 548, 551, 554 and 553.
    const std::array<int32_t, 4> labels = {
        iopt(kComponentIdOn) == 1 ? 548 : 549,
        digit(digits, 1) == 1 ? 551 : 550,
        digit(digits, 2) == 1 ? 555 : 554,
        digit(digits, 3) == 1 ? 553 : 552,
    };
    for (const int32_t number : labels) {
        heading(mode, 547);
        label(number);
        line_end();
    }
}

}  // namespace krv
