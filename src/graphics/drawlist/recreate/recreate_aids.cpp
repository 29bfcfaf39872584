// The sections of the display-recreation macro that rebuild what lies over
// the model: the element markers, the clip box with its clipped views, and
// the construction aids.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/aids/aid_entries.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/highlight/clip_box.h"
#include "graphics/drawlist/korvalfm/view_gadgets.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "graphics/drawlist/recreate/display_recreation.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"

namespace krv {
namespace {

using OverlayTrace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kOverlayBlank = ' ';
constexpr int32_t kOverlayWords = 62;
constexpr int32_t kOverlayNameForm = 3;
constexpr int32_t kOverlayFullNames = 1;
// Room handed to EXRTXT for one expression's text; the length it reports is clamped to this.
constexpr std::size_t kOverlayExpressionChars = 1'000;
constexpr float kOverlayDefaultProportion = 0.2F;
// The words of one view's entry in the clip-box record, after its word 12.
constexpr int32_t kOverlayViewEntryWords = 4;

// The message and a blank, or the words and a blank.
void words(int32_t number, int32_t module = kOverlayWords) { QADMSG(number, module); }
// Adds the text and one blank, so the next clause can follow directly. The last word of a line
// goes through QADCHS instead, which keeps a trailing blank off it.
void literal(std::string_view text) {
    QADCHS(text);
    QADAS1(kOverlayBlank);
}
void blank() { QADAS1(kOverlayBlank); }

// An expression's text, empty with the status when it cannot be had.
std::string expression_text(std::span<const int32_t> code, int32_t& status) {
    std::string text(kOverlayExpressionChars, ' ');
    int32_t used = 0;
    status = 0;
    EXRTXT(code, text, used, status);
    // A failed conversion gives an empty string whatever EXRTXT left in the buffer, so callers
    // must test the status and not the text.
    if (status != 0) return {};
    // The reported length is bounded before the cast: a negative one gives an empty text, and 1200
    // would give 1000 characters rather than stretch the string past what was filled.
    text.resize(static_cast<std::size_t>(std::clamp(used, 0, static_cast<int32_t>(text.size()))));
    return text;
}

// The records keep an orientation as three angles, while QADORI is given nine axis components, so
// GTORI1 converts in between.
void orientation_of(std::span<const float, 3> angles) {
    std::array<float, 9> axes{};
    GTORI1(axes, angles);
    QADORI(axes);
}

// Reads the entries of one aid list.
class AidListReader {
public:
    explicit AidListReader(AidKind kind)
        : layout_(aid_layout(kind)), list_(aid_lists().lists[static_cast<std::size_t>(kind)]) {}
    // Word 1 of a list holds its entry count. A list number of 0 or a list that no longer exists
    // counts as empty, so the writers' loops do not run and nothing else is read from it.
    int32_t count() const { return list_ != 0 && HQEXST(list_) ? HGETI1(list_, 1) : 0; }
    // Word w (1 the aid number) of entry k (1 first).
    int32_t word(int32_t k, int32_t w) const { return HGETI1(list_, at(k, w)); }
    float real(int32_t k, int32_t w) const { return HGETRF(list_, at(k, w)); }
    std::array<float, 3> point(int32_t k, int32_t w) const { return {real(k, w), real(k, w + 1), real(k, w + 2)}; }
    std::vector<int32_t> words(int32_t k, int32_t w, int32_t n) const {
        std::vector<int32_t> values(static_cast<std::size_t>(n));
        HGETIA(list_, at(k, w), values, n);
        return values;
    }

private:
    // Entries of equal length follow the header, and both k and w start at 1. With a header of 1
    // word and entries of 12, word 4 of entry 2 would be 1 + 12 + 4 = 17. Nothing is checked here,
    // so k must stay within count().
    int32_t at(int32_t k, int32_t w) const { return layout_.header + (k - 1) * layout_.entry + w; }
    AidListLayout layout_;
    int32_t list_;
};

// The kind's words and, for a numbered aid, its number.
void aid_start(std::string_view kind_words, int32_t aid_number) {
    literal(kind_words);
    // An aid without a number gets no Number clause. Either way the text ends in a blank, so the
    // caller's first clause needs none in front.
    if (aid_number == kNoAidNumber) return;
    literal("Number");
    QADI1(aid_number);
    blank();
}

void aid_position(std::span<const float, 3> position) { QADPOS(position); }

void line_aids() {
    constexpr std::array<std::string_view, 4> kStyles{"Dashed", "Dotted", "Chained", "Longdashed"};
    const AidListReader list(AidKind::line);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid line", list.word(k, 1));
        aid_position(list.point(k, 4));
        blank();
        words(122);
        aid_position(list.point(k, 7));
        const int32_t style = list.word(k, 3);
        // Styles count from 1 and the array from 0, so style 2 gives "Dotted". A style outside 1
        // to 4 leaves the line without a style word instead of indexing past the array.
        if (style >= 1 && style <= 4) {
            blank();
            QADCHS(kStyles[static_cast<std::size_t>(style - 1)]);
        }
        QADNL();
    }
}

// False when a text cannot be turned back: that ends the aid section.
bool text_aids() {
    const AidListReader list(AidKind::text);
    for (int32_t k = 1; k <= list.count(); ++k) {
        int32_t status = 0;
        // The text is converted before anything of its line is added, so a failure leaves no
        // half-written command in the buffer.
        const std::string text = expression_text(list.words(k, 6, kAidTextWords), status);
        if (status != 0) {
            // The failure is reported here and the caller only stops; the text aids already
            // written stay in the buffer.
            MOLMES(status);
            return false;
        }
        aid_start("Aid text", list.word(k, 1));
        literal(text);
        literal("At");
        aid_position(list.point(k, 3));
        QADNL();
    }
    return true;
}

void arrow_aids() {
    const AidListReader list(AidKind::arrow);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid arrow", list.word(k, 1));
        literal("At");
        aid_position(list.point(k, 3));
        blank();
        literal("Dir");
        const std::array<float, 3> direction = list.point(k, 6);
        QADDIR(direction, 0);
        blank();
        // The command takes the arrow's length as LENGTH.
        literal("Length");
        QADDST(list.real(k, 9));
        const float proportion = list.real(k, 10);
        // The proportion is a stored real, so it is compared with a tolerance: 0.2 is left out as
        // the default, while 0.5 adds "Prop" and the value.
        if (std::fabs(proportion - kOverlayDefaultProportion) > 1.0e-6F) {
            blank();
            literal("Prop");
            QADR1(proportion);
        }
        QADNL();
    }
}

// The three points lie in the entry at words 3, 6 and 9 in the order the line gives them, the one
// after "Through" last.
void arc_aids() {
    const AidListReader list(AidKind::arc);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid arc", list.word(k, 1));
        aid_position(list.point(k, 3));
        blank();
        words(122);
        aid_position(list.point(k, 6));
        blank();
        literal("Through");
        aid_position(list.point(k, 9));
        QADNL();
    }
}

void sphere_aids() {
    const AidListReader list(AidKind::sphere);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid sphere", list.word(k, 1));
        literal("At");
        aid_position(list.point(k, 3));
        blank();
        literal("Diameter");
        QADDST(list.real(k, 6));
        QADNL();
    }
}

// Optional clauses are left out when their values are zero, and each one written ends with a
// blank, so any combination of them joins up correctly.
void box_aids() {
    constexpr std::array<std::string_view, 3> kSides{"Xlen", "Ylen", "Zlen"};
    const AidListReader list(AidKind::box);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid box", list.word(k, 1));
        if (list.word(k, 3) != 0) literal("Solid on");
        const std::array<float, 3> centre = list.point(k, 4);
        // An exact comparison is enough, as only a centre of exactly zero may be dropped; the
        // smallest offset still has to be written.
        if (centre != std::array<float, 3>{}) {
            literal("At");
            aid_position(centre);
            blank();
        }
        const std::array<float, 3> angles = list.point(k, 7);
        if (angles != std::array<float, 3>{}) {
            literal("Orientation");
            orientation_of(angles);
            blank();
        }
        const std::array<float, 3> sides = list.point(k, 10);
        for (std::size_t side = 0; side < sides.size(); ++side) {
            // Sides of {100, 0, 50} give an Xlen and a Zlen clause and no Ylen.
            if (sides[side] == 0.0F) continue;
            literal(kSides[side]);
            QADDST(sides[side]);
            blank();
        }
        QADNL();
    }
}

// Unlike the box, a cylinder gets its position, orientation, diameter and height even when they
// are zero; only "Solid on" depends on the entry.
void cylinder_aids() {
    const AidListReader list(AidKind::cylinder);
    for (int32_t k = 1; k <= list.count(); ++k) {
        aid_start("Aid cylinder", list.word(k, 1));
        if (list.word(k, 3) != 0) literal("Solid on");
        literal("At");
        aid_position(list.point(k, 4));
        blank();
        literal("Orientation");
        orientation_of(list.point(k, 7));
        blank();
        literal("Diameter");
        QADDST(list.real(k, 10));
        blank();
        literal("Height");
        QADDST(list.real(k, 11));
        QADNL();
    }
}

}  // namespace

std::string view_gadget_name(int32_t view) {
    std::string form = FQUNAM(form_of_element(view));
    // A form "MAIN" with a view "V1" gives "!!MAIN.V1". A form name that already starts with "!"
    // is kept as it is, and an empty one becomes just the "!!".
    if (form.empty() || form[0] != '!') form.insert(0, "!!");
    std::string name = FQUNAM(view);
    // An empty view name gets no dot, so the result is then the form's part alone.
    if (!name.empty() && name[0] != '.') name.insert(0, ".");
    return form + name;
}

void RECTAG() {
    const OverlayTrace trace("recrekrv/RECTAG");
    // Clearing comes first, so that after a replay only the marks listed below are set.
    QADCHS("Unmark All");
    QADNL();
    for (const MarkerEntry& marker : marker_list().entries) {
        literal("Mark");
        if (!marker.expression.empty()) {
            int32_t status = 0;
            const std::string text = expression_text(marker.expression, status);
            // An expression that cannot be turned into text costs only its "with" clause: the
            // element is still marked, and no message is given. A text aid in the same state ends
            // its section.
            if (status == 0) {
                literal("with");
                literal(text);
            }
        }
        // The sign of the first word is dropped before the pair is written as a reference: {-120,
        // 5} goes out as {120, 5}.
        const std::array<int32_t, 2> element{std::abs(marker.segment[0]), marker.segment[1]};
        QADRFF(element, kOverlayNameForm, kOverlayFullNames);
        QADNL();
    }
}

void RECCLP() {
    const OverlayTrace trace("recrekrv/RECCLP");
    int32_t record = 0;
    QICLLS(record);
    // Without a clip-box record the section writes nothing at all, not even a line that switches
    // clipping off.
    if (record == 0 || !HQEXST(record)) return;
    std::array<float, 9> box{};
    // One read fetches nine reals: elements 0 to 2 are the sides, 3 to 5 the orientation angles
    // and 6 to 8 the position. The spans below rely on that order.
    HGETRA(record, clip_word::kSides, box, 9);
    for (int32_t side = 0; side < 3; ++side) {
        // Messages 611, 612 and 613 go with sides 0, 1 and 2.
        words(611 + side);
        QADDST(box[static_cast<std::size_t>(side)]);
        QADNL();
    }
    words(614);
    orientation_of(std::span<const float, 3>(box.data() + 3, 3));
    QADNL();
    words(615);
    QADPOS(std::span<const float, 3>(box.data() + 6, 3));
    QADNL();
    if (HGETI1(record, clip_word::kOn) != 0) {
        words(624);
        words(421);
        QADNL();
    }
    const int32_t count = HGETI1(record, clip_word::kViewCount);
    bool first = true;
    for (int32_t k = 1; k <= count; ++k) {
        // The entries follow the count word directly. With the count in word 12, entry 1 takes
        // words 13 to 16 and entry 2 words 17 to 20.
        const int32_t at = clip_word::kViewCount + kOverlayViewEntryWords * (k - 1) + 1;
        std::array<int32_t, kOverlayViewEntryWords> entry{};
        HGETIA(record, at, entry, kOverlayViewEntryWords);
        // The record can still list a view that is gone. It is skipped before any text is added,
        // and it leaves first set, so the record-wide hint setting moves to the next view that
        // exists.
        if (!HQEXST(entry[0])) continue;
        // One line: the forms' editing ends the volume's words at a new line.
        literal("Edit " + view_gadget_name(entry[0]));
        QADCHS("Volume");
        if (entry[1] == 1) {
            blank();
            QADCHS("Clip on");
        }
        if (entry[2] == 3) {
            blank();
            QADCHS("Clip mode 3");
        }
        if (entry[3] != 0) {
            blank();
            // The value is handed over before message 621 is added, so these two calls must keep
            // their order.
            MRSINT(1, entry[3]);
            QADMSG(621, kOverlayWords);
        }
        // The hint flag belongs to the whole record and not to a view, so it is written once, on
        // the first view's line.
        if (first && HGETI1(record, clip_word::kViewFlag) == 0) {
            blank();
            QADCHS("Clip hint off");
        }
        first = false;
        QADNL();
        // Each Edit is closed on a line of its own before the next view's begins.
        QADCHS("Exit");
        QADNL();
    }
}

void RECAID() {
    const OverlayTrace trace("recrekrv/RECAID");
    // Existing aids are cleared first, so numbered aids are created again on an empty set.
    QADCHS("Aid clear all");
    QADNL();
    line_aids();
    // A text that fails ends the section: the clear command, the lines and the earlier texts
    // remain, while arrows, arcs, spheres, boxes and cylinders are not written.
    if (!text_aids()) return;
    arrow_aids();
    arc_aids();
    sphere_aids();
    box_aids();
    cylinder_aids();
}

}  // namespace krv
