#pragma once
// The saved states of a database as the element layer sees them: the
// database objects of the project layer keep the sessions and the switch to
// an old one, and install these entries when the library loads. DB_SwitchGuard
// records a database's switch state and gives it back when the scope is
// left, whatever the way out.
#include <cstdint>
#include <string>

class DB_DB;
class MR_Message;

struct DB_SessionSwitch {
    // The open database of that number; null, with (43, 62) in error, when
    // there is none.
    const DB_DB* (*find)(int32_t number, MR_Message& error);
    int32_t (*latestSession)(const DB_DB& database);
    int32_t (*extractNumber)(const DB_DB& database);
    // Shows (extract, session); (0, 0) is the current state.
    bool (*switchTo)(const DB_DB& database, int32_t extract, int32_t session);
    bool (*switchBack)(const DB_DB& database);
    void (*currentSwitch)(const DB_DB& database, int32_t& extract, int32_t& session);
    const MR_Message& (*error)(const DB_DB& database);
    std::string (*printName)(const DB_DB& database);

    // What the project layer installed; until then no database is found.
    static const DB_SessionSwitch& entries();
    static void install(const DB_SessionSwitch& entries);
};

class DB_SwitchGuard {
public:
    // A null database is left alone.
    explicit DB_SwitchGuard(const DB_DB* database);
    ~DB_SwitchGuard();
    DB_SwitchGuard(const DB_SwitchGuard&) = delete;
    DB_SwitchGuard& operator=(const DB_SwitchGuard&) = delete;

private:
    const DB_DB* database_;
    int32_t extract_ = 0;
    int32_t session_ = 0;
};
