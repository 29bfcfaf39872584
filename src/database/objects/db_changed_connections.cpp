// The changed connections are searched in both states of the extract: the
// elements changed since the base session in the current state, those
// deleted since then in the base state, where they can still be read.
#include "database/objects/db_changed_connections.h"

#include <algorithm>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_elements.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_switch_guard.h"
#include "database/objects/db_tree_definition.h"
#include "database/objects/db_utils.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int kConnectionsTrace = krv::kDatabaseAccessFlag;

// Tests for null first because dbno is read through the element. The callers take a null database
// to mean there is nothing to switch.
const DB_DB* connections_database(const DB_Element& element) {
    return element.isNull() ? nullptr : DB_SessionSwitch::open(element->dbno());
}

// The reference or references of the attribute as the database shows them.
void read_connection_references(const DB_Element& element, const DB_Attribute& attribute,
                                std::vector<DB_Element>& references) {
    // Cleared first because attributeConnections hands in the same vector twice, once for each
    // state of the database; targets of the first read must not show up in the second.
    references.clear();
    if (attribute.size() == 1) {
        DB_Element reference;
        // A single reference counts only when it can be read and is OK. A list is taken as read,
        // and a failed list read leaves nothing behind.
        if (element->getAtt(attribute, reference) && reference.isOK()) references.push_back(reference);
    } else if (!element->getAtt(attribute, references)) {
        references.clear();
    }
}

// Linear search by element equality, for lists whose order must stay as found.
bool listed_in(const std::vector<DB_Element>& list, const DB_Element& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

}  // namespace

// Both sides of a change are connections: an attribute whose reference moved from A to B since the
// base session adds the primary parents of B, read in the current state, and then those of A, read
// in the base state.
void DB_ChangedConnections::attributeConnections(const DB_Element& element, int baseExtract, int baseSession,
                                                 std::vector<DB_Element>& out) {
    const DB_DB* database = connections_database(element);
    if (database == nullptr) return;
    const DB_SessionSwitch& sessions = DB_SessionSwitch::entries();
    DB_SwitchGuard guard(database);
    std::vector<const DB_Attribute*> attributes;
    // Read before the switch back, because internalChanged visits deleted elements with the
    // database in the base state, where their attributes can still be read. A failed read leaves
    // no attributes to go through, but the step for deleted elements at the end still runs.
    if (!element->getAtt(*ATT_ATTLIS, attributes)) attributes.clear();
    sessions.switchBack(*database);
    const DB_Noun* type = element->type();
    for (const DB_Attribute* attribute : attributes) {
        // The comparison between sessions is left until the attribute has passed these tests: not
        // null, of type 5, and noclaim true for the element's type.
        if (attribute == nullptr || attribute->type() != 5 || !attribute->noclaim(type)) continue;
        bool differs = false;
        // A comparison that fails counts as no change, so the attribute is passed over.
        if (!element->hasAttributeChangedBetween(baseExtract, baseSession, 0, 0, *attribute, differs) || !differs)
            continue;
        std::vector<DB_Element> references;
        read_connection_references(element, *attribute, references);
        DB_Utils::addPrimaryParents(references, baseExtract, baseSession, out);
        // Without the base state only the current references count. The database goes back before
        // the parents are looked up, so both lookups run in the current state and the next
        // attribute starts there too.
        if (sessions.switchTo(*database, baseExtract, baseSession)) {
            read_connection_references(element, *attribute, references);
            sessions.switchBack(*database);
            DB_Utils::addPrimaryParents(references, baseExtract, baseSession, out);
        }
    }
    // Tested after the switch back, so an element deleted since the base session is not valid here
    // even though the walk found it in the base state.
    if (!element->isValid()) DB_Utils::appendDeletedPrimaryMembers({element}, out);
}

void DB_ChangedConnections::elementConnections(const DB_Element& element, int baseExtract, int baseSession,
                                               std::vector<DB_Element>& out) {
    attributeConnections(element, baseExtract, baseSession, out);
    std::vector<DB_Element> masters;
    std::vector<const DB_Attribute*> ruled;
    // The masters are used only on a true answer; otherwise the attribute connections stand alone.
    if (element->ruleMastersChangedBetween(baseExtract, baseSession, 0, 0, masters, ruled))
        DB_Utils::addPrimaryParents(masters, baseExtract, baseSession, out);
}

void DB_ChangedConnections::internalChanged(const DB_Element& element, int baseExtract, int baseSession,
                                            std::vector<DB_Element>& out) {
    const MTR_Entry trace(kConnectionsTrace, "DB_ChangedConnections::internalChanged");
    // Lasts for one search only: changedConnectionsRecursive goes deeper after changed has
    // returned, so these guards do not pile up along a chain of connections.
    DB_StackGuard stack;
    DB_PredicateList itself;
    itself.add(element);
    // Takes the root whatever its PRIMTY, and below it only elements whose PRIMTY is false. With
    // root R, a non-primary member N and a primary member P, the walk visits R and N but neither
    // yields P nor enters it.
    const DB_PredicateOr notPrimary(DB_PredicateAttEqual<bool>(ATT_PRIMTY, false), itself);

    // Each pass walks first and visits after, since a visit switches the
    // database under the walk; in the base state the deleted elements are
    // still there to be walked.
    auto walk = [&](auto&& visit) {
        DB_Iterator tree(element, notPrimary, notPrimary, db_logicalTreeDefinition);
        std::vector<DB_Element> walked;
        for (tree.firstIncludeRoot(); !tree.isDone(); tree.next()) walked.push_back(*tree);
        for (const DB_Element& q : walked) visit(q);
    };
    walk([&](const DB_Element& q) {
        bool differs = false;
        if (q->hasElementChangedBetween(baseExtract, baseSession, 0, 0, differs) && differs)
            elementConnections(q, baseExtract, baseSession, out);
    });
    const DB_DB* database = connections_database(element);
    if (database != nullptr) {
        const DB_SessionSwitch& sessions = DB_SessionSwitch::entries();
        DB_SwitchGuard guard(database);
        // When the base state cannot be reached the second pass is skipped, and what the first
        // pass found still goes through the filter.
        if (sessions.switchTo(*database, baseExtract, baseSession)) {
            walk([&](const DB_Element& q) {
                bool deleted = false;
                if (q->hasElementBeenDeletedSince(baseExtract, baseSession, deleted) && deleted)
                    elementConnections(q, baseExtract, baseSession, out);
            });
        }
    }
    // Runs over the whole of out, so entries that were in it before the call are filtered as well.
    // The searches over elements_ hand in a fresh vector for each element.
    filter(out);
}

void DB_ChangedConnections::changed(const DB_Element& element, std::vector<DB_Element>& out) {
    const DB_DB* database = connections_database(element);
    int32_t extract = 0, session = 0;
    // With no base session to compare against, out is left untouched and is not filtered either.
    if (database == nullptr || !DB_SessionSwitch::entries().extractBase(*database, extract, session)) return;
    internalChanged(element, extract, session, out);
}

void DB_ChangedConnections::extractChangedConnections(std::vector<DB_Element>& out) {
    for (const DB_Element& element : elements_) {
        std::vector<DB_Element> found;
        changed(element, found);
        // With A and B examined, A leading to C and B, and B leading to C and D, out gets C and
        // then D: B is an examined element, and the second C is already listed.
        for (const DB_Element& f : found)
            if (!listed_in(out, f) && !listed_in(elements_, f)) out.push_back(f);
    }
}

void DB_ChangedConnections::changedConnectionsRecursive(const DB_Element& element, std::set<DB_Element>& seen) {
    const MTR_Entry trace(kConnectionsTrace, "DB_ChangedConnections::changedConnectionsRecursive");
    std::vector<DB_Element> found;
    changed(element, found);
    // The insert both marks the element and tells whether it is new, so a loop such as A to B to A
    // ends when A is found in seen. The caller must have put the starting element in seen.
    for (const DB_Element& f : found)
        if (seen.insert(f).second) changedConnectionsRecursive(f, seen);
}

void DB_ChangedConnections::extractChangedConnectionsRecursive(std::vector<DB_Element>& out, bool keepExamined) {
    const MTR_Entry trace(kConnectionsTrace, "DB_ChangedConnections::extractChangedConnectionsRecursive");
    // Seeded with the examined elements so that a connection leading back to one of them does not
    // start a second search from it.
    std::set<DB_Element> seen(elements_.begin(), elements_.end());
    for (const DB_Element& element : elements_) changedConnectionsRecursive(element, seen);
    // The seeds are taken out again even when another element led to them.
    if (!keepExamined)
        for (const DB_Element& element : elements_) seen.erase(element);
    out.insert(out.end(), seen.begin(), seen.end());
}

void DB_ChangedConnections::extractChangedConnectionsRecursive(const std::vector<DB_Element>& elements, Kind kind,
                                                               bool keepExamined,
                                                               std::vector<DB_Element>& connected) {
    // Works on the base class; the filter of the object passed in decides what is kept at each
    // step, and so also which elements the search goes on from.
    auto search = [&](DB_ChangedConnections& connections) {
        connections.setElements(elements);
        connections.extractChangedConnectionsRecursive(connected, keepExamined);
    };
    switch (kind) {
        case Kind::all: {
            DB_ChangedConnectionsAll all;
            search(all);
            break;
        }
        case Kind::noclaim: {
            DB_ChangedConnectionsNoclaim noclaim;
            search(noclaim);
            break;
        }
        case Kind::claim: {
            DB_ChangedConnectionsClaim claim;
            search(claim);
            break;
        }
    }
}

void DB_ChangedConnectionsAll::filter(std::vector<DB_Element>& elements) {
    DB_Utils::filter(elements, DB_PredicateAttEqual<bool>(ATT_EXPMOD, false));
}

void DB_ChangedConnectionsNoclaim::filter(std::vector<DB_Element>& elements) {
    // An element with EXPMOC true is dropped whatever its EXPMOD; one with EXPMOC false and EXPMOD
    // true is kept if it is valid.
    const DB_PredicateOr goneOrClaimed(DB_PredicateNotValid(), DB_PredicateAttEqual<bool>(ATT_EXPMOC, true));
    DB_Utils::filter(elements, DB_PredicateOr(goneOrClaimed, DB_PredicateAttEqual<bool>(ATT_EXPMOD, false)));
}

void DB_ChangedConnectionsClaim::filter(std::vector<DB_Element>& elements) {
    // EXPMOD plays no part, so an element with EXPMOC true and EXPMOD false is kept here although
    // DB_ChangedConnectionsAll drops it.
    DB_Utils::filter(elements, DB_PredicateAttEqual<bool>(ATT_EXPMOC, false));
}
