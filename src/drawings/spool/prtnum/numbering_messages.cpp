/*
 * Keeps the warnings of a run as numbered texts in one scratch-area element, for a query to read
 * afterwards. SPRTEL has to come first, since PRTERR only outputs its message when there is no
 * store. Integer 1 of the element counts the texts, and text n sits at position n.
 */
#include "drawings/spool/prtnum/numbering_messages.h"

#include <array>

#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv {

namespace {

constexpr int32_t kNoSuchMessage = 287;

// The store's element in the scratch area; 0 when there is none.
int32_t& store_handle() {
    static int32_t handle = 0;
    return handle;
}

// A handle other than 0 is not enough; its element must still exist too.
bool store_exists() { return store_handle() != 0 && HQEXST(store_handle()); }

}  // namespace

int32_t numbering_message_count() { return store_exists() ? HGETI1(store_handle(), 1) : 0; }

void SPRTEL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/SPRTEL");
    int32_t& handle = store_handle();
    if (store_exists()) HDLTEL(handle);
    // Zeroed first, so that a creation that sets no handle leaves no store instead of the old
    // handle.
    handle = 0;
    PCRTEL(1, 0, handle);
    if (handle != 0) HPUTI1(handle, 1, 0);
}

void PRTERR(int32_t module, int32_t number, int32_t flag) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTERR");
    if (store_exists()) {
        std::array<char, kNumberingMessageLength> text{};
        int32_t length = 0;
        MRMESN(module, number, text, length);
        const int32_t count = HGETI1(store_handle(), 1) + 1;
        HPUTI1(store_handle(), 1, count);
        // With two texts stored, the count becomes 3, the array is lengthened to 3 and the new
        // text goes in at 3.
        HLENSA(store_handle(), count);
        HPUTS1(store_handle(), count, std::string_view(text.data(), static_cast<std::size_t>(length)), length);
    }
    MSSAGE(module, number, flag != 0);
}

void QPARTN(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/QPARTN");
    if (step == 1) {
        QADI1(numbering_message_count());
        return;
    }
    if (step != 2) return;
    const int32_t wanted = TKVALI();
    // With no store the count is 0, so any number is refused before HGETS1 is reached.
    if (wanted < 1 || wanted > numbering_message_count()) {
        MRSINT(1, wanted);
        ERROR(kNumberingModule, kNoSuchMessage, true);
        return;
    }
    std::array<char, kNumberingMessageLength> text{};
    int32_t length = 0;
    HGETS1(store_handle(), wanted, text, length);
    QADCHL(std::string_view(text.data(), static_cast<std::size_t>(length)), length);
    QADNL();
}

}  // namespace krv
