#pragma once
// The elements of the selection the last SELECT clause compiled, for the
// change commands that act on every one of them (LOCK SELECTION). The
// selection library stands above the change layer, so the module installs
// the reader at start-up.
// Implemented in dbmodact/selected_elements.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

struct SelectedElement {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
};

// Evaluates the last compiled selection into the elements; status 0, or the
// selection's message number when none was compiled or it could not be
// evaluated (nothing found then).
using SelectedElementsReader = void (*)(std::vector<SelectedElement>& elements, int32_t& status);

void install_selected_elements_reader(SelectedElementsReader reader);
// Through the installed reader; without one, status 533 (no selection).
void selected_elements(std::vector<SelectedElement>& elements, int32_t& status);

}  // namespace krv
