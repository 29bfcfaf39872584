// The last compiled selection, evaluated for the change commands.
#include <vector>

#include "database/changes/dbmodact/compiled_selection.h"
#include "database/changes/selected_elements.h"
#include "module/krvmain/module_startup.h"

namespace krv {
namespace {

void read_selection(std::vector<SelectedElement>& elements, int32_t& status) {
    evaluate_compiled_selection(status);
    if (status == 0) elements = evaluated_elements();
}

}  // namespace

void install_selection_reader() { install_selected_elements_reader(read_selection); }

}  // namespace krv
