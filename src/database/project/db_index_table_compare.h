#pragma once
// A walk over the entries of a system table that differ between two states
// of one database: now and its latest mark, or now and a saved session. The
// index table's differences are the elements modified, inserted (present only
// in the later state) and deleted (present only in the earlier state).
// Implemented in db_index_table_compare.cpp.
#include <array>
#include <cstdint>
#include <utility>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_DB;

class DB_SystemTableCompare {
public:
    DB_SystemTableCompare(const DB_SystemTableCompare&) = delete;
    DB_SystemTableCompare& operator=(const DB_SystemTableCompare&) = delete;
    virtual ~DB_SystemTableCompare();

    // The next difference; true while one is found.
    bool next();
    bool modified() const { return state_ == kModified; }
    bool inserted() const { return state_ == kInserted; }
    bool deleted() const { return state_ == kDeleted; }
    bool finished() const { return state_ == kFinished; }
    // The current difference's element; once finished, the one kept from
    // before.
    const DB_Element& dbele();
    void dataOnFirst(std::pair<int, int>& data) const { data = {first_[0], first_[1]}; }
    void dataOnSecond(std::pair<int, int>& data) const { data = {second_[0], second_[1]}; }
    // The last failure of any comparison; empty when none failed.
    static MR_Message returnError() { return dberror_; }

protected:
    DB_SystemTableCompare() = default;
    // Starts the comparison with the kernel's answer to its start call and, if
    // it started, steps to the first difference.
    void begin(int32_t started);
    static void setError(int module, int number);

private:
    static constexpr int32_t kModified = 1;
    static constexpr int32_t kInserted = 2;
    static constexpr int32_t kDeleted = 3;
    static constexpr int32_t kFinished = 4;

    std::array<int32_t, 2> key_{};
    std::array<int32_t, 2> first_{};
    std::array<int32_t, 2> second_{};
    DB_Element element_;
    int32_t state_ = kFinished;
    static MR_Message dberror_;
};

class DB_IndexTableCompare : public DB_SystemTableCompare {
public:
    // The database now against its latest mark.
    explicit DB_IndexTableCompare(const DB_DB* database);
    // The database now against a session of an extract (0: its own).
    DB_IndexTableCompare(const DB_DB* database, int32_t extract, int32_t session);
};

class DB_ClaimTableCompare : public DB_SystemTableCompare {
public:
    // The claim table now against a session of the database's own extract.
    DB_ClaimTableCompare(const DB_DB* database, int32_t session);
};
