// The spool table of a spool or field: the items it holds, in order, each
// with its part number.
#include <array>

#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/iso_spool/record_tables.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spool_records;

void write_items(std::span<const int32_t, 2> element, std::span<const int32_t> references,
                 std::span<const int32_t> tube_flags, int32_t count, int32_t& status) {
    const RecordFrame frame;
    bool failed_move = false;
    const int32_t type = enter_element(element, failed_move);
    if (failed_move) {
        status = 1;
        return;
    }
    if (type == 0) {
        status = 9;
        return;
    }
    if (type != spool_names::kSpool && type != spool_names::kField) {
        status = 1;
        return;
    }
    // A count the table cannot hold, or that the words given do not cover,
    // leaves the table as it is.
    if (count < 0 || count > spool_names::kSpoolTableRoom ||
        references.size() < 2 * static_cast<std::size_t>(count) || tube_flags.size() < static_cast<std::size_t>(count)) {
        status = 2;
        return;
    }
    if (!remove_entries(spool_names::kSpoolTable, type, spool_names::kSpoolTableRoom)) {
        status = 9;
        return;
    }
    static constexpr std::array<int32_t, 1> kUnnumbered{0};
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::array<int32_t, 3> key{references[2 * at], references[2 * at + 1], tube_flags[at]};
        if (!put_entry(spool_names::kSpoolTable, i + 1, key, kUnnumbered, type)) {
            status = 9;
            return;
        }
    }
}

}  // namespace

void SPLPUT(std::span<const int32_t, 2> element, std::span<const int32_t> references,
            std::span<const int32_t> tube_flags, int32_t count, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/SPLPUT");
    status = 0;
    write_items(element, references, tube_flags, count, status);
}

void SPLUNS(std::span<const int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("iso_spool/SPLUNS");
    status = 0;
    write_items(element, {}, {}, 0, status);
}

}  // namespace krv
