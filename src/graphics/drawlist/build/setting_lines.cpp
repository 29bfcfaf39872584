// The setting lines. A heading is a message of the query words followed by a
// blank; the value ends the line unless the line goes on with a translucency.
#include <cmath>

#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/build/setting_lines.h"
#include "model/modelling/connect/connection_record.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "ui/forms/imvquery/view_queries.h"
#include "geometry/values/mathlib_vectors.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kWords = 62;
constexpr int32_t kOn = 421;
constexpr int32_t kOff = 422;
constexpr int32_t kDisplayMode = 1;
constexpr float kDegreesPerRadian = 57.29578F;
// Must equal the start value of NodeClassSettings::colour; if they differed, a reset node class
// would be written as a number and not as the default word.
constexpr int32_t kDefaultNodeColour = 194;

// Headings and their messages.
constexpr int32_t kObstruction = 2;
constexpr int32_t kAngle = 7;
constexpr int32_t kTolerance = 109;
constexpr int32_t kRatio = 110;
constexpr int32_t kOffset = 111;
constexpr int32_t kCentreLine = 135;
constexpr int32_t kTube = 136;
constexpr int32_t kInsulation = 137;
constexpr int32_t kHeadOffset = 138;
constexpr int32_t kNodeOne = 146;
constexpr int32_t kNodeTwo = 147;
constexpr int32_t kNodeSize = 148;
constexpr int32_t kNodeSetting = 149;
constexpr int32_t kPpointSize = 156;
constexpr int32_t kPpoints = 157;
constexpr int32_t kPpointKey = 158;
constexpr int32_t kPlines = 159;
constexpr int32_t kPlineSize = 160;
constexpr int32_t kHoles = 165;
constexpr int32_t kArcToleranceWord = 195;
constexpr int32_t kArcTolerance = 196;
constexpr int32_t kRepresentation = 199;
constexpr int32_t kPpointNumbers = 213;
constexpr int32_t kIs = 232;
// Heading of the tube line when it reports word 2; kTube is its counterpart for word 1.
constexpr int32_t kTubeSecondSet = 493;
constexpr int32_t kDefault = 519;
constexpr int32_t kPpointsDrawn = 526;
constexpr int32_t kTranslucency = 541;

// The element types whose levels LEVEL N, P and S set.
constexpr int32_t kLevelNType = name_code("NOZZ");
constexpr int32_t kLevelPType = name_code("PIPE");
constexpr int32_t kLevelSType = name_code("STRU");

// Asks for the mode on every call, so a heading follows the buffer mode in force when its line is
// written.
bool display_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode == kDisplayMode;
}

// The value style matches neither branch, so the line then consists of its value alone. In command
// style two messages are written, REPRESENTATION and the setting's own word.
void heading(int32_t style, int32_t number) {
    if (style == kSettingCommandStyle) {
        QADMSG(kRepresentation, kWords);
        QADMSG(number, kWords);
    } else if (style == kSettingQueryStyle) {
        QADMSQ(number, kWords);
    }
}

void on_off_line(int32_t style, int32_t number, bool on) {
    heading(style, number);
    append_on_off(on);
    QADNL();
}

void distance_line(int32_t style, int32_t number, float value) {
    heading(style, number);
    QADDST(value);
    QADNL();
}

// A translucency line; in command style only a percentage above 0 is
// written, on the line of its class, without a new line.
void translucency_line(int32_t style, int32_t percentage) {
    // This branch leaves the line open, so its caller has to end it. A percentage of 0 means that
    // no band bit is set, and then the class line simply ends after its on or off.
    if (style == kSettingCommandStyle) {
        if (percentage == 0) return;
        QADAS1(' ');
        QADMSG(kTranslucency, kWords);
        QADI1(percentage);
        return;
    }
    heading(style, kTranslucency);
    QADI1(percentage);
    QADNL();
}

// A class line, followed in command style by its translucency.
void class_line(int32_t style, int32_t number, bool on, int32_t flags, int32_t first_band) {
    // With the class bit and the third band bit set, command style gives the heading, on, the
    // translucency word and 75 on one line. In the other styles the percentage is left out here
    // and has a line of its own through QPTOBT or QPTINT.
    heading(style, number);
    append_on_off(on);
    if (style == kSettingCommandStyle) translucency_line(style, band_translucency(flags, first_band));
    QADNL();
}

// In mode 1: REPRESENTATION, "is", and the element type, then the level.
void level_line(int32_t type, int32_t level) {
    // The type is written from its name code, with a blank put in by hand to part it from the
    // level. In other modes only the number appears.
    if (display_mode()) {
        QADMSG(kRepresentation, kWords);
        QADMSG(kIs, kWords);
        QADHS1(type);
        QADAS1(' ');
    }
    QADI1(level);
    QADNL();
}

// Writes nothing outside mode 1, which leaves the tolerance lines with the bare value.
void tolerance_heading(int32_t second) {
    if (!display_mode()) return;
    QADMSG(kTolerance, kWords);
    QADMSG(second, kWords);
}

// The stored sine as an angle in radians, clamped to a quarter turn.
float tolerance_angle() { return SASIN(representation_settings().angle_tolerance[0]); }

}  // namespace

void append_on_off(bool on) { append_query_word(on ? kOn : kOff); }

// One record for the process: a style or node class stored by one query step is what the following
// steps read.
SettingQueryRecord& setting_query_record() {
    static SettingQueryRecord record;
    return record;
}

// first_set chooses the heading only. The caller must pass the word that belongs to it in flags,
// because the routine does not look the word up.
void QPTTUB(int32_t style, int32_t flags, bool first_set) {
    const Trace trace("build/QPTTUB");
    on_off_line(style, first_set ? kTube : kTubeSecondSet, (flags & kRepTubes) != 0);
}

void QPTCEN(int32_t style, int32_t flags) {
    const Trace trace("build/QPTCEN");
    on_off_line(style, kCentreLine, (flags & kRepCentreLines) != 0);
}

void QPTOBS(int32_t style, int32_t flags) {
    const Trace trace("build/QPTOBS");
    class_line(style, kObstruction, (flags & kRepObstruction) != 0, flags, kRepFirstObstructionBand);
}

// In command style this would add to the line without ending it, and QPTOBS has already put the
// percentage on the class line there.
void QPTOBT(int32_t style, int32_t flags) {
    const Trace trace("build/QPTOBT");
    translucency_line(style, band_translucency(flags, kRepFirstObstructionBand));
}

void QPTINS(int32_t style, int32_t flags) {
    const Trace trace("build/QPTINS");
    class_line(style, kInsulation, (flags & kRepInsulation) != 0, flags, kRepFirstInsulationBand);
}

void QPTINT(int32_t style, int32_t flags) {
    const Trace trace("build/QPTINT");
    translucency_line(style, band_translucency(flags, kRepFirstInsulationBand));
}

void QPTHOL(int32_t style, int32_t flags) {
    const Trace trace("build/QPTHOL");
    on_off_line(style, kHoles, (flags & kRepHolesCut) != 0);
}

// Kinds 2 and 3 report the same flag under different headings, and any kind other than 1 or 2 is
// treated as 3.
void QPTRPP(int32_t kind, int32_t style) {
    const Trace trace("build/QPTRPP");
    const RepresentationSettings& settings = representation_settings();
    if (kind == 1) distance_line(style, kPpointSize, settings.ppoint_size);
    else if (kind == 2) on_off_line(style, kPpoints, settings.ppoints_shown);
    else on_off_line(style, kPpointsDrawn, settings.ppoints_shown);
}

void QPTRPT(int32_t style) {
    const Trace trace("build/QPTRPT");
    on_off_line(style, kPpointNumbers, representation_settings().ppoint_numbers_shown);
}

void QPTRPK(int32_t style) {
    const Trace trace("build/QPTRPK");
    on_off_line(style, kPpointKey, representation_settings().general_marker_shown);
}

void QPTRPL(int32_t kind, int32_t style) {
    const Trace trace("build/QPTRPL");
    const RepresentationSettings& settings = representation_settings();
    if (kind == 1) distance_line(style, kPlineSize, settings.pline_size);
    else on_off_line(style, kPlines, settings.pline_symbols_shown);
}

// Any node_kind but 2 reads the first class, and any item but 1 or 2 reports whether the class is
// shown. The item's own word follows the class heading except in value style, so a size line in
// command style runs REPRESENTATION, class, size word, value.
void QPTNOD(int32_t node_kind, int32_t item, int32_t style) {
    const Trace trace("build/QPTNOD");
    const NodeClassSettings& node = representation_settings().nodes[node_kind == 2 ? 1 : 0];
    heading(style, node_kind == 2 ? kNodeTwo : kNodeOne);
    if (item == 1) {
        if (style != kSettingValueStyle) QADMSG(kNodeSize, kWords);
        QADDST(node.size);
    } else if (item == 2) {
        if (style != kSettingValueStyle) QADMSG(kNodeSetting, kWords);
        // The start colour is written as a word in every style, value style included, so a reader
        // of the bare value must accept both a word and a number.
        if (node.colour == kDefaultNodeColour) append_query_word(kDefault);
        else QADI1(node.colour);
    } else {
        append_on_off(node.shown);
    }
    QADNL();
}

// Does not go through heading(), because the two headed styles use different messages for the arc
// tolerance.
void QDARCT(int32_t style) {
    const Trace trace("build/QDARCT");
    if (style == kSettingCommandStyle) {
        QADMSG(kRepresentation, kWords);
        QADMSG(kArcToleranceWord, kWords);
    } else if (style == kSettingQueryStyle) {
        QADMSG(kArcTolerance, kWords);
    }
    QADDST(representation_settings().arc_tolerance);
    QADNL();
}

// Stands apart from level_line because no element type follows "is" for this level.
void QPTLVG() {
    const Trace trace("build/QPTLVG");
    if (display_mode()) {
        QADMSG(kRepresentation, kWords);
        QADMSG(kIs, kWords);
    }
    QADI1(representation_settings().level_g);
    QADNL();
}

void QPTLVN() { level_line(kLevelNType, representation_settings().level_n); }
void QPTLVP() { level_line(kLevelPType, representation_settings().level_p); }
void QPTLVS() { level_line(kLevelSType, representation_settings().level_s); }

// The offset comes from the connection code and is not part of the representation settings, so
// resetting those does not change this line.
void QPTHOF() {
    const Trace trace("build/QPTHOF");
    if (display_mode()) QADMSG(kHeadOffset, kWords);
    QADDST(head_offset());
    QADNL();
}

void QPTOLA() {
    const Trace trace("build/QPTOLA");
    tolerance_heading(kAngle);
    QADR1(tolerance_angle() * kDegreesPerRadian);
    QADNL();
}

void QPTOLO() {
    const Trace trace("build/QPTOLO");
    tolerance_heading(kOffset);
    QADDST(representation_settings().length_tolerance);
    QADNL();
}

// The same angle as in QPTOLA, given as its tangent. A stored sine of 0.6 is an angle of about
// 36.9 degrees and gives a ratio of 0.75; for small angles sine and ratio are almost equal.
void QPTOLR() {
    const Trace trace("build/QPTOLR");
    tolerance_heading(kRatio);
    QADR1(std::tan(tolerance_angle()));
    QADNL();
}

// Unlike the angle tolerance this value is already held in degrees, so it is written without
// conversion.
void QPTMXA() {
    const Trace trace("build/QPTMXA");
    if (display_mode()) {
        QADCHS("Maximum angle :");
        QADAS1(' ');
    }
    QADR1(representation_settings().maximum_angle);
    QADNL();
}

void QPTTBB() {
    const Trace trace("build/QPTTBB");
    const RepresentationSettings& settings = representation_settings();
    // Read once, so that the default line and all range lines have the same form.
    const bool display = display_mode();
    // Written out character by character where a blank ends a piece, which a
    // plain text append would drop.
    const auto minimum_tube = [] {
        QADCHS("Minimum tube length  :");
        QADAS1(' ');
    };
    if (display) minimum_tube();
    QADDST(settings.default_minimum_tube);
    QADNL();
    // The second limit keeps the loop off the spare last element, which may hold a range that is
    // still being tested. With ten ranges the last index read is 9.
    for (int32_t i = 0; i < settings.range_count && i < kMinimumTubeRanges; ++i) {
        const MinimumTubeRange& range = settings.minimum_tube[static_cast<std::size_t>(i)];
        // Both forms give length, lower bore and upper bore in that order. A length of 150 for
        // bores 50 to 100 is a full sentence in mode 1 and otherwise three values parted by
        // blanks. The last blank and the upper bore are common to both.
        if (display) {
            minimum_tube();
            QADDST(range.length);
            QADCHS(" for Bores from");
            QADAS1(' ');
            QADBOR(range.bore_from);
            QADCHS(" to");
        } else {
            QADDST(range.length);
            QADAS1(' ');
            QADBOR(range.bore_from);
        }
        QADAS1(' ');
        QADBOR(range.bore_to);
        QADNL();
    }
}

// The words are part of the text in every mode, so this line has no bare value form.
void QPTATA() {
    const Trace trace("build/QPTATA");
    QADCHS(representation_settings().attachment_checking ? "Atta checking ON" : "Atta checking OFF");
    QADNL();
}

}  // namespace krv
