// The alignment test of two tube ends and the piece built from them.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/model_export.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/css/frame_matrix.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/unit_settings.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/module_debug_switches.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Vec = std::array<float, 3>;

// Attachments carry no tube unless their tube flag asks for one.
constexpr int32_t kFlaggedType = name_code("ATTA");
constexpr int32_t kTubeFlag = name_code("TUFL");
constexpr int32_t kSolidLine = 1;
constexpr int32_t kDashedLine = 2;
constexpr int32_t kCompanionEdges = 1;

// Only the lowest bit counts, so -1 and 1 are true while 0 and 2 are false.
bool logical(int32_t value) { return (value & 1) != 0; }

Vec difference(std::span<const float, 3> a, std::span<const float, 3> b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

float dot(const Vec& a, std::span<const float, 3> b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Length of the cross product. LIMPOK passes a normalised vector first, so for a unit direction
// the result is the sine of the angle between the two, with no sign.
float cross_length(const Vec& a, std::span<const float, 3> b) {
    return std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}

float nominal(float bore) {
    float size = 0.0F;
    CNOMBO(bore, size, kMillimetreUnit);
    return size;
}

// Both ends of the piece in front of the element, in the element's frame.
struct Ends {
    // For each end, exists and valid are separate: two existing ends get at least a dashed line
    // between them, while an aligned piece or a stub also needs valid ends.
    Vec arrive{};
    Vec arrive_direction{};
    float arrive_bore = 0.0F;
    bool arrive_exists = false;
    bool arrive_valid = false;
    Vec leave{};
    Vec leave_direction{};
    float leave_bore = 0.0F;
    bool leave_exists = false;
    bool leave_valid = false;
    // The nine orientation words of the duct frame, without an origin; build_piece takes the
    // origin from the tube frame.
    std::array<float, 9> duct{};
};

Ends tube_ends(std::span<const int32_t, 2> element) {
    Ends ends;
    int32_t connection = 0;
    std::array<int32_t, 4> flags{};
    std::array<int32_t, 2> reference{};
    GTTUBE(element, ends.arrive, ends.arrive_direction, ends.arrive_bore, connection, flags[0], flags[1], reference,
           ends.leave, ends.leave_direction, ends.leave_bore, connection, flags[2], flags[3], ends.duct);
    ends.arrive_exists = logical(flags[0]);
    ends.arrive_valid = logical(flags[1]);
    ends.leave_exists = logical(flags[2]);
    ends.leave_valid = logical(flags[3]);
    return ends;
}

// The dashed stub from an end along its direction.
void draw_stub(FrameMatrix matrix, std::span<const float, 3> position, std::span<const float, 3> direction, float bore) {
    // Twice the bore up to a fixed limit: a bore of 50 gives a stub of 100 unless the limit is
    // shorter.
    const float length = std::min(2.0F * bore, kStubLengthLimit);
    const Vec end{position[0] + length * direction[0], position[1] + length * direction[1],
                  position[2] + length * direction[2]};
    pelvane::GLSATT(pelvane::kAttributeStyle, kDashedLine);
    WDCLIN(matrix, position, end);
}

// The translucent tube-piece segment, made with the translucency when it
// is new; it is left open.
void open_translucent_piece(std::span<const int32_t, 2> element, int32_t translucency) {
    // Both words are negated, which keeps this name apart from the companion segment of DEWANT,
    // where only the second word is. An existing segment is reopened as it is and keeps the
    // translucency it was made with.
    const pelvane::SegmentName name{-element[0], -element[1]};
    if (pelvane::GLXIST(name) == 1) {
        pelvane::GLGOTO(name);
        return;
    }
    SEGNEW(name);
    pelvane::GLSATT(pelvane::kAttributeTranslucency, translucency);
    if (module_debug_switches().second_trace) pelvane::GLSATT(pelvane::kAttributeEdges, kCompanionEdges);
}

struct PieceMatrices {
    FrameMatrix centre_line{};
    FrameMatrix tube{};
    FrameMatrix duct{};
};

// The piece drawn opaque and, where insulation or obstruction is shown
// translucent, again in the translucent tube-piece segment.
void draw_aligned(std::span<const int32_t, 2> element, const Ends& ends, PieceMatrices matrices) {
    RepresentationSettings& settings = representation_settings();
    if (draw_now()) pelvane::GLSATT(pelvane::kAttributeStyle, kSolidLine);
    const int32_t level = settings.level_p;
    // A reference into the shared settings, not a copy. The draw lambda reads it at the time of
    // each call, so changing the word changes what the next draw shows.
    int32_t& word = settings.words[0];
    const bool insulation = (word & kRepInsulation) != 0;
    // The piece is one primitive of an export that counts them.
    if (model_export().counts_primitives && !export_driver_count(kExportPrimitiveCountSlot, 1)) {
        ERROR(kExportMessageModule, kExportCountRefused, true);
    }
    const int32_t insulation_translucency = band_translucency(word, kRepFirstInsulationBand);
    const int32_t obstruction_translucency = band_translucency(word, kRepFirstObstructionBand);
    const auto draw = [&](bool insulated) {
        // Each draw starts from its own copy, so nothing IMPDRA does to the matrices can carry
        // over from the opaque draw to the translucent one.
        PieceMatrices copy = matrices;
        IMPDRA(element, ends.arrive, ends.arrive_direction, ends.leave, insulated, level, word, copy.centre_line,
               copy.tube, copy.duct);
    };
    if (insulation_translucency == 0 && obstruction_translucency == 0) {
        draw(insulation);
        return;
    }
    const int32_t saved = word;
    // Leaves the translucent parts out of the opaque draw. With insulation translucency 50 and no
    // obstruction band, the first draw is bare and the second, insulated one goes into a segment
    // of translucency 50. If both bands are set, the insulation value is used for the segment.
    if (obstruction_translucency > 0) word &= ~kRepObstruction;
    draw(insulation && insulation_translucency == 0);
    open_translucent_piece(element,
                           insulation_translucency != 0 ? insulation_translucency : obstruction_translucency);
    // Restored before the second draw, which needs the obstruction bit, and also because later
    // builds read the same shared word.
    word = saved;
    draw(insulation);
    pelvane::GLOWNR();
}

}  // namespace

// Returns whether both ends exist and separately reports whether they line up. The result stays
// true for ends that exist but fail a test, which is how build_piece tells a dashed connection
// from a stub. The tests run from bore to angle to sideways offset to direction, and the first
// failure leaves aligned false.
bool LIMPOK(std::span<const float, 3> arrive_position, std::span<const float, 3> arrive_direction, float arrive_bore,
            bool arrive_exists, bool arrive_valid, std::span<const float, 3> leave_position,
            std::span<const float, 3> leave_direction, float leave_bore, bool leave_exists, bool leave_valid,
            bool& aligned) {
    aligned = false;
    const bool both = arrive_exists && leave_exists;
    if (!both || !arrive_valid || !leave_valid) return both;
    // The bores are compared as nominal sizes, so two raw values that convert to the same size
    // match.
    if (std::fabs(nominal(arrive_bore) - nominal(leave_bore)) >= kNominalBoreTolerance) return both;
    Vec v = difference(leave_position, arrive_position);
    const float length = std::hypot(v[0], v[1], v[2]);
    int32_t error = 0;
    VNORM(v, error);
    // Ends for which no direction can be computed, such as coincident ones, count as not aligned.
    if (error != 0) return both;
    const RepresentationSettings& settings = representation_settings();
    const float s1 = cross_length(v, arrive_direction);
    const float s2 = cross_length(v, leave_direction);
    if (s1 >= settings.angle_tolerance[0] || s2 >= settings.angle_tolerance[0]) return both;
    // Length times sine is the sideways offset over the whole piece. At a sine of 0.01 it is 1 for
    // a length of 100 but 20 for a length of 2000, so a long piece can pass the angle test and
    // still fail here.
    if (length * s1 >= settings.length_tolerance || length * s2 >= settings.length_tolerance) return both;
    // The arrive direction must point towards the leave end and the leave direction back at it.
    // With arrive at the origin facing (1, 0, 0) and leave at (500, 0, 0) facing (-1, 0, 0), the
    // products are 1 and -1 and the ends align; two ends facing away from each other do not.
    aligned = dot(v, arrive_direction) >= 0.0F && dot(v, leave_direction) <= 0.0F;
    return both;
}

namespace {

// The point at a distance from the start along the line to the end.
Vec along(const Vec& start, const Vec& end, float distance) {
    const Vec v = difference(end, start);
    const float length = std::hypot(v[0], v[1], v[2]);
    // Coincident points have no line to follow, and this also avoids dividing by zero.
    if (!(length > 0.0F)) return start;
    // Clamping keeps the point between the ends: on a line of 1000, a distance of 250 gives a
    // quarter of the way and 1500 gives the end itself.
    const float t = std::clamp(distance / length, 0.0F, 1.0F);
    return {start[0] + t * v[0], start[1] + t * v[1], start[2] + t * v[2]};
}

// The piece in front of the element, or of it only the part between two
// distances from its arrive end.
void build_piece(std::span<const int32_t, 2> element, const float* part) {
    // Held for the whole build because the next step moves the current element, and the type and
    // transform read below depend on that move.
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    const int32_t type = current_element_type();
    if (type == kFlaggedType) {
        int32_t wanted = 0;
        int32_t status = 0;
        GATLG1(element, type, kTubeFlag, wanted, status);
        db_clear_error();
        if (status != 0 || !logical(wanted)) return;
    }
    std::array<float, 12> local{};
    GETRAM(local);
    db_clear_error();
    const FrameMatrix segment = frame_matrix(local);
    // The ends' p-points are evaluated for the element as its own type.
    std::array<int32_t, 2> context{};
    int32_t context_type = 0;
    // The catalogue context is shared, so it is saved, switched to this element just for reading
    // the ends, and put back before any drawing.
    CGTCT2(context, context_type);
    CSTCT2(element, type);
    Ends ends = tube_ends(element);
    CSTCT2(context, context_type);
    if (part != nullptr) {
        // The original arrive end is kept because both distances are measured from it. For 200 to
        // 500 on a piece of 1000, measuring the second from the moved end would put the leave end
        // at 700.
        const Vec arrive = ends.arrive;
        ends.arrive = along(arrive, ends.leave, part[0]);
        ends.leave = along(arrive, ends.leave, part[1]);
    }
    std::array<float, 12> piece{};
    // Comes after any shortening, so the tube frame is built from the ends actually drawn.
    TUMAT(ends.arrive, ends.arrive_direction, ends.leave, piece);
    std::array<float, 12> duct = piece;
    // Overwrites the nine orientation words only; the last three, the origin, stay those of the
    // tube frame.
    std::copy(ends.duct.begin(), ends.duct.end(), duct.begin());
    // The centre line uses the element's frame directly, since its end points are in that frame;
    // tube and duct are placed in their own frames first and then in the element's.
    PieceMatrices matrices{segment, placed(frame_matrix(piece), segment), placed(frame_matrix(duct), segment)};

    bool aligned = false;
    const bool both = LIMPOK(ends.arrive, ends.arrive_direction, ends.arrive_bore, ends.arrive_exists,
                             ends.arrive_valid, ends.leave, ends.leave_direction, ends.leave_bore, ends.leave_exists,
                             ends.leave_valid, aligned);
    if (both && aligned) {
        draw_aligned(element, ends, matrices);
    } else if (both) {
        // Ends that exist but do not line up get a dashed line between them, and nothing at all
        // when not drawing at once.
        if (!draw_now()) return;
        pelvane::GLSATT(pelvane::kAttributeStyle, kDashedLine);
        WDCLIN(matrices.centre_line, ends.leave, ends.arrive);
    } else if (!draw_now()) {
        return;
    } else if (ends.arrive_exists && ends.arrive_valid) {
        // At least one end is missing here. The arrive end is preferred, and the leave end is used
        // only if the arrive end is absent or not valid.
        draw_stub(matrices.centre_line, ends.arrive, ends.arrive_direction, ends.arrive_bore);
    } else if (ends.leave_exists && ends.leave_valid) {
        draw_stub(matrices.centre_line, ends.leave, ends.leave_direction, ends.leave_bore);
    }
}

}  // namespace

// A null part means the whole piece, from end to end.
void BLDIMP(std::span<const int32_t, 2> element) { build_piece(element, nullptr); }

// Both distances are measured from the arrive end in the element's units and are limited to the
// piece, so a range reaching past the leave end stops there.
void build_implied_tube_part(std::span<const int32_t, 2> element, float from, float to) {
    const std::array<float, 2> part{from, to};
    build_piece(element, part.data());
}

}  // namespace krv
