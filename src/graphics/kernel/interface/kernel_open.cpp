// Opening and closing the kernel, its callback, trace word and version text.
#include <algorithm>
#include <array>
#include <string>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_setup.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/workstation_manager.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/files/keywords.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Brings the kernel up in a memory area of its own and takes it down again, with small setters for
// the callback and trace word. GOPEN resets the shared KernelState, reads the options, creates the
// area and opens the picture store in it; GFINIS deletes the area and clears the identifiers that
// pointed into it. GOPEN makes no entry check, as it fills the table GKENTR reads, but like the
// others it ends in GKEXIT, which reports errors and commits the state.
constexpr std::string_view kOptionList = "3ESCAPE I";
constexpr std::string_view kAreaTag = "BALDUN Area 1";
constexpr int32_t kDefaultEscape = 38;
constexpr int32_t kGfinis = 736;
constexpr int32_t kGsterr = 741;
constexpr int32_t kGsttrc = 721;
constexpr int32_t kOptionError = 34;
constexpr int32_t kNoArea = 26;
constexpr int32_t kNoMoreInput = 1;  // the keyword status "NCS"

// Reads the options; false (error 34 queued) on a word the list does not know.
bool read_options(std::string_view options, int32_t& escape) {
    int32_t position = 1;
    for (;;) {
        const int32_t before = position;
        int32_t keyword = 0;
        int32_t count = 0;
        std::array<int32_t, 1> integers{};
        if (MNKEYS(kOptionList, options, position, keyword, count, integers, {}, {})) {
            if (keyword != 1) return true;
            // If the option is repeated, the last value wins.
            escape = integers[0];
            continue;
        }
        const int32_t status = MNKSTI();
        if (status == kNoMoreInput) return true;
        // Positions count from 1 and the end is exclusive: before 4 and position 8 give from 3 and
        // to 7, the characters 4 to 7. The clamps keep the range inside the options.
        const auto from = static_cast<std::size_t>(std::max(before, 1) - 1);
        const auto to = std::min(static_cast<std::size_t>(std::max(position - 1, 0)), options.size());
        std::string_view offending = from < to ? options.substr(from, to - from) : std::string_view{};
        if (!offending.empty() && offending.back() == ',') offending.remove_suffix(1);
        std::array<char, kKernelErrorTextLength> message{};
        GKKMSG(status, "FE", trim_right(offending), message);
        GKERR(kOptionError, kKernelFatal, view_of(message));
        return false;
    }
}

// The records that name elements of the kernel area forget them with it.
void forget_kernel_area() {
    KernelState& k = kernel_state();
    // Deletes nothing itself, so HDLTAR comes first; the zero tells the next GOPEN that there is
    // no area to delete.
    k.area = 0;
    k.picture_directory = k.font_list = k.scratch = k.primitive_data = k.open_picture = 0;
    picture_store_closed();
    text_layout_closed();
    font_state() = FontState{};
    workstation_manager().work_element = 0;
}

}  // namespace

void GOPEN(std::string_view options, GraphicsErrorCallback callback) {
    KernelState& k = kernel_state();
    // The queue, severity and callback are set before anything can fail, because GKERR reports a
    // fatal error at once through them. The routine number, which GKENTR would otherwise set,
    // names GOPEN in that report.
    k.trace_word = 0;
    k.dump_unit = 6;
    k.error_count = 0;
    k.area_error_mode = kAreaErrorsNormal;
    k.last_area_status = kNoAreaStatus;
    k.callback = callback;
    k.maximum_severity = 0;
    k.routine_number = 1;
    k.entry_table = kEntryCheckTable;
    // A second open replaces the first kernel whole, leaving nothing of it behind.
    if (k.area != 0) {
        HDLTAR(k.area);
        forget_kernel_area();
        // Committed directly, since GKEXIT commits nothing after a fatal error: if the options or
        // the new area then fail, the state would still claim a kernel whose area is gone.
        k.committed_state = kKernelClosed;
    }
    int32_t escape = kDefaultEscape;
    if (!read_options(options, escape)) {
        k.new_state = kKernelClosed;
        GKEXIT();
        return;
    }
    k.escape_character = escape;
    HCRTAR("TREE", k.area);
    if (k.area == 0) {
        GKERR(kNoArea, kKernelFatal, "FE");
        k.new_state = kKernelClosed;
        GKEXIT();
        return;
    }
    // Installed before the area is filled, so that errors met while doing so reach the kernel's
    // queue.
    HPLGER(k.area, GKAERR);
    HTAGAR(k.area, kAreaTag);
    GKTINI();
    std::array<int32_t, 4> ints{};
    std::array<float, 4> reals{};
    GKCPS2(1, kOpenStore, ints, reals);
    k.new_state = kKernelOpen;
    GKEXIT();
}

void GFINIS() {
    KernelState& k = kernel_state();
    if (GKENTR(kGfinis)) {
        // The scratch element is handed to GKDREM, so the drivers go before the area that holds
        // it. GKEXIT can still report afterwards, because the queue lives in KernelState and not
        // in the area.
        HLENIR(k.scratch, 0);
        std::array<int32_t, 2> parameters{0, k.scratch};
        GKDREM(0, parameters);
        HDLTAR(k.area);
        GKEXIT();
        forget_kernel_area();
        return;
    }
    GKEXIT();
}

void GSTERR(GraphicsErrorCallback callback) {
    // A trace report of this call has already gone to the old callback; errors queued by a refused
    // entry go there too, as it is then not replaced.
    if (GKENTR(kGsterr)) kernel_state().callback = callback;
    GKEXIT();
}

void GSTTRC(int32_t word) {
    // GKENTR has tested the old word by now, so tracing starts or stops with the next routine.
    if (GKENTR(kGsttrc)) kernel_state().trace_word = word;
    GKEXIT();
}

void GKVERS(std::span<char> text) { put_padded(text, kKernelVersion); }

}  // namespace krv
