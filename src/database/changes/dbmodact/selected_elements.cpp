#include "database/changes/selected_elements.h"

namespace krv {
namespace {

constexpr int32_t kNoSelection = 533;

SelectedElementsReader& installed() {
    static SelectedElementsReader reader = nullptr;
    return reader;
}

}  // namespace

void install_selected_elements_reader(SelectedElementsReader reader) { installed() = reader; }

void selected_elements(std::vector<SelectedElement>& elements, int32_t& status) {
    elements.clear();
    status = kNoSelection;
    if (installed() != nullptr) installed()(elements, status);
}

}  // namespace krv
