// The last compiled selection, evaluated for the change commands.
#include <array>
#include <vector>

#include "database/changes/selected_elements.h"
#include "module/krvmain/module_startup.h"
#include "query/selection_results.h"

namespace krv {
namespace {

constexpr std::size_t kSelectionWords = 10000;  // the selection buffers' size

void read_selection(std::vector<SelectedElement>& elements, int32_t& status) {
    std::vector<int32_t> selection(kSelectionWords);
    ATGTST(selection, status);
    if (status == 0) EVAATT(selection, false, status);
    if (status != 0) return;
    const int32_t count = EVACNT();
    for (int32_t n = 1; n <= count; ++n) {
        SelectedElement element;
        EVAGET(n, element.reference, element.type);
        elements.push_back(element);
    }
}

}  // namespace

void install_selection_reader() { install_selected_elements_reader(read_selection); }

}  // namespace krv
