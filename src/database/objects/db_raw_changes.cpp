/*
 * Sorts the differences reported by a DB_IndexTableCompare into three sets of elements and lets
 * callers walk each set on its own. The create functions choose which states are compared and in
 * which direction, then pass through iterate() to add(). Nothing empties the sets between calls,
 * so results of successive calls pile up. The walk positions are mutable and belong to the object,
 * so two readers of the same object share them.
 */
#include "database/objects/db_raw_changes.h"

#include "database/project/files/db_db.h"
#include "database/project/db_index_table_compare.h"
#include "database/project/session/db_mdb.h"

// The walks are left at their defaults: a copied position would point into the other object's
// sets.
DB_RawChanges::DB_RawChanges(const DB_RawChanges& other)
    : creates_(other.creates_), deletes_(other.deletes_), modifications_(other.modifications_) {}

DB_RawChanges& DB_RawChanges::operator=(const DB_RawChanges& other) {
    if (this != &other) {
        creates_ = other.creates_;
        deletes_ = other.deletes_;
        modifications_ = other.modifications_;
        // Assigning the sets leaves the old positions invalid, so the walks must start again
        // before the next step.
        resetIterators();
    }
    return *this;
}

void DB_RawChanges::add(DB_IndexTableCompare& comparison, bool reversed) {
    const DB_Element& element = comparison.dbele();
    // Modification is asked first because it is the same in both directions. For the rest, an
    // element inserted since the mark goes to creates_ after a redo, but to deletes_ before an
    // undo, which will remove it.
    if (comparison.modified()) {
        modifications_.insert(element);
    } else if (comparison.inserted()) {
        (reversed ? deletes_ : creates_).insert(element);
    } else {
        (reversed ? creates_ : deletes_).insert(element);
    }
}

void DB_RawChanges::compareWithMarks(bool reversed) {
    const DB_MDB& mdb = *DB_MDB::instance();
    for (const DB_DB* database = mdb.first(0); database != nullptr; database = mdb.next(database, 0)) {
        if (!database->isWrite()) continue;
        DB_IndexTableCompare comparison(database);
        iterate(comparison, reversed);
    }
}

void DB_RawChanges::createListPreUndo() { compareWithMarks(true); }

void DB_RawChanges::createListPostRedo() { compareWithMarks(false); }

void DB_RawChanges::createListBetweenSessions(const DB_DB* database, int32_t oldExtract, int32_t oldSession,
                                              int32_t newExtract, int32_t newSession) {
    // The database must stand at the new session before the comparison with the old one is built,
    // and is switched back only once every difference has been read. If the switch fails, the sets
    // stay as they were.
    if (database == nullptr || !database->switchToOldSession(newExtract, newSession)) return;
    DB_IndexTableCompare comparison(database, oldExtract, oldSession);
    iterate(comparison, false);
    database->switchBackSession();
}

void DB_RawChanges::iterate(DB_IndexTableCompare& comparison, bool reversed) {
    for (; !comparison.finished(); comparison.next()) add(comparison, reversed);
}

bool DB_RawChanges::isElementTopLevelCreate(const DB_Element& element) const {
    // If an element and its owner were both created, only the owner can count as top level; the
    // element itself does not.
    return !creates_.contains(element->owner());
}

bool DB_RawChanges::isElementTopLevelDelete(const DB_Element& element) const {
    return !deletes_.contains(element->owner());
}

void DB_RawChanges::resetIterators() const {
    create_walk_.started = false;
    delete_walk_.started = false;
    modification_walk_.started = false;
}

// With two elements a and b, successive calls give a, b, then end_ for as long as they continue;
// the position is not moved past the end. The result refers into the set, so it must not be kept
// across an assignment to this object.
const DB_Element& DB_RawChanges::step(const Elements& elements, Walk& walk) const {
    if (!walk.started) {
        walk.position = elements.begin();
        walk.started = true;
    } else if (walk.position != elements.end()) {
        ++walk.position;
    }
    return walk.position == elements.end() ? end_ : *walk.position;
}

const DB_Element& DB_RawChanges::nextCreate() const { return step(creates_, create_walk_); }
const DB_Element& DB_RawChanges::nextDelete() const { return step(deletes_, delete_walk_); }
const DB_Element& DB_RawChanges::nextModification() const { return step(modifications_, modification_walk_); }
