// Pins in the views: a numbered text marker and an arrow along the pin's
// direction, in a segment of the pin's own below the views' segment 4.
#include <algorithm>
#include <array>
#include <string_view>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "model/modelling/pins/pin_table.h"
#include "platform/pelvane/pelvane.h"
#include "system/text/numbers/number_engine.h"

namespace krv {
namespace {

constexpr pelvane::SegmentName kPinParentSegment{4, 0};
// The library's code for a segment that is drawn and may be picked.
constexpr int32_t kPinSegmentKind = 300;
constexpr float kArrowLength = 100.0F;
constexpr float kArrowHeadFraction = 0.2F;

void delete_segment(int32_t segment) {
    if (pelvane::GLXIST({segment, 0}) == 1) pelvane::GLDELE({segment, 0});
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
    pelvane::GLGOTO(kPinParentSegment);
    pelvane::GLDFSG(kPinSegmentKind, {segment, 0});
    std::array<char, 2> label{};
    const int32_t written = FLITOA(pin, "MINIMUM", label);
    const std::array<float, 3> origin{0.0F, 0.0F, 0.0F};
    const int32_t used = std::clamp(written, 0, 2);
    pelvane::GLMK(origin, std::string_view(label.data(), label.size()), static_cast<int32_t>(label.size()), used);
    pelvane::GLSMAT(matrix);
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
