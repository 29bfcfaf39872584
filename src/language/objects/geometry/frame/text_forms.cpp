/*
 * Writes geometry object variables as text. A form first runs a matching reader as a check, so
 * that a value which cannot be read gets no text, and then works from the variable itself, not
 * from the numbers read. Simple values go through text_of to CXSTRG or NXSTRG. Composite ones go
 * through append_pieces, which calls the simple forms for the members and joins their texts with
 * labels.
 */
#include "language/objects/geometry/frame/text_forms.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "language/expressions/plant_value_methods.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/object_values.h"
#include "language/values/zizoz/method_routines.h"

namespace krv {
namespace {

using TextRoutine = int32_t(std::span<const int32_t>, int32_t&, int32_t&);

// The routine answers a token, or 0 for failure; the string is fetched only when there is a token.
bool text_of(TextRoutine* routine, int32_t token, std::string& text) {
    const std::array<int32_t, 1> arguments{token};
    int32_t count = 1;
    int32_t error = 0;
    const int32_t result = routine(arguments, count, error);
    return result != 0 && zek_get_string(result, text);
}

// Serves directions too, as they have the same three members. geo_direction would raise (2, 891)
// for a zero vector, whereas this check lets it pass.
bool readable_triple(int32_t token) {
    D3_Point point;
    return geo_position(token, point);
}

using MemberText = bool (*)(int32_t, std::string&);

// Ties a label and a member to the form that writes it. The views do not own their characters, so
// they are given string literals, which outlast the call.
struct Piece {
    std::string_view label;
    std::string_view member;
    MemberText text;
};

// The labelled member texts after the type name; false when one cannot be
// made, with nothing appended.
bool append_pieces(int32_t token, std::string_view type, std::initializer_list<Piece> pieces, std::string& text) {
    std::string made(type);
    for (const Piece& piece : pieces) {
        std::string member;
        if (!piece.text(zek_member(token, piece.member), member)) return false;
        // Labels bring their own spaces: a plane becomes PLANE, two spaces, POS, one space and the
        // position text, then ORI in the same way.
        made += piece.label;
        made += member;
    }
    text += made;
    return true;
}

// Shared by the arc, the plane and the three grids, whose texts begin with these two members.
constexpr Piece kPos{"  POS ", "POSITION", geo_position_text};
constexpr Piece kOri{"  ORI ", "ORIENTATION", geo_orientation_text};

}  // namespace

bool geo_position_text(int32_t token, std::string& text) { return readable_triple(token) && text_of(CXSTRG, token, text); }

bool geo_direction_text(int32_t token, std::string& text) { return readable_triple(token) && text_of(CXSTRG, token, text); }

bool geo_orientation_text(int32_t token, std::string& text) {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    return geo_orientation(token, alpha, beta, gamma) && text_of(CXSTRG, token, text);
}

bool geo_real_text(int32_t token, std::string& text) {
    double value = 0.0;
    return geo_real(token, value) && text_of(NXSTRG, token, text);
}

bool geo_bool_text(int32_t token, std::string& text) {
    bool value = false;
    return geo_bool(token, value) && text_of(NXSTRG, token, text);
}

bool geo_line_text(int32_t token, std::string& text) {
    mth3Line line;
    // Coincident ends raise (2, 876) in this check, so merely asking for the text can leave an
    // error pending.
    if (!geo_line(token, line)) return false;
    append_pieces(token, "LINE", {{"  START ", "STARTPOSITION", geo_position_text}, {"  END ", "ENDPOSITION", geo_position_text}},
                  text);
    return true;
}

bool geo_xyposition_text(int32_t token, std::string& text) {
    D2_Point point;
    if (!geo_xyposition(token, point)) return false;
    append_pieces(token, "XYPOSITION", {{"  X ", "X", geo_real_text}, {"  Y ", "Y", geo_real_text}}, text);
    return true;
}

bool geo_pointvector_text(int32_t token, std::string& text) {
    D3_Point point;
    D3_Vector direction;
    // A zero DIRECTION is refused here, since geo_pointvector reads it with geo_direction.
    if (!geo_pointvector(token, point, direction)) return false;
    append_pieces(token, "POINTVECTOR",
                  {{"  POSITION ", "POSITION", geo_position_text}, {"  DIRECTION ", "DIRECTION", geo_direction_text}},
                  text);
    return true;
}

bool geo_arc_text(int32_t token, std::string& text) {
    mthOrientedPlane plane;
    mth2Arc arc;
    // plane and arc serve only as the check: equal angles or a radius of 0 give no text.
    if (!geo_arc(token, plane, arc)) return false;
    return append_pieces(token, "ARC",
                         {kPos, kOri, {"  STARTANGLE ", "STARTANGLE", geo_real_text},
                          {"  ENDANGLE ", "ENDANGLE", geo_real_text}, {"  RADIUS ", "RADIUS", geo_real_text},
                          {"  SENSE ", "SENSE", geo_bool_text}},
                         text);
}

bool geo_plane_text(int32_t token, std::string& text) {
    mthOrientedPlane plane;
    return geo_plane(token, plane) && append_pieces(token, "PLANE", {kPos, kOri}, text);
}

bool geo_linear_grid_text(int32_t token, std::string& text) {
    mth::Regular_Cartesian_Grid grid;
    return geo_linear_grid(token, grid) &&
           append_pieces(token, "LINEARGRID",
                         {kPos, kOri, {"  XSPACING ", "XSPACING", geo_real_text},
                          {"  YSPACING ", "YSPACING", geo_real_text}},
                         text);
}

bool geo_plant_grid_text(int32_t token, std::string& text) {
    mth::Irregular_Cartesian_Grid grid;
    // Only position and orientation are written, yet the whole grid has to be readable first.
    return geo_plant_grid(token, grid) && append_pieces(token, "PLANTGRID", {kPos, kOri}, text);
}

bool geo_radial_grid_text(int32_t token, std::string& text) {
    mth::Irregular_Polar_Grid grid;
    return geo_radial_grid(token, grid) && append_pieces(token, "RADIALGRID", {kPos, kOri}, text);
}

}  // namespace krv
