// The element types that the schemas of the open databases list for a type
// under an attribute (its members under MEMB), and their closure.
#include <array>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_db.h"
#include "runtime/trace/mtr_entry.h"

namespace {
constexpr int kMemberList = 541066;
constexpr int kListCapacity = 120;
}  // namespace

// Appends to types in the order of the database types and leaves repeats in: a type listed by two
// databases appears twice. Use the set overload where each may occur only once.
void DB_Noun::eleTypes(const DB_Attribute* attribute, std::vector<const DB_Noun*>& types) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Noun::Eletypes");
    const DB_StackGuard guard;
    std::vector<int> databases;
    databaseTypes(databases);
    // The member list is kept under a code of its own; other attributes are asked for by their
    // key.
    const int list = attribute == ATT_MEMB ? kMemberList : attribute->hashValue();
    for (int type : databases) {
        const DB_DB* database = DB_DB::findType(type);
        if (database == nullptr || !database->isOpen()) return;
        if (!krv::db_switch_db(database->number())) {
            // Clearing the error and going on means that a failure here costs only this database's
            // types.
            krv::db_clear_error();
            continue;
        }
        std::array<int32_t, kListCapacity> keys{};
        // Goes in as the room in keys and comes back as the number of types.
        int32_t count = kListCapacity;
        if (!krv::db_get_element_list(key_, list, keys, count)) {
            krv::db_clear_error();
            continue;
        }
        for (int32_t i = 0; i < std::min(count, kListCapacity); ++i) {
            const DB_Noun* noun = nullptr;
            // Keys that the dictionary does not define are dropped, so the result holds no null
            // pointers.
            if (findNoun(keys[static_cast<std::size_t>(i)], noun)) types.push_back(noun);
        }
    }
}

void DB_Noun::eleTypes(const DB_Attribute* attribute, std::set<const DB_Noun*>& types) const {
    std::vector<const DB_Noun*> found;
    eleTypes(attribute, found);
    types.insert(found.begin(), found.end());
}

// Follows the lists from type to type and adds what it meets to types, which also serves as the
// record of what was visited. The starting type is added only if some list names it.
void DB_Noun::recurseEleTypes(const DB_Attribute* attribute, std::set<const DB_Noun*>& types) const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Noun::recurseEletypes");
    std::vector<const DB_Noun*> found;
    eleTypes(attribute, found);
    std::vector<const DB_Noun*> fresh;
    for (const DB_Noun* noun : found) {
        if (!types.count(noun)) fresh.push_back(noun);
    }
    if (fresh.empty()) return;
    // The new types are inserted before the descent, which is what ends cycles: a type that lists
    // itself is added once, and the call made for it finds nothing fresh and returns.
    types.insert(fresh.begin(), fresh.end());
    for (const DB_Noun* noun : fresh) noun->recurseEleTypes(attribute, types);
}

void DB_Noun::recurseEleTypes(const DB_Attribute* attribute, std::vector<const DB_Noun*>& types) const {
    // The closure starts from an empty set, so entries already in the caller's vector do not cut
    // it short. The set orders by address, so the order of the appended types means nothing.
    std::set<const DB_Noun*> all;
    recurseEleTypes(attribute, all);
    types.insert(types.end(), all.begin(), all.end());
}
