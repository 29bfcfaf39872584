/*
 * Gives the spool number a part is numbered under. For shop parts numbered per spool it comes from
 * the spool reference when the identified element is a spool drawing, and otherwise from the
 * number at the end of the spool text; other parts get 1. The highest number looked up is kept in
 * the numbering record, and a text without a number also sets the record's stop flag.
 */
#include <algorithm>
#include <array>
#include <string>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "drawings/spool/prtnum/numbering_messages.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_services.h"
#include "drawings/spool/spool_number_text.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {

constexpr int32_t kSpoolTextLength = 120;

// The spool of an element of a spool drawing, through its spool reference.
int32_t drawing_spool(const std::array<int32_t, 2>& element, int32_t spool_text_attribute) {
    using namespace numbering_names;
    const int32_t element_type = CGETTY(element);
    // For the two tube texts the spool reference is asked for with the tube type, so the answer
    // concerns the tube and not the element itself.
    const bool tube = spool_text_attribute == kTubeSpoolText || spool_text_attribute == kHeadSpoolText;
    std::array<int32_t, 2> spool{};
    int32_t spool_type = 0;
    int32_t status = 0;
    GATID1(element, tube ? kTubeType : element_type, kSpoolReference, spool, spool_type, status);
    // Without a spool reference a part falls into spool 1, but an attachment gets 0.
    if (status != 0 || (spool[0] == 0 && spool[1] == 0)) return element_type == kAttachment ? 0 : 1;
    // A reference that leads to something other than a spool also counts as spool 1.
    if (spool_type != kSpoolElement) return 1;
    int32_t number = 0;
    GATIN1(spool, spool_type, kSpoolNumber, number, status);
    return status == 0 ? number : 1;
}

// The spool of an element from its spool text; 0 for a blank or unreadable
// text, and for a text without a number, which stops the numbering.
int32_t text_spool(const std::array<int32_t, 2>& element, int32_t spool_text_attribute) {
    std::array<int32_t, kSpoolTextLength> codes{};
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, CGETTY(element), spool_text_attribute, 0, codes, length, status);
    if (status != 0) return 0;
    std::string text;
    // Held to 0 to 120, so that a longer reported length cannot take the loop past the end of
    // codes.
    const int32_t held = std::clamp(length, 0, kSpoolTextLength);
    for (int32_t i = 0; i < held; ++i) text.push_back(static_cast<char>(codes[static_cast<std::size_t>(i)]));
    if (text.find_first_not_of(' ') == std::string::npos) return 0;
    const TrailingNumber tail = scan_trailing_number(text);
    // A tail that reads as 0 is treated like a missing number: the message names the attribute,
    // the element and the text.
    if (tail.value == 0) {
        MRSHSH(1, spool_text_attribute);
        MRSREF(1, element);
        MRSNCH(1, text, -1);
        ERROR(kNumberingModule, 295, true);
        numbering_record().stop_flag = kRoutineTrue;
    }
    return tail.value;
}

}  // namespace

int32_t PRTSPL(const std::array<int32_t, 2>& element, int32_t spool_text_attribute, int32_t part_class) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTSPL");
    NumberingRecord& record = numbering_record();
    // Leaves before highest_spool is touched, so field and offshore parts (classes 2 and 3) do not
    // raise it.
    if (!is_true_word(record.per_spool) || part_class != 1) return 1;
    const int32_t spool = record.identified_type == numbering_names::kSpoolDrawing
                              ? drawing_spool(element, spool_text_attribute)
                              : text_spool(element, spool_text_attribute);
    // Spools 3, 7 and 5 in turn leave 7 here; the 0 of a blank text changes nothing.
    record.highest_spool = std::max(record.highest_spool, spool);
    return spool;
}

}  // namespace krv
