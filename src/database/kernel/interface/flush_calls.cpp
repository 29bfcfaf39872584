#include "database/kernel/interface/flush_calls.h"

#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"
#include "database/kernel/merge/merge_context.h"
#include "database/kernel/saving/extract_flush.h"

namespace krv {
namespace {

Db5FlushRequest request_of(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t mode,
                           bool refresh, std::span<const int32_t> list, int32_t count) {
    Db5FlushRequest request;
    request.dbno = dbno;
    request.comment = comment;
    request.primary_flag = primary_flag;
    request.mode = mode;
    request.refresh = refresh;
    request.list = list;
    request.count = count;
    return request;
}

Db5FlushRequest to_owner(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t mode,
                         std::span<const int32_t> list, int32_t count, int32_t source_extract, int32_t sesno,
                         int32_t expected_base) {
    Db5FlushRequest request = request_of(dbno, comment, primary_flag, mode, false, list, count);
    request.source_extract = source_extract;
    request.sesno = sesno;
    request.expected_base = expected_base;
    return request;
}

int32_t abandon_kind(int32_t count) { return count > 0 ? kDb5AbandonListed : kDb5AbandonAll; }

}  // namespace

void DFLSH(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count) {
    db_call_frame(db_operation_index("DFLSH"), [&] {
        db5_flush(request_of(dbno, comment, primary_flag, kDb5MergeListed, true, list, count));
    });
}

void DFLAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count) {
    db_call_frame(db_operation_index("DFLAB"), [&] {
        db5_flush(request_of(dbno, comment, primary_flag, kDb5MergeUnlisted, true, list, count));
    });
}

void DEOFL(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count, int32_t source_extract, int32_t sesno, int32_t expected_base) {
    db_call_frame(db_operation_index("DEOFL"), [&] {
        db5_flush(to_owner(dbno, comment, primary_flag, kDb5MergeListed, list, count, source_extract, sesno,
                           expected_base));
    });
}

void DEOFAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count, int32_t source_extract, int32_t sesno, int32_t expected_base) {
    db_call_frame(db_operation_index("DEOFAB"), [&] {
        db5_flush(to_owner(dbno, comment, primary_flag, kDb5MergeUnlisted, list, count, source_extract,
                           sesno, expected_base));
    });
}

void DEXFL(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
           int32_t count, int32_t& first, int32_t& second) {
    db_call_frame(db_operation_index("DEXFL"), [&] {
        db5_flush_from_local_ext(dbno, comment, primary_flag, kDb5MergeListed, list, count, first, second);
    });
}

void DEXFAB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count, int32_t& first, int32_t& second) {
    db_call_frame(db_operation_index("DEXFAB"), [&] {
        db5_flush_from_local_ext(dbno, comment, primary_flag, kDb5MergeUnlisted, list, count, first, second);
    });
}

void DRFDB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t extno) {
    db_call_frame(db_operation_index("DRFDB"), [&] {
        db5_refresh_abandon(dbno, comment, kDb5RefreshFromOwner, primary_flag, {}, 0, extno);
    });
}

void DABAND(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
            int32_t count) {
    db_call_frame(db_operation_index("DABAND"), [&] {
        db5_refresh_abandon(dbno, comment, abandon_kind(count), primary_flag, list, count, 0);
    });
}

void DABDB(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag) {
    db_call_frame(db_operation_index("DABDB"), [&] {
        db5_refresh_abandon(dbno, comment, kDb5AbandonAll, primary_flag, {}, 0, 0);
    });
}

void DUNDFF(int32_t dbno, int32_t sesno) {
    db_call_frame(db_operation_index("DUNDFF"), [&] {
        db5_undo_flush_from_local_ext(dbno, sesno);
    });
}

void DUDFUP(int32_t dbno) {
    db_call_frame(db_operation_index("DUDFUP"), [&] {
        db5_undo_flush_from_local_ext(dbno, 0);
    });
}

int32_t db_flush(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, std::span<const int32_t> list,
                 int32_t count) {
    return db_value_call(db_operation_index("db_flush"), [&] {
        db5_flush(request_of(dbno, comment, primary_flag, kDb5MergeListed, true, list, count));
    });
}

int32_t db_flush_all_but(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                         std::span<const int32_t> list, int32_t count) {
    return db_value_call(db_operation_index("db_flush_all_but"), [&] {
        db5_flush(request_of(dbno, comment, primary_flag, kDb5MergeUnlisted, true, list, count));
    });
}

int32_t db_flush_to_owning_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                               std::span<const int32_t> list, int32_t count, int32_t source_extract, int32_t sesno,
                               int32_t expected_base) {
    return db_value_call(db_operation_index("db_flush_to_owning_ext"), [&] {
        db5_flush(to_owner(dbno, comment, primary_flag, kDb5MergeListed, list, count, source_extract, sesno,
                           expected_base));
    });
}

int32_t db_flush_all_but_to_owning_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                       std::span<const int32_t> list, int32_t count, int32_t source_extract,
                                       int32_t sesno, int32_t expected_base) {
    return db_value_call(db_operation_index("db_flush_all_but_to_owning_ext"), [&] {
        db5_flush(to_owner(dbno, comment, primary_flag, kDb5MergeUnlisted, list, count, source_extract,
                           sesno, expected_base));
    });
}

int32_t db_flush_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                std::span<const int32_t> list, int32_t count, int32_t& first, int32_t& second) {
    return db_value_call(db_operation_index("db_flush_from_local_ext"), [&] {
        db5_flush_from_local_ext(dbno, comment, primary_flag, kDb5MergeListed, list, count, first, second);
    });
}

int32_t db_flush_all_but_from_local_ext(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                                        std::span<const int32_t> list, int32_t count, int32_t& first, int32_t& second) {
    return db_value_call(db_operation_index("db_flush_all_but_from_local_ext"), [&] {
        db5_flush_from_local_ext(dbno, comment, primary_flag, kDb5MergeUnlisted, list, count, first, second);
    });
}

int32_t db_refresh_db(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag, int32_t extno) {
    return db_value_call(db_operation_index("db_refresh_db"), [&] {
        db5_refresh_abandon(dbno, comment, kDb5RefreshFromOwner, primary_flag, {}, 0, extno);
    });
}

int32_t db_abandon(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag,
                   std::span<const int32_t> list, int32_t count) {
    return db_value_call(db_operation_index("db_abandon"), [&] {
        db5_refresh_abandon(dbno, comment, abandon_kind(count), primary_flag, list, count, 0);
    });
}

int32_t db_abandon_db(int32_t dbno, std::span<const int32_t> comment, int32_t primary_flag) {
    return db_value_call(db_operation_index("db_abandon_db"), [&] {
        db5_refresh_abandon(dbno, comment, kDb5AbandonAll, primary_flag, {}, 0, 0);
    });
}

int32_t db_undo_failed_flush(int32_t dbno, int32_t sesno) {
    return db_value_call(db_operation_index("db_undo_failed_flush"), [&] {
        db5_undo_flush_from_local_ext(dbno, sesno);
    });
}

int32_t db_undo_flush_using_parent(int32_t dbno) {
    return db_value_call(db_operation_index("db_undo_flush_using_parent"), [&] {
        db5_undo_flush_from_local_ext(dbno, 0);
    });
}

}  // namespace krv
