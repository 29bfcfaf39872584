#pragma once
// The broadcasters of database and MDB events. Layers that must follow
// database work (graphics, caches, forms, the undo manager) register a
// listener once for the life of the process; the places that change the
// database raise the event on the broadcaster, which calls every listener in
// the order they registered. Listeners are not owned.
// Implemented in db_db_plugger.cpp.
#include <cstddef>
#include <vector>

#include "database/objects/db_element.h"

class DB_DB;
class DB_RawChanges;
class DB_UserChanges;

// The ordered, unowned listeners of one broadcaster. A listener added twice
// is called twice; one added during a broadcast is first called at the next.
// A listener that does not live as long as the process takes itself off
// before it goes, so that no broadcast reaches freed memory.
template <typename Listener>
class DB_ListenerList {
public:
    void addPlug(Listener* listener) { listeners_.push_back(listener); }
    void removePlug(const Listener* listener) { std::erase(listeners_, listener); }

protected:
    // Walks by index over the listeners present at the start, so that one
    // registering meanwhile (growing the vector) is not reached, and one
    // taking itself off meanwhile ends the walk short of the end.
    template <typename Call>
    void broadcast(Call call) const {
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) call(*listeners_[i]);
    }

private:
    std::vector<Listener*> listeners_;
};

// A database listener: every event does nothing unless overridden.
class DB_DBMngr {
public:
    virtual ~DB_DBMngr() = default;
    virtual void flushed(const DB_Element& /*element*/) {}
    virtual void refreshed(const DB_Element& /*element*/) {}
    virtual void dropped(const DB_Element& /*element*/) {}
    virtual void released(const DB_Element& /*element*/) {}
    virtual void claimed(const DB_Element& /*element*/) {}
    virtual void clearCache() {}
    virtual void clearPending() {}
    virtual void switchSession(const DB_DB* /*database*/) {}
    virtual void preGetWork(DB_DB* /*database*/, const DB_RawChanges& /*changes*/, int /*oldSession*/,
                            int /*newSession*/) {}
    virtual void handleUserChanges(const DB_UserChanges& /*changes*/) {}
    virtual void postGetWork(DB_DB* /*database*/, const DB_RawChanges& /*changes*/, int /*oldSession*/,
                             int /*newSession*/) {}
    virtual void preUndo(const DB_RawChanges& /*changes*/, int /*markNumber*/) {}
    virtual void postUndo(const DB_RawChanges& /*changes*/, int /*markNumber*/) {}
    virtual void preRedo(const DB_RawChanges& /*changes*/, int /*markNumber*/) {}
    virtual void postRedo(const DB_RawChanges& /*changes*/, int /*markNumber*/) {}
    virtual void setMark(int /*markNumber*/) {}
    virtual void invalidateRedo() {}
    virtual void clearMark(int /*markNumber*/) {}
    virtual void clearAllMarks() {}
    virtual void clearFirstMark(int /*markNumber*/) {}
};

class DB_DBPlugger : public DB_ListenerList<DB_DBMngr> {
public:
    static DB_DBPlugger& instance();
    DB_DBPlugger(const DB_DBPlugger&) = default;
    DB_DBPlugger& operator=(const DB_DBPlugger&) = default;

    void flushed(const DB_Element& element) const;
    void refreshed(const DB_Element& element) const;
    void dropped(const DB_Element& element) const;
    void released(const DB_Element& element) const;
    void claimed(const DB_Element& element) const;
    void clearCache() const;
    void clearPending() const;
    void switchSession(const DB_DB* database) const;
    void preGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession, int newSession) const;
    void postGetWork(DB_DB* database, const DB_RawChanges& changes, int oldSession, int newSession) const;
    void handleUserChanges(const DB_UserChanges& changes) const;
    void preUndo(const DB_RawChanges& changes, int markNumber) const;
    void postUndo(const DB_RawChanges& changes, int markNumber) const;
    void preRedo(const DB_RawChanges& changes, int markNumber) const;
    void postRedo(const DB_RawChanges& changes, int markNumber) const;
    void setMark(int markNumber) const;
    void invalidateRedo() const;
    void clearMark(int markNumber) const;
    void clearAllMarks() const;
    void clearFirstMark(int markNumber) const;

private:
    DB_DBPlugger() = default;
};

// An MDB listener.
class DB_MDBMngr {
public:
    virtual ~DB_MDBMngr() = default;
    virtual void postOpenMDB() {}
    virtual void preCloseMDB() {}
    virtual void postCloseMDB() {}
};

class DB_MDBPlugger : public DB_ListenerList<DB_MDBMngr> {
public:
    static DB_MDBPlugger& instance();
    DB_MDBPlugger(const DB_MDBPlugger&) = default;
    DB_MDBPlugger& operator=(const DB_MDBPlugger&) = default;

    // The module's own plugs hear of the MDB first (SMDBIN, SMDBEX).
    void postOpenMDB() const;
    void preCloseMDB() const;
    void postCloseMDB() const;

    // The system database (8191) when open; the Plurion database (8188) of a
    // multi-location project in its place when there is one.
    const DB_DB* systemDB() const;
    const DB_DB* plurionOrSystemDB() const;

private:
    DB_MDBPlugger() = default;
};
