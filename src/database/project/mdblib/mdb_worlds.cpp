#include "database/project/mdblib/mdb_worlds.h"

#include <array>
#include <span>
#include <string_view>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kReadMode = 1;
constexpr int32_t kWriteMode = 3;
constexpr std::string_view kWorldName = "/*";
constexpr int32_t kGoWorldPlug = '%';

bool go_to_reference(std::span<const int32_t, 2> reference) {
    DGOTO(reference);
    return db_last_error() == 0;
}

}  // namespace

int32_t admin_dbno_of_type(int32_t type) {
    if (type == kSystemDbType) return kSystemDbno;
    if (type != kPlurionDbType) return 0;
    const DB_DB* plurion = DB_DB::findDB(kMultiLocationDbno);
    return plurion != nullptr && plurion->isOpen() ? kMultiLocationDbno : kSystemDbno;
}

void set_kernel_error(int32_t code) {
    db_set_error(code);
    KERSET(code);
}

bool mdb_position_usable(int32_t position) {
    const int32_t mode = MDBIMO(position);
    return mode == kReadMode || mode == kWriteMode;
}

int32_t mdb_current_dbno() {
    int32_t number = 0;
    if (db_get_current_dbno(number) == 0) {
        db_clear_error();
        return 0;
    }
    return number < 0 ? 0 : number;
}

int32_t mdb_current_type() {
    int32_t type = 0;
    int32_t flag = 0;
    MQDB(0, kMqdbTypeQuery, type, flag);
    return flag == 0 ? type : 0;
}

int32_t mdb_current_position() {
    const int32_t dbno = mdb_current_dbno();
    if (dbno == 0) return 0;
    for (int32_t position = 1; position <= MDBNDB(); ++position) {
        if (MDBINO(position) == dbno) return position;
    }
    return 0;
}

bool go_to_world_of(int32_t dbno) {
    std::array<int32_t, 2> world{};
    if (db_get_name_table_entry(dbno, kNameTable, kWorldName, static_cast<int32_t>(kWorldName.size()), world) == 0) {
        return false;
    }
    return go_to_reference(world);
}

int32_t mdb_usable_from(int32_t start, int32_t step, int32_t type) {
    for (int32_t position = start; position >= 1 && position <= MDBNDB(); position += step) {
        if ((type == 0 || MDBITY(position) == type) && mdb_position_usable(position)) return position;
    }
    return 0;
}

void GCWORL() {
    std::array<int32_t, 3> name{2, '/', '*'};
    std::array<int32_t, 2> world{};
    DENCOD(world, name, 2);
    if (KERGET() == 0) go_to_reference(world);
}

void GEWORL() {
    std::array<int32_t, 2> world{};
    MDENCO(kWorldName, world);
    if (KERGET() == 0) {
        go_to_reference(world);
        return;
    }
    // The search ends in the system database, whose world is always there:
    // one that no name finds there is damage, said as such, and the miss is
    // not left pending to end the session at the next call of the kernel.
    db_clear_error();
    if (const int32_t current = mdb_current_dbno(); current == kSystemDbno || current == kMultiLocationDbno) {
        DBDAMG(current);
    }
}

void GFWORL(int32_t type, int32_t& status) {
    status = 1;
    if (type < 1) return;
    int32_t dbno = admin_dbno_of_type(type);
    if (dbno == 0) {
        const int32_t position = mdb_usable_from(1, 1, type);
        if (position == 0) return;
        dbno = MDBINO(position);
    }
    if (go_to_world_of(dbno)) {
        status = 0;
    } else {
        db_clear_error();
    }
}

void GOWORL() {
    db_clear_error();
    MSSAGE(41, 243, true);
    int32_t status = 1;
    if (MDBDFT() != 0) GFWORL(MDBDFT(), status);
    if (status != 0) GEWORL();
    SCGOWO();
}

void SCGOWO() {
    bool found = false;
    PlugValue plug{};
    GTPLUG(kGoWorldPlug, found, plug);
    if (!found) return;
    if (auto* routine = plug_routine<void()>(plug)) routine();
}

void MDNXDB(int32_t direction, int32_t type) {
    if (type == 0) {
        set_kernel_error(kNoFurtherElement);
        return;
    }
    int32_t position = 0;
    if (direction == kDbDirectionFromStart) {
        position = mdb_usable_from(1, 1, type);
    } else if (direction == kDbDirectionFromEnd) {
        position = mdb_usable_from(MDBNDB(), -1, type);
    } else if (direction == kDbDirectionForward) {
        position = mdb_usable_from(mdb_current_position() + 1, 1, type);
    } else if (direction == kDbDirectionBackward) {
        const int32_t current = mdb_current_position();
        position = current == 0 ? 0 : mdb_usable_from(current - 1, -1, type);
    } else {
        set_kernel_error(kBadDirection);
        return;
    }
    if (position == 0) {
        set_kernel_error(kNoFurtherElement);
        return;
    }
    if (!go_to_world_of(MDBINO(position))) KERSET(db_last_error());
}

}  // namespace krv
