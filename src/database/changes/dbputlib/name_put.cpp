// Naming an element: the name checked against the MDB, the permission check
// and the module's veto, the claim tied to the name, and the write, cut to
// the length the kernel takes when it refuses a longer one.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/claims.h"
#include "database/changes/dbputlib/put_steps.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The work buffer of a name.
constexpr int32_t kNameRoom = 120;
// Users and teams keep their names without the leading "/", a team's with a
// "*" in front.
constexpr int32_t kUserType = 889914;
constexpr int32_t kTeamType = 788204;
constexpr int32_t kWorldType = 781187;

constexpr int32_t kNameInUse = 12;
constexpr int32_t kNameNotRemoved = 25;
constexpr int32_t kWorldNotNamed = 53;
constexpr int32_t kWorldNameNotRemoved = 77;
constexpr int32_t kNameCut = 95;
constexpr int32_t kLinkFailed = 607;
constexpr int32_t kNameNotReserved = 610;

void name_insert(const std::string& name) { MRSNCH(1, name, static_cast<int32_t>(name.size())); }

std::vector<int32_t> words_of(const std::string& name) { return std::vector<int32_t>(name.begin(), name.end()); }

// Steps 3 to 9 for the name as it stands; false when naming stops.
bool name_once(const std::string& name, ElementWordsIn element, int32_t type, int32_t& allowed) {
    allowed = 0;
    if (!name.empty()) {
        std::array<int32_t, 2> holder{};
        MDENCO(name, holder);
        const bool found = db_last_error() == 0;
        db_clear_error();
        if (found) {
            name_insert(name);
            BARMES(kNameInUse);
            return false;
        }
    }
    if (!BTSELE(kElementNameAttribute, true)) return false;
    const std::vector<int32_t> words = words_of(name);
    if (!LGPTNA(element, type, words, static_cast<int32_t>(words.size()))) return false;
    if (type == kWorldType) {
        BARMES(name.empty() ? kWorldNameNotRemoved : kWorldNotNamed);
        return false;
    }
    int32_t status = 0;
    if (name.empty()) {
        UNCNAM(status);
        DREMNT(kElementNameAttribute);
        if (db_last_error() == 0) return true;
        db_clear_error();
        BARMES(kNameNotRemoved);
        return false;
    }
    std::string padded = name;
    padded.resize(kNameRoom, ' ');
    CLMNAM(padded, static_cast<int32_t>(name.size()), status);
    if (status != 0) {
        if (status == kLinkFailed) {
            name_insert(name);
            status = kNameNotReserved;
        }
        MOLMES(status);
        return false;
    }
    int32_t length = static_cast<int32_t>(words.size());
    DPTNTA(kElementNameAttribute, words, length);
    if (db_last_error() == 0) return true;
    // Too long: the kernel gave the greatest length it takes, tried again
    // while that makes the name shorter and leaves one.
    if (db_last_error() == kDb4ArrayTooSmall && length > 0 && length < static_cast<int32_t>(words.size())) {
        db_clear_error();
        allowed = length;
        return false;
    }
    KERR();
    db_clear_error();
    return false;
}

}  // namespace

void BPUTNA(std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTNA");
    ok = false;
    const GivenElement given(element);
    if (!given.reached()) return;
    const std::span<const int32_t> given_name = text.first(values_given(count, text.size()));
    std::string name;
    for (const int32_t character : given_name) name.push_back(static_cast<char>(character & 0xFF));
    if (static_cast<int32_t>(name.size()) > kNameRoom) {
        // A name cut silently could name another element than meant.
        name.resize(kNameRoom);
        MRSINT(1, kNameRoom);
        BARMES(kNameCut);
    }
    if ((type == kUserType || type == kTeamType) && name.starts_with('/')) name.erase(0, 1);
    if (type == kTeamType && !name.starts_with('*')) name.insert(0, 1, '*');
    for (;;) {
        int32_t allowed = 0;
        if (name_once(name, element, type, allowed)) break;
        if (allowed == 0) return;
        name.resize(static_cast<std::size_t>(allowed));
        MRSINT(1, allowed);
        BARMES(kNameCut);
    }
    SCPTNA(element, type);
    ok = true;
}

}  // namespace krv
