// Pins in the views: a numbered text marker and an arrow along the pin's
// direction, in a segment of the pin's own below the views' segment 4.
#include <algorithm>
#include <array>
#include <string_view>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "graphics/segment_graphics.h"
#include "model/modelling/pins/pin_table.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr int32_t kPinParentSegment = 4;
// The library's code for a segment that is drawn and may be picked.
constexpr int32_t kPinSegmentKind = 300;
constexpr float kArrowLength = 100.0F;
constexpr float kArrowHeadFraction = 0.2F;

void delete_segment(int32_t segment) {
    if (GLXIST(segment) == 1) GLDELE(segment);
}

}  // namespace

void PINCRE(int32_t pin) {
    if (!is_pin_number(pin)) return;
    PinTable& table = pin_table();
    const auto index = static_cast<std::size_t>(pin - 1);
    table.on[index] = true;
    std::array<float, 9> frame{};
    int32_t ierr = 0;
    DIRMAT(frame, table.direction[index], ierr);
    if (ierr != 0) frame = {1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F};
    std::array<float, 16> matrix{};
    MAT16(matrix, frame, table.position[index]);

    const int32_t segment = table.segment[index];
    delete_segment(segment);
    GLGOTO(kPinParentSegment);
    GLDFSG(kPinSegmentKind, segment);
    std::array<char, 2> label{};
    const int32_t written = FLITOA(pin, "MINIMUM", label);
    const std::array<float, 3> origin{0.0F, 0.0F, 0.0F};
    GLMK(origin, std::string_view(label.data(), static_cast<std::size_t>(std::clamp(written, 0, 2))));
    GLSMAT(matrix);
    WDARRO(false, matrix, kArrowLength, kArrowHeadFraction);
}

void PINOFF(int32_t pin) {
    if (!is_pin_number(pin)) return;
    PinTable& table = pin_table();
    const auto index = static_cast<std::size_t>(pin - 1);
    table.on[index] = false;
    delete_segment(table.segment[index]);
}

}  // namespace krv
