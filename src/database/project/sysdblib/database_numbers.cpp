/*
 * Finds unused file, database and extract numbers by marking those in use and looking for gaps.
 * ALLDBS and ALLEXS walk the system database and fill the marks, the NXT routines take the lowest
 * unmarked number, and the CHK routines look at a single mark. Number n sits at index n - 1
 * throughout. Nothing is reserved: a number counts as used only once a listed element holds it, so
 * asking twice in between gives the same answer.
 */
#include "database/project/sysdblib/database_numbers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_scans.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kFileNumber = name_code("FINO");
constexpr int32_t kRangeType = name_code("LOCRNG");
constexpr int32_t kLowestExtract = name_code("EXTLO");
constexpr int32_t kHighestExtract = name_code("EXTHI");
constexpr int32_t kTrue = -1;

// An integer attribute of the current element; false (the error cleared)
// when it cannot be read.
bool try_read_integer(int32_t attribute, int32_t& value) {
    DGETI(attribute, value);
    return take_kernel_error() == 0;
}

void mark(std::span<int32_t> used, int32_t size, int32_t number) {
    // Values outside 1 to size are dropped silently, which also protects the index: with size
    // 7000, a database number 7500 leaves no mark.
    if (number >= 1 && number <= size) used[static_cast<std::size_t>(number - 1)] = kTrue;
}

void clear(std::span<int32_t> used, int32_t size) { std::fill_n(used.begin(), std::max(size, 0), 0); }

// The first unmarked number of low..high; 0 when every one is marked.
int32_t first_free(const std::vector<int32_t>& used, int32_t low, int32_t high) {
    // The caller must keep low at 1 or more and high within the marks, as nothing is checked here.
    // Marks {-1, 0, -1} over 1 to 3 give 2; a low above high gives 0.
    for (int32_t number = low; number <= high; ++number) {
        if (used[static_cast<std::size_t>(number - 1)] == 0) return number;
    }
    return 0;
}

// The marks of the attribute's values, or nothing when the lists could not
// be read.
bool marked(int32_t attribute, bool all, int32_t size, std::vector<int32_t>& used) {
    used.assign(static_cast<std::size_t>(size), 0);
    return ALLDBS(attribute, all, used, size);
}

// The extract range of this location ("/*GL" of the multi-location
// database, its first range element).
void extract_range(int32_t& low, int32_t& high) {
    // Both ends stay 0 when the element or a range member is missing, and an end that cannot be
    // read is 0 too; NXTEXN takes a 0 as "no range".
    low = high = 0;
    const KeptPosition kept;
    if (!reach_named(kMultiLocationDbno, "/*GL")) return;
    walk_members([&] {
        if (current_type() != kRangeType) return true;
        if (!try_read_integer(kLowestExtract, low)) low = 0;
        if (!try_read_integer(kHighestExtract, high)) high = 0;
        // Answering false ends the walk, so later range members are ignored.
        return false;
    });
}

}  // namespace

bool ALLDBS(int32_t attribute, bool all, std::span<int32_t> used, int32_t size) {
    const SysdblibTrace trace("sysdblib/ALLDBS");
    // A size larger than the span is cut to it, so neither clear nor mark can write past the end.
    size = std::min<int32_t>(size, static_cast<int32_t>(used.size()));
    clear(used, size);
    // The scan moves the current element and does not restore it, so the position is kept here.
    const KeptPosition kept;
    return for_each_team_database([&] {
        if (!all && is_foreign_current()) return true;
        if (is_extract_current()) return true;
        int32_t value = 0;
        // A database whose attribute cannot be read is skipped and the scan goes on; only the walk
        // itself can make the result false.
        if (try_read_integer(attribute, value)) mark(used, size, value);
        return true;
    });
}

bool ALLEXS(int32_t number, std::span<int32_t> used, int32_t size) {
    const SysdblibTrace trace("sysdblib/ALLEXS");
    size = std::min<int32_t>(size, static_cast<int32_t>(used.size()));
    clear(used, size);
    const KeptPosition kept;
    // Builds the visitor for both scans. zero_is_one is captured by value because the parameter is
    // gone once the outer lambda returns, while the other names belong to ALLEXS and outlive both
    // walks.
    const auto marker = [&](bool zero_is_one) {
        return [&, zero_is_one] {
            int32_t database = 0;
            if (!try_read_integer(kDatabaseNumber, database) || database != number) return true;
            int32_t extract = 0;
            if (!try_read_integer(kExtractNumber, extract)) return true;
            // An extract 0 in a team's list becomes 1 and marks index 0; in a user's list it stays
            // 0 and mark drops it.
            if (extract == 0 && zero_is_one) extract = 1;
            mark(used, size, extract);
            return true;
        };
    };
    if (!for_each_team_database(marker(true))) return false;
    return for_each_user_extract(marker(false));
}

bool NXTFLN(int32_t& number) {
    const SysdblibTrace trace("sysdblib/NXTFLN");
    std::vector<int32_t> used;
    // With all false, file numbers of foreign databases do not block a number here; NXTDBN passes
    // true, so foreign database numbers do.
    if (!marked(kFileNumber, false, kFileNumbers, used)) return false;
    // When all are taken, number is set to 0; when the lists could not be read, it keeps the
    // caller's value.
    number = first_free(used, 1, kFileNumbers);
    return number != 0;
}

bool NXTDBN(int32_t& number) {
    const SysdblibTrace trace("sysdblib/NXTDBN");
    std::vector<int32_t> used;
    if (!marked(kDatabaseNumber, true, kHandedDatabaseNumbers, used)) return false;
    number = first_free(used, 1, kHandedDatabaseNumbers);
    return number != 0;
}

bool NXTEXN(int32_t number, int32_t& extract) {
    const SysdblibTrace trace("sysdblib/NXTEXN");
    std::vector<int32_t> used(kExtractNumbers, 0);
    if (!ALLEXS(number, used, kExtractNumbers)) return false;
    int32_t low = 1;
    int32_t high = kExtractNumbers;
    if (ISPLZN()) {
        extract_range(low, high);
        if (low == 0 || high == 0) {
            // The two ends are handed over before ERROR, which puts out the message that uses
            // them.
            MRSINT(1, low);
            MRSINT(2, high);
            ERROR(1, 365, true);
            return false;
        }
        // Brings the location's range inside the marks, as first_free requires: 8000 to 9000 is
        // searched as 8000 to 8191.
        low = std::max(low, 1);
        high = std::min(high, kExtractNumbers);
    }
    extract = first_free(used, low, high);
    return extract != 0;
}

bool CHKFLN(int32_t number) {
    const SysdblibTrace trace("sysdblib/CHKFLN");
    // Must come before the lookup, which indexes with number - 1.
    if (number < 1 || number > kFileNumbers) return false;
    std::vector<int32_t> used;
    return marked(kFileNumber, false, kFileNumbers, used) && used[static_cast<std::size_t>(number - 1)] == 0;
}

bool CHKDBN(int32_t number) {
    const SysdblibTrace trace("sysdblib/CHKDBN");
    // The checked range is wider than the one handed out: 7500 can pass here though NXTDBN does
    // not offer it.
    if (number < 1 || number > kCheckedDatabaseNumbers) return false;
    std::vector<int32_t> used;
    return marked(kDatabaseNumber, true, kCheckedDatabaseNumbers, used) &&
           used[static_cast<std::size_t>(number - 1)] == 0;
}

}  // namespace krv
