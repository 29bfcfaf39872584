#pragma once
// Where the next save of a file may start giving out pages. A save that
// fails after it began writing has given page numbers beyond the file's
// committed end to tables, elements and frames that are still part of the
// unsaved work; the next save must not give the same numbers out again, so
// it starts after the highest one that the failed save used.
#include <cstdint>
#include <vector>

namespace krv {

struct Db5FailedSave {
    int32_t dbno = 0;
    int32_t extno = 0;
    int32_t next_page = 0;     // the first page no failed save used
    bool unsaved_work = true;  // until a save or a quit settles it
};

struct Db5FailedSaves {
    std::vector<Db5FailedSave> files;
};

Db5FailedSaves& db5_failed_saves();

// A save of the file failed after giving out pages below next_page.
void db5_note_failed_save(int32_t dbno, int32_t extno, int32_t next_page);

// The first page a save of the file may give out: after the committed end,
// and after every page that a failed save used.
int32_t db5_first_new_page(int32_t dbno, int32_t extno, int32_t committed_next);

// Whether a save of the database failed since its last save or quit: its
// tables may have their roots on pages beyond the committed end, which look
// saved but are not.
bool db5_failed_save_unsettled(int32_t dbno);

// A save or a quit has settled the work of the database.
void db5_settle_failed_saves(int32_t dbno);

// The database's files are closed: nothing of them is in memory any more.
void db5_forget_failed_saves(int32_t dbno);

}  // namespace krv
