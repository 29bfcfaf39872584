#pragma once
// The session's user: logs a user of the project in (the password checked
// against the system database, then a session slot), tells whether one is
// logged in, gives the user's element and logs the user out. One instance
// per process.
//
// Passwords are held only for the check: the stored form of PASS is read
// straight from the kernel and verified against the one-way hash, and every
// copy is wiped afterwards; no trace, log, slot or message gets either.
// Implemented in db_user.cpp.
#include <string_view>

#include "database/objects/db_element.h"
#include "database/project/files/db_damage_watch.h"
#include "runtime/messages/mr_message.h"

class DB_User {
public:
    // The process's instance, made on first use; its deletion.
    static DB_User* instance();
    static void deleteInstance();

    DB_User() = default;
    DB_User(const DB_User&) = delete;
    DB_User& operator=(const DB_User&) = delete;

    // True when the typed name is a USER of the system database and the
    // password is that user's. Unknown names (and elements that are no user)
    // give (43, 258) and leave the count of failed tries alone; a wrong
    // password gives (43, 258) too, and the fourth in a row ends the process.
    bool CheckPassword(std::string_view name, std::string_view password);

    // Logs the user in: password, then (with require_free) the free level,
    // then a session slot; a user logged in already is logged out first.
    bool setUser(std::string_view name, std::string_view password, bool require_free);
    bool setUser(std::string_view name, std::string_view password);
    // Takes up a slot by number (the session's slot after a module switch).
    void setUser(int slot);

    bool isUserSet() const;
    // Logs the user out: the slot emptied and forgotten. Nothing without one.
    void clear();
    // True when the session has no valid slot element; else (43, 20).
    bool validateUser();
    // The logged-in USER element; null without one.
    DB_Element userElement() const;

    const MR_Message& returnError() const { return error_; }
    // The refusal of an unknown name or a wrong password, (43, 258): the one
    // failure of a login that trying again with other answers can mend.
    static bool isRefusedName(const MR_Message& error);

private:
    // The project logs the same user in again after it moved the session to
    // another location's system database; the password was checked at the
    // first login, and the project keeps none.
    friend class DB_Project;
    bool setUserAgain(std::string_view name, bool require_free);

    // The USER element whose password was given; null with error_ set.
    DB_Element checkedUser(std::string_view name, std::string_view password);
    // The USER element of the name in the open system database; null with
    // error_ set.
    DB_Element namedUser(std::string_view name);
    // The free level where asked, then a session slot for the user.
    bool takeSlot(const DB_Element& user, bool require_free);
    // error_ for a user that the damaged system database keeps from being
    // read, (43, 471).
    void damagedUser(std::string_view name, const DB_DamageWatch& watch);

    MR_Message error_;
    int failedTries_ = 0;  // wrong passwords in a row for existing users
};
