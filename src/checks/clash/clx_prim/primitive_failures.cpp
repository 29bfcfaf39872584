// The failures of the primitive tests, listed in the clash area so that
// each is reported once per check.
#include "checks/clash/clx_prim/primitive_failures.h"

#include <array>
#include <bit>

#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kWordsPerFailure = 5;

int32_t& failure_list() {
    static int32_t list = 0;
    return list;
}

}  // namespace

void CLRXFL(int32_t error, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    // The bits are tested one by one, so error 3 gives two entries, kinds 1 and 2; other bits are
    // ignored.
    if ((error & 1) != 0) CLRXFS(1, reference, representation, distance);
    if ((error & 2) != 0) CLRXFS(2, reference, representation, distance);
}

void CLRXFS(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    int32_t& list = failure_list();
    // The handle is kept between calls, so the element behind it may be gone; a new list is then
    // begun.
    if (list == 0 || !HQEXST(list)) HCRTEL(clash_area(), 0, 0, list);
    if (list == 0) return;
    // The distance is held as its bit pattern, so only an exactly equal one counts as already
    // reported.
    const std::array<int32_t, kWordsPerFailure> entry{kind, reference[0], reference[1], representation,
                                                      std::bit_cast<int32_t>(distance)};
    const int32_t words = HQLNIR(list);
    std::array<int32_t, kWordsPerFailure> held{};
    // Entries start at words 1, 6, 11 and so on; the bound admits whole entries only, and an empty
    // list goes straight to the append.
    for (int32_t at = 1; at + kWordsPerFailure - 1 <= words; at += kWordsPerFailure) {
        HGETIA(list, at, held, kWordsPerFailure);
        if (held == entry) return;
    }
    HPUTIA(list, words + 1, entry, kWordsPerFailure);
    CLRXFI(kind, reference, representation, distance);
}

void CLRXFI(int32_t kind, std::span<const int32_t, 2> reference, int32_t representation, float distance) {
    static constexpr std::array<const char*, 4> kRepresentations{
        "$/[???] representation,", "$/hard representation,", "$/insulation representation,",
        "$/soft representation,"};
    // A negative first word stands for the tube, as in the store's keys; the element itself is
    // looked up by the positive reference.
    const ClashKey key{{reference[0], reference[1]}};
    OCPUSH();
    OCSEL("DEBUG");
    OCMES("$/Clasher internal failure  -  ");
    {
        const DB_StackGuard kept;
        go_to_reference(key.reference());
        CRNEW(key.reference(), key.tube(), false, {});
        db_clear_error();
    }
    // Values outside 1 to 3 take entry 0, which keeps the index within the table.
    OCMES(kRepresentations[static_cast<std::size_t>(representation >= 1 && representation <= 3 ? representation : 0)]);
    // An overlap is printed as a positive length: -2.5 comes out as 2.5 mm overlap.
    if (distance <= 0.0F) {
        OCMESR(" $S mm overlap,", -distance, 3);
    } else {
        OCMESR(" $S mm gap/clearance,", distance, 3);
    }
    // The suffix marks a distance whose sign runs against the operation: below 0 for an expansion,
    // above 0 for a contraction. Zero gets none.
    if (kind == 1) {
        OCMES(distance < 0.0F ? " profile expansion failure (in negative)" : " profile expansion failure");
    } else if (kind == 2) {
        OCMES(distance > 0.0F ? " profile contraction failure (in negative)" : " profile contraction failure");
    } else {
        OCMES(" [???] failure");
    }
    OCMES("$/");
    OCPOP();
}

void clear_primitive_failures() {
    int32_t& list = failure_list();
    if (list != 0 && HQEXST(list)) HDLTEL(list);
    // With the handle back at 0 the next failure begins a new list, and failures reported before
    // are reported again.
    list = 0;
}

}  // namespace krv
