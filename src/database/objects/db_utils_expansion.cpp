// Lists of elements filtered by predicates and expanded through reference
// attributes and the logical tree. Only expandList reports its failures;
// the others skip what they cannot read.
#include <algorithm>
#include <set>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_expansion_setting.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_member_compare.h"
#include "database/objects/db_predicate.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/db_switch_guard.h"
#include "database/objects/db_tree_definition.h"
#include "database/objects/db_utils.h"

namespace {

// Chooses how expandList gathers its values: when on, in a plain vector put in order once at the
// end; when off, in an ordered set as they come. Both ways give the same list. The flag is read
// for each element and again after the loop, so it must not change while a call runs.
bool sorted_expansion = true;

// Replaces out whole. The callers reach this only after their loop over the list has ended, so out
// may be the same vector as the list.
void set_expanded(const std::set<DB_Element>& collected, std::vector<DB_Element>& out) {
    out.assign(collected.begin(), collected.end());
}

// The values gathered, each once, in element order: as an ordered set
// would give them, the first of equal values kept. The places are sorted,
// not the handles: a handle's swap is three counted copies.
void sorted_expanded(std::vector<DB_Element>& collected, std::vector<DB_Element>& out) {
    std::vector<std::size_t> order(collected.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The members of one element, and of elements listed in order, mostly
    // come in order already: then the places stay as they are.
    if (!std::is_sorted(collected.begin(), collected.end())) {
        // For values 5, 2, 5, 3 the places 0, 1, 2, 3 become 1, 3, 0, 2. The sort is stable, so
        // the first 5 (place 0) stays ahead of the second (place 2) and is the one kept below.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return collected[a] < collected[b]; });
    }
    out.clear();
    out.reserve(order.size());
    for (const std::size_t at : order) {
        // In sorted order a value that is not greater than the last one written equals it, so this
        // test alone drops the repeats: the places 1, 3, 0, 2 of the example give 2, 3, 5.
        if (out.empty() || out.back() < collected[at]) out.push_back(collected[at]);
    }
    collected.clear();
}

}  // namespace

void db_set_sorted_expansion(bool on) { sorted_expansion = on; }

void DB_Utils::filter(const std::vector<DB_Element>& in, const DB_Predicate& predicate,
                      std::vector<DB_Element>& out) {
    for (const DB_Element& element : in)
        if (predicate.testit(element)) out.push_back(element);
}

// The sense is the reverse of the overload above: there a passing element is kept, here it is
// dropped.
void DB_Utils::filter(std::vector<DB_Element>& elements, const DB_Predicate& predicate) {
    std::erase_if(elements, [&](const DB_Element& element) { return predicate.testit(element); });
}

void DB_Utils::replace(std::vector<DB_Element>& elements, const DB_Predicate& predicate,
                       const DB_Attribute& attribute) {
    // Each result goes into the place of its element, so length and order stay as they were; two
    // elements that refer to the same one leave it in the list twice.
    for (DB_Element& element : elements)
        if (predicate.testit(element)) element = element->getElement(attribute, 0);
}

bool DB_Utils::expandList(const std::vector<DB_Element>& list, const DB_Attribute& attribute,
                          std::vector<DB_Element>& out) {
    getErrors() = MR_Message();
    bool allRead = true;
    std::set<DB_Element> read;
    std::set<DB_Element> collected;
    std::vector<DB_Element> gathered;
    std::vector<DB_Element> values;
    for (const DB_Element& element : list) {
        // The insertion fails for an element already met, which saves reading its attribute again.
        if (!read.insert(element).second) continue;
        values.clear();
        if (element->getAtt(attribute, values)) {
            if (sorted_expansion) {
                gathered.insert(gathered.end(), values.begin(), values.end());
            } else {
                collected.insert(values.begin(), values.end());
            }
        } else if (allRead) {
            // The message is fetched right after the read it belongs to. Later failures no longer
            // get here, because allRead is false by then.
            addError(DB_ElementActual::returnError());
            allRead = false;
        }
    }
    // This also runs after a failed read, so a false result still comes with the values of the
    // elements that could be read.
    if (sorted_expansion) {
        sorted_expanded(gathered, out);
    } else {
        set_expanded(collected, out);
    }
    return allRead;
}

void DB_Utils::expandListScalar(const std::vector<DB_Element>& list, const DB_Attribute& attribute,
                                std::vector<DB_Element>& out) {
    std::set<DB_Element> collected;
    for (const DB_Element& element : list) {
        DB_Element value;
        // A reference can be read and yet be unset, hence the second test; without it the null
        // element would enter the union.
        if (element->getAtt(attribute, value) && value.isOK()) collected.insert(value);
    }
    set_expanded(collected, out);
}

void DB_Utils::expandListScan(const std::vector<DB_Element>& list, const DB_Predicate& predicate,
                              std::vector<DB_Element>& out) {
    std::set<DB_Element> collected;
    std::vector<DB_Element> below;
    for (const DB_Element& element : list) {
        // The callee clears below on each turn. When the list holds an element and also one of its
        // members, the member's subtree is walked twice, and the set keeps each find once.
        allElementsBelow(element, predicate, below);
        collected.insert(below.begin(), below.end());
    }
    set_expanded(collected, out);
}

void DB_Utils::allElementsBelow(const DB_Element& element, const DB_Predicate& predicate,
                                std::vector<DB_Element>& out) {
    out.clear();
    DB_Iterator walk(element, predicate, db_logicalTreeDefinition);
    for (walk.firstIncludeRoot(); !walk.isDone(); walk.next()) out.push_back(*walk);
}

void DB_Utils::allAttributesBelow(const DB_Element& element, const DB_Attribute& attribute,
                                  std::vector<DB_Element>& out) {
    std::vector<DB_Element> collected;
    DB_Iterator walk(element, db_logicalTreeDefinition);
    for (walk.firstIncludeRoot(); !walk.isDone(); walk.next()) {
        std::vector<DB_Element> values;
        if ((*walk)->getAtt(attribute, values)) collected.insert(collected.end(), values.begin(), values.end());
    }
    out.clear();
    // An ordered set would lose the walk order. Values 7, 3 from one element and 3, 9 from the
    // next give 7, 3, 9 here, not 3, 7, 9. The clearing comes first because removeDuplicates
    // appends.
    removeDuplicates(collected, out);
}

bool DB_Utils::primaryMember(const DB_Element& element) {
    const DB_PredicateAttEqual<bool> primary(ATT_PRIMTY, true);
    DB_Iterator walk(element, primary, db_logicalTreeDefinition);
    // Starting with first and not firstIncludeRoot leaves the element itself out, and the walk
    // goes no further than the first primary element found.
    walk.first();
    return !walk.isDone();
}

void DB_Utils::addPrimaryParents(const std::vector<DB_Element>& list, int extract, int session,
                                 std::vector<DB_Element>& out) {
    for (const DB_Element& element : list) {
        DB_Element owner;
        if (element->isValid()) {
            element->getAtt(*ATT_PRMOWN, owner);
        } else if (element.isOK()) {
            const DB_DB* database = DB_SessionSwitch::open(element->dbno());
            if (database == nullptr) continue;
            // Set up before the switch and alive to the end of this turn, so it also covers the
            // way out when the switch fails.
            const DB_SwitchGuard restore(database);
            if (!DB_SessionSwitch::entries().switchTo(*database, extract, session)) continue;
            element->getAtt(*ATT_PRMOWN, owner);
        }
        // The owner stays unset when nothing could be read, and is then left out. Elements with
        // the same primary owner add it once each, so out can hold repeats.
        if (owner.isOK()) out.push_back(owner);
    }
}

void DB_Utils::appendDeletedPrimaryMembers(const std::vector<DB_Element>& list, std::vector<DB_Element>& out) {
    for (const DB_Element& element : list) {
        DB_MemberCompare comparison(element);
        std::vector<DB_Element> deleted;
        comparison.deletedPrimaryMembers(deleted);
        out.insert(out.end(), deleted.begin(), deleted.end());
    }
}

void DB_Utils::extractModified(const std::vector<DB_Element>& list, std::vector<DB_Element>& out,
                               bool withDeletedMembers) {
    std::vector<DB_Element> modified;
    expandListScan(list, DB_PredicateAttEqual<bool>(ATT_EXMOD, true), modified);
    std::vector<DB_Element> owners;
    // Many modified elements usually share a primary owner; the union gives each owner once.
    expandListScalar(modified, *ATT_PRMOWN, owners);
    for (const DB_Element& element : list) {
        if (element->isValid()) continue;
        // The scan for modified elements works on the present tree, so listed elements that are no
        // longer valid are added here themselves, provided their database can be opened.
        if (DB_SessionSwitch::open(element->dbno()) != nullptr) owners.push_back(element);
    }
    out = owners;
    // Reads owners while appending to out. They have to be two vectors, since growing the one
    // being walked would invalidate the loop's iterators.
    if (withDeletedMembers) appendDeletedPrimaryMembers(owners, out);
}

void DB_Utils::extractModified(const DB_Element& element, std::vector<DB_Element>& modified) {
    std::vector<DB_Element> found;
    // The list form replaces its output, so it fills a local vector first and modified keeps what
    // it held.
    extractModified(std::vector<DB_Element>{element}, found, false);
    modified.insert(modified.end(), found.begin(), found.end());
}
