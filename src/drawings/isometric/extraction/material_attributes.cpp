// The user's material-list attributes of an item: the attribute records of
// each column entry that applies to the caller's category.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/user_material_table.h"
#include "language/expressions/operand_types.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kAllCategories = 30;
constexpr int32_t kFromSpecification = 1;
constexpr int32_t kMaterialValueChars = 120;
constexpr int32_t kMaterialListComparison = 1;

int32_t material_data_type(int32_t attribute) {
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(attribute, name_code("TYPE"), kind, status);
    kind = std::abs(kind);
    return status != 0 || kind < attribute_kind::kInteger || kind > attribute_kind::kOrientation ? attribute_kind::kText
                                                                                                 : kind;
}

}  // namespace

void MTLATT(int32_t category, std::span<const int32_t, 2> element, std::span<const int32_t, 2> specification) {
    const IsoSharedRecord& shared = iso_shared();
    const int32_t sets = std::clamp(iso_user_material_table().count, int32_t{0}, kUserMaterialColumns);
    for (int32_t i = 1; i <= sets; ++i) {
        const int32_t list = shared.userMatColumnLists[static_cast<std::size_t>(i)];
        if (list == 0 || !HQEXST(list)) continue;
        const std::span<int32_t> words = HQIXIR(list);
        for (std::size_t e = 0; e + kMaterialEntryWords <= words.size(); e += kMaterialEntryWords) {
            const int32_t entry_category = words[e];
            if (entry_category != kAllCategories && entry_category != category) continue;
            const int32_t attribute = words[e + 1];
            const int32_t qualifier = words[e + 2];
            const std::span<const int32_t, 2> source = words[e + 3] == kFromSpecification ? specification : element;
            const DB_StackGuard keep;
            if (!go_to_reference(source)) {
                db_clear_error();
                continue;
            }
            const int32_t type = current_element_type();
            int32_t length = 0;
            const std::array<float, 3> nowhere{};
            ATTOUT(source, type, attribute, qualifier, material_data_type(attribute), -1000 - i, kMaterialValueChars, "",
                   nullptr, nowhere, 0, length);
            if (length > 0 && ISOOPT().IOPT[88] == kMaterialListComparison && CSEATM(source, type, attribute, qualifier)) {
                HIGREC();
            }
            db_clear_error();
        }
    }
}

}  // namespace krv
