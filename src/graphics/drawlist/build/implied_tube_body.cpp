// The body or centre line of one implied tube piece, from the tube
// catalogue's members or the element's outside diameter.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "platform/pelvane/pelvane.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The tube's geometry set, read through the branch context of the piece.
constexpr int32_t kTubeGeometrySet = name_code("GMRE");
constexpr int32_t kNextMember = name_code("NEXT");
constexpr int32_t kTubeMember = name_code("TUBE");
constexpr int32_t kBoxMember = name_code("BOXI");
constexpr int32_t kLevelRange = name_code("LEVE");
constexpr int32_t kObstruction = name_code("OBST");
constexpr int32_t kTypeAttribute = name_code("TYPE");
// Insulation flag as a database logical: all bits set for true, 0 for false.
constexpr int32_t kTrueWord = -1;
constexpr int32_t kDashedLine = 2;

// What the drawing helpers share for one piece. The end positions are views of the caller's
// arrays, so a Piece must not outlive the IMPDRA call that makes it.
struct Piece {
    std::span<const float, 3> arrive;
    std::span<const float, 3> leave;
    float length = 0.0F;
    bool centre_lines = false;
    bool tubes = false;
    PrimitiveMatrix centre_line;
    PrimitiveMatrix tube;
};

// Needs both the centre-line bit and immediate drawing, so an export receives no line from here.
void draw_centre_line(const Piece& piece) {
    if (piece.centre_lines && draw_now()) WDCLIN(piece.centre_line, piece.leave, piece.arrive);
}

// The body takes precedence: with both bits set only the cylinder is made, and the centre line
// stands in when tubes are off. The body is not held back by draw_now, so it is also passed on
// when nothing is being drawn at once.
void draw_cylinder(const Piece& piece, float diameter) {
    if (piece.tubes) {
        WDCYLI(true, piece.tube, diameter, piece.length, false);
    } else {
        draw_centre_line(piece);
    }
}

void draw_duct(const Piece& piece, PrimitiveMatrix duct) {
    std::array<float, 3> axis{};
    std::array<float, 3> base{};
    float first = 0.0F;
    float second = 0.0F;
    int32_t status = 0;
    QBOXI(axis, base, first, second, status);
    // A box whose sizes cannot be read draws nothing, not even a centre line, and its error is
    // cleared so that the walk over the members can go on.
    if (status != 0 || db_last_error() != 0) {
        db_clear_error();
        return;
    }
    if (!piece.tubes) {
        draw_centre_line(piece);
        return;
    }
    const std::array<float, 3> x{1, 0, 0};
    const std::array<float, 3> y{0, 1, 0};
    const std::array<float, 3> z{0, 0, 1};
    // The box's base point is an offset within the duct frame, so it is applied first and the duct
    // placement after it. A base of (10, 0, 0) shifts the box 10 along the duct's own x axis.
    FrameMatrix moved = placed(frame_of(x, y, z, base), duct);
    WDDUCT(moved, first, second, piece.length);
}

// Decides whether a catalogue member is shown. With the obstruction bit on, its obstruction value
// alone counts and the level range is ignored. draw_aligned relies on this: it clears the bit for
// its opaque draw, which then selects by level, and sets it again for the translucent one.
bool member_used(int32_t word, int32_t level) {
    std::array<int32_t, 2> range{};
    int32_t count = static_cast<int32_t>(range.size());
    DGETIA(kLevelRange, range, count);
    db_clear_error();
    // The range may be stored in either order: 10 and 2 become 2 to 10, so level 5 is accepted.
    if (range[0] > range[1]) std::swap(range[0], range[1]);
    int32_t obstruction = 0;
    DGETI(kObstruction, obstruction);
    db_clear_error();
    const bool obstruction_on = (word & kRepObstruction) != 0;
    if (obstruction_on) return obstruction > 0;
    return level >= range[0] && level <= range[1];
}

// Draws the members of the tube's catalogue; false when none is a tube or
// box member.
bool draw_catalogue_members(std::span<const int32_t, 2> element, const Piece& piece, int32_t level, int32_t word,
                            PrimitiveMatrix duct) {
    std::array<int32_t, 2> set{};
    int32_t status = 0;
    GATRF1(element, kImpliedTubeType, kTubeGeometrySet, set, status);
    db_clear_error();
    // Returning false here sends IMPDRA to the outside diameter, so an element without a tube
    // geometry set still gets a body or a line.
    if (status != 0 || is_null_reference(set)) return false;
    const DB_StackGuard keep;
    DGOTO(set);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    bool handled = false;
    for (;;) {
        // The walk ends at the first step that reports an error. The error state must therefore be
        // clear before each step, or a failed attribute read would look like the end of the
        // members.
        DFIND(kNextMember, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            break;
        }
        CSTCT2(element, kImpliedTubeType);
        int32_t type = 0;
        DGETI(kTypeAttribute, type);
        db_clear_error();
        if (type == kTubeMember || type == kBoxMember) {
            // Set before the member is tested for use. A catalogue whose tube members are all
            // ruled out by level or obstruction then draws nothing, instead of falling back to a
            // cylinder of the outside diameter.
            handled = true;
            if (member_used(word, level)) {
                if (type == kTubeMember) {
                    float diameter = 0.0F;
                    int32_t extra = 0;
                    QTUBE(diameter, extra);
                    if (db_last_error() == 0) draw_cylinder(piece, diameter);
                    db_clear_error();
                } else {
                    draw_duct(piece, duct);
                }
            }
        }
        DRETUR();
        db_clear_error();
    }
    return handled;
}

}  // namespace

// Draws one piece from the catalogue members when there are any of tube or box type, otherwise
// from the outside diameter, otherwise as a dashed line. The word is passed by value, so the
// caller can alter its settings between two calls and each call sees one consistent set.
void IMPDRA(std::span<const int32_t, 2> element, std::span<const float, 3> arrive_position,
            std::span<const float, 3> /*ignored*/, std::span<const float, 3> leave_position, bool insulation,
            int32_t level, int32_t word, PrimitiveMatrix centre_line_matrix, PrimitiveMatrix tube_matrix,
            PrimitiveMatrix duct_matrix) {
    // Has to come before the sizes are read, since it tells the attribute reads whether insulation
    // is to be included.
    GATINS(insulation ? kTrueWord : 0);
    // The length is the straight distance between the ends: (0, 0, 0) to (300, 400, 0) gives 500.
    const Piece piece{arrive_position,
                      leave_position,
                      static_cast<float>(std::hypot(leave_position[0] - arrive_position[0],
                                                    leave_position[1] - arrive_position[1],
                                                    leave_position[2] - arrive_position[2])),
                      (word & kRepCentreLines) != 0,
                      (word & kRepTubes) != 0,
                      centre_line_matrix,
                      tube_matrix};
    if (!draw_catalogue_members(element, piece, level, word, duct_matrix)) {
        float diameter = 0.0F;
        int32_t status = 0;
        CGETOD(element, insulation, diameter, status);
        db_clear_error();
        if (status == 0) {
            draw_cylinder(piece, diameter);
        } else if (draw_now()) {
            // With no diameter at all the piece is still marked by a dashed line, whether or not
            // centre lines are switched on.
            pelvane::GLSATT(pelvane::kAttributeStyle, kDashedLine);
            WDCLIN(centre_line_matrix, leave_position, arrive_position);
        }
    }
    // Insulation is switched on again whatever this call asked for, so later reads do not inherit
    // a bare-tube setting.
    GATINS(kTrueWord);
}

}  // namespace krv
