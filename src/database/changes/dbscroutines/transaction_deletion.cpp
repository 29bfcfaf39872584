#include "database/changes/dbscroutines/transaction_deletion.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Element = std::span<const int32_t, 2>;

// The records of commands and operations, which carry a completion state.
constexpr std::array kRecordTypes = {name_code("TRINCO"), name_code("TROUCO"), name_code("TROPER")};
// The levels above the records, which count the records they hold.
constexpr std::array kLevelTypes = {name_code("TRYEAR"), name_code("TRMONT"), name_code("TRDAY"),
                                    name_code("TRUSER"), name_code("TRLOC")};
constexpr int32_t kStateSummary = name_code("TSTATE");
constexpr int32_t kRecordCount = name_code("TRNREC");
// The user's flag: 1 when the user may delete only the records they made.
constexpr int32_t kOwnRecordsOnly = name_code("TROWND");

constexpr int32_t kNotDeletableType = 862;
constexpr int32_t kRecordComplete = 864;
constexpr int32_t kRecordUserUnknown = 865;
constexpr int32_t kRecordOfAnotherUser = 866;
constexpr int32_t kLevelHoldsRecords = 867;

constexpr std::size_t kStateRoom = 200;
constexpr std::size_t kNameRoom = 256;
constexpr std::size_t kUserRoom = 50;

template <std::size_t N>
bool one_of(const std::array<int32_t, N>& types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The first length characters of the field (as many as it holds).
template <std::size_t N>
std::string_view field_text(const std::array<char, N>& field, int32_t length) {
    return std::string_view(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, N)));
}

void refuse(bool report, int32_t message) {
    if (report) MOLMES(message);
}

bool user_deletes_own_records_only() {
    const DB_StackGuard guard;
    GOUSER();
    int32_t flag = 0;
    const bool read = db_last_error() == 0 && db_get_integer(kOwnRecordsOnly, flag) != 0;
    db_clear_error();
    return read && flag == 1;
}

// The record is the user's when the name of its owner's owner (the user's
// level of the record tree) ends in the user's name.
bool made_by_user(Element element, bool report) {
    const DB_StackGuard guard;
    int32_t status = 0;
    DGOTO(element);
    if (db_last_error() == 0) CRETUR(status);
    if (db_last_error() == 0 && status == 0) CRETUR(status);
    if (db_last_error() != 0 || status != 0) {
        db_clear_error();
        if (report) MRSREF(1, element);
        refuse(report, kRecordUserUnknown);
        return false;
    }
    std::array<int32_t, 2> level{};
    std::array<char, kNameRoom> stored{};
    int32_t stored_length = 0;
    const bool read = db_get_reference(kDbSettingReference, level) != 0 &&
                      db_get_name_table(kElementNameAttribute, stored, stored_length) != 0;
    db_clear_error();
    std::array<char, kUserRoom> user{};
    int32_t user_length = 0;
    UQUSER(user, user_length);
    const std::string_view user_name = trim_right(field_text(user, user_length));
    const std::string_view level_name = field_text(stored, stored_length);
    if (read && level_name.ends_with(user_name)) return true;
    if (report) {
        MRSREF(1, element);
        MRSREF(2, level);
        MRSNCH(1, user_name, static_cast<int32_t>(user_name.size()));
    }
    refuse(report, kRecordOfAnotherUser);
    return false;
}

}  // namespace

bool LGTRD(Element element, int32_t type, bool report) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("dbscroutines/LGTRD");
    if (one_of(kRecordTypes, type)) {
        std::array<char, kStateRoom> text{};
        int32_t length = 0;
        int32_t status = 0;
        GATSTR(element, type, kStateSummary, 0, text, length, status);
        const std::string_view state = trim_right(field_text(text, length));
        if (status == 0 && state == "Complete") {
            if (report) {
                MRSREF(1, element);
                MRSNCH(1, state, static_cast<int32_t>(state.size()));
            }
            refuse(report, kRecordComplete);
            return false;
        }
        return !user_deletes_own_records_only() || made_by_user(element, report);
    }
    if (one_of(kLevelTypes, type)) {
        int32_t count = 0;
        int32_t status = 0;
        GATIN1(element, type, kRecordCount, count, status);
        if (status != 0 || count == 0) return true;
        if (report) MRSREF(1, element);
        refuse(report, kLevelHoldsRecords);
        return false;
    }
    if (report) MRSHSH(1, type);
    refuse(report, kNotDeletableType);
    return false;
}

}  // namespace krv
