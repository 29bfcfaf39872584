// Q VIEW and Q FORM: the view or form named found and made current, then one
// query line per word, as values alone when the query buffer takes values.
#include "database/project/command_abort.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_elements.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/imsyntax/forms_command_record.h"
#include "ui/forms/imvquery/view_queries.h"

namespace krv {
namespace {

constexpr int32_t kQueryWordsModule = 62;
constexpr int32_t kNotAView = 327;
constexpr int32_t kFormsModule = 61;
constexpr int32_t kUnknownForm = 123;
constexpr int32_t kValueMode = 2;
constexpr int32_t kPlotSubtype = 1;

// What the steps of one query share: its output mode (values alone in the
// query buffer's mode 2) and the form queried.
struct ViewFormQuery {
    int32_t value_only = 0;
    int32_t form = 0;
};

ViewFormQuery& view_form_query() {
    static ViewFormQuery record;
    return record;
}

void take_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    view_form_query().value_only = mode == kValueMode ? kValueMode : 0;
}

// The query error exit: the message, the query output given up, the command
// abandoned.
void refuse_view() {
    ERROR(kQueryWordsModule, kNotAView, true);
    QUFIN();
    LABORT();
}

int32_t queried_view(FormsCommandRecord& record) {
    int32_t form = 0;
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(record.form_name, record.gadget_name, form, gadget, status);
    if (status != 0 || gadget == 0) return 0;
    record.current_form = form;
    record.current_gadget = gadget;
    return gadget;
}

}  // namespace

void QVIEW(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imvquery/QVIEW");
    FormsCommandRecord& record = forms_command_record();
    const int32_t view = record.current_gadget;
    const int32_t kind = view != 0 && HQEXST(view) ? HQTYPE(view) : 0;
    const int32_t flag = view_form_query().value_only;
    switch (step) {
        case 1:
            if (queried_view(record) == 0) {
                refuse_view();
                return;
            }
            take_mode();
            break;
        case 2:
            if (kind != forms_kind::G2D || FQMBTY(view) != kPlotSubtype) refuse_view();
            break;
        case 3:
            if (kind != forms_kind::ALPHA) refuse_view();
            break;
        case 4: VQUGDW(view, flag); break;
        case 5: VQUGDH(view, flag); break;
        case 6: VQUCOL(view, flag); break;
        case 7: VQUHIL(view, flag); break;
        case 8: VQUGST(view, flag); break;
        case 9: VQUBRD(view, flag); break;
        default: break;
    }
}

void QFORM(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("imvquery/QFORM");
    FormsCommandRecord& record = forms_command_record();
    int32_t& form = view_form_query().form;
    const int32_t flag = view_form_query().value_only;
    switch (step) {
        case 2: VQUFST(form, flag); return;
        case 3: VQUFRV(form, flag); return;
        case 4: VQUFTL(form, flag); return;
        case 5: VQUITL(form, flag); return;
        default: break;
    }
    form = 0;
    if (!VUFRNM(record.form_name, form)) {
        form = 0;
        MRSNCH(1, record.form_name, static_cast<int32_t>(record.form_name.size()));
        ERROR(kFormsModule, kUnknownForm, true);
        LABORT();
        return;
    }
    take_mode();
}

}  // namespace krv
