/*
 * Writes the marker record that tells which properties of a pipe element differ from the
 * comparison session. REC253 asks CSEATM about one attribute after another and puts the answers in
 * fixed words of the shared record that ISOREC gives, then buffers it only when some word shows a
 * change. An element created since then takes the shorter path through write_created_marker. Item
 * codes are worked out from the specification, so they are read twice, the second time inside
 * in_comparison_session.
 */
#include <array>
#include <cstdint>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMarkerKind = 253;
constexpr int32_t kModelDatabaseType = 1;
constexpr int32_t kItemDatabaseType = 2;
constexpr std::array kDrawingTexts{name_code("DTXR"), name_code("DTXS"), name_code("DTXT")};

std::string item_code_of_specification() {
    std::array<int32_t, 2> specification{};
    read_reference(iso_names::kSpecReference, specification);
    db_clear_error();
    std::string code;
    int32_t error = 0;
    GENITC(specification, code, error);
    return code;
}

// The item code of the element's specification now and with the item and
// model databases in the comparison session's state.
bool item_code_changed(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    if (!go_to_reference(element)) return false;
    const std::string now = item_code_of_specification();
    // Starting from the present code makes an element that cannot be reached in the comparison
    // session count as unchanged.
    std::string before = now;
    in_comparison_session([&] {
        if (go_to_reference(element)) before = item_code_of_specification();
    });
    db_clear_error();
    return before != now;
}

// The first of the element's two further p-points, from its arrive and
// leave p-points.
int32_t first_other_ppoint(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    int32_t arrive = 0;
    int32_t leave = 0;
    if (go_to_reference(element)) {
        read_integer(name_code("ARRI"), arrive);
        read_integer(name_code("LEAV"), leave);
    }
    db_clear_error();
    int32_t first = 0;
    int32_t second = 0;
    // Arrive and leave stay 0 when the element cannot be reached, and FWPPTS is still called with
    // them.
    FWPPTS(arrive, leave, first, second);
    return first;
}

}  // namespace

// Each CSETGT that answered true is undone by a second call for the same type, in reverse order. A
// type whose first call answered false is left alone, since another call would not be undoing
// anything.
void in_comparison_session(const std::function<void()>& reading) {
    const bool items = CSETGT(kItemDatabaseType);
    const bool models = CSETGT(kModelDatabaseType);
    reading();
    if (models) CSETGT(kModelDatabaseType);
    if (items) CSETGT(kItemDatabaseType);
}

void write_created_marker() {
    clear_iso_record(kMarkerKind);
    IsoRecord& record = ISOREC();
    // Word 0 stays as clear_iso_record left it. Words 9 and 11 are first set to 1 by the loop and
    // then overwritten with blanks, as they hold text.
    for (std::size_t w = 1; w < kIsoRecordWords; ++w) record[w] = 1;
    record[9] = pack_key("    ");
    record[11] = pack_key("    ");
    BUFREC(kPipeSection);
}

void REC253(std::span<const int32_t, 2> element, int32_t element_type) {
    const IsoOptions& options = ISOOPT();
    if (options.IOPT[88] == 0) return;
    if (CSECRE(element, element_type)) {
        write_created_marker();
        return;
    }
    clear_iso_record(kMarkerKind);
    IsoRecord& record = ISOREC();
    const int32_t blanks = pack_key("    ");
    const auto changed = [&](int32_t attribute, int32_t qualifier = 0) {
        return CSEATM(element, element_type, attribute, qualifier) ? 1 : 0;
    };
    const bool tube = element_type == iso_names::kImpliedTube;
    record[1] = changed(element_type == iso_names::kWeld ? name_code("WLDN") : iso_names::kPartNumber);
    record[2] = item_code_changed(element) ? 1 : 0;
    if (options.drawingTextStyle >= 1 && options.drawingTextStyle <= 3) {
        // Styles 1 to 3 choose entries 0 to 2 of the table; with any other style word 3 stays as
        // cleared.
        record[3] = changed(kDrawingTexts[static_cast<std::size_t>(options.drawingTextStyle - 1)]);
    }
    record[4] = changed(name_code("ABOR"));
    if (tube) {
        // Two answers share the word: 1 means only the first attribute changed, 100 only the
        // second, 101 both.
        record[6] = changed(name_code("ITPS")) + 100 * changed(name_code("GRDE"));
    } else {
        // Here the second answer counts 10, so a change of both gives 11.
        record[6] = changed(name_code("POS")) + 10 * changed(name_code("U"));
    }
    record[7] = changed(name_code("LBOR"));
    if (!tube) record[8] = changed(name_code("PPBO"), first_other_ppoint(element));
    record[10] = changed(tube ? name_code("ITLE") : name_code("FITLEN"));
    if (!tube) record[12] = changed(name_code("ANGL"));
    record[13] = changed(iso_names::kShop);
    db_clear_error();
    record[9] = blanks;
    record[11] = blanks;
    // The blank text words 9 and 11 are not in the list, because they are filled in whether or not
    // anything changed. With no listed word above 0 nothing is buffered.
    static constexpr std::array<std::size_t, 11> kChangeWords{1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13};
    for (const std::size_t w : kChangeWords) {
        if (record[w] > 0) {
            BUFREC(kPipeSection);
            return;
        }
    }
}

}  // namespace krv
