// ---- Form variables -----------------------------------------------------------------
// Until the form object methods hold them, the variables that form
// definitions gave their forms' objects are kept by form.
#include <algorithm>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/gadgets/forms_objects.h"

namespace krv {

FormVariablesRecord& form_variables() {
    static FormVariablesRecord record;
    return record;
}

bool FDFFVA(int32_t form, std::string_view name, std::string_view type) {
    if (form == 0 || !HQEXST(form) || name.empty()) return false;
    std::vector<FormVariable>& variables = form_variables().variables;
    // A handle freed and given out again, as a replaced form's is to its
    // successor, must not inherit its last owner's variables: each form has
    // an object of its own.
    std::erase_if(variables, [](const FormVariable& variable) {
        return !HQEXST(variable.form) || FQFTKN(variable.form) != variable.object;
    });
    const bool taken = std::ranges::any_of(
        variables, [&](const FormVariable& variable) { return variable.form == form && variable.name == name; });
    if (taken) return false;
    variables.push_back({form, std::string(name), std::string(type), FQFTKN(form)});
    return true;
}

}  // namespace krv

// ---- The current form's objects ------------------------------------------------------
// Until form objects resolve names in their callbacks, there is no object
// of the current form by name.
#include "ui/gadgets/current_form.h"

namespace krv {

int32_t FSHCFD(std::string_view /*name*/) { return 0; }

}  // namespace krv

// ---- Forms object methods ------------------------------------------------------------
// The methods of the forms system, alerts, forms, menus, gadgets, views,
// input modes, lists and property references are filed with the engine
// already: until each is built it answers an error naming its routine, so
// that a call says which overload it reached and that it is not available.
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "ui/gadgets/fmobjects/object_values.h"
#include "ui/gadgets/forms_methods.h"

namespace krv {
namespace {

int32_t forms_method_not_available(const char* routine) {
    QU_Buffer name;
    name.Append(routine);
    mr_routine_message()->Text(1, name);
    return forms_object_error(forms_object_message::NOT_AVAILABLE);
}

}  // namespace

int32_t FMSSWP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSSWP");
}
int32_t FMSMFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSMFM");
}
int32_t FMINTR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMINTR");
}
int32_t FMPDOC(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMPDOC");
}
int32_t FMGINF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGINF");
}
int32_t FMSFMS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSFMS");
}
int32_t FMSSFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSSFM");
}
int32_t FMSAUI(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSAUI");
}
int32_t FMCPOP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMCPOP");
}
int32_t FMSPLA(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSPLA");
}
int32_t FMCHRF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMCHRF");
}
int32_t FMSCRF(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSCRF");
}
int32_t FMGDOC(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGDOC");
}
int32_t FEALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FEALRT");
}
int32_t FCALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FCALRT");
}
int32_t FQALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FQALRT");
}
int32_t FMALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMALRT");
}
int32_t FWALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FWALRT");
}
int32_t FIALRT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FIALRT");
}
int32_t FMFGDS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMFGDS");
}
int32_t FMSEND(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSEND");
}
int32_t FMSHFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSHFM");
}
int32_t FMHDFM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMHDFM");
}
int32_t FMFMNU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMFMNU");
}
int32_t FMFACT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMFACT");
}
int32_t FMFGAC(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMFGAC");
}
int32_t FMMADD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMADD");
}
int32_t FMMINB(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMINB");
}
int32_t FMMINA(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMINA");
}
int32_t FMMSFP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMSFP");
}
int32_t FMMQFP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMQFP");
}
int32_t FMSACT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSACT");
}
int32_t FMMCLR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMCLR");
}
int32_t FMMSEL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMSEL");
}
int32_t FMMGVL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMGVL");
}
int32_t FMMGAD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMMGAD");
}
int32_t FGTGTP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FGTGTP");
}
int32_t FMGFCS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGFCS");
}
int32_t FMGSTT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGSTT");
}
int32_t FTRGST(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FTRGST");
}
int32_t FMGQST(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGQST");
}
int32_t FMGADD(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGADD");
}
int32_t FMGPIX(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGPIX");
}
int32_t FFNRBT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FFNRBT");
}
int32_t FMGINB(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGINB");
}
int32_t FMGINA(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGINA");
}
int32_t FMXINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMXINM");
}
int32_t FMSINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSINM");
}
int32_t FMGINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGINM");
}
int32_t FMFINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMFINM");
}
int32_t FMQINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMQINM");
}
int32_t FMAINM(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMAINM");
}
int32_t FMSHED(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSHED");
}
int32_t FMSLRW(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSLRW");
}
int32_t FMSLCN(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSLCN");
}
int32_t FMSLST(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSLST");
}
int32_t FMGSLN(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGSLN");
}
int32_t FGTDIS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FGTDIS");
}
int32_t FSTSIZ(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FSTSIZ");
}
int32_t FMVBGR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMVBGR");
}
int32_t FMVHLT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMVHLT");
}
int32_t FMGCLR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGCLR");
}
int32_t FMGCLS(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGCLS");
}
int32_t FMGTPL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGTPL");
}
int32_t FMSTPL(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPL");
}
int32_t FMGTPP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGTPP");
}
int32_t FMSTPP(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPP");
}
int32_t FMGEDT(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGEDT");
}
int32_t FMGSVV(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGSVV");
}
int32_t FMRMRQ(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMRMRQ");
}
int32_t FMSTPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMSTPU");
}
int32_t FMRMPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMRMPU");
}
int32_t FMGPPU(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGPPU");
}
int32_t FSVVEW(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FSVVEW");
}
int32_t FRTVEW(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FRTVEW");
}
int32_t FMGRFR(std::span<const int32_t> /*tokens*/, int32_t& /*count*/, int32_t& /*error*/) {
    return forms_method_not_available("FMGRFR");
}

}  // namespace krv
