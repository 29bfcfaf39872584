#pragma once
// Damage told by database: the checks of damaged pages and records that know
// the database they read say so here, after their own report, so that the
// module can name the damaged database to the user. The module installs the
// reporter at its start; without one nothing more is said.
#include <cstdint>

namespace krv {

using DbDamageReporter = void (*)(int32_t dbno);

void db_set_damage_reporter(DbDamageReporter reporter);

// A page or record of the database failed a check.
void db_note_damage(int32_t dbno);

}  // namespace krv
