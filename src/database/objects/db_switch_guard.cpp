/*
 * Holds the one process-wide table of session entries and the guard built on it, which reads a
 * database's shown state when constructed and shows that state again when destroyed, going through
 * whichever table is installed at that moment.
 */
#include "database/objects/db_switch_guard.h"

#include "runtime/messages/mr_message.h"

namespace {

constexpr int kSwitchModule = 43;
constexpr int kNoDatabase = 62;

const DB_DB* no_database(int32_t number, MR_Message& error) {
    error.Reset(kSwitchModule, kNoDatabase);
    error.Int(1, number);
    return nullptr;
}

DB_SessionSwitch& installed() {
    // Until an install only find may be called, as the other seven entries are null.
    static DB_SessionSwitch entries{&no_database, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return entries;
}

}  // namespace

const DB_SessionSwitch& DB_SessionSwitch::entries() { return installed(); }

void DB_SessionSwitch::install(const DB_SessionSwitch& entries) { installed() = entries; }

DB_SwitchGuard::DB_SwitchGuard(const DB_DB* database) : database_(database) {
    if (database_ != nullptr) DB_SessionSwitch::entries().currentSwitch(*database_, extract_, session_);
}

DB_SwitchGuard::~DB_SwitchGuard() {
    if (database_ != nullptr) DB_SessionSwitch::entries().switchTo(*database_, extract_, session_);
}
