// The DB element an open database's object was made from, for the routine
// layer's pseudo attributes that name the current database.
#include "database/objects/db_element.h"
#include "database/project/database_elements.h"
#include "database/project/files/db_db.h"

namespace krv {

void DBNREF(int32_t database, std::span<int32_t, 2> reference) {
    reference[0] = 0;
    reference[1] = 0;
    const DB_DB* file = DB_DB::findDB(database);
    if (file == nullptr) return;
    const DB_Element element = file->dbele();
    if (element.isNull()) return;
    reference[0] = element->ref()[0];
    reference[1] = element->ref()[1];
}

}  // namespace krv
