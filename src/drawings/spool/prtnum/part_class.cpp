/*
 * Sorts a reference into shop, field or offshore by a single QUESTH question, chosen by the
 * delivery flag in the numbering record.
 */
#include "drawings/spool/prtnum/part_class.h"

#include "drawings/isometric/symbols/symbol_helpers.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"

namespace krv {

int32_t specification_class(const std::array<int32_t, 2>& reference) {
    namespace names = numbering_names;
    const bool delivery = is_true_word(numbering_record().delivery_flag);
    int32_t answer = 0;
    QUESTH(reference, delivery ? names::kDelivery : names::kShop, answer);
    if (answer == names::kDeliveryShop || answer == names::kDeliveryYes) return kClassShop;
    // Offshore can come only from the delivery question. Any answer not listed here or above ends
    // as kClassField.
    if (delivery && (answer == names::kDeliveryOffshore || answer == names::kDeliveryOffshoreShort))
        return kClassOffshore;
    return kClassField;
}

}  // namespace krv
