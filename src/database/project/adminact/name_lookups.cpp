#include "database/project/adminact/name_lookups.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "database/dictionary/name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/name_forms.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/streams.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kLookupModule = 39;
constexpr int32_t kNotAnMdb = 3;
constexpr int32_t kNotADatabase = 4;

constexpr int32_t kNameTable = name_code("NAME");

// The element of the stored name in the database when it is of the type;
// the current element is kept.
bool find_of_type(int32_t dbno, std::string_view stored, int32_t type, ElementWords& found) {
    const KeptPosition kept;
    found = {};
    if (stored.size() > kStoredNameLimit) return false;
    ElementWords element{};
    DNTGTS(dbno, kNameTable, stored, static_cast<int32_t>(stored.size()), element);
    if (take_kernel_error() != 0 || !reach(element) || current_type() != type) return false;
    found = element;
    return true;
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
    constexpr int32_t kDatabase = name_code("DB");
    if (multi_location && find_of_type(kMultiLocationDbno, stored, kDatabase, database)) return true;
    if (find_of_type(kSystemDbno, stored, kDatabase, database)) return true;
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
    if (find_of_type(kSystemDbno, stored_name(NamedElement::mdb, typed), name_code("MDB"), mdb)) return true;
    report(kNotAnMdb, typed);
    return false;
}

}  // namespace krv
