// The drawing of each kind of aid into its segment, and its entry.
#include <algorithm>
#include <array>
#include <string>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/aids/aid_drawing.h"
#include "graphics/drawlist/aids/aid_entries.h"
#include "graphics/drawlist/aids/construction_aids.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "language/expressions/expression_evaluation.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr bool kUnitFlag = true;
// Lines and arcs are drawn with this matrix because their points are passed on exactly as the
// caller gave them, with no placement of their own.
constexpr pelvane::Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr std::array<float, 9> kNoRotation{1, 0, 0, 0, 1, 0, 0, 0, 1};

// Arrows and spheres call this directly and boxes and cylinders reach it through oriented_at, so
// one routine builds the placement matrix for the four kinds that have one.
pelvane::Matrix placed_at(std::span<const float, 9> rotation, AidPoint origin) {
    pelvane::Matrix matrix{};
    MAT16(matrix, rotation, origin);
    return matrix;
}

// The angles must become a nine-value rotation first, because MAT16 combines a rotation matrix
// with an origin and takes no angles.
pelvane::Matrix oriented_at(AidPoint angles, AidPoint origin) {
    std::array<float, 9> rotation{};
    GTORI1(rotation, angles);
    return placed_at(rotation, origin);
}

// What a new segment of a kind starts with: the aid colour, the aid
// translucency, an identity transform (else the library's default).
struct SegmentStart {
    bool colour = false;
    bool translucency = false;
    bool identity = false;
};
// The flags stand in the order colour, translucency, identity, so a new text segment gets only the
// identity transform and keeps the library's colour.
constexpr SegmentStart kTextStart{false, false, true};
constexpr SegmentStart kArrowStart{true, true, false};
constexpr SegmentStart kSphereStart{true, true, true};
constexpr SegmentStart kBoxStart{true, false, false};
constexpr SegmentStart kCylinderStart{true, false, true};

// The attributes are set once, when the segment is defined. A second aid with the same number
// finds created false and adds its drawing under the settings already there, so a translucency
// changed in between does not reach the segment from here.
void start_segment(bool created, const SegmentStart& start) {
    if (!created) return;
    if (start.colour) pelvane::GLSATT(pelvane::kAttributeColour, kAidColour);
    if (start.translucency) pelvane::GLSATT(pelvane::kAttributeTranslucency, aid_settings().translucency);
    if (start.identity) pelvane::GLSMAT(kIdentity);
}

// Without graphics an aid is recorded but not drawn.
bool drawable(int32_t segment) { return segment != 0; }

// A line or arc: into its segment, whose colour and style the first one
// sets, drawn with the identity; answers the segment.
template <typename Draw>
int32_t draw_curve(AidKind kind, int32_t aid_number, int32_t style, int32_t colour, Draw draw) {
    bool created = false;
    // This call leaves the segment open, so the attribute calls and the drawing that follow go
    // into it. It must come first.
    const int32_t segment = open_aid_segment(kind, aid_number, created);
    if (!drawable(segment)) return segment;
    // A later curve with the same aid number joins the segment, and its own colour and style
    // arguments are then not applied to it.
    if (created) {
        pelvane::GLSATT(pelvane::kAttributeColour, colour);
        pelvane::GLSATT(pelvane::kAttributeStyle, style);
        pelvane::GLSMAT(kIdentity);
    }
    // The drawing callback takes a modifiable matrix, so it gets a local copy and never the
    // constant itself.
    pelvane::Matrix matrix = kIdentity;
    draw(matrix);
    return segment;
}

}  // namespace

void ALINDR(AidPoint start, AidPoint end, int32_t aid_number, int32_t style, int32_t colour) {
    const Trace trace("aids/ALINDR");
    const int32_t segment = draw_curve(AidKind::line, aid_number, style, colour, [&](pelvane::Matrix& matrix) {
        WDLINE(kPlainIdentifier, kUnitFlag, matrix, start, end);
    });
    // The style is recorded as passed, even when the line joined a segment that an earlier line
    // had styled. The entry has 9 words: number, segment, style and two points of three reals.
    append_aid_entry(AidKind::line, AidEntry(aid_number, segment).word(style).point(start).point(end));
}

void AARCDR(AidPoint first, AidPoint second, AidPoint third, int32_t aid_number, int32_t style, int32_t colour) {
    const Trace trace("aids/AARCDR");
    // The caller's third point is the one the arc passes through, so it goes between the two ends
    // here, while the entry below keeps the caller's order.
    const int32_t segment = draw_curve(AidKind::arc, aid_number, style, colour, [&](pelvane::Matrix& matrix) {
        WDARC(kUnitFlag, matrix, first, third, second);
    });
    append_aid_entry(AidKind::arc, AidEntry(aid_number, segment).point(first).point(second).point(third));
}

void add_text_aid(int32_t aid_number, AidPoint position, std::span<const int32_t> expression) {
    bool created = false;
    const int32_t segment = open_aid_segment(AidKind::text, aid_number, created);
    if (drawable(segment)) start_segment(created, kTextStart);
    std::array<int32_t, kAidTextWords> codes{};
    int32_t length = 0;
    int32_t status = 0;
    EXEVTX(expression, false, codes, length, status);
    // The evaluation has to succeed before anything is marked or recorded, so a failing expression
    // adds neither a marker nor an entry.
    if (status != 0) return MOLMES(status);
    std::string text;
    // Each word of codes holds one character. The bound keeps the loop inside the array if the
    // reported length is larger than its 1000 words.
    for (int32_t n = 0; n < std::min(length, kAidTextWords); ++n) {
        text.push_back(static_cast<char>(codes[static_cast<std::size_t>(n)]));
    }
    if (drawable(segment)) {
        pelvane::GLMK(position, text, static_cast<int32_t>(text.size()), static_cast<int32_t>(text.size()));
    }
    // The entry keeps the compiled expression and not the evaluated characters, so its length
    // follows the expression and not the text shown.
    append_aid_entry(AidKind::text, AidEntry(aid_number, segment).point(position).words(expression));
}

void add_arrow_aid(int32_t aid_number, AidPoint position, AidPoint direction, float length, float proportion) {
    bool created = false;
    const int32_t segment = open_aid_segment(AidKind::arrow, aid_number, created);
    if (drawable(segment)) {
        start_segment(created, kArrowStart);
        std::array<float, 9> frame = kNoRotation;
        int32_t error = 0;
        // The rotation is derived from the direction alone, and placed_at then adds the position
        // as the origin.
        DIRMAT(frame, direction, error);
        pelvane::Matrix matrix = placed_at(frame, position);
        WDARRO(kUnitFlag, matrix, length, proportion);
    }
    // This runs without graphics too, with segment 0 in the entry. The order of the calls fixes
    // the word order, which has to match the arrow row of kAidListLayouts: 2 + 3 + 3 + 1 + 1 = 10
    // words.
    append_aid_entry(AidKind::arrow,
                     AidEntry(aid_number, segment).point(position).point(direction).real(length).real(proportion));
}

void add_sphere_aid(int32_t aid_number, AidPoint centre, float diameter) {
    bool created = false;
    const int32_t segment = open_aid_segment(AidKind::sphere, aid_number, created);
    if (drawable(segment)) {
        start_segment(created, kSphereStart);
        pelvane::Matrix matrix = placed_at(kNoRotation, centre);
        // The primitive is given the radius and the entry keeps the diameter: a diameter of 50
        // draws with 25 and records 50.
        WDSSPH(kUnitFlag, matrix, diameter / 2.0F, false);
    }
    append_aid_entry(AidKind::sphere, AidEntry(aid_number, segment).point(centre).real(diameter));
}

void add_box_aid(int32_t aid_number, bool solid, AidPoint centre, AidPoint angles, AidPoint sides) {
    bool created = false;
    const int32_t segment = open_aid_segment(AidKind::box, aid_number, created);
    if (drawable(segment)) {
        start_segment(created, kBoxStart);
        pelvane::Matrix matrix = oriented_at(angles, centre);
        if (solid) {
            // kBoxStart leaves translucency out because wire and solid boxes can share a segment.
            // A wire box may have created it, so each solid box sets the attribute itself, just
            // before it is drawn.
            pelvane::GLSATT(pelvane::kAttributeTranslucency, aid_settings().translucency);
            WDBOX(kUnitFlag, matrix, sides[0], sides[1], sides[2], false);
        } else {
            WDPVOL(kUnitFlag, matrix, sides[0], sides[1], sides[2]);
        }
    }
    // The solid flag becomes a word of 1 or 0, since entries hold only 32-bit words. It comes
    // before the points, and the total is 12 words.
    append_aid_entry(AidKind::box,
                     AidEntry(aid_number, segment).word(solid ? 1 : 0).point(centre).point(angles).point(sides));
}

void add_cylinder_aid(int32_t aid_number, bool solid, AidPoint centre, AidPoint angles, float diameter, float height) {
    bool created = false;
    const int32_t segment = open_aid_segment(AidKind::cylinder, aid_number, created);
    if (drawable(segment)) {
        start_segment(created, kCylinderStart);
        pelvane::Matrix matrix = oriented_at(angles, centre);
        // As with boxes, the translucency is set per solid cylinder and not at the segment's
        // start, because the segment may have been begun by a wire one.
        if (solid) {
            pelvane::GLSATT(pelvane::kAttributeTranslucency, aid_settings().translucency);
            WDCYLI(kUnitFlag, matrix, diameter, height, false);
        } else {
            WDWLCY(kUnitFlag, matrix, diameter, height);
        }
    }
    // Diameter and height are stored as given, after the angles, which makes the 11 words that the
    // cylinder layout reserves for an entry.
    append_aid_entry(AidKind::cylinder, AidEntry(aid_number, segment)
                                            .word(solid ? 1 : 0)
                                            .point(centre)
                                            .point(angles)
                                            .real(diameter)
                                            .real(height));
}

}  // namespace krv
