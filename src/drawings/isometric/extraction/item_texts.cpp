// The small texts and values around the material items: the spool text of a
// component, the scale percentage of an element's detail and the numbered
// sheet text.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr std::size_t kSpoolTextChars = 121;
constexpr int32_t kScaleOutside = 247;
constexpr int32_t kLargestScale = 1000;
constexpr int32_t kUnscaled = 100;
constexpr int32_t kNumberedSheetText = 388;
constexpr int32_t kSpoolTextComparison = 1;
// The spool's own text that spool detection reads in place of the attribute asked.
constexpr int32_t kDetectedSpoolText = name_code("SPLN");

// Gives an empty text when the attribute cannot be read, and clears the kernel error so that it
// does not reach the caller's next read.
std::string spool_text_of(std::span<const int32_t, 2> element, int32_t type, int32_t attribute) {
    std::vector<int32_t> words(kSpoolTextChars, 0);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, type, attribute, 0, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), words.size());
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i]));
    return text;
}

// Moves to the element only to learn its type, under a guard of its own. When it cannot be reached
// the type is 0, and callers have to test reached before using it.
int32_t type_of_scaled(std::span<const int32_t, 2> element, bool& reached) {
    const DB_StackGuard keep;
    reached = go_to_reference(element);
    return reached ? current_element_type() : 0;
}

}  // namespace

void GETSPL(int32_t attribute, std::string& text, bool& changed) {
    const ElementRef element = current_reference();
    const int32_t own_type = current_element_type();
    const bool spool_detection = iso_shared().spoolRun != 0;
    // In spool detection the fixed spool text is read, of the tube unless the
    // spool text itself was asked for.
    const int32_t read = spool_detection ? kDetectedSpoolText : attribute;
    const int32_t type = !spool_detection || attribute == iso_names::kSpoolText ? own_type : iso_names::kImpliedTube;
    text = spool_text_of(element, type, read);
    // The comparison uses the same type and attribute as the text just read, so text and flag
    // describe the same value. CSEATM is called only when the option asks for the comparison;
    // otherwise changed is false.
    changed = ISOOPT().IOPT[88] == kSpoolTextComparison && CSEATM(element, type, read, 0);
    db_clear_error();
}

// Follows the element's detail reference and reads the percentage there. The argument is written
// only on the last line, so each earlier return leaves the caller's value as it was.
void SCAREC(std::span<const int32_t, 2> element, int32_t& percentage) {
    bool reached = false;
    const int32_t type = type_of_scaled(element, reached);
    if (!reached) return;
    std::array<int32_t, 2> detail{};
    int32_t status = 0;
    GATRF1(element, type, iso_names::kDetailReference, detail, status);
    if (status != 0 || is_null_reference(detail)) {
        db_clear_error();
        return;
    }
    const int32_t detail_type = type_of_scaled(detail, reached);
    int32_t value = 0;
    if (reached) GATIN1(detail, detail_type, iso_names::kDetailPercentage, value, status);
    db_clear_error();
    // Both tests are needed: when the detail cannot be reached nothing is read, and status still
    // holds the 0 of the reference read.
    if (!reached || status != 0) return;
    percentage = scale_percentage_of(value);
}

// 50 stays 50 and 1000 stays 1000, while 100 and 0 both give 0. A result of 100 therefore comes
// only from a value outside the range, such as 1001 or -1, which is also reported.
int32_t scale_percentage_of(int32_t value) {
    if (value > kLargestScale || value < 0) {
        MRSINT(1, 0);
        MRSINT(2, kLargestScale);
        MSGERR(kScaleOutside);
        return kUnscaled;
    }
    return value == kUnscaled ? 0 : value;
}

void TXTUNV(int32_t digit, std::string& text) {
    text = iso_sheet_text(kNumberedSheetText);
    // Held to 0 to 9 so that one digit character is added: 12 gives "9" and -1 gives "0".
    text.push_back(static_cast<char>('0' + std::clamp(digit, int32_t{0}, int32_t{9})));
}

}  // namespace krv
