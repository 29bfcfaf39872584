/*
 * Writes the material records for the extra materials that the current element refers to. MTOREC
 * reads up to twenty references, fetches the item data of each and buffers a record, followed
 * where needed by a change marker, the user's attributes and the spool record. The material record
 * and its marker are built in the same shared record, so one must be buffered before the other is
 * begun. The specification check changes the walk's current specification only for its own
 * duration, and MTOREC goes back to the starting element at the end.
 */
#include <array>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"

namespace krv {
namespace {

constexpr std::size_t kExtraMaterials = 20;
constexpr int32_t kMaterialKind = 160;
constexpr int32_t kMaterialMarkerKind = 253;
constexpr int32_t kMaterialItemDatabaseType = 2;
constexpr int32_t kMaterialCategory = 0;

// The specification that holds the item becomes the current one for one
// mixed-specification check; without one the current stays.
void check_item_specification(std::span<const int32_t, 2> item) {
    IsoWalkWords& walk = iso_walk();
    // Kept because CHKSPC reads the specification from the shared walk words; it is put back right
    // after the check.
    const std::array<int32_t, 2> kept = walk.currentSpec;
    {
        // The block ends the guard's scope before CHKSPC runs, so only the climb is done under it.
        const DB_StackGuard keep;
        int32_t status = 0;
        if (go_to_reference(item)) {
            CLIMB(iso_names::kSpecification, status);
            // If the item cannot be reached or has no specification above it, the check still runs
            // with the current specification unchanged.
            if (status == 0) walk.currentSpec = current_reference();
        }
        db_clear_error();
    }
    CHKSPC();
    walk.currentSpec = kept;
}

// The change marker of a material item: item number, real and integer
// parameter against the item database of the comparison session, its bore
// and shop words; everything when the reference array itself changed.
void material_marker(std::span<const int32_t, 2> element, int32_t element_type, std::span<const int32_t, 2> item,
                     const IsoItemData& now) {
    // With this option at 0 no change markers are written.
    if (ISOOPT().IOPT[88] == 0) return;
    // This wipes the shared record, so the material record must already have been buffered.
    clear_iso_record(kMaterialMarkerKind);
    IsoRecord& record = ISOREC();
    if (CSEATM(element, element_type, iso_names::kExtraMaterial, 0)) {
        // Marks all the words as changed; words 9 and 11 are overwritten with packed blanks
        // further down.
        for (std::size_t w = 1; w < kIsoRecordWords; ++w) record[w] = 1;
    } else {
        IsoItemData before;
        if (CSETGT(kMaterialItemDatabaseType)) {
            // Only the earlier values are read between the two CSETGT calls; now was already read
            // by the caller.
            GENIT1(item, 1, before);
            CSETGT(kMaterialItemDatabaseType);
        } else {
            // With no earlier state to read, the item is compared with itself, so words 2, 5 and
            // 10 come out as 0.
            before = now;
        }
        record[2] = before.item != now.item ? 1 : 0;
        record[5] = before.realParameter != now.realParameter ? 1 : 0;
        record[10] = before.integerParameter != now.integerParameter ? 1 : 0;
        record[4] = CSEATM(item, iso_names::kSpecComponent, name_code("SPRB"), iso_names::kBoreQuestion) ? 1 : 0;
        record[13] = CSEATM(item, iso_names::kSpecComponent, name_code("SPWD"), iso_names::kShop) ? 1 : 0;
        db_clear_error();
    }
    record[9] = pack_key("    ");
    record[11] = pack_key("    ");
    bool changed = false;
    for (std::size_t w = 1; w < kIsoRecordWords; ++w) {
        // Words 9 and 11 hold packed text and not flags, so they are left out of the test.
        if (w != 9 && w != 11 && record[w] == 1) changed = true;
    }
    // An item without any change gets no marker record at all.
    if (changed) BUFREC(kPipeSection);
}

}  // namespace

// Puts a quantity into one integer word. 3.0 gives 3, and 2.5 gives 25000, as does any other
// fraction above 2 and below 3. A real parameter below 1 with an integer parameter of 0 gives 1,
// while 0.0 with a nonzero integer parameter gives 0.
int32_t material_quantity_word(float real_parameter, int32_t integer_parameter) {
    const auto whole = static_cast<int32_t>(real_parameter);
    if (whole == 0 && integer_parameter == 0) return 1;
    if (static_cast<float>(whole) == real_parameter) return whole;
    return 10000 * whole + 5000;
}

// Needs the element with the extra materials as the current one. Nothing is written for equipment
// trim or when the reference array cannot be read.
void MTOREC(int32_t bore, int32_t information, std::string_view spool_text, bool changed) {
    if (is_true_word(iso_shared().equipmentTrim)) return;
    const ElementRef element = current_reference();
    const int32_t element_type = current_element_type();
    std::array<int32_t, 2 * kExtraMaterials> references{};
    // Goes in as the number of references there is room for, two words each, and comes back as the
    // number read.
    int32_t count = static_cast<int32_t>(kExtraMaterials);
    DGETFA(iso_names::kExtraMaterial, references, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return;
    }
    int32_t take_off = 0;
    GETMTO(iso_names::kMaterialTakeOff, take_off);
    // The clamp keeps the loop inside the array whatever count came back.
    const auto entries = static_cast<std::size_t>(std::clamp(count, int32_t{0}, static_cast<int32_t>(kExtraMaterials)));
    for (std::size_t k = 0; k < entries; ++k) {
        const std::array<int32_t, 2> item{references[2 * k], references[2 * k + 1]};
        if (is_null_reference(item)) continue;
        IsoItemData data;
        GENIT1(item, 1, data);
        // Only a take-off value of 0 gives the item a part number, a specification check and,
        // further down, the user's attributes.
        if (take_off == 0) {
            GETPTN(iso_names::kPartNumber, 0, data.item);
            check_item_specification(item);
        }
        float item_bore = 0.0F;
        QUESTG(item, iso_names::kBoreQuestion, item_bore);
        clear_iso_record(kMaterialKind);
        IsoRecord& record = ISOREC();
        record[1] = data.integerParameter;
        // The item's own bore goes first; the caller's bore, already in word form, fills in when
        // the item has none.
        record[7] = item_bore != 0.0F ? NOMBOR(item_bore) : bore;
        record[8] = data.item;
        record[9] = data.material;
        record[10] = material_quantity_word(data.realParameter, data.integerParameter);
        record[11] = pack_key("MISC");
        record[13] = ISPCSH(item, 0);
        BUFREC(kPipeSection);
        // Must follow BUFREC, because the marker clears and refills the same shared record.
        material_marker(element, element_type, item, data);
        if (take_off == 0) MTLATT(kMaterialCategory, element, item);
        // Only the last decimal digit decides: 21 writes the spool record and 12 does not.
        if (information % 10 == 1) SPLREC(information, spool_text, changed);
    }
    // The calls in the loop may move the current element, so it is set back to the one the caller
    // started from.
    go_to_reference(element);
}

}  // namespace krv
