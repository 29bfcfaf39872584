// ---- Interaction manager start --------------------------------------------------
// There is no user-interface toolkit here: the interaction manager starts in
// terminal form whatever is asked, and the pieces it would set up before it
// have nothing to act on.
#include "ui/forms/interaction_manager.h"

namespace krv {

void UNINIT(std::string_view /*product_name*/, int32_t /*graphics*/, int32_t /*manager_logical*/,
            int32_t /*start_screen*/, std::string_view /*directory*/, int32_t& status) {
    status = 0;
}

}  // namespace krv

// ---- Forms initialisation -------------------------------------------------------------
// Until the interaction manager starts the forms layer, its initialisation
// makes the store only: areas, roots, the forms record, the event packet, the
// callback and tracking elements and the information texts; no system forms,
// objects or picture.
#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fminit/forms_init.h"
#include "ui/forms/fmtrack/tracking.h"
#include "ui/forms/fmlib/bead_stacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {

void FMINIT(std::string_view application, KestroHandler handler, int32_t& status) {
    FormsRecord& record = forms_record();
    if (record.guard != kFormsGuardArmed) {
        status = 1;
        CONOUT(" ***System Error - attempt to re-initialise F&M");
        return;
    }
    status = 0;
    record.guard = 0;
    HCRTAR("TREE", record.main_area);
    HTAGAR(record.main_area, kMainFormsAreaTag);
    HPLGER(record.main_area, handler);
    FSCRAR();
    VUINIT();
    record.information[0] = std::string(application);
}

void VUINIT() {
    FormsRecord& record = forms_record();
    FormsRecord fresh;
    fresh.guard = record.guard;
    fresh.main_area = record.main_area;
    fresh.scratch_area = record.scratch_area;
    fresh.information = record.information;
    record = fresh;
    const auto make_root = [&record](int32_t kind) {
        int32_t root = 0;
        HCRTEL(record.main_area, 0, 0, root);
        if (root != 0) HTYPEL(root, kind);
        return root;
    };
    record.forms_root = make_root(forms_kind::FORMLIST);
    record.context_stack = make_root(forms_kind::FORMSTACK);
    record.selectors_root = make_root(forms_kind::AUTOSELECTORS);
    record.updates_root = make_root(forms_kind::FORMUPDATES);
    record.shown_forms = make_root(forms_kind::VIEWLIST);
    FZEVCR();
    constexpr std::string_view kStackName = "current forms";
    FZSINI(record.context_stack, narrow<int32_t>(kStackName.size()), kStackName);
    FZSCBK();
    FZTKIN();
    reset_information_texts(record);
}

}  // namespace krv

// ---- Containers ---------------------------------------------------------------------
// Until containers are built, members are only appended, written and read.
#include <algorithm>

#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/forms_containers.h"

namespace krv {
namespace {

constexpr int32_t kDone = 0;
constexpr int32_t kOutsideShape = 1;
constexpr int32_t kNoSuchMember = 2;

bool is_container(int32_t container) {
    return HQEXST(container) && HQTYPE(container) == forms_kind::CONTAINER;
}

// The place of integer i or text j of member k, or the result code that
// refuses it.
int32_t place(int32_t container, int32_t k, int32_t n, int32_t shape_word, int32_t& at) {
    if (!is_container(container)) return kNoSuchMember;
    const int32_t per_member = HGETI1(container, shape_word);
    if (n < 1 || n > per_member) return kOutsideShape;
    if (k < 1 || k > HGETI1(container, container_word::COUNT)) return kNoSuchMember;
    at = per_member * (k - 1) + n;
    return kDone;
}

}  // namespace

int32_t FZCRCN(int32_t owner, int32_t kind, int32_t integers, int32_t texts) {
    if (!HQEXST(owner)) return 0;
    int32_t container = 0;
    HCRTEL(forms_record().main_area, container_word::COUNT, 0, container);
    if (container == 0) return 0;
    HTYPEL(container, forms_kind::CONTAINER);
    HINSEL(container, owner, forms_tree::kLastChild);
    HPUTI1(container, container_word::INTEGERS, std::max(integers, 0));
    HPUTI1(container, container_word::TEXTS, std::max(texts, 0));
    HPUTI1(container, container_word::KIND, kind);
    HPUTI1(container, container_word::COUNT, 0);
    return container;
}

int32_t FZCNAD(int32_t container, int32_t k) {
    if (!is_container(container) || k > 0) return 0;
    const int32_t integers = HGETI1(container, container_word::INTEGERS);
    const int32_t texts = HGETI1(container, container_word::TEXTS);
    const int32_t count = HGETI1(container, container_word::COUNT) + 1;
    HLENIR(container, container_word::COUNT + integers * count);
    for (int32_t i = 1; i <= integers; ++i) HPUTI1(container, container_word::COUNT + integers * (count - 1) + i, 0);
    HLENSA(container, texts * count);
    HPUTI1(container, container_word::COUNT, count);
    return count;
}

int32_t FZCPTS(int32_t container, int32_t k, int32_t j, std::string_view text) {
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) HPUTS1(container, at, text, narrow<int32_t>(text.size()));
    return code;
}

int32_t FZCGTS(int32_t container, int32_t k, int32_t j, std::string& text) {
    text.clear();
    int32_t at = 0;
    const int32_t code = place(container, k, j, container_word::TEXTS, at);
    if (code == kDone) text = forms_string(container, at);
    return code;
}

int32_t FZCPTI(int32_t container, int32_t k, int32_t i, int32_t value) {
    int32_t at = 0;
    const int32_t code = place(container, k, i, container_word::INTEGERS, at);
    if (code == kDone) HPUTI1(container, container_word::COUNT + at, value);
    return code;
}

}  // namespace krv
