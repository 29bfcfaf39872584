// The puts of texts: text attributes, name-table texts and the settable
// text pseudo attributes.
#include <algorithm>
#include <vector>

#include "database/changes/dbputlib/put_steps.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The dictionary's setter property; 4 marks a text pseudo attribute that
// the element layer's string plugs set.
constexpr int32_t kSetterProperty = name_code("WDEFI");
constexpr int32_t kSettablePseudoText = 4;

// The text's characters (after its count word).
std::span<const int32_t> characters_of(std::span<const int32_t> text, int32_t count) {
    // An empty span has no count word, so it is answered first: text.size() - 1 would otherwise
    // wrap round to a huge unsigned number.
    if (text.empty()) return {};
    return text.subspan(1, values_given(count, text.size() - 1));
}

}  // namespace

bool settable_pseudo_text(int32_t attribute) {
    int32_t setter = 0;
    int32_t status = 0;
    // A property that can't be read counts as not settable, which sends the text on to the
    // ordinary stores.
    ATAINT(attribute, kSetterProperty, setter, status);
    return status == 0 && setter == kSettablePseudoText;
}

// The puts run from cheapest test to write: a text already held, then the two vetoes, then one of
// three stores. ok stays false on every early return but the first.
void APUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/APUTTX");
    const std::span<const int32_t> characters = characters_of(text, count);
    const auto length = static_cast<int32_t>(characters.size());
    ok = false;
    // An unchanged text counts as put, though nothing is written and neither veto is asked.
    if (holds_text(attribute, text, length)) {
        ok = true;
        return;
    }
    if (!BTSELE(attribute, true)) return;
    if (!LGPTTX(element, type, attribute, characters, length)) {
        BPSETE(0);
        return;
    }
    drop_user_value(attribute);
    if (settable_pseudo_text(attribute)) {
        // USTXPS takes the text with its count word, unlike LGPTTX and DPTNTA, which take the
        // characters alone. This path returns without write_done.
        ok = USTXPS(element, type, attribute, text, length);
        bool report = true;
        BPGETF(report);
        if (!ok && report) USERRP();
        return;
    }
    if (stored_data_type(attribute, kDbTypeText) == kDbTypeNameTable) {
        int32_t written = length;
        DPTNTA(attribute, characters, written);
    } else {
        // Room for the text and its count word; DPUTTX reports through KERROR.
        std::vector<int32_t> counted(characters.size() + 1);
        counted[0] = length;
        std::copy(characters.begin(), characters.end(), counted.begin() + 1);
        int32_t size = 0;
        DPUTTX(attribute, counted, size);
        const int32_t code = KERGET();
        if (code != 0) db_set_error(code);
    }
    ok = write_done(attribute, element, type);
}

void BPUTTX(int32_t attribute, std::span<const int32_t> text, int32_t count, ElementWordsIn element, int32_t type,
            bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbputlib/BPUTTX");
    const auto length = static_cast<int32_t>(characters_of(text, count).size());
    // The guard gets the comparison and the put as two calls. APUTTX works out the same length
    // again from the uncut text and count, so it must be handed both unchanged.
    ok = given_put(
        attribute, element, type, [&] { return holds_text(attribute, text, length); },
        [&](bool& put) { APUTTX(attribute, text, count, element, type, put); }, true);
}

}  // namespace krv
