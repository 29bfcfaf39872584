#pragma once
// The elements created, deleted and modified between two states of the
// databases (around an undo or redo, or between two sessions), for the
// listeners of the database events. Built on the stack of whoever raises the
// event.
// Implemented in db_raw_changes.cpp.
#include <cstdint>
#include <set>

#include "database/objects/db_element.h"
#include "database/project/db_index_table_compare.h"

class DB_DB;

class DB_RawChanges {
public:
    using Elements = std::set<DB_Element>;

    DB_RawChanges() = default;
    // The sets are copied; the copy's iterations start afresh.
    DB_RawChanges(const DB_RawChanges& other);
    DB_RawChanges& operator=(const DB_RawChanges& other);

    // Each adds to what the sets hold: what undoing to the latest mark will
    // do, what the redo just did, what changed in one database between two
    // sessions.
    void createListPreUndo();
    void createListPostRedo();
    void createListBetweenSessions(const DB_DB* database, int32_t oldExtract, int32_t oldSession,
                                   int32_t newExtract, int32_t newSession);

    bool isElementCreated(const DB_Element& element) const { return creates_.contains(element); }
    bool isElementDeleted(const DB_Element& element) const { return deletes_.contains(element); }
    bool isElementModified(const DB_Element& element) const { return modifications_.contains(element); }
    // Whether the element's owner is outside that set (the element's own
    // membership is not asked).
    bool isElementTopLevelCreate(const DB_Element& element) const;
    bool isElementTopLevelDelete(const DB_Element& element) const;

    // Each set's walk: its first element after construction or reset, then
    // the next, then the null element until reset.
    void resetIterators() const;
    const DB_Element& nextCreate() const;
    const DB_Element& nextDelete() const;
    const DB_Element& nextModification() const;

    const Elements& creates() const { return creates_; }
    const Elements& deletes() const { return deletes_; }
    const Elements& modifications() const { return modifications_; }

private:
    // One set's walk.
    struct Walk {
        Elements::const_iterator position;
        bool started = false;
    };
    // Each difference as the redo sees it (inserted: created) or, reversed,
    // as the undo to the mark will (inserted: deleted).
    void iterate(DB_IndexTableCompare& comparison, bool reversed);
    void add(DB_IndexTableCompare& comparison, bool reversed);
    // Each writable database of the MDB against its latest mark.
    void compareWithMarks(bool reversed);
    const DB_Element& step(const Elements& elements, Walk& walk) const;

    Elements creates_;
    Elements deletes_;
    Elements modifications_;
    mutable Walk create_walk_;
    mutable Walk delete_walk_;
    mutable Walk modification_walk_;
    DB_Element end_;
};
