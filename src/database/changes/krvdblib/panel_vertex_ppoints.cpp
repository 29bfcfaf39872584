// The p-points of a panel vertex: the vertex's edge at the bottom, middle
// and top of the panel, and the corners of the panel's outline offset by the
// vertex's edge distance.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoint_roles.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_planar.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using ppoint_reads::Vector;
namespace roles = element_ppoint_roles;

// An edge offset below this is no offset: the corners are the vertex itself.
constexpr float kLeastEdgeOffset = 1e-7F;
// A panel's outline needs three vertices to have corners.
constexpr std::size_t kLeastOutline = 3;

struct PanelShape {
    float height = 0.0F;
    float slope = 0.0F;  // radians
    int32_t justification = 0;
};

// The shape of the panel, the current element; false for a panel of no
// known kind.
bool panel_shape(PanelShape& shape) {
    const int32_t kind = current_element_type();
    if (roles::one_of(roles::kHeightPanels, kind)) {
        ppoint_reads::real(roles::kHeight, shape.height);
    } else if (roles::one_of(roles::kSlopedPanels, kind)) {
        float degrees = 0.0F;
        ppoint_reads::real(roles::kAngle, degrees);
        shape.slope = degrees * std::numbers::pi_v<float> / 180.0F;
    } else if (type_roles::is(roles::kJustifiedPanel, kind)) {
        ppoint_reads::real(roles::kHeight, shape.height);
        if (!read_integer(roles::kJustification, shape.justification)) shape.justification = 0;
    } else {
        return false;
    }
    return true;
}

// The heights of the bottom, middle and top of the panel and the lower and
// upper height of its corners, by justification; a code of no group is
// taken as the default, the bottom.
struct Levels {
    std::array<float, 3> z{};
    float origin_direction = -1.0F;
};

Levels levels_of(const PanelShape& shape) {
    const float h = shape.height;
    if (roles::one_of(roles::kCentreJustifications, shape.justification)) return {{-h / 2.0F, 0.0F, h / 2.0F}, 1.0F};
    if (roles::one_of(roles::kTopJustifications, shape.justification)) return {{-h, -h / 2.0F, 0.0F}, 1.0F};
    return {{0.0F, h / 2.0F, h}, -1.0F};
}

// The positions (z set to 0) of the owner's members of the vertex's type,
// in list order, and the index of the vertex among them.
bool outline_of(const ElementRef& vertex, int32_t type, std::vector<Vector>& outline, std::size_t& index) {
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(current_owner())) return false;
    ppoint_reads::find_member([&] {
        if (current_element_type() != type) return false;
        if (current_reference() == vertex) index = outline.size();
        Vector position{};
        ppoint_reads::three_reals(roles::kPosition, position);
        position[2] = 0.0F;
        outline.push_back(position);
        return false;
    });
    return true;
}

// The three corner points of the outline offset at the vertex, relative to
// the vertex: the start of the corner, the corner point and its end.
std::array<std::array<float, 2>, 3> offset_corners(const std::vector<Vector>& outline, std::size_t index,
                                                   float offset) {
    const std::size_t n = outline.size();
    const Vector& here = outline[index];
    const Vector& previous = outline[(index + n - 1) % n];
    const Vector& next = outline[(index + 1) % n];
    const std::array<float, 6> corner{previous[0] - here[0], previous[1] - here[1], 0.0F, 0.0F,
                                      next[0] - here[0],     next[1] - here[1]};
    std::array<float, 5> arc{};
    std::array<float, 2> point{};
    CORNER(corner, offset, arc, point);
    return {{{arc[0], arc[1]}, point, {arc[3], arc[4]}}};
}

// Turns v about the line parallel to X through (y0, 0).
void turn_about_x(std::span<float, 3> v, float y0, float angle, bool is_position) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float y = is_position ? v[1] - y0 : v[1];
    const float z = v[2];
    v[1] = c * y - s * z + (is_position ? y0 : 0.0F);
    v[2] = s * y + c * z;
}

}  // namespace

void PPEXTR(int32_t number, std::span<float, 3> direction, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("krvdblib/PPEXTR");
    std::fill(direction.begin(), direction.end(), 0.0F);
    std::fill(position.begin(), position.end(), 0.0F);
    if (number < 0 || number > 9) {
        status = kPanelVertexNumberOutOfRange;
        return;
    }
    const int32_t type = current_element_type();
    if (type != roles::kPanelVertex && type != roles::kLoopVertex) {
        status = kPanelVertexWrongType;
        return;
    }
    const ElementRef vertex = current_reference();
    float offset = 0.0F;
    ppoint_reads::real(roles::kEdgeOffset, offset);
    Vector own{};
    ppoint_reads::three_reals(roles::kPosition, own);
    own[2] = 0.0F;

    PanelShape shape;
    bool known = false;
    {
        const ppoint_reads::StackKeeper keep;
        const int32_t levels = type == roles::kLoopVertex ? 2 : 1;
        bool reached = true;
        for (int32_t i = 0; i < levels && reached; ++i) reached = go_to_reference(current_owner());
        known = reached && panel_shape(shape);
        db_clear_error();
    }
    if (!known) {
        status = kPanelVertexWrongPanel;
        return;
    }
    status = 0;
    const Levels levels = levels_of(shape);
    const float lower = levels.z[0];
    const float upper = levels.z[2];
    Vector p{};
    Vector d{0.0F, 0.0F, 1.0F};
    if (number == 0) {
        d[2] = levels.origin_direction;
    } else if (number <= 3) {
        p[2] = levels.z[static_cast<std::size_t>(number - 1)];
        d[2] = number == 1 ? -1.0F : 1.0F;
    } else {
        const bool upper_end = number % 2 == 1;
        std::vector<Vector> outline;
        std::size_t index = 0;
        const bool corners = std::abs(offset) >= kLeastEdgeOffset && outline_of(vertex, type, outline, index) &&
                             outline.size() >= kLeastOutline;
        if (corners) {
            const auto points = offset_corners(outline, index, offset);
            const auto& o = points[static_cast<std::size_t>((number - 4) / 2)];
            p = {o[0], o[1], upper_end ? upper : lower};
        } else {
            p[2] = upper_end ? upper : lower;
        }
        d[2] = upper_end ? 1.0F : -1.0F;
    }
    const bool sloped = number == 2 || number == 3 || (number >= 5 && number % 2 == 1);
    if (sloped && shape.slope != 0.0F) {
        const float angle = number == 2 ? shape.slope / 2.0F : shape.slope;
        turn_about_x(p, -own[1], angle, true);
        turn_about_x(d, -own[1], angle, false);
    }
    std::copy(p.begin(), p.end(), position.begin());
    std::copy(d.begin(), d.end(), direction.begin());
}

}  // namespace krv
