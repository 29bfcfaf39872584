/*
 * Answers the claim rules' questions about the current database, its extracts and the current
 * element with plain values. A failed kernel call becomes a fixed fallback and its error is
 * cleared, so that a caller's next error test is not misled by it. climb_to_primary moves the
 * current element, which is why the claim routines take a stack guard before calling it.
 */
#include "database/changes/claim/claim_database.h"

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/database_bridges.h"

namespace krv {

// A property that is 0 and one that cannot be read look the same here; extract_property tells them
// apart through found.
int32_t database_property(int32_t code, int32_t dbno) {
    int32_t value = 0;
    int32_t flag = 0;
    MQDB(dbno, code, value, flag);
    db_clear_error();
    return flag == 0 ? value : 0;
}

int32_t extract_property(int32_t dbno, int32_t extno, int32_t code, bool& found) {
    int32_t value = 0;
    int32_t flag = 0;
    MQDBEX(dbno, extno, code, value, flag);
    db_clear_error();
    found = flag == 0;
    return found ? value : 0;
}

bool database_needs_claims() {
    return database_property(kDbAccessProperty) == 1 || database_property(kDbControlledProperty) == 1;
}

bool database_writable() {
    const bool open = DQWRIT();
    db_clear_error();
    return open;
}

int32_t current_database() {
    int32_t dbno = 0;
    DGETNO(dbno);
    if (db_last_error() == 0) return dbno;
    db_clear_error();
    return 0;
}

bool primary_type(int32_t type) {
    int32_t primary = 0;
    DGETEL(type, kDbSettingPrimary, primary);
    if (db_last_error() == 0) return primary != 0;
    db_clear_error();
    return false;
}

// The database number is taken from the reference itself. Only the first of the two words read is
// used, and holder keeps its old value when there is no entry, so it must not be read after false.
bool claim_table_entry(std::span<const int32_t, 2> element, int32_t& holder) {
    std::array<int32_t, 2> data{};
    int32_t count = static_cast<int32_t>(data.size());
    int32_t dbno = 0;
    DFTONO(element, dbno);
    DSTGET(dbno, kDbClaimTable, element, 2, data, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    holder = data[0];
    return true;
}

// An unreadable name counts as no name, which leads CLMPOS to refuse the claim in a controlled
// database.
bool current_element_unnamed() {
    std::array<char, 50> name{};
    int32_t characters = 0;
    DGTNTS(kElementNameAttribute, name, characters);
    if (db_last_error() == 0) return characters <= 0;
    db_clear_error();
    return true;
}

bool climb_to_primary() {
    int32_t status = 0;
    CLIMBC(status);
    db_clear_error();
    return status == 0;
}

}  // namespace krv
