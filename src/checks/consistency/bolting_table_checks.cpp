// The bolting and nominal-bore table checks: a selected bolting entry and
// its bolting element with the extra items it asks for, and every row of a
// nominal-bore table against the table as it is loaded.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/consistency/catalogue_checks.h"
#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_values.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

// Named, not anonymous: the checks' library is built in batches of files,
// and the other checks have helpers of the same names.
namespace bolting_table_check {

// The bolting data as the bolting layer holds it: a specification entry's
// bolt catalogue element, its fixed length, its table of standard lengths
// and the extra items that go with each bolt.
constexpr int32_t kBoltingElement = name_code("BLCR");
constexpr int32_t kFixedLength = name_code("BFLN");
constexpr int32_t kStandardLengths = name_code("BLRT");
constexpr int32_t kLengths = name_code("BLNS");
constexpr int32_t kExtraItems = name_code("BITM");
// The values a bore table's PURP may have; CHNBOR reports any other.
constexpr std::array<int32_t, 4> kTableCodes{kBoltRodTable, kBoltLengthTable, kBoreTable, kBoltDiameterTable};
constexpr int32_t kInchBore = name_code("INCBOR");
constexpr int32_t kMillimetreBore = name_code("MMBOR");
// Capacity of the buffer for standard lengths, passed to DGETRA as the incoming count.
constexpr std::size_t kMostLengths = 200;
constexpr std::size_t kMostItems = 10;
// The millimetres of an inch, with room for the tables' rounding.
constexpr float kLeastRatio = 24.0F;
// Both limits are themselves accepted: 4 inch with 100 mm gives 25 and passes, 0.5 inch with 15 mm
// gives 30 and is reported.
constexpr float kMostRatio = 27.0F;

}  // namespace bolting_table_check

using namespace bolting_table_check;

// Follows the specification entry to its bolting element, then to that element's table of standard
// lengths, checking values on the way. A reference that can't be followed ends the check, while a
// bad value is reported and the check goes on.
void CHSBOL(std::span<const int32_t, 2> entry, std::span<int32_t, 2> bolting) {
    const DataconTrace trace("datacon/CHSBOL");
    using namespace datacon;
    DCSTAT& state = check_state();
    // Cleared first, so the caller gets a null reference unless the bolting element is actually
    // reached.
    bolting[0] = 0;
    bolting[1] = 0;
    const CheckReference specification{entry[0], entry[1]};
    if (!go_to(specification)) {
        MRSHSH(1, kSingleBolt);
        return COERR(275, 30);
    }
    // Reports name the entry until its bolting element is reached; after that the same three
    // fields are switched to the element.
    state.reportType = kSpecComponent;
    state.curRef = specification;
    state.headerDone = false;
    CheckReference element{};
    read_reference(kBoltingElement, element);
    MRSHSH(1, kBoltingElement);
    // An entry without a bolting element is left without an error.
    if (is_null(element)) return;
    if (!go_to(element)) return COERR(256, 160);
    std::copy(element.begin(), element.end(), bolting.begin());
    state.reportType = kSingleBolt;
    state.curRef = element;
    state.headerDone = false;
    float length = 0.0F;
    read_real(kFixedLength, length);
    // Only a negative length is an error; zero, also the starting value, passes.
    if (length < 0.0F) COERR(276, 40);
    if (BPARAM(name_code("BDIA")) < 0.0F) COERR(277, 50);
    CheckReference standard{};
    read_reference(kStandardLengths, standard);
    // The table of standard lengths is optional, but once named it must be reachable and hold at
    // least one length.
    if (is_null(standard)) return;
    const KeptStack kept;
    if (!go_to(standard)) return COERR(256, 160);
    std::array<float, kMostLengths> lengths{};
    // The count goes in as the room available and comes back as the number read.
    int32_t count = static_cast<int32_t>(lengths.size());
    DGETRA(kLengths, lengths, count);
    if (!kernel_ok() || count <= 0) COERR(278, 60);
}

// Reads the element's list of extra items, has BPPSLX choose an entry for each, and puts each
// chosen entry through CHSBOL.
void CHBITE(std::span<const int32_t, 2> bolting) {
    const DataconTrace trace("datacon/CHBITE");
    using namespace datacon;
    DCSTAT& state = check_state();
    const CheckReference element{bolting[0], bolting[1]};
    if (!go_to(element)) return;
    std::array<int32_t, kMostItems> items{};
    int32_t count = static_cast<int32_t>(items.size());
    DGETIA(kExtraItems, items, count);
    // A failed read counts as an empty list, so the loop does nothing.
    if (!kernel_ok()) count = 0;
    // Keeps the index inside the array whatever count came back.
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(items.size()));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t item = items[static_cast<std::size_t>(i)];
        std::array<int32_t, 2> chosen{};
        int32_t status = 0;
        BPPSLX(item, 1, chosen, status);
        // The answer is dropped on purpose of the test below: `status` alone decides whether the
        // choice worked.
        kernel_ok();
        if (status != 0) {
            // Set again for each failure, because CHSBOL on an earlier item has moved the report
            // to that item's own element.
            state.reportType = kSingleBolt;
            state.curRef = element;
            state.headerDone = false;
            MRSHSH(1, item);
            COERR(280, 80);
            continue;
        }
        // The element found for an extra item is not followed further, so its own extra items are
        // not checked here and the check goes one level deep.
        std::array<int32_t, 2> ignored{};
        CHSBOL(chosen, ignored);
    }
}

// Checks one row's two bores for presence and ratio, then compares them with the rows loaded for
// `table`. The NBR calls read that loaded table, so NBORIN has to come first, as CHNBOR arranges.
void CHNB(std::span<const int32_t, 2> row, int32_t table) {
    const DataconTrace trace("datacon/CHNB");
    using namespace datacon;
    DCSTAT& state = check_state();
    const CheckReference element{row[0], row[1]};
    state.reportType = kBoreRow;
    state.headerDone = false;
    state.curRef = element;
    const KeptStack kept;
    if (!go_to(element)) return;
    float inches = 0.0F;
    float millimetres = 0.0F;
    read_real(kInchBore, inches);
    read_real(kMillimetreBore, millimetres);
    if (inches == 0.0F) {
        MRSHSH(1, kInchBore);
        COERR(282, 20);
    }
    if (millimetres == 0.0F) {
        MRSHSH(1, kMillimetreBore);
        COERR(282, 20);
    }
    // Waits until both bores have been tested, so a row lacking both gets two reports; it also
    // keeps the division below from a zero divisor.
    if (inches == 0.0F || millimetres == 0.0F) return;
    const float ratio = millimetres / inches;
    if (ratio < kLeastRatio || ratio > kMostRatio) COERR(283, 30);
    int32_t rows = 0;
    NBRCNT(table, rows);
    for (int32_t i = 1; i <= rows; ++i) {
        float a = 0.0F;
        float n = 0.0F;
        std::array<int32_t, 2> other{};
        NBRPAI(table, i, a, n);
        NBRREF(table, i, other);
        // The comparison is exact. The row meets itself in the loaded table, and its reference is
        // what tells it from a true duplicate.
        if (a == inches && n == millimetres) {
            if (other[0] == element[0] && other[1] == element[1]) continue;
            MRSREF(1, other);
            COERR(284, 40);
        } else if (a == inches) {
            // Same inches but other millimetres, such as 4/100 against 4/110. The inserts name the
            // shared bore first and the differing one second; the next case swaps them.
            MRSREF(1, other);
            MRSHSH(1, kInchBore);
            MRSHSH(2, kMillimetreBore);
            COERR(285, 50);
        } else if (n == millimetres) {
            MRSREF(1, other);
            MRSHSH(1, kMillimetreBore);
            MRSHSH(2, kInchBore);
            COERR(285, 50);
        }
    }
}

void CHNBOR(std::span<const int32_t, 2> reference, int32_t type) {
    const DataconTrace trace("datacon/CHNBOR");
    using namespace datacon;
    DCSTAT& state = check_state();
    const KeptStack kept;
    state.headerDone = false;
    NBORIN();
    const CheckReference element{reference[0], reference[1]};
    if (!go_to(element)) return db_clear_error();
    if (type == datacon::kBoreTable) {
        state.reportType = datacon::kBoreTable;
        state.curRef = element;
        int32_t table = 0;
        read_word(name_code("PURP"), table);
        // An unknown purpose is reported, but the rows are still checked with it.
        if (std::find(kTableCodes.begin(), kTableCodes.end(), table) == kTableCodes.end()) COERR(281, 10);
        // The rows are gathered before any is checked, because CHNB moves the current element and
        // the walk needs to stay on the table.
        std::vector<CheckReference> rows;
        for (int32_t n = 1; n <= kDeepestWalk; ++n) {
            DFIND(kDbDirectionFromStart, n);
            CheckReference row{};
            // The first position without a readable member ends the walk; kDeepestWalk bounds it
            // otherwise.
            if (!kernel_ok() || !read_own(row)) break;
            rows.push_back(row);
            // Steps back up to the table so that the next DFIND counts among its members again.
            DRETUR();
            if (!kernel_ok()) break;
        }
        for (const CheckReference& row : rows) CHNB(row, table);
    } else if (type == kBoreRow) {
        // A row checked on its own is compared with the table it belongs
        // to, as the walk over that table would compare it.
        CheckReference owner{};
        // Stays 0 when the owner can't be reached, and CHNB is then called with 0.
        int32_t table = 0;
        if (read_owner(owner) && go_to(owner)) read_word(name_code("PURP"), table);
        CHNB(element, table);
    }
    db_clear_error();
}

}  // namespace krv
