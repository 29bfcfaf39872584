#pragma once
// The project: the current project's code and its administration databases
// (system, comms, miscellaneous and, in a multi-location project, the
// multi-location one), opened, created and closed together; another
// project's administration database opened beside them for short look-ups;
// the switch of the session to another location's system database and back;
// the expunge of every session from the shared databases; and the start and
// end of the module's run-time. One instance per process.
//
// After a switch of location the same user is logged in again by name alone:
// the user was checked at login, and no password is kept here.
// Implemented in db_project.cpp (code, open, create, close, start and end),
// db_project_second.cpp (a second project's database), db_project_locations.cpp
// (the location switches) and db_project_expunge.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;
class DB_Iterator;

class DB_Project {
public:
    // The process's instance, made on first use; its deletion (which closes
    // nothing: the project is closed first).
    static DB_Project* instance();
    static void deleteInstance();

    DB_Project() = default;
    ~DB_Project();
    DB_Project(const DB_Project&) = delete;
    DB_Project& operator=(const DB_Project&) = delete;

    // The project code; it stays after the project is closed, until the next
    // setName.
    const std::string& getName() const { return name_; }
    const MR_Message& returnError() const { return error_; }

    // The start of the module's run-time: the file layer, the module's library
    // start-up under that name and module code, the database library.
    void muvoStart(std::string_view name, int32_t module);
    // Ends the process through the fatal exit with the text ("OK" at an
    // orderly end), which ends the session's work in its one order first.
    void muvoEnd(std::string_view text);

    // The code must be three letters or digits, (43, 7) naming it; the
    // project's folder variables (code + "000", code + "MAC") must be set:
    // (43, 9) or (43, 260) naming the variable, the open project left as it
    // is. A project open before is finished; the code becomes the file
    // layer's project code.
    bool setName(std::string_view code);
    // Creates the administration databases of a new project.
    bool create();
    // Opens the project at the session's own location or at the location of
    // that identifier; a failure leaves the project closed.
    bool open();
    bool open(std::string_view location);
    // Closes the MDB, then the project.
    bool close(bool clearCode);
    // Closes the administration databases and the schema files; with
    // clearCode the file layer's project code is cleared.
    bool closeInternal(bool clearCode);
    // Logs the user out and closes the project; false without a project code.
    bool finish();

    // True when the user's password is right in the other project; a wrong
    // one counts towards the user object's limit.
    bool validateSecondProject(std::string_view code, std::string_view user, std::string_view password);
    // Another project's system, multi-location or comms database, opened for
    // reading beside the current project's, which is parked meanwhile.
    bool openSecondSystemDB(std::string_view code);
    bool openSecondPlurionDB(std::string_view code);
    bool openSecondCommsDB(std::string_view code);
    // Back to the first project; false when no second database is open.
    bool closeSecondProject();

    // Another location's system database opened beside the current one;
    // closeSecondProject ends it.
    bool openTemporarySystemLocation(const DB_Element& location);
    // Switches the session to the system database of the location, logging
    // the same user in there with the same MDB; and back home.
    bool openSystemLocation(const DB_Element& location, bool adminReadOnly);
    bool closeSystemLocation();

    // Creates the multi-location database's file; the project keeps the
    // object, open for writing.
    bool createPlurionDB();

    // Expunges the sessions of every slot from the multiwrite databases and
    // from the system and multi-location databases; the message is (141, 46)
    // with each failure embedded.
    bool expungeAllDbs();

private:
    // Kept for the calls made inside the project's operations.
    bool openInternal(std::string_view location);
    // One administration database made and opened for reading; false with
    // error_ set.
    bool openAdministration(std::unique_ptr<DB_DB>& held, std::unique_ptr<DB_DB> made);
    // The database's file made, then opened for reading; false with error_
    // set.
    bool createForReading(DB_DB& database);
    using SecondMaker = std::function<std::unique_ptr<DB_DB>()>;
    // The first database parked and the second made under the code and
    // opened for reading; a failure puts the first back.
    bool openSecond(std::string_view code, DB_DB* first, const SecondMaker& make);
    bool internalExpungeDbs(DB_Iterator& walk);
    // Save work of the system database (and, at the hub, of the
    // multi-location one) before the system database changes location.
    bool saveBeforeSwitch(bool hub);
    // The work saved, the slot given back and the project closed before the
    // system database changes location.
    bool leaveLocation(bool hub);
    // Logs the remembered user in again by name.
    bool loginAgain(bool requireFree);

    std::string name_;
    MR_Message error_;
    DB_DB* suspendedDB_ = nullptr;
    std::unique_ptr<DB_DB> secondDB_;
    std::string savedName_;
    std::string userName_;
    std::string mdbName_;
    bool atHome_ = true;
    bool adminReadOnly_ = false;
    // The administration databases the project made.
    std::unique_ptr<DB_DB> systemDB_;
    std::unique_ptr<DB_DB> plurionDB_;
    std::unique_ptr<DB_DB> commsDB_;
    std::unique_ptr<DB_DB> miscDB_;
};
