/*
 * Passes the forms layer's calls on to the kernel's workstation, bundle, view and picture
 * routines, changing little more than argument and result forms. It keeps no state of its own: the
 * workstation number that GKOPEN answers is what the caller hands to the later calls.
 */
#include "graphics/kernel/interface/forms_kernel_calls.h"

#include "graphics/kernel/interface/kernel_bundles.h"
#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_pictures.h"
#include "graphics/kernel/interface/kernel_views.h"
#include "graphics/kernel/interface/workstation_manager.h"

namespace krv {

bool GKOPEN(int32_t display, std::string_view type, int32_t& workstation) {
    // Set before the attempt and filled from a local slot only on success, so a failed open leaves
    // 0.
    workstation = 0;
    int32_t slot = 0;
    if (!GSTWKS(display, type, slot)) return false;
    workstation = slot;
    return true;
}

void GKDFBN(int32_t workstation, std::string_view kind, int32_t number, std::string_view text) {
    GDFPRN(workstation, kind, number, text);
}

void GKSTCL(int32_t entry) { GCHCOL(entry); }

void GKCLWS(int32_t workstation) { GFIVEW(workstation); }

void GKDLPC(int32_t picture) {
    if (picture != 0) GDLPIC(picture);
}

void GKEND() {
    GFIWKS("");
    GFINIS();
}

void GKQWIN(int32_t workstation, std::string_view keyword, std::array<float, 4>& box) {
    KernelWindow window{};
    GQUWIN(workstation, keyword, window);
    box = window;
}

void GKSTWN(int32_t workstation, int32_t mode, std::span<float> values) { GCHVEW(workstation, mode, values); }

void GKSTVP(int32_t workstation, const std::array<int32_t, 4>& region, int32_t mode) {
    GRPVEW(workstation, region, mode);
}

}  // namespace krv
