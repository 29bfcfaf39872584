#pragma once
// The module's forms plugs and database-event plugs, installed by the module
// start-up, and the marker word that the database-event plugs and the update
// after each command read.
// Implemented in pending.cpp; VKRVMI in krvmain/pending.cpp.
#include <cstdint>

namespace krv {

void KRVPLG();
void DEMPGI();
// The database-event plugs of an abandoned command and of an entered MDB.
void VKRVLA();
void VKRVMI();

struct DatabaseEventRecord {
    int32_t marker = 0;
};
DatabaseEventRecord& database_event_record();

}  // namespace krv
