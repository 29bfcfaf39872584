/*
 * Reads the macro world and a user's teams through element objects, and nulls reference attributes
 * through the kernel's current element. The readers answer a null element or an empty list instead
 * of an error, so their results can be passed on unchecked: members accepts the null element that
 * world gives on failure.
 */
#include "database/project/sysdblib/macro_world.h"

#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/sysdblib/database_modes.h"
#include "system/text/name_codes.h"

namespace krv::macro_world {

// The lookup reports failure through the kernel error alone, so that is tested before the found
// words are used. The 3 is the length of the name.
DB_Element world() {
    std::array<int32_t, 2> found{};
    DNTGTS(kMacroDatabase, name_code("NAME"), "/*X", 3, found);
    if (db_last_error() != 0) {
        db_clear_error();
        return DB_Element();
    }
    return DB_Element(DB_Ref(found[0], found[1]));
}

std::vector<DB_Element> members(const DB_Element& world, int32_t type) {
    std::vector<DB_Element> found;
    if (world.isNull()) return found;
    for (DB_Element member = world->mrbFirstMember(); !member.isNull(); member = member->mrbNext()) {
        if (is_element_of_type(member, type)) found.push_back(member);
    }
    // The walk may leave a kernel error behind; it is cleared so that a later call does not take
    // it for its own.
    db_clear_error();
    return found;
}

// Unset and unreadable look the same to the caller: both give the null element.
DB_Element reference(const DB_Element& element, int32_t attribute) {
    DB_Element value;
    if (element.isNull() || !element->mrbGetAtt(attribute, value)) return DB_Element();
    return value;
}

std::vector<DB_Element> user_teams(const DB_Element& user) {
    std::vector<DB_Element> teams;
    if (user.isNull()) return teams;
    for (DB_Element list = user->mrbFirstMember(); !list.isNull(); list = list->mrbNext()) {
        if (!is_element_of_type(list, name_code("USTMLS"))) continue;
        for (DB_Element entry = list->mrbFirstMember(); !entry.isNull(); entry = entry->mrbNext()) {
            const DB_Element team = reference(entry, name_code("TEAMRF"));
            if (!team.isNull()) teams.push_back(team);
        }
        // Just the first USTMLS member counts as the team list; later ones are not read.
        break;
    }
    db_clear_error();
    return teams;
}

// The element must not be null, since its words are read at once. Attributes are cleared in the
// given order up to the first refusal, and those before it stay cleared. On success the element is
// left current.
bool clear_references(const DB_Element& element, const std::vector<int32_t>& attributes) {
    const std::array<int32_t, 2> words{element->asPointer()[0], element->asPointer()[1]};
    if (db_go_to_element(words) == 0) {
        db_clear_error();
        return false;
    }
    constexpr std::array<int32_t, 2> kNull{};
    for (const int32_t attribute : attributes) {
        if (db_put_reference(attribute, kNull) == 0) {
            db_clear_error();
            return false;
        }
    }
    return true;
}

}  // namespace krv::macro_world
