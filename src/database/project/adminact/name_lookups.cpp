#include "database/project/adminact/name_lookups.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/table_calls.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/backbone/name_token.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_walk.h"
#include "module/sp/scanner_values.h"
#include "database/project/command_abort.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/name_forms.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kLookupModule = 39;
constexpr int32_t kNotAnMdb = 3;
constexpr int32_t kNotADatabase = 4;
constexpr int32_t kNotATeam = 5;
constexpr int32_t kNotAUser = 7;
constexpr int32_t kNotAModule = 8;
constexpr int32_t kNoSuchModuleNumber = 1;

// The element of the stored name in the database; the current element is
// kept.
bool find_named(int32_t dbno, std::string_view stored, ElementWords& found) {
    found = {};
    if (stored.size() > kStoredNameLimit) return false;
    DNTGTS(dbno, kNameTable, stored, static_cast<int32_t>(stored.size()), found);
    if (take_kernel_error() == 0) return true;
    found = {};
    return false;
}

bool is_of_type(const ElementWords& element, int32_t type) {
    const KeptPosition kept;
    return reach(element) && current_type() == type;
}

void report(int32_t number, std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    ERROR(kLookupModule, number, true);
}

std::string text_of(std::span<const int32_t> words, int32_t length) {
    const auto count = std::min(words.size(), static_cast<std::size_t>(std::max<int32_t>(0, length)));
    return bytes_of_words(words.first(count));
}

}  // namespace

bool CHDB(ElementWords& database) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHDB");
    return CHPDB(ISPLZN(), database);
}

bool CHPDB(bool multi_location, ElementWords& database) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHPDB");
    if (CHPDBX(multi_location, database)) return true;
    LABORT();
    return false;
}

bool CHPDBX(bool multi_location, ElementWords& database) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHPDBX");
    const std::string typed = assembled_name(administration_state());
    const std::string stored = stored_name(NamedElement::database, typed);
    // The multi-location database answers first; the system database only
    // when it has nothing of that name.
    const bool found = (multi_location && find_named(kMultiLocationDbno, stored, database)) ||
                       find_named(kSystemDbno, stored, database);
    if (found && is_of_type(database, name_code("DB"))) return true;
    database = {};
    report(kNotADatabase, typed);
    return false;
}

bool CHMDB(ElementWords& mdb) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHMDB");
    const NameToken token;
    return CHMDB2(token.words(), token.length(), mdb);
}

bool CHMDB2(std::span<const int32_t> name, int32_t length, ElementWords& mdb) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHMDB2");
    const std::string typed = text_of(name, length);
    if (find_named(kSystemDbno, stored_name(NamedElement::mdb, typed), mdb) && is_of_type(mdb, name_code("MDB"))) {
        return true;
    }
    mdb = {};
    report(kNotAnMdb, typed);
    return false;
}

bool CHUSR(ElementWords& user) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHUSR");
    const std::string typed = word_token(kWordLetters);
    if (find_named(kSystemDbno, stored_name(NamedElement::user, typed), user) && is_of_type(user, name_code("USER"))) {
        return true;
    }
    user = {};
    report(kNotAUser, typed);
    return false;
}

bool CHTEAM(ElementWords& team) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHTEAM");
    const std::string typed = word_token(kWordLetters);
    const int32_t dbno = ISPLZN() ? kMultiLocationDbno : kSystemDbno;
    if (find_named(dbno, stored_name(NamedElement::team, typed), team) && is_of_type(team, name_code("TEAM"))) {
        return true;
    }
    team = {};
    report(kNotATeam, typed);
    return false;
}

bool CHMODU(ElementWords& module) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHMODU");
    const std::string typed = word_token(kWordLetters);
    const std::vector<int32_t> words(typed.begin(), typed.end());
    return CHMODN(words, static_cast<int32_t>(words.size()), module);
}

bool CHMODN(std::span<const int32_t> name, int32_t length, ElementWords& module) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHMODN");
    const std::string typed = text_of(name, length) + "*";
    if (find_named(kSystemDbno, stored_name(NamedElement::module, typed), module) &&
        is_of_type(module, name_code("RUNF"))) {
        return true;
    }
    module = {};
    report(kNotAModule, typed);
    return false;
}

void CHMODI(int32_t number, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("adminact/CHMODI");
    status = kNoSuchModuleNumber;
    ElementWords found{};
    {
        const KeptPosition kept;
        GOSTAT();
        if (take_kernel_error() != 0 || !down_to_first(name_code("RFWL"))) return;
        walk_members([&] {
            if (current_integer(name_code("SMNO")) != number) return true;
            found = current_element();
            return false;
        });
    }
    if (is_null_reference(found) || !reach(found)) return;
    status = 0;
}

}  // namespace krv
