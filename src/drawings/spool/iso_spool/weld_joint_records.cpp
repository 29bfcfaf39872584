// The tables of welds and joints: the two item ends an implied weld or
// joint joins, the component of a real weld and the component end of an
// additional weld.
#include <array>

#include "drawings/spool/engine/spool_name_codes.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "drawings/spool/iso_spool/record_tables.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_records;

// Every entry written in this file holds its data in the key words and this one constant word as
// its value, which is why WJTGET copies back only the key.
constexpr std::array<int32_t, 1> kMark{spool_names::kEntryMark};

// The table must be the element's own: the implied-weld table on an implied
// weld, the joint table on a joint. The element's type, 0 with the status
// set otherwise.
int32_t enter_weld_or_joint(int32_t table, std::span<const int32_t, 2> element, int32_t& status) {
    // enter_element answers 0 for both of its failures, so failed_move has to be tested before the
    // type. An element that cannot be made current gives 1, one whose type cannot be read gives 9.
    bool failed_move = false;
    const int32_t type = enter_element(element, failed_move);
    if (failed_move) {
        status = 1;
        return 0;
    }
    if (type == 0) {
        status = 9;
        return 0;
    }
    // A mixed pair, such as the joint table with an implied weld, stops here before an entry is
    // read or removed.
    const bool own = (table == spool_names::kImpliedWeldTable && type == spool_names::kImpliedWeld) ||
                     (table == spool_names::kImpliedJointTable && type == spool_names::kImpliedJoint);
    if (!own) {
        status = 1;
        return 0;
    }
    return type;
}

// Replaces both ends, or only clears the table when first is null, which is how WJTUNS calls it.
// Second must not be null when first is given, as it is dereferenced without a test of its own.
void write_ends(int32_t table, std::span<const int32_t, 2> element, const SpoolEndWords* first,
                const SpoolEndWords* second, int32_t& status) {
    const RecordFrame frame;
    status = 0;
    const int32_t type = enter_weld_or_joint(table, element, status);
    if (type == 0) return;
    // The old ends go first, so that entries 1 and 2 are free for the new ones. Nothing here puts
    // them back, so a 9 from a later put does not mean that the table is unchanged.
    if (!remove_entries(table, type, 2)) {
        status = 9;
        return;
    }
    if (first == nullptr) return;
    // The entry number is what tells the ends apart: WJTGET returns entry 1 as first and entry 2
    // as second. A refused first put skips the second.
    if (!put_entry(table, 1, *first, kMark, type) || !put_entry(table, 2, *second, kMark, type)) status = 9;
}

// The single entry of a real or an additional weld's table.
void write_single(int32_t weld_type, int32_t table, std::span<const int32_t, 2> element,
                  std::span<const int32_t> key, int32_t& status) {
    const RecordFrame frame;
    status = 0;
    bool failed_move = false;
    const int32_t type = enter_element(element, failed_move);
    // A type that could not be read is 0 and so differs from weld_type. It is answered with 1
    // here, where the two-ended tables answer 9.
    if (failed_move || type != weld_type) {
        status = 1;
        return;
    }
    if (!remove_entries(table, type, 1)) {
        status = 9;
        return;
    }
    // An empty key means removal only, as RWDUNS and AWDUNS ask for. Otherwise the length of the
    // key decides the entry's shape: two words for a real weld, three for an additional one.
    if (!key.empty() && !put_entry(table, 1, key, kMark, type)) status = 9;
}

}  // namespace

void WJTPUT(int32_t table, std::span<const int32_t, 2> element, const SpoolEndWords& first,
            const SpoolEndWords& second, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/WJTPUT");
    write_ends(table, element, &first, &second, status);
}

void WJTUNS(int32_t table, std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/WJTUNS");
    write_ends(table, element, nullptr, nullptr, status);
}

void WJTGET(int32_t table, std::span<const int32_t, 2> element, SpoolEndWords& first, SpoolEndWords& second,
            int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/WJTGET");
    const RecordFrame frame;
    status = 0;
    // Cleared before the checks, so that a wrong table or element also hands back zeros and not
    // the caller's old words.
    first = {};
    second = {};
    if (enter_weld_or_joint(table, element, status) == 0) return;
    SpoolEndWords* ends[] = {&first, &second};
    for (int32_t entry = 1; entry <= 2; ++entry) {
        spooling::TableRow row;
        int32_t code = 0;
        // The key count is tested before key(0) to key(3) are read. If entry 2 fails after entry 1
        // was copied, both ends are cleared again, so the caller gets two ends or none.
        if (spooling::read_row(table, entry, row, code) != spooling::RowRead::found || row.key_count < 4) {
            first = {};
            second = {};
            status = 9;
            return;
        }
        for (int32_t k = 0; k < 4; ++k) (*ends[entry - 1])[static_cast<std::size_t>(k)] = row.key(k);
    }
}

void RWDPUT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> component, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/RWDPUT");
    const std::array<int32_t, 2> key{component[0], component[1]};
    write_single(spool_names::kRealWeld, spool_names::kRealWeldTable, element, key, status);
}

void RWDUNS(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/RWDUNS");
    write_single(spool_names::kRealWeld, spool_names::kRealWeldTable, element, {}, status);
}

void AWDPUT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> component, int32_t point,
            int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/AWDPUT");
    // The p-point number is the third key word, after the two words of the component reference.
    const std::array<int32_t, 3> key{component[0], component[1], point};
    write_single(spool_names::kAdditionalWeld, spool_names::kAdditionalWeldTable, element, key, status);
}

void AWDUNS(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/AWDUNS");
    write_single(spool_names::kAdditionalWeld, spool_names::kAdditionalWeldTable, element, {}, status);
}

}  // namespace krv
