#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"

namespace krv {

void FZELPK(int32_t element, int32_t& form, int32_t& owner) {
    form = 0;
    owner = 0;
    if (!HQEXST(element)) return;
    if (HQTYPE(element) == forms_kind::FORM) {
        form = element;
        owner = element;
        return;
    }
    int32_t parent = 0;
    if (!HQTREE(element, forms_tree::kParent, parent)) return;
    if (HQTYPE(parent) == forms_kind::FORM) {
        form = parent;
        owner = parent;
        return;
    }
    owner = parent;
    int32_t grandparent = 0;
    if (HQTREE(parent, forms_tree::kParent, grandparent)) form = grandparent;
}

}  // namespace krv
