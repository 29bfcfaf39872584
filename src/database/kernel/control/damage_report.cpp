/*
 * Keeps one reporter for the whole process and hands it the database number; a later installation
 * replaces the earlier, null silences it.
 */
#include "database/kernel/control/damage_report.h"

namespace krv {
namespace {

DbDamageReporter& damage_reporter() {
    static constinit DbDamageReporter reporter = nullptr;
    return reporter;
}

}  // namespace

void db_set_damage_reporter(DbDamageReporter reporter) { damage_reporter() = reporter; }

void db_note_damage(int32_t dbno) {
    if (const DbDamageReporter reporter = damage_reporter()) reporter(dbno);
}

}  // namespace krv
