/*
 * Walks a table of named variables in name order, one variable a call, with the cursor kept in the
 * view between calls. Setting the view's rebuild flag starts the walk again from the table's
 * present names.
 */
#include "language/macro/varstore/name_views.h"

namespace krv {

int32_t next_in_name_order(OrderedNames& view, const StringTable<ZEKVariable>& names, std::string& name,
                           std::string& type_name) {
    if (view.rebuild) {
        view.tree.clear();
        StringToPtrHashIterator walk(names);
        std::string_view key;
        void* value = nullptr;
        while (walk.next(key, value)) view.tree.insert(key, value);
        view.cursor = view.tree.first();
        view.rebuild = false;
    }
    while (!view.tree.atEnd(view.cursor)) {
        const std::string& key = view.cursor->first;
        // Moved on before the look-up, so a name that has since left the table is passed over.
        ++view.cursor;
        const ZEKVariable* variable = names.find(key);
        if (variable == nullptr) continue;
        name = key;
        type_name = variable->typeName();
        return variable->token();
    }
    return 0;
}

}  // namespace krv
