// The axes aid: a labelled set of axes at a chosen position, in its own
// segment under the aids segment.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "geometry/values/mathlib_intersections.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "language/expressions/compile_state.h"
#include "model/modelling/position/positioning_state.h"
#include "module/module_mode.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr pelvane::SegmentName kAidsSegment{2, 0};
constexpr pelvane::SegmentName kAxesSegment{3, 0};
constexpr int32_t kAidsColour = 184;
constexpr int32_t kFullAidsMode = 3;
constexpr int32_t kAxisLineStyle = 3;
// Used when step 3 does not run or finds no height in the expression.
constexpr float kDefaultHeight = 1000.0F;
// The labels stand just beyond the ends of the axes.
constexpr float kLabelGap = 5.0F;
constexpr int32_t kDistanceUnit = name_code("DIST");

// What one AXES command gathers from step to step.
struct AxesCommand {
    float height = kDefaultHeight;
    std::array<float, 3> given{};
    std::array<float, 3> computed{};
    bool position_given = false;
};

// The steps arrive as separate RAXES calls, so what they gather has to outlive each call.
AxesCommand& axes_command() {
    static AxesCommand command;
    return command;
}

// The existence test lets this be called when no axes are drawn, as on the first AXECRE.
void delete_axes_segment() {
    if (pelvane::GLXIST(kAxesSegment) == 1) pelvane::GLDELE(kAxesSegment);
}

// Given positions are read in world co-ordinates, as the axes are drawn.
void start_positioning() {
    PosComRecord& state = poscom();
    ElementRef world{};
    int32_t status = 0;
    CGETEL(kWorldType, status, world);
    // Clears any error the lookup of the world element left, so that it is not taken for an error
    // of a later step.
    db_clear_error();
    state.frame_element = world;
    state.frame_type = kWorldType;
    state.reference_element = world;
    state.reference_type = kWorldType;
    // Step 6 computes a position only while this is set, so it has to start out true.
    state.valid = true;
}

void marker_text(float x, float y, float z, std::string_view text) {
    const std::array<float, 3> position{x, y, z};
    const auto length = static_cast<int32_t>(text.size());
    pelvane::GLMK(position, text, length, length);
}

}  // namespace

AxesRecord& axes_record() {
    static AxesRecord record;
    return record;
}

// Runs one step of the AXES command, chosen by number. Values pass between steps through
// axes_command and the shared positioning record, so the resetting step, which is any number
// outside 2 to 8, has to come before the steps that gather a position or height.
void RAXES(int32_t& step) {
    const Trace trace("markers/RAXES");
    AxesCommand& command = axes_command();
    PosComRecord& state = poscom();
    switch (step) {
        case 2:
            // Both positions are set alike, so drawing with step 4 or step 7 gives the same place.
            command.given = state.given_position;
            command.computed = state.given_position;
            command.position_given = true;
            return;
        case 3: {
            // Read into a local first, so a failed read leaves the command's height as it was.
            float height = 0.0F;
            if (EXGERU(kDistanceUnit, height)) command.height = height;
            return;
        }
        case 4: return AXECRE(command.height, command.given);
        case 5:
            AXEDEL();
            command.position_given = false;
            return;
        case 6: {
            // A positioning already marked invalid skips the calculation and goes straight to the
            // abort below. Otherwise POSCAL's result decides, and the given position is replaced
            // only when it succeeded.
            if (state.valid) {
                std::array<float, 3> moved{};
                bool ok = false;
                POSCAL(state.movement_origin, state.movement_direction, state.plane_origin, state.plane_direction,
                       state.distance, moved, ok);
                state.valid = ok;
                if (ok) command.given = moved;
            }
            if (!state.valid) return LABORT();
            command.computed = command.given;
            command.position_given = true;
            return;
        }
        case 7: return AXECRE(command.height, command.position_given ? command.computed : command.given);
        case 8: return AXEDEL();
        default:
            command = AxesCommand{};
            axes_record() = AxesRecord{};
            start_positioning();
            return;
    }
}

// Records the axes, then redraws them from nothing. There is one axes segment, so a second call
// moves the axes and does not add another set.
void AXECRE(float height, std::span<const float, 3> position) {
    const Trace trace("markers/AXECRE");
    AxesRecord& record = axes_record();
    record = AxesRecord{{position[0], position[1], position[2]}, height, true};
    // Without the views' segments (terminal mode) the axes are only recorded.
    if (pelvane::GLXIST(kAidsSegment) != 1) return;
    // The old segment has to go before a new one of the same name is defined. Going to the aids
    // segment first makes the new one its child.
    delete_axes_segment();
    pelvane::GLGOTO(kAidsSegment);
    pelvane::GLDFSG(pelvane::kChildSegment, kAxesSegment);
    pelvane::GLSATT(pelvane::kAttributeColour, kAidsColour);
    std::array<float, 16> transform{};
    pelvane::GLUNIT(transform);
    // Elements 12 to 14 of the unit matrix hold the shift: position (100, 200, 300) puts the
    // segment's origin there, with no turning or scaling. Lines and labels can then be given
    // relative to the origin.
    transform[12] = position[0];
    transform[13] = position[1];
    transform[14] = position[2];
    pelvane::GLSMAT(transform);
    // With the default height of 1000 the labels stand at 1005.
    const float distance = height + kLabelGap;
    // This mode draws three full lines through the origin with labels at both ends; the other
    // modes draw through WDDATU and label the positive ends only.
    if (krv_module_mode() == kFullAidsMode) {
        pelvane::GLSATT(pelvane::kAttributeStyle, kAxisLineStyle);
        AXEPAR(transform, height);
        AXELAB(true, distance);
    } else {
        WDDATU(false, transform, height);
        AXELAB(false, distance);
    }
}

void AXEDEL() {
    const Trace trace("markers/AXEDEL");
    // Only the on flag is cleared in the record; the last position and height stay readable.
    delete_axes_segment();
    axes_record().on = false;
}

// Draws one line per axis through the segment's origin. With height 1000 the first runs from
// (-1000, 0, 0) to (1000, 0, 0), so each line is twice the height long.
void AXEPAR(std::span<const float, 16> transform, float height) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        std::array<float, 3> start{};
        std::array<float, 3> end{};
        start[axis] = -height;
        end[axis] = height;
        // The lines are given in segment co-ordinates: the matrix is only
        // the primitive's scratch.
        std::array<float, 16> matrix{};
        std::copy(transform.begin(), transform.end(), matrix.begin());
        WDLINE(kPlainIdentifier, false, matrix, start, end);
    }
}

// The flag chooses the number of labels as well as their case: three for E, N, U, or six with the
// negative ends.
void AXELAB(bool lower_case, float distance) {
    const float d = distance;
    if (!lower_case) {
        marker_text(d, 0.0F, 0.0F, "E");
        marker_text(0.0F, d, 0.0F, "N");
        marker_text(0.0F, 0.0F, d, "U");
        return;
    }
    marker_text(d, 0.0F, 0.0F, "x");
    marker_text(0.0F, d, 0.0F, "y");
    marker_text(0.0F, 0.0F, d, "z");
    // With a distance of 1005 this label stands at (-1005, 0, 0), 5 beyond the negative end of a
    // line drawn with height 1000.
    marker_text(-d, 0.0F, 0.0F, "-x");
    marker_text(0.0F, -d, 0.0F, "-y");
    marker_text(0.0F, 0.0F, -d, "-z");
}

}  // namespace krv
