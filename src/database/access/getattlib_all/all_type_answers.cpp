#include "database/access/getattlib_all/all_type_answers.h"

#include <algorithm>

#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"

namespace krv::all_types {

int32_t put_values(std::span<const int32_t> values, std::span<int32_t> room, int32_t& count) {
    count = 0;
    if (values.size() > room.size()) return kTooSmall;
    std::copy(values.begin(), values.end(), room.begin());
    count = static_cast<int32_t>(values.size());
    return 0;
}

bool session_of(int32_t qualifier, int32_t& session) {
    session = qualifier;
    if (qualifier != 0) return true;
    int32_t flag = 0;
    MQDB(0, kSessionQuery, session, flag);
    return flag == 0;
}

namespace {

int32_t stored_type_word(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    if (db_last_error() != 0) value = 0;
    db_clear_error();
    return value;
}

}  // namespace

int32_t type_word_1() { return stored_type_word(kTypeWord1); }
int32_t type_word_2() { return stored_type_word(kTypeWord2); }

int32_t current_extract() {
    int32_t extract = 0;
    int32_t flag = 0;
    MQDB(0, name_code("EXTNO"), extract, flag);
    return flag == 0 ? extract : 0;
}

int32_t creation_test(int32_t type, bool silent, bool& allowed, int32_t& message) {
    allowed = false;
    message = 0;
    int32_t created = type;
    int32_t synonym = 0;
    int32_t read = 0;
    ATNINT(type, name_code("SYNO"), synonym, read);
    if (read == 0 && synonym != 0) created = synonym;
    int32_t stack = 0;
    DSAVE(stack);
    int32_t level = 0;
    CLEVEL(created, level);
    int32_t status = 0;
    if (level != 0) {
        int32_t answer = 0;
        SKLEVL(current_element_type(), created, answer);
        if (answer != kCreateHere) status = kNoSession;
    }
    const int32_t operation = silent ? -kAccessCreate : kAccessCreate;
    if (status == 0) allowed = DACCHK(operation, current_reference(), created, 0, message);
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    return status;
}

void qualifier_inserts(int32_t attribute, int32_t qualifier) {
    MRSHSH(1, attribute);
    MRSHSH(2, qualifier);
}

}  // namespace krv::all_types
