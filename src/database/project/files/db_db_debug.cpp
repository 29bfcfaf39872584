// The debug print of a database object, its output operator, and the memo of
// a temporary switch to an old session.
#include <string>
#include <string_view>

#include "database/project/files/db_db.h"
#include "runtime/messages/message_file.h"
#include "runtime/output/query_buffer.h"

// Prints nothing for a closed database. Otherwise the values are gathered in one buffer and go to
// DEBUGSTREAM together in the flush at the end. Values that belong to a session are read for the
// latest one, which need not be the current session printed near the top.
void DB_DB::printDebug() const {
    if (!isOpen()) return;
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    const auto line = [&buffer](std::string_view label, const auto& value) {
        buffer.Append(std::string(label));
        buffer.Append(value);
        buffer.Append();
    };
    const auto flag = [](bool value) { return value ? 1 : 0; };
    // Calls the given session reader and drops its success flag. The string starts empty, so a
    // read that fails without writing anything prints as a bare label instead of stopping the
    // dump.
    const auto text = [](bool (DB_DB::*read)(int32_t, std::string&) const, const DB_DB& database, int32_t session) {
        std::string value;
        (database.*read)(session, value);
        return value;
    };
    // The same for numbers, starting from 0: a printed 0 may be the stored value or a read that
    // failed.
    const auto integer = [](bool (DB_DB::*read)(int32_t, int32_t&) const, const DB_DB& database, int32_t session) {
        int32_t value = 0;
        (database.*read)(session, value);
        return static_cast<int>(value);
    };
    const int32_t latest = latestSession();
    const std::string date = text(&DB_DB::date, *this, latest);

    line("database", static_cast<int>(number_));
    line("Current session number = ", static_cast<int>(currentSession()));
    line("Last session number = ", static_cast<int>(latest));
    line("Date last modified = ", date);
    line("Modified this session = ", flag(hasChangedThisSession()));
    line("Description = ", text(&DB_DB::description, *this, latest));
    line("Date = ", date);
    line("Username = ", text(&DB_DB::username, *this, latest));
    line("Primary flag = ", integer(&DB_DB::primaryFlag, *this, latest));
    line("Owning session = ", integer(&DB_DB::linkedSession, *this, latest));
    line("Extract File size = ", static_cast<int>(fileSize(latest)));
    line("Previous session = ", integer(&DB_DB::previousSession, *this, latest));
    const DB_Element element = dbele();
    // The element's reference is printed as its two words with a space between: words 12 and 345
    // give "12 345".
    const int32_t* words = element->asPointer();
    line("dbele = ", std::to_string(words[0]) + " " + std::to_string(words[1]));
    line("number = ", static_cast<int>(number_));
    line("name = ", printName());
    line("fino = ", static_cast<int>(fino()));
    line("concurrency = ", static_cast<int>(concurrency_));
    line("foreign = ", flag(foreign()));
    line("area = ", static_cast<int>(area()));
    line("project = ", project());
    line("access = ", static_cast<int>(access_));
    line("claim mode = ", static_cast<int>(claimMode_));
    line("open mode = ", openMode_);
    line("type = ", static_cast<int>(type_));
    line("filetoken = ", static_cast<int>(fileToken_));
    line("extract number = ", static_cast<int>(extractNumber_));
    buffer.Append();
    buffer.Flush("DEBUGSTREAM", true);
}

// Adds nothing for a closed database, and neither ends the line nor flushes, so output can be
// chained after the name.
QU_Buffer& operator<<(QU_Buffer& buffer, const DB_DB& database) {
    if (database.isOpen()) {
        buffer.Append("name = ");
        buffer.Append(database.printName());
    }
    return buffer;
}

// Must be built before the temporary switch, since it notes the extract and session in force at
// that moment. A null database makes both this and restore do nothing.
DB_SwitchMemo::DB_SwitchMemo(DB_DB* database) : database_(database) {
    if (database_ != nullptr) database_->currentSwitch(extract_, session_);
}

// Goes back to the noted pair however many switches came between. The database is held by plain
// pointer, so it must still exist here.
void DB_SwitchMemo::restore() {
    if (database_ != nullptr) database_->switchToOldSession(extract_, session_);
}
