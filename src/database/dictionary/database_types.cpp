/*
 * Looks up entries of the constant type table, by position for a number and by linear search for a
 * code, and hands out pointers into the table itself.
 */
#include "database/dictionary/database_types.h"

#include <algorithm>

namespace krv {

const DatabaseType* database_type(int32_t number) {
    // Tested before the subtraction, since number 0 would otherwise become a huge unsigned index.
    if (number < 1 || number > kDatabaseTypeCount) return nullptr;
    return &database_type_table[static_cast<std::size_t>(number - 1)];
}

const DatabaseType* database_type_of_code(int32_t code) {
    const auto found = std::find_if(database_type_table.begin(), database_type_table.end(),
                                    [code](const DatabaseType& type) { return type.code == code; });
    return found == database_type_table.end() ? nullptr : &*found;
}

}  // namespace krv
