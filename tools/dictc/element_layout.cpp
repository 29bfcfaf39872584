#include "element_layout.h"

#include <algorithm>
#include <cstdint>

#include "attribute_forms.h"

namespace dictc {

RecordLayout lay_out_record(const std::vector<const Attribute*>& fixed) {
    RecordLayout layout;
    int64_t next = kRecordHeaderWords;
    int64_t bit_word = -1;  // the shared word of the logicals, once one is placed
    int32_t next_bit = 32;
    for (const Attribute* attribute : fixed) {
        const AttributeForm form = form_of(*attribute);
        FixedPlace place;
        if (form.logical_bit) {
            if (next_bit == 32) {
                bit_word = next++;
                next_bit = 0;
            }
            place.offset = static_cast<int32_t>(bit_word);
            place.bit = next_bit++;
        } else {
            // Offsets past the longest record are refused by the caller before use.
            place.offset = static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
            next += form.words;
        }
        layout.places.push_back(place);
    }
    layout.length = next;
    return layout;
}

}  // namespace dictc
