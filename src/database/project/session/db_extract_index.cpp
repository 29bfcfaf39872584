/*
 * Walks the team world and the user world of the system database once and files each DB element it
 * finds under its database and extract number and, where EXTOWN names a valid element, under that
 * owner. The first call of instance() builds the index; later calls answer from memory, so changes
 * to the system database show only after reset() and a new build. extracts() gives one level of
 * ownership, and descendants() repeats it to reach the levels below.
 */
#include "database/project/session/db_extract_index.h"

#include <set>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_tree_definition.h"
#include "database/project/session/db_system.h"

DB_ExtractIndex::DB_ExtractIndex(Building) {
    const DB_System* system = DB_System::instance();
    addWorld(system->teamWorld());
    addWorld(system->userWorld());
}

std::unique_ptr<DB_ExtractIndex>& DB_ExtractIndex::held() {
    static std::unique_ptr<DB_ExtractIndex> index;
    return index;
}

DB_ExtractIndex& DB_ExtractIndex::instance() {
    std::unique_ptr<DB_ExtractIndex>& index = held();
    if (!index) index = std::make_unique<DB_ExtractIndex>(Building());
    return *index;
}

void DB_ExtractIndex::reset() { held().reset(); }

void DB_ExtractIndex::addWorld(const DB_Element& world) {
    if (world.isNull()) return;
    // Only the element types that can hold a DB element somewhere below them
    // are entered.
    DB_Iterator walk(world, DB_PredicateType(NOUN_DB), DB_PredicateScan(NOUN_DB), DB_LogicalTreeDefinition());
    for (walk.first(); !walk.isDone(); walk.next()) add(*walk);
}

void DB_ExtractIndex::add(const DB_Element& database) {
    int32_t number = 0;
    int32_t extract = 0;
    if (!database->mrbGetAtt(ATT_DBNO->hashValue(), number)) number = 0;
    // An extract number that is missing or 0 is filed as 1, and findDBElement() maps 0 the same
    // way, so a lookup of 7 with 0 finds the entry {7, 1}.
    if (!database->mrbGetAtt(ATT_EXTNO->hashValue(), extract) || extract == 0) extract = 1;
    // A later element with the same pair of numbers replaces the earlier one here, while the
    // owners' lists keep both.
    byNumber_[{number, extract}] = database;
    DB_Element owner;
    if (database->mrbGetAtt(ATT_EXTOWN->hashValue(), owner) && !owner.isNull() && owner->isValid()) {
        extracts_[owner->ref()].push_back(database);
    }
}

void DB_ExtractIndex::extracts(const DB_Element& element, std::vector<DB_Element>& list) const {
    const auto found = extracts_.find(element->ref());
    if (found == extracts_.end()) return;
    list.insert(list.end(), found->second.begin(), found->second.end());
}

void DB_ExtractIndex::descendants(const DB_Element& element, std::vector<DB_Element>& list) const {
    // A chain of EXTOWN references that comes back to itself would otherwise
    // be followed for ever: each database is listed once.
    std::set<DB_Ref> listed{element->ref()};
    const auto below = [&](const auto& self, const DB_Element& owner) -> void {
        std::vector<DB_Element> children;
        extracts(owner, children);
        std::vector<DB_Element> added;
        for (const DB_Element& child : children) {
            if (listed.insert(child->ref()).second) added.push_back(child);
        }
        // Children go in before anything below them: if A owns B and C, and B owns D, the list for
        // A reads B, C, D.
        list.insert(list.end(), added.begin(), added.end());
        for (const DB_Element& child : added) self(self, child);
    };
    below(below, element);
}

DB_Element DB_ExtractIndex::findDBElement(int32_t number, int32_t extract) const {
    const auto found = byNumber_.find({number, extract == 0 ? 1 : extract});
    return found == byNumber_.end() ? DB_Element() : found->second;
}
