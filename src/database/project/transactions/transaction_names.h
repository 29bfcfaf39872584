#pragma once
// The fixed vocabularies of the transaction records of a multi-location
// project: the commands a record stands for, the operations of a command,
// and the states of commands and operations. The records store the codes,
// which stay as they are in project databases for good; the names are what
// users see and type.
//
// Each entry class keeps two maps shared by its entries, code to entry and
// upper-cased name to entry; an entry made later with the same key takes
// the place of the earlier one. The tables make every entry on first use and
// keep them until the process ends. Lookups answer null for nothing found
// and report nothing.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace krv {

// The name with every character upper-cased on its own.
std::string db_trans_name_key(std::string_view name);

class DB_TransCommands;
class DB_TransOperations;
class DB_TransStates;

// What the entries of a vocabulary share: the code and name, and the two
// lookups over every entry of the class, its table made first.
template <class Entry, class Table>
class DB_TransEntry {
public:
    int32_t code() const { return code_; }
    const std::string& name() const { return name_; }

    static const Entry* byCode(int32_t code);
    static const Entry* byName(std::string_view name);

protected:
    // Enters the entry in both maps of its class.
    DB_TransEntry(int32_t code, std::string name);

private:
    int32_t code_;
    std::string name_;
};

class DB_TransCommand : public DB_TransEntry<DB_TransCommand, DB_TransCommands> {
public:
    DB_TransCommand(int32_t code, std::string name) : DB_TransEntry(code, std::move(name)) {}
};

class DB_TransOperation : public DB_TransEntry<DB_TransOperation, DB_TransOperations> {
public:
    DB_TransOperation(int32_t code, std::string name) : DB_TransEntry(code, std::move(name)) {}
};

class DB_TransState : public DB_TransEntry<DB_TransState, DB_TransStates> {
public:
    DB_TransState(int32_t code, std::string name, std::string summary)
        : DB_TransEntry(code, std::move(name)), summary_(std::move(summary)) {}
    // The group of states it is shown under.
    const std::string& summary() const { return summary_; }

private:
    std::string summary_;
};

class DB_TransCommands {
public:
    static const DB_TransCommands& instance();
    const DB_TransCommand* findByCode(int32_t code) const { return DB_TransCommand::byCode(code); }
    const DB_TransCommand* findByName(std::string_view name) const { return DB_TransCommand::byName(name); }

    // The commands this module records.
    const DB_TransCommand* extractClaim = nullptr;        // 41
    const DB_TransCommand* extractReleaseDB = nullptr;    // 46
    const DB_TransCommand* extractFlush = nullptr;        // 49
    const DB_TransCommand* extractRelease = nullptr;      // 50
    const DB_TransCommand* extractFlushDB = nullptr;      // 51
    const DB_TransCommand* extractIssue = nullptr;        // 56
    const DB_TransCommand* extractIssueDB = nullptr;      // 57
    const DB_TransCommand* cancelCommand = nullptr;       // 65

private:
    DB_TransCommands();
    std::deque<DB_TransCommand> entries_;
};

class DB_TransOperations {
public:
    static const DB_TransOperations& instance();
    const DB_TransOperation* findByCode(int32_t code) const { return DB_TransOperation::byCode(code); }
    const DB_TransOperation* findByName(std::string_view name) const { return DB_TransOperation::byName(name); }

    // The operations this module records.
    const DB_TransOperation* extractClaim = nullptr;      // 21
    const DB_TransOperation* extractReleaseDB = nullptr;  // 27
    const DB_TransOperation* extractRelease = nullptr;    // 28
    const DB_TransOperation* extractFlushDB = nullptr;    // 29
    const DB_TransOperation* extractFlush = nullptr;      // 30
    const DB_TransOperation* extractIssueDB = nullptr;    // 31
    const DB_TransOperation* extractIssue = nullptr;      // 32

private:
    DB_TransOperations();
    std::deque<DB_TransOperation> entries_;
};

class DB_TransStates {
public:
    static const DB_TransStates& instance();
    const DB_TransState* findByCode(int32_t code) const { return DB_TransState::byCode(code); }
    const DB_TransState* findByName(std::string_view name) const { return DB_TransState::byName(name); }

    const DB_TransState* undefined = nullptr;          // 0
    const DB_TransState* complete = nullptr;           // 4
    const DB_TransState* stalled = nullptr;            // 6
    const DB_TransState* wait = nullptr;               // 10
    const DB_TransState* operationComplete = nullptr;  // 40
    const DB_TransState* processed = nullptr;          // 50
    const DB_TransState* cancelled = nullptr;          // 52

private:
    DB_TransStates();
    std::deque<DB_TransState> entries_;
};

}  // namespace krv
