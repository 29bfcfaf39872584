// P-point and p-line symbols, p-lines, and their texts.
#include <algorithm>
#include <array>
#include <string>

#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_vectors.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/drawlist/replib/local_frames.h"
#include "graphics/drawlist/replibx/unit_flag.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using Point = std::array<float, 3>;

// The cross arms and the cone's height and base diameter are all this share of the p-point size.
constexpr float kCrossShare = 0.2F;
constexpr float kConeShift = 0.66F;
constexpr float kPlineConeShift = 1.5F;
constexpr int32_t kLabelCharacters = 5;

Point scaled(PrimitivePoint v, float factor) { return {v[0] * factor, v[1] * factor, v[2] * factor}; }

// Rows x, y, z and the matrix's translation moved along the direction.
FrameMatrix cone_frame(const Point& x, const Point& y, PrimitivePoint z, std::span<const float, 16> matrix,
                       float shift) {
    // Elements 12 to 14 are the translation row, and the matrix's own axes play no part. A
    // translation of (100, 0, 0) with a shift of 6.6 along (0, 0, 1) gives the origin (100, 0,
    // 6.6).
    const Point origin{matrix[12] + shift * z[0], matrix[13] + shift * z[1], matrix[14] + shift * z[2]};
    return frame_of(x, y, z, origin);
}

void marker_text(std::span<const float, 16> matrix, std::string_view text) {
    // Only the translation is passed on, so a rotation in the matrix moves no text.
    const std::array<float, 3> at{matrix[12], matrix[13], matrix[14]};
    pelvane::GLMK(at, text, kLabelCharacters, static_cast<int32_t>(text.size()));
}

}  // namespace

// With symbols off, the point goes out as one primitive under its number. With them on it is built
// from three lines, which carry the number, and a cone, which has no identifier to carry it.
void WDPPNT(PrimitiveMatrix matrix, int32_t ppoint, PrimitivePoint direction) {
    const Trace trace("replib/WDPPNT");
    const RepresentationSettings& settings = representation_settings();
    if (!settings.ppoints_shown) {
        std::array<float, 3> origin{};
        VRGORX(kPrimitivePoint, {ppoint, 0}, {}, origin, matrix, draw_now());
        return;
    }
    std::array<float, 9> axes{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F};
    int32_t error = 0;
    DIRMAT(axes, direction, error);
    const std::span<const float, 9> frame(axes);
    const auto x = frame.subspan<0, 3>();
    const auto y = frame.subspan<3, 3>();
    const auto z = frame.subspan<6, 3>();
    // For a size of 10 the arm is 2: the cross runs from -2 to 2 on x and y, the third line from 6
    // down to -2 on z, and the cone's origin lies 6.6 along the direction.
    const float arm = kCrossShare * settings.ppoint_size;
    WDLINE(ppoint, true, matrix, scaled(x, -arm), scaled(x, arm));
    WDLINE(ppoint, true, matrix, scaled(y, -arm), scaled(y, arm));
    WDLINE(ppoint, true, matrix, scaled(z, 3.0F * arm), scaled(z, -arm));
    FrameMatrix cone = cone_frame({x[0], x[1], x[2]}, {y[0], y[1], y[2]}, z, matrix,
                                  kConeShift * settings.ppoint_size);
    WDSNOU(true, cone, 0.0F, arm, arm, false);
}

void WDPPTX(std::span<const float, 16> matrix, int32_t ppoint) {
    const Trace trace("replib/WDPPTX");
    if (!representation_settings().ppoint_numbers_shown) return;
    std::array<char, kLabelCharacters> text{};
    // The returned length is held to 0 to 5, so the view handed on cannot reach outside the
    // five-character buffer.
    const int32_t length = std::clamp(FLITOA(ppoint, "MINIMUM", text), 0, kLabelCharacters);
    marker_text(matrix, std::string_view(text.data(), static_cast<std::size_t>(length)));
}

void WDPLIN(bool unit, PrimitiveMatrix matrix, PrimitivePoint direction) {
    const Trace trace("replib/WDPLIN");
    const RepresentationSettings& settings = representation_settings();
    if (!settings.pline_symbols_shown) {
        DRAMRK(unit, matrix, Point{}, 0, draw_now());
        return;
    }
    // The flag is settled on the matrix before anything is drawn, and the calls below then pass
    // true. The cone depends on this order as well, because cone_frame reads the translation
    // straight from the matrix.
    apply_unit_flag(unit, matrix);
    const float s = settings.pline_size;
    const Point up{0.0F, 0.0F, 1.0F};
    // Along Z the cross product has no length, and so has the first line.
    Point x{};
    VCROSS(x, up, direction);
    int32_t error = 0;
    VNORM(x, error);
    // Clearing x keeps whatever a failed VNORM left there out of both the line and the cone's
    // frame.
    if (error != 0) x = {};
    WDLINE(kPlainIdentifier, true, matrix, Point{}, scaled(x, s));
    WDLINE(kPlainIdentifier, true, matrix, Point{}, scaled(up, s));
    WDLINE(kPlainIdentifier, true, matrix, Point{}, scaled(direction, s));
    // For a size of 10 and a unit direction, the line ends at 10 and the cone's origin lies beyond
    // it at 15, with a height of 10 and a base diameter of 5.
    FrameMatrix cone = cone_frame(x, up, direction, matrix, kPlineConeShift * s);
    WDSNOU(true, cone, 0.0F, 0.5F * s, s, false);
}

void WDPLI2(const PrimitiveIdentifier& identifier, bool unit, PrimitiveMatrix matrix, PrimitivePoint start,
            PrimitivePoint end, PrimitivePoint third) {
    const Trace trace("replib/WDPLI2");
    apply_unit_flag(unit, matrix);
    // The nine reals are the start, the end and the third point, in that order. WDPARC passes the
    // origin as the third when its own points give no arc.
    std::array<float, 9> data{start[0], start[1], start[2], end[0], end[1], end[2], third[0], third[1], third[2]};
    VRGORX(kPrimitivePline, identifier, {}, data, matrix, draw_now());
}

void WDPLTX(int32_t /*ignored*/, std::span<const float, 16> matrix, int32_t name_code) {
    const Trace trace("replib/WDPLTX");
    if (!representation_settings().pline_names_shown) return;
    std::array<int32_t, kLabelCharacters> codes{};
    UTHSWD(name_code, codes);
    std::string text;
    // All five codes are appended, so this text is five characters long whatever the name, unlike
    // the p-point number, which is cut to its length.
    for (const int32_t code : codes) text += static_cast<char>(code);
    marker_text(matrix, text);
}

}  // namespace krv
