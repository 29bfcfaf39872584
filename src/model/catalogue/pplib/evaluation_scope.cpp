// The set-up shared by the evaluations of catalogue values.
#include "model/catalogue/pplib/evaluation_scope.h"

#include <algorithm>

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

bool read_compiled(int32_t code, CompiledForm& form) {
    form.count = 0;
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
