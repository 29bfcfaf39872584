#include "database/kernel/interface/history_calls.h"

#include "database/kernel/current_element/element_history.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"

namespace krv {

void DCMATS(int32_t attribute, std::span<int32_t> sessions, int32_t& count) {
    db_call_frame(db_operation_index("DCMATS"),
                  [&] { db4_get_changed_sessions_for_ce(attribute, sessions, count); });
}

void DCMELS(std::span<int32_t> sessions, int32_t& count) {
    db_call_frame(db_operation_index("DCMELS"), [&] { db4_get_changed_sessions_for_ce(0, sessions, count); });
}

bool DCHELE(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1, int32_t extno2, int32_t sesno2) {
    int32_t changed = 0;
    db_call_frame(db_operation_index("DCHELE"), [&] {
        db4_has_element_changed(reference, extno1, sesno1, extno2, sesno2, kDb4RecordRewritten, changed);
    });
    return changed != 0;
}

bool DQCACH(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1, int32_t extno2, int32_t sesno2) {
    int32_t changed = 0;
    db_call_frame(db_operation_index("DQCACH"), [&] {
        db4_has_element_changed(reference, extno1, sesno1, extno2, sesno2, kDb4ContentsDiffer, changed);
    });
    return changed != 0;
}

void DCRELS(int32_t& session) {
    db_call_frame(db_operation_index("DCRELS"), [&] { db4_get_created_session_for_ce(session); });
}

int32_t db_comp_att_through_sesns(int32_t attribute, std::span<int32_t> sessions, int32_t& count) {
    return db_value_call(db_operation_index("db_comp_att_through_sesns"),
                         [&] { db4_get_changed_sessions_for_ce(attribute, sessions, count); });
}

int32_t db_comp_element_through_sesns(std::span<int32_t> sessions, int32_t& count) {
    return db_value_call(db_operation_index("db_comp_element_through_sesns"),
                         [&] { db4_get_changed_sessions_for_ce(0, sessions, count); });
}

int32_t db_element_changed_between_sesns(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                                         int32_t extno2, int32_t sesno2, int32_t& changed) {
    return db_value_call(db_operation_index("db_element_changed_between_sesns"), [&] {
        db4_has_element_changed(reference, extno1, sesno1, extno2, sesno2, kDb4RecordRewritten, changed);
    });
}

int32_t db_claimable_att_changed(std::span<const int32_t, 2> reference, int32_t extno1, int32_t sesno1,
                                 int32_t extno2, int32_t sesno2, int32_t& changed) {
    return db_value_call(db_operation_index("db_claimable_att_changed"), [&] {
        db4_has_element_changed(reference, extno1, sesno1, extno2, sesno2, kDb4ContentsDiffer, changed);
    });
}

int32_t db_element_created_session(int32_t& session) {
    return db_value_call(db_operation_index("db_element_created_session"),
                         [&] { db4_get_created_session_for_ce(session); });
}

}  // namespace krv
