// The extra bolting items that go with a bolt, and its length fitted to the
// catalogue's standard lengths.
#include <algorithm>
#include <array>
#include <cmath>

#include "database/kernel/interface/error_state.h"
#include "model/catalogue/boltlib/bolt_reads.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

namespace names = bolt_names;

// A standard length within this much below the bolt's is taken instead of
// the next one up.
constexpr float kShortfall = 1.0F;

// The length that the table of standard lengths gives the bolt; false (the
// length as it was) when none fits.
bool fitted(std::span<const float> lengths, float& length) {
    int32_t chosen = -1;
    for (int32_t k = 0; k < std::ssize(lengths); ++k) {
        const float standard = lengths[static_cast<std::size_t>(k)];
        if (standard >= length && (chosen < 0 || standard <= lengths[static_cast<std::size_t>(chosen)])) chosen = k;
    }
    if (chosen >= 1 && length - lengths[static_cast<std::size_t>(chosen - 1)] < kShortfall &&
        length > lengths[static_cast<std::size_t>(chosen - 1)]) {
        length = lengths[static_cast<std::size_t>(chosen - 1)];
        return true;
    }
    if (chosen >= 0) {
        length = lengths[static_cast<std::size_t>(chosen)];
        return true;
    }
    if (lengths.empty() || length - lengths.back() >= kShortfall) return false;
    length = lengths.back();
    return true;
}

// What a bolt's catalogue element says of its extra items and length, and
// a length table's standard lengths: the same few elements joint after
// joint, kept for the run (kept_read).
struct BoltCatalogueData {
    std::array<float, kMostReferences> item_lengths{};
    std::array<int32_t, kMostReferences> items{};
    int32_t length_count = 0;
    int32_t item_count = 0;
    float extra = 0.0F;
    BoltReference table{};
    float fixed_length = 0.0F;
};

struct StandardLengths {
    bool found = false;
    std::array<float, kMostLengths> lengths{};
    int32_t count = 0;
};

// Read on the bolt's catalogue element, current.
BoltCatalogueData read_bolt_catalogue_data() {
    BoltCatalogueData data;
    read_reals(names::kItemLengths, data.item_lengths, data.length_count);
    read_integers(names::kItems, data.items, data.item_count);
    read_real(names::kExtraLength, data.extra);
    read_reference(names::kLengthTable, data.table);
    read_real(names::kFixedLength, data.fixed_length);
    return data;
}

StandardLengths read_standard_lengths(std::span<const int32_t, 2> table) {
    StandardLengths data;
    data.found = go_to(table);
    if (data.found) read_reals(names::kLengths, data.lengths, data.count);
    return data;
}

}  // namespace

void BPPXTR(std::span<const int32_t, 2> catref, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("boltlib/BPPXTR");
    if (null_reference(catref)) return;
    BoltingRecord& record = BLTCOM();
    const CatalogueStack stack;
    if (!go_to(catref)) {
        MRSREF(1, catref);
        bolt_message(kBoltModule, 282);
        status = 1;
        return;
    }
    static ReadMemo<BoltCatalogueData> catalogue_memo;
    const BoltCatalogueData data = kept_read(catalogue_memo, catref, read_bolt_catalogue_data);
    const std::array<float, kMostReferences>& item_lengths = data.item_lengths;
    const std::array<int32_t, kMostReferences>& items = data.items;
    const int32_t length_count = data.length_count;
    const int32_t item_count = data.item_count;
    float extra = data.extra;
    for (int32_t i = 0; i < length_count; ++i) extra += item_lengths[static_cast<std::size_t>(i)];
    const BoltReference table = data.table;
    const float fixed_length = data.fixed_length;
    // The extra items, each selected from the specification searched last;
    // the status the last one leaves is the routine's.
    for (int32_t i = 0; i < item_count; ++i) {
        BoltReference component{};
        BPPSLX(items[static_cast<std::size_t>(i)], 0, component, status);
        if (status != 0) continue;
        BoltTexts texts;
        BoltReference unused{};
        BPPATT(component, texts, unused);
        const float item_length = i < length_count ? item_lengths[static_cast<std::size_t>(i)] : 0.0F;
        BLTCSE(component, texts, item_length, 1);
    }
    if (null_reference(table)) {
        record.length = fixed_length;
    } else {
        record.length += extra;
        static ReadMemo<StandardLengths> lengths_memo;
        const StandardLengths standard =
            kept_read(lengths_memo, table, [&] { return read_standard_lengths(table); });
        const std::array<float, kMostLengths>& lengths = standard.lengths;
        const int32_t count = standard.count;
        if (!standard.found) {
            record.length = std::trunc((record.length + 4.999F) / 5.0F) * 5.0F;
            MRSREL(1, record.length);
            bolt_message(kWalkModule, 172);
        } else {
            float length = record.length;
            if (fitted(std::span<const float>(lengths.data(), static_cast<std::size_t>(count)), length)) {
                record.length = length;
            } else {
                MRSREL(1, record.length);
                bolt_message(kWalkModule, 173);
            }
        }
    }
    debug_real("Bolt length = ", record.length);
    debug_integer("Total no of bolts after BITEMS ", record.entry_count);
}

}  // namespace krv
