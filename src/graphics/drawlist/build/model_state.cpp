// What one element build leaves for the p-line drawing of the same element
// and for the modelling library's messages: the element transform drawn
// last and the element being modelled.
#include <algorithm>

#include "graphics/drawlist/build/element_model.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

struct ModelState {
    std::array<float, 12> transform = kIdentityTransform;
    std::array<int32_t, 2> reference{};
};

ModelState& model_state() {
    static ModelState state;
    return state;
}

}  // namespace

void TFMSTO(std::span<const float, 12> transform) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/TFMSTO");
    std::ranges::copy(transform, model_state().transform.begin());
}

void TFMGET(std::span<float, 12> transform) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/TFMGET");
    std::ranges::copy(model_state().transform, transform.begin());
}

void PTGMRF(std::span<const int32_t, 2> element) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/PTGMRF");
    model_state().reference = {element[0], element[1]};
}

void GTGMRF(std::span<int32_t, 2> element) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/GTGMRF");
    std::ranges::copy(model_state().reference, element.begin());
}

}  // namespace krv
