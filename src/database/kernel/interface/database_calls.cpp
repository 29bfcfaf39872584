#include "database/kernel/interface/database_calls.h"

#include <array>

#include "database/kernel/control/database_control.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/interface/attribute_call_values.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/saving/saving.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

struct PackedText {
    std::array<int32_t, kDbTextWords> words{};
    int32_t count = 0;
    explicit PackedText(std::string_view text) : count(PACKTX(text, words)) {}
    std::span<const int32_t> used() const { return {words.data(), static_cast<std::size_t>(count)}; }
};

}  // namespace

void DQMOD(int32_t dbno, int32_t& changed) {
    bool answer = false;
    db_call_frame(db_operation_index("DQMOD"), [&] { db5_is_db_changed(dbno, answer); });
    changed = answer ? -1 : 0;
}

bool DQWRIT() {
    int32_t mode = -1;
    db_call_frame(db_operation_index("DQWRIT"), [&] { db5_get_current_db_mode(mode); });
    return mode == kDb2OpenWrite;
}

int32_t db_open_read_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                        std::span<const int32_t> tokens, int32_t count, int32_t sesno) {
    return db_value_call(db_operation_index("db_open_read_db"),
                         [&] { db5_open_read_db(dbno, access, tokens, extracts, count, sesno); });
}

int32_t db_open_write_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                         std::span<const int32_t> tokens, int32_t count) {
    return db_value_call(db_operation_index("db_open_write_db"),
                         [&] { db5_open_write_db(dbno, access, tokens, extracts, count); });
}

int32_t db_open_shared_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                          std::span<const int32_t> tokens, int32_t count) {
    return db_value_call(db_operation_index("db_open_shared_db"),
                         [&] { db5_open_shared_db(dbno, access, tokens, extracts, count); });
}

int32_t db_close_db(int32_t dbno) {
    return db_value_call(db_operation_index("db_close_db"), [&] { db5_close_db(dbno); });
}

int32_t db_save_work(int32_t dbno, std::string_view comment, int32_t primary_flag) {
    const PackedText text(comment);
    return db_value_call(db_operation_index("db_save_work"),
                         [&] { db5_save_work(dbno, 0, text.used(), primary_flag); });
}

int32_t db_quit(int32_t dbno) {
    return db_value_call(db_operation_index("db_quit"), [&] { db5_quit(dbno); });
}

int32_t db_refresh_work(int32_t dbno) {
    return db_value_call(db_operation_index("db_refresh_work"), [&] { db5_refresh_work(dbno); });
}

int32_t db_suspend_db(int32_t dbno) {
    return db_value_call(db_operation_index("db_suspend_db"), [&] { db5_suspend_db(dbno); });
}

int32_t db_clone_old_session(int32_t dbno, std::span<const int32_t> extracts,
                             std::span<const int32_t> tokens, int32_t count, int32_t old_sesno,
                             std::string_view comment, int32_t primary_flag) {
    const PackedText text(comment);
    return db_value_call(db_operation_index("db_clone_old_session"), [&] {
        db5_clone_old_session(dbno, extracts, tokens, count, old_sesno, text.used(), primary_flag);
    });
}

int32_t db_db_modified(int32_t dbno, int32_t& changed) {
    bool answer = false;
    const int32_t done = db_value_call(db_operation_index("db_db_modified"),
                                       [&] { db5_is_db_changed(dbno, answer); });
    changed = answer ? 1 : 0;
    return done;
}

int32_t db_ext_modified(int32_t dbno, int32_t extno, int32_t& changed) {
    bool answer = false;
    const int32_t done = db_value_call(db_operation_index("db_ext_modified"),
                                       [&] { db5_is_ext_changed(dbno, extno, answer); });
    changed = answer ? 1 : 0;
    return done;
}

int32_t db_get_write_mode(int32_t& write) {
    int32_t mode = -1;
    const int32_t done =
        db_value_call(db_operation_index("db_get_write_mode"), [&] { db5_get_current_db_mode(mode); });
    write = mode == kDb2OpenWrite ? 1 : 0;
    return done;
}

}  // namespace krv
