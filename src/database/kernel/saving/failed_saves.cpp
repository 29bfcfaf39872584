/*
 * Keeps one entry per file, found by database and extract together, whose page limit can only rise
 * and whose unsaved flag is raised by a failed save and lowered by settling. Settling leaves the
 * limit in force, so later saves still start beyond it until the database is forgotten.
 */
#include "database/kernel/saving/failed_saves.h"

#include <algorithm>

#include "support/lasting_record.h"

namespace krv {

Db5FailedSaves& db5_failed_saves() {
    static LastingRecord<Db5FailedSaves> record;
    return record.get();
}

void db5_note_failed_save(int32_t dbno, int32_t extno, int32_t next_page) {
    std::vector<Db5FailedSave>& files = db5_failed_saves().files;
    for (Db5FailedSave& file : files) {
        if (file.dbno == dbno && file.extno == extno) {
            // A second failure may stop earlier than the first: with 120 recorded and 110 noted,
            // 120 stays, or pages 110 to 119 could be given out twice.
            file.next_page = std::max(file.next_page, next_page);
            file.unsaved_work = true;
            return;
        }
    }
    files.push_back({dbno, extno, next_page, true});
}

int32_t db5_first_new_page(int32_t dbno, int32_t extno, int32_t committed_next) {
    for (const Db5FailedSave& file : db5_failed_saves().files) {
        if (file.dbno == dbno && file.extno == extno) return std::max(file.next_page, committed_next);
    }
    return committed_next;
}

bool db5_failed_save_unsettled(int32_t dbno) {
    const std::vector<Db5FailedSave>& files = db5_failed_saves().files;
    return std::any_of(files.begin(), files.end(),
                       [dbno](const Db5FailedSave& file) { return file.dbno == dbno && file.unsaved_work; });
}

void db5_settle_failed_saves(int32_t dbno) {
    for (Db5FailedSave& file : db5_failed_saves().files) {
        if (file.dbno == dbno) file.unsaved_work = false;
    }
}

void db5_forget_failed_saves(int32_t dbno) {
    std::erase_if(db5_failed_saves().files, [dbno](const Db5FailedSave& file) { return file.dbno == dbno; });
}

}  // namespace krv
