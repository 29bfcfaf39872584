// An element's own name and its full toolkit name.
#include <array>

#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmobjects/object_references.h"
#include "ui/gadgets/fmobjects/object_values.h"

namespace krv {
namespace {

constexpr std::size_t kNameLimit = 256;
constexpr int32_t kOwnName = 1;

}  // namespace

int32_t FGTNAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FGTNAM");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    std::string name = forms_string(element, kOwnName);
    // Longer names are cut to 256 bytes without notice, so the result may differ from the stored
    // name.
    if (name.size() > kNameLimit) name.resize(kNameLimit);
    return new_local_string(name);
}

int32_t FMGFLN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const RoutineTrace<kFormsFlag> trace("fmobjects/FMGFLN");
    int32_t element = 0;
    if (const int32_t refused = checked_element(tokens[0], element); refused != 0) return refused;
    std::array<char, kNameLimit> text{};
    // Element 0 skips the name routine and counts as length 0, so it gets the same refusal, 562,
    // as an element for which no name can be made.
    const int32_t length = element == 0 ? 0 : FZMKNM(element, text);
    if (length <= 0) return forms_object_error(forms_object_message::WRONG_KIND);
    // The length bounds the text explicitly, so a name that fills all 256 characters needs no
    // terminating zero.
    return new_local_string(std::string_view(text.data(), static_cast<std::size_t>(length)));
}

}  // namespace krv
