// The catalogue definition record and the emptying of its formula store.
#include "model/catalogue/catalogue_definitions.h"

namespace krv {

CatalogueDefinitionRecord& catalogue_definitions() {
    static CatalogueDefinitionRecord record;
    return record;
}

void empty_formula_store() {
    CatalogueDefinitionRecord& record = catalogue_definitions();
    record.next = 1;
    record.fill = 0;
    record.store[1] = kFormulaEnd;
    record.constant_count = 0;
    record.highest = 0;
}

}  // namespace krv
