/*
 * Puts the state of the isometric definitions back to its starting values. TALVEF does the whole
 * job in one pass: it deletes areas and elements held in the shared record, restores the option
 * defaults, then adjusts the options that depend on the current units and the current element.
 * Handles use 0 for "none", and the delete helpers zero a handle after use, so the reset can be
 * run repeatedly.
 */
#include "drawings/isometric/extraction/definitions_reset.h"

#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/cut_back_rules.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/user_material_table.h"
#include "drawings/isometric/symbols/symbol_files.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "language/values/unit_settings.h"
#include "model/catalogue/unit_settings.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kFeetAndInchUnit = name_code("FINC");
// The detail lists made afresh: the add list and its labels B and A, the
// remove list and its labels, the spool add list.
constexpr int32_t kFirstDetailList = kAddListIndex;
// Included in the loop that remakes the lists, so the indices from the first to this one must stay
// contiguous.
constexpr int32_t kLastDetailList = kSpoolAddListIndex;

// The transfer data's bore format of the current bore unit; 1 for a unit
// without a format of its own.
int32_t bore_format() {
    // The result depends on the unit at the time of the call: feet and inches give 101, for
    // example, and millimetres give 2.
    const int32_t unit = QBORUN();
    if (unit == kMillimetreUnit) return 2;
    if (unit == kInchUnit) return 3;
    if (unit == kFeetAndInchUnit) return 101;
    return 1;
}

void delete_area(int32_t& area) {
    // Zeroing the handle afterwards keeps a second reset from deleting the same area again.
    if (area != 0) HDLTAR(area);
    area = 0;
}

void recreate_detail_lists(IsoSharedRecord& shared) {
    const int32_t area = shared.area(IsoArea::DetailElements);
    for (int32_t k = kFirstDetailList; k <= kLastDetailList; ++k) {
        int32_t& list = shared.detailList[static_cast<std::size_t>(k)];
        // Lists live inside the detail area. Without that area there is nothing to delete or
        // create, and the old handles are simply set to 0.
        if (list != 0 && area != 0) HDLTEL(list);
        list = 0;
        if (area != 0) HCRTEL(area, 0, 0, list);
    }
}

// The world above the current element; without one only the world's type.
void set_axes_element(IsoOptions& options) {
    options.axesElementType = kWorldType;
    options.axesElement = {0, 0};
    const DB_StackGuard keep;
    ElementRef element = current_reference();
    db_clear_error();
    if (is_null_reference(element)) return;
    // The step limit bounds the climb even if the owner chain does not reach a world. The element
    // advances only after a successful move, so a failed step leaves the last one reached.
    for (int32_t step = 0; step < kMaxOwnerSteps && current_element_type() != kWorldType; ++step) {
        const ElementRef owner = current_owner();
        if (is_null_reference(owner) || !go_to_reference(owner)) break;
        element = owner;
    }
    db_clear_error();
    options.axesElement = element;
}

void delete_element(int32_t& element) {
    if (element != 0) HDLTEL(element);
    element = 0;
}

// The material table, the table boxes and the sheet-text store, emptied with
// the slot counters back at their starts.
void reset_tables_and_sheet_texts(IsoSharedRecord& shared) {
    iso_user_material_table() = IsoUserMaterialTable{};
    // The loop works by reference, so each handle in the record is zeroed as its element is
    // deleted.
    for (int32_t& list : shared.userMatColumnLists) delete_element(list);
    for (int32_t box = 1; box <= kBoxColumnLists; ++box) store_table_columns(box, {});
    store_user_positions({});
    iso_sheet_text_words() = IsoSheetTextWords{};
}

void reset_output_components(IsoSharedRecord& shared) {
    for (int32_t& list : shared.outputComponentLists) delete_element(list);
    // The direction option has to survive the reset, so it is saved before the whole structure is
    // replaced and put back afterwards.
    const int32_t direction = iso_output_components().directionOption;
    iso_output_components() = IsoOutputComponents{};
    iso_output_components().directionOption = direction;
}

}  // namespace

void TALVEF() {
    IsoSharedRecord& shared = iso_shared();
    INIUNI();
    delete_area(shared.returnFileArea);
    shared.returnFileRoot = 0;
    delete_cut_back_rules();
    shared.cutBackRules = 0;

    recreate_detail_lists(shared);
    int32_t level = 0;
    GTLMES(level);
    // Just the lowest bit decides: level 3 closes the messages, level 2 does not.
    if ((level & 1) != 0) {
        int32_t status = 0;
        MESCLS(status);
    }
    // The defaults come first, so that the bore format and axes element set below remain in force
    // and SETTOL receives the default length tolerance.
    iso_option_defaults();
    IsoOptions& options = ISOOPT();
    options.IOPT[75] = bore_format();
    // The same format is kept as integer and as real, so the two must be changed together.
    options.ROPT[75] = static_cast<float>(options.IOPT[75]);
    SETTOL(options.lengthTolerance);
    set_axes_element(options);

    STNSKY(0);
    SYMINI();
    reset_tables_and_sheet_texts(shared);

    // Slot 0 holds the area handle and must be deleted before the fill, which would otherwise wipe
    // the handle and leave the area allocated. The highlight rules below follow the same order.
    delete_area(shared.dynamicDetail[0]);
    shared.dynamicDetail.fill(0);
    iso_dynamic_details() = IsoDynamicDetails{};
    delete_area(shared.highlightRules[0]);
    shared.highlightRules.fill(0);
    reset_output_components(shared);
    shared.weldNumbersOn = 0;
    shared.weldJointMode = 0;
    shared.weldNumberSetting = 0;
}

}  // namespace krv
