#pragma once
// Listeners on the process-wide broadcasters for the tests of one program:
// registered once (a listener cannot be removed) and recording the events
// they hear into a log the tests clear; and the broadcasters' listeners kept
// around a test that adds its own.
#include <functional>
#include <string>
#include <vector>

#include "database/objects/db_db_plugger.h"

namespace krv::testing {

class EventLog : public DB_DBMngr {
public:
    std::vector<std::string> events;
    // Runs inside preUndo/postUndo/preRedo/postRedo, before the event is logged.
    std::function<void(const std::string&)> onUndoEvent;

    void clearCache() override { events.push_back("clearCache"); }
    void clearPending() override { events.push_back("clearPending"); }
    void handleUserChanges(const DB_UserChanges& /*changes*/) override { events.push_back("handleUserChanges"); }
    void preUndo(const DB_RawChanges& /*changes*/, int mark) override { undoEvent("preUndo", mark); }
    void postUndo(const DB_RawChanges& /*changes*/, int mark) override { undoEvent("postUndo", mark); }
    void preRedo(const DB_RawChanges& /*changes*/, int mark) override { undoEvent("preRedo", mark); }
    void postRedo(const DB_RawChanges& /*changes*/, int mark) override { undoEvent("postRedo", mark); }
    void clearAllMarks() override { events.push_back("clearAllMarks"); }

private:
    void undoEvent(const std::string& name, int mark) {
        if (onUndoEvent) onUndoEvent(name);
        events.push_back(name + " " + std::to_string(mark));
    }
};

// The one log of the program, registered on the database broadcaster at
// first use; cleared at each call.
inline EventLog& event_log() {
    static EventLog& log = []() -> EventLog& {
        static EventLog instance;
        DB_DBPlugger::instance().addPlug(&instance);
        return instance;
    }();
    log.events.clear();
    log.onUndoEvent = nullptr;
    return log;
}

// The listeners of both broadcasters as they were when it was made, put back
// when it goes: a test that registers listeners of its own keeps one of these
// meanwhile, so that they hear nothing after it. The program's log is
// registered first, so that it stays.
class KeptListeners {
public:
    KeptListeners() : database_(logged_broadcaster()), mdb_(DB_MDBPlugger::instance()) {}
    ~KeptListeners() {
        DB_DBPlugger::instance() = database_;
        DB_MDBPlugger::instance() = mdb_;
    }
    KeptListeners(const KeptListeners&) = delete;
    KeptListeners& operator=(const KeptListeners&) = delete;

private:
    static const DB_DBPlugger& logged_broadcaster() {
        event_log();
        return DB_DBPlugger::instance();
    }
    DB_DBPlugger database_;
    DB_MDBPlugger mdb_;
};

}  // namespace krv::testing
