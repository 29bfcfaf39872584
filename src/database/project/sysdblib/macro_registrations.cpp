/*
 * Looks up the session's database entries by number and writes macro registrations as IDMAC
 * members of the macro world. The entries that session_database_entry finds are what a
 * registration refers to as its first and second database. The kernel calls work on a current
 * element and leave failures in a shared error state, so register_macro goes to an element before
 * it writes, and the functions clear the error after their kernel work.
 */
#include "database/project/sysdblib/macro_registrations.h"

#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/sysdblib/macro_world.h"
#include "database/project/sysdblib/navigation.h"
#include "system/text/name_codes.h"

namespace krv::macro_world {
namespace {

constexpr std::size_t kSessionDatabases = 300;

// A null element gives two zeros, so a null link compares equal to a default pair.
std::array<int32_t, 2> words_of(const DB_Element& element) {
    if (element.isNull()) return {};
    return {element->asPointer()[0], element->asPointer()[1]};
}

}  // namespace

DB_Element session_database_entry(int32_t number) {
    GOCOMM();
    std::array<int32_t, 2> slot{};
    DGETF(name_code("REF"), slot);
    db_clear_error();
    std::vector<DB_Element> entries;
    // After a failed read the list is emptied, so the loop finds nothing and the answer is null.
    if (!DB_Element(DB_Ref(slot[0], slot[1]))->mrbGetAtt(name_code("UCURD"), entries)) entries.clear();
    // The cut comes before the search: an entry at index 300 or later is not found even if its
    // number matches.
    if (entries.size() > kSessionDatabases) entries.resize(kSessionDatabases);
    for (const DB_Element& entry : entries) {
        int32_t held = 0;
        if (!entry.isNull() && entry->mrbGetAtt(name_code("DBNO"), held) && held == number) return entry;
    }
    db_clear_error();
    return DB_Element();
}

std::string database_name(const DB_Element& entry) {
    if (entry.isNull()) return {};
    std::string name = dbele_name(entry);
    db_clear_error();
    return name;
}

bool register_macro(const DB_Element& world, int32_t number, const DB_Element& team, const DB_Element& first,
                    const DB_Element& second, const std::array<int32_t, 2>& reuse) {
    DB_Element record;
    for (const DB_Element& candidate : members(world, name_code("IDMAC"))) {
        // With the default reuse of two zeros this picks the first member whose MACTEM is null or
        // unreadable, such as one whose links delete_macro has cleared.
        if (words_of(reference(candidate, name_code("MACTEM"))) == reuse) {
            record = candidate;
            break;
        }
    }
    if (record.isNull()) {
        // Creation works from the current element, so the world has to be made current first.
        if (db_go_to_element(words_of(world)) == 0 || db_create_element(kDbDirectionFromEnd, name_code("IDMAC")) == 0) {
            db_clear_error();
            return false;
        }
        // The new member is current after its creation, which is why its own reference can be read
        // here.
        std::array<int32_t, 2> made{};
        db_get_reference(name_code("REF"), made);
        record = DB_Element(DB_Ref(made[0], made[1]));
    }
    // The puts act on the current element, so the move to the record leads the chain, and the
    // first refusal skips the puts after it. For a null second database MACSDB is not written and
    // keeps what the member holds.
    const bool written = db_go_to_element(words_of(record)) != 0 &&
                         db_put_reference(name_code("MACTEM"), words_of(team)) != 0 &&
                         db_put_integer(name_code("MACNUM"), number) != 0 &&
                         db_put_reference(name_code("MACFDB"), words_of(first)) != 0 &&
                         (second.isNull() || db_put_reference(name_code("MACSDB"), words_of(second)) != 0);
    db_clear_error();
    return written;
}

}  // namespace krv::macro_world
