// The schematic reference databases of the current MDB: counting them,
// finding one by name, its format test and emptiness, and selecting it.
// Every kernel error met on the way is cleared, and the element that was
// current is made current again.
#include <algorithm>
#include <array>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "database/project/mdblib/database_marker.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using namespace settings_status;

// With this trace flag set, a reference database of another format version
// is selected all the same.
constexpr int32_t kFormatTestOffFlag = 7;

using settings_reads::KeptElement;
using settings_reads::take_kernel_error;

namespace {

// Steps to the world of the first or next reference database; false at the
// end (kernel error 6) or on another error, which `error` then holds.
bool next_reference_database(bool first, int32_t& error) {
    MDNXDB(first ? kDbDirectionFromStart : kDbDirectionForward, kReferenceDatabaseType);
    const int32_t code = take_kernel_error();
    error = code == kNoFurtherElement ? 0 : code;
    return code == 0;
}

// The database's printable name as a counted text, one character per word.
bool printable_name(int32_t database, DatabaseName& name) {
    std::ranges::fill(name, 0);
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(database, std::span<int32_t>(name).subspan(1), length, flag);
    name[0] = std::clamp<int32_t>(length, 0, static_cast<int32_t>(name.size()) - 1);
    return flag == 0;
}

int32_t counted_length(std::span<const int32_t> counted) {
    return counted.empty() ? 0 : std::clamp<int32_t>(counted[0], 0, static_cast<int32_t>(counted.size()) - 1);
}

// A team's databases are printed with the team's marker "*" in front, which
// the command line cannot type: a name given without it names the same
// database.
bool same_database_name(const DatabaseName& wanted, const DatabaseName& printable) {
    const auto n = static_cast<std::size_t>(wanted[0]);
    if (std::equal(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(n) + 1, printable.begin())) return true;
    constexpr int32_t kTeamMarker = '*';
    return n > 0 && wanted[1] != kTeamMarker && printable[0] == wanted[0] + 1 && printable[1] == kTeamMarker &&
           std::equal(wanted.begin() + 1, wanted.begin() + static_cast<std::ptrdiff_t>(n) + 1, printable.begin() + 2);
}

}  // namespace

void MGQREF(bool /*listing*/, int32_t& count, int32_t& only, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGQREF");
    const KeptElement kept;
    count = 0;
    only = 0;
    status = 0;
    int32_t last = 0;
    int32_t error = 0;
    for (bool first = true; next_reference_database(first, error); first = false) {
        DGETNO(last);
        ++count;
    }
    if (error != 0) {
        status = kDatabaseError;
        count = 0;
        return;
    }
    if (count == 1) only = last;
}

void MGDBNM(std::span<int32_t> result, std::span<const int32_t> first, std::span<const int32_t> second) {
    const int32_t a = counted_length(first);
    const int32_t b = counted_length(second);
    const int32_t room = static_cast<int32_t>(result.size()) - 1;
    const int32_t from_a = std::min(a, room);
    const int32_t from_b = std::min(b, room - from_a);
    std::copy_n(first.begin() + 1, from_a, result.begin() + 1);
    std::copy_n(second.begin() + 1, from_b, result.begin() + 1 + from_a);
    result[0] = from_a + from_b;
}

void MGREFD(std::span<const int32_t> word, std::span<const int32_t> name, int32_t& database, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGREFD");
    const KeptElement kept;
    status = kNotFound;
    database = 0;
    DatabaseName wanted{};
    MGDBNM(wanted, word, name);
    int32_t error = 0;
    for (bool first = true; next_reference_database(first, error); first = false) {
        int32_t number = 0;
        DGETNO(number);
        DatabaseName printable{};
        if (!printable_name(number, printable)) return;
        if (same_database_name(wanted, printable)) {
            database = number;
            status = 0;
            return;
        }
    }
}

bool MGVERS(int32_t database, int32_t& required, int32_t& found) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGVERS");
    const KeptElement kept;
    required = kRequiredFormatVersion;
    found = 1;
    DSWIT(database);
    if (take_kernel_error() != 0) return false;
    // A marker that cannot be read counts as no marker: version 1.
    std::array<int32_t, 4> marker{};
    int32_t status = 0;
    GTDBMK(marker, status);
    if (status == 0) found = marker[0] / 100;
    return found == kRequiredFormatVersion;
}

bool MGEMTY(int32_t database) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGEMTY");
    const KeptElement kept;
    DSWIT(database);
    if (take_kernel_error() != 0) return true;
    int32_t status = 0;
    CMWRLD(status);
    if (take_kernel_error() != 0 || status != 0) return true;
    return !move_down(kDbDirectionFromStart, 1);
}

void MGSELE(int32_t database, int32_t& required, int32_t& found, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSELE");
    status = 0;
    DatabaseName name{};
    printable_name(database, name);
    if (!MGVERS(database, required, found) && TRFLAG(kFormatTestOffFlag) == 0) {
        status = kWrongVersion;
        return;
    }
    if (MGEMTY(database)) {
        status = kEmptyDatabase;
        return;
    }
    ComparisonOptions& options = MGOPTS();
    options.selected_database = database;
    MGCOPY(name, options.selected_name, name[0] + 1);
}

void MGWORL(int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGWORL");
    take_kernel_error();
    DSWIT(MGOPTS().selected_database);
    status = take_kernel_error();
    if (status != 0) return;
    int32_t world = 0;
    CMWRLD(world);
    status = take_kernel_error();
    if (status == 0 && world != 0) status = world;
}

}  // namespace krv
