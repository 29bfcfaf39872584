#pragma once
// The MDB: the ordered list of the databases open together.
// Implemented in pending.cpp.
#include <cstdint>
#include <string>

class DB_DB;
class MR_Message;

class DB_MDB {
public:
    static const DB_MDB& instance();
    int32_t ndbs() const;
    // In list order; type 0 stands for any type. Null when there is none.
    const DB_DB* first(int32_t type) const;
    const DB_DB* next(const DB_DB* database, int32_t type) const;
    const DB_DB* prev(const DB_DB* database, int32_t type) const;
    // 0-based position in the list; -1 when absent.
    int32_t getIndex(const DB_DB* database) const;
    // The comment that saveWork without one gives the session.
    std::string getSessionComment() const;
    // Over every database of the list; false with the reasons in returnError.
    bool getWork() const;
    bool quitWork() const;
    bool saveWork() const;
    bool saveWork(const std::string& comment) const;
    const MR_Message& returnError() const;
};
