// The next common free number: from the larger of the two next free
// numbers, up by one until a number is free as both kinds.
#include "database/access/getattlib_sys/free_numbers.h"

#include <algorithm>

#include "database/project/sysdblib/database_numbers.h"

namespace krv::system_family {
namespace {

constexpr int32_t kHighestTried = 8000;

}  // namespace

bool next_common_free_number(int32_t& number) {
    int32_t database = 0;
    int32_t file = 0;
    if (!NXTDBN(database) || !NXTFLN(file)) return false;
    if (database == file) {
        number = database;
        return true;
    }
    for (int32_t candidate = std::max(database, file); candidate <= kHighestTried; ++candidate) {
        if (CHKDBN(candidate) && CHKFLN(candidate)) {
            number = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace krv::system_family
