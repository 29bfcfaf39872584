// Pins set from positions and directions given in an element's frame.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/pins/pin_table.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kPositionAttribute = name_code("POS");
constexpr int32_t kPanelType = name_code("PANE");

// The world transform of the frame a value given for the element is read
// in: the element's own, or for a component the nearest positioned element
// at or above it. The current element is kept.
std::array<float, 12> frame_of(std::span<const int32_t, 2> element) {
    constexpr std::array<float, 12> kUnturned{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F};
    const ppoint_reads::StackKeeper kept;
    if (!go_to_reference(element)) return kUnturned;
    const int32_t type = current_element_type();
    if (IFCOMP(type) > 0 && type != kPanelType) {
        int32_t status = 0;
        CLIMBA(kPositionAttribute, status);
        db_clear_error();
    }
    std::array<float, 12> world{};
    int32_t status = 0;
    WSTRAM(world, status);
    db_clear_error();
    // A broken owner chain leaves the pin in world co-ordinates, as an
    // element that cannot be reached does, whatever WSTRAM left behind.
    return status == 0 ? world : kUnturned;
}

}  // namespace

void POSPIN(int32_t pin, std::span<const float, 3> position, std::span<const int32_t, 2> element) {
    if (!is_pin_number(pin)) return;
    const std::array<float, 12> world = frame_of(element);
    TRAVEC(pin_table().position[static_cast<std::size_t>(pin - 1)], world, position);
    if (in_graphics_mode()) PINCRE(pin);
}

void DIRPIN(int32_t pin, std::span<const float, 3> direction, std::span<const int32_t, 2> element) {
    if (!is_pin_number(pin)) return;
    const std::array<float, 12> world = frame_of(element);
    MVMULT(pin_table().direction[static_cast<std::size_t>(pin - 1)], std::span<const float, 12>(world).first<9>(),
           direction);
}

}  // namespace krv
