// The set-up shared by the evaluations of catalogue values.
#include "model/catalogue/pplib/evaluation_scope.h"

#include <algorithm>
#include <array>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kMillimetres = name_code("MM");
constexpr int32_t kExpressionFailed = 126;

// Room for the user-defined and special attributes of one element; an
// element with more is read without the look first.
constexpr int32_t kHeldNames = 64;

// False only when the current element certainly holds no value under the
// code: most catalogue values are four-word dimensions, and a read that fails
// formats an error text and clears the whole room of a compiled form. A
// negated code is never an ordinary attribute, so the element's own list of
// user-defined and special attributes answers for it. While the kernel is
// traced the read is made as it stands, so that the trace shows it.
bool may_hold(int32_t code) {
    if (code >= 0 || db_last_error() != 0 || db5_tracing().tracing_on || !compiled_forms_looked_up_first()) return true;
    std::array<int32_t, kHeldNames> names;  // the first count are written, the rest never read
    std::array<int32_t, kHeldNames> types;
    int32_t count = kHeldNames;
    DGETUL(names, count, types);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    const auto held = names.begin() + std::clamp(count, 0, kHeldNames);
    return std::find(names.begin(), held, code) != held;
}

}  // namespace

CatalogueElementScope::CatalogueElementScope() : saved_(catalogue_context().catalogue) {
    std::array<int32_t, 2> own{};
    catalogue_reference(catalogue_names::kOwnReference, own);
    catalogue_context().catalogue = own;
}

CatalogueElementScope::~CatalogueElementScope() { catalogue_context().catalogue = saved_; }

MillimetreScope::MillimetreScope() : distance_(kMillimetres), bore_(kMillimetres) {
    SDISUN(distance_);
    SBORUN(bore_);
}

MillimetreScope::~MillimetreScope() {
    SDISUN(distance_);
    SBORUN(bore_);
}

bool& compiled_forms_looked_up_first() {
    static bool first = true;
    return first;
}

bool read_compiled(int32_t code, CompiledForm& form) {
    form.count = 0;
    if (!may_hold(code)) return false;
    auto count = static_cast<int32_t>(form.words.size());
    DGETIA(code, form.words, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    form.count = read ? std::clamp(count, 0, static_cast<int32_t>(form.words.size())) : 0;
    return form.count > 0;
}

void expression_failed(int32_t attribute) {
    CatalogueContextRecord& context = catalogue_context();
    context.error = 3;
    if (context.inhibit) return;
    MRSREF(1, context.design);
    MRSREF(2, context.catalogue);
    MRSHSH(1, attribute);
    PPMES(kExpressionFailed);
}

}  // namespace krv
