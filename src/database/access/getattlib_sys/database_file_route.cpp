// The database-file route of the system family.
#include "database/access/getattlib_sys/database_file_route.h"

#include "database/access/getattlib_sys/system_types.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/database_state_bridges.h"

namespace krv::system_family {
namespace {

constexpr int32_t kReadMode = 1;

// Closes what the request opened, whichever way the request ends.
class OpenedForRequest {
public:
    explicit OpenedForRequest(int32_t number) : number_(number) {}
    ~OpenedForRequest() {
        int32_t flag = 0;
        CLOSDB(number_, flag);
        if (flag != 0) MDBERR();
    }
    OpenedForRequest(const OpenedForRequest&) = delete;
    OpenedForRequest& operator=(const OpenedForRequest&) = delete;

private:
    int32_t number_;
};

}  // namespace

int32_t through_database_file(GetterElement element, RouteOpening opening,
                              const std::function<int32_t(const DatabaseFile&)>& ask) {
    DatabaseFile file;
    // Only a DB element describes a database; any other has no file to ask.
    if (!read_integer(kNumberAttribute, file.number)) return kWrongType;
    read_integer(kExtractAttribute, file.extract);
    if (file.extract == 0) file.extract = 1;
    if (DBSOPN(element) != 0) {
        file.open_here = true;
        return ask(file);
    }
    const int32_t made = opening == RouteOpening::read_file ? MDBCNF(element, kReadMode, file.token) : MDBCN(element);
    if (made == 0) {
        DBOUTE();
        return kUnreachable;
    }
    const OpenedForRequest opened(file.number);
    return ask(file);
}

}  // namespace krv::system_family
