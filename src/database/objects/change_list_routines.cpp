// The routine layer's lists of elements that go with changed ones, written
// into a memory-area element the caller names, and its member comparison.
#include <memory>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/db_changed_connections.h"
#include "database/objects/db_member_compare.h"
#include "database/objects/db_switch_guard.h"
#include "database/objects/db_utils.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

DB_Element listed_element(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }

// The caller's area holds the list and nothing else; an area of 0 names
// none and gets nothing, so that no element is made that the caller never
// hears of.
void write_list(const std::vector<DB_Element>& elements, int32_t area, int32_t& count) {
    count = 0;
    if (area == 0) return;
    int handle = area;
    DB_Utils::vectorToKestro(elements, handle, true);
    count = static_cast<int32_t>(elements.size());
}

std::vector<DB_Element> extract_modified(std::span<const int32_t, 2> element) {
    std::vector<DB_Element> modified;
    DB_Utils::extractModified({listed_element(element)}, modified, true);
    return modified;
}

template <typename Connections>
void one_level(const std::vector<DB_Element>& start, int32_t area, int32_t& count) {
    Connections connections;
    connections.setElements(start);
    std::vector<DB_Element> found;
    connections.extractChangedConnections(found);
    write_list(found, area, count);
}

template <typename Connections>
void followed(const std::vector<DB_Element>& start, int32_t area, int32_t& count) {
    Connections connections;
    connections.setElements(start);
    std::vector<DB_Element> found;
    connections.extractChangedConnectionsRecursive(found, false);
    write_list(found, area, count);
}

}  // namespace

void DPRLST(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    const std::vector<DB_Element> start{listed_element(element)};
    std::vector<DB_Element> listed = start;
    DB_Utils::appendDeletedPrimaryMembers(start, listed);
    write_list(listed, area, count);
}

void EXMLST(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    std::vector<DB_Element> modified;
    DB_Utils::extractModified({listed_element(element)}, modified, false);
    write_list(modified, area, count);
}

void EXMDPM(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    std::vector<DB_Element> modified;
    DB_Utils::extractModified({listed_element(element)}, modified, false);
    std::vector<DB_Element> listed = modified;
    DB_Utils::appendDeletedPrimaryMembers(modified, listed);
    write_list(listed, area, count);
}

void CNCHGA(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsAll>({listed_element(element)}, area, count);
}
void CNCHGN(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsNoclaim>({listed_element(element)}, area, count);
}
void CNCHGC(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsClaim>({listed_element(element)}, area, count);
}
void CNRECA(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    followed<DB_ChangedConnectionsAll>({listed_element(element)}, area, count);
}
void CNRECN(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    followed<DB_ChangedConnectionsNoclaim>({listed_element(element)}, area, count);
}
void CXCHGA(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsAll>(extract_modified(element), area, count);
}
void CXCHGN(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsNoclaim>(extract_modified(element), area, count);
}
void CXCHGC(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    one_level<DB_ChangedConnectionsClaim>(extract_modified(element), area, count);
}
void CXRECA(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    followed<DB_ChangedConnectionsAll>(extract_modified(element), area, count);
}
void CXRECN(std::span<const int32_t, 2> element, int32_t area, int32_t& count) {
    followed<DB_ChangedConnectionsNoclaim>(extract_modified(element), area, count);
}

bool ATCHEX(std::span<const int32_t, 2> words, int32_t key) {
    const DB_Element element = listed_element(words);
    const DB_Attribute* attribute = nullptr;
    if (element.isNull() || !DB_Attribute::findAttribute(key, attribute)) return false;
    const DB_SessionSwitch& switches = DB_SessionSwitch::entries();
    const DB_DB* database = DB_SessionSwitch::open(element->dbno());
    int32_t extract = 0, session = 0;
    if (database == nullptr || switches.extractBase == nullptr || !switches.extractBase(*database, extract, session))
        return false;
    const DB_StackGuard stack;
    bool changed = false;
    return element->hasAttributeChangedSince(extract, session, *attribute, changed) && changed;
}

bool PRIMEM(std::span<const int32_t, 2> element) { return DB_Utils::primaryMember(listed_element(element)); }

// ---- member comparison

namespace {

struct MemberWalk {
    std::unique_ptr<DB_MemberCompare> comparison;
    bool firstPending = false;
    // The last difference handed out; held here, a handle made and dropped
    // within MEMNXT reads to the optimiser as a use after free.
    DB_Element member;
};

MemberWalk& member_walk() {
    static MemberWalk walk;
    return walk;
}

}  // namespace

void MEMCHG(std::span<const int32_t, 2> element, int32_t extract2, int32_t session2, int32_t extract1,
            int32_t session1) {
    MTR_Entry trace(kDatabaseAccessFlag, "MEMCHG");
    MemberWalk& walk = member_walk();
    walk.comparison.reset();
    walk.comparison = std::make_unique<DB_MemberCompare>(listed_element(element), extract2, session2, extract1, session1);
    walk.firstPending = true;
}

bool MEMNXT(std::span<int32_t, 2> member, int32_t& kind) {
    MTR_Entry trace(kDatabaseAccessFlag, "MEMNXT");
    MemberWalk& walk = member_walk();
    if (!walk.comparison) return false;
    if (walk.firstPending) {
        walk.comparison->firstDiff();
        walk.firstPending = false;
    } else {
        walk.comparison->nextDiff();
    }
    if (walk.comparison->isDone()) {
        walk.comparison.reset();
        return false;
    }
    int found = 0;
    walk.comparison->difference(found, walk.member);
    kind = found;
    member[0] = walk.member->ref()[0];
    member[1] = walk.member->ref()[1];
    return true;
}

}  // namespace krv
