// Reports of parameters an evaluation could not find.
#include <array>
#include <cstdlib>

#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

namespace names = catalogue_names;

// Reports a list parameter that an evaluation could not find. DEMES picks the message for the
// attribute and records the failure in the shared context, and PPMES sends it unless messages are
// inhibited.
constexpr int32_t kMessageModule = 42;

struct ListMessage {
    int32_t attribute;
    int32_t number;  // PPMES's number: the message is this less 100
};
constexpr std::array<ListMessage, 9> kListMessages{{{names::kDesignOparam, 117},
                                                    {names::kOparam, 118},
                                                    {names::kDesignAparam, 119},
                                                    {names::kAparam, 120},
                                                    {names::kParam, 121},
                                                    {names::kDesignParam, 122},
                                                    {names::kDesignAngle, 112},
                                                    {names::kDesignRadius, 111},
                                                    {names::kDesignHeight, 115}}};

}  // namespace

// With no catalogue element set, or with suppress bit 1 on, it returns early and status and error
// keep their values. Otherwise status becomes 0 and error 1, even for an attribute that has no
// message in the table.
void DEMES(int32_t attribute, int32_t index, int32_t& status) {
    CatalogueContextRecord& context = catalogue_context();
    if (context.catalogue[0] == 0 && context.catalogue[1] == 0) return;
    if ((context.suppress & 1) != 0) return;
    const int32_t list = attribute == names::kParamAlias ? names::kParam : attribute;
    for (const ListMessage& entry : kListMessages) {
        if (entry.attribute != list) continue;
        MRSREF(2, context.design);
        MRSREF(1, context.catalogue);
        MRSINT(2, index);
        PPMES(entry.number);
        break;
    }
    status = 0;
    context.error = 1;
}

void PPMES(int32_t n) {
    // Inhibiting silences the text only; DEMES still records its error.
    if (catalogue_context().inhibit) return;
    // The sign is dropped before the offset, so 121 and -121 both send message 21.
    MSSAGE(kMessageModule, std::abs(n) - 100, true);
}

}  // namespace krv
