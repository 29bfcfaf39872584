#pragma once
// The way to what only a database's file can answer: the DB element's
// database (its DBNO and EXTNO, extract 0 read as 1) is asked where it is
// open in the current MDB; otherwise it is opened for reading for the one
// request (or only given its object, for the rows that need no file) and
// closed again on every path, a failed question included, so that the open
// set is as it was. The current element must be the DB element.
// Implemented in database_file_route.cpp.
#include <cstdint>
#include <functional>

#include "database/access/getattlib/getter_checks.h"

namespace krv::system_family {

struct DatabaseFile {
    int32_t number = 0;
    int32_t extract = 1;
    bool open_here = false;  // open in the current MDB, not opened for the request
    int32_t token = 0;       // the file token of a file opened for the request
};

enum class RouteOpening { read_file, object_only };

// The status of ask on the database; 201 for an element that describes no
// database, 220, with the pending message output, when it cannot be opened. A message of the closing is output.
int32_t through_database_file(GetterElement element, RouteOpening opening,
                              const std::function<int32_t(const DatabaseFile&)>& ask);

}  // namespace krv::system_family
