// The screen and document modes, the default point they give a form, and
// the pointer as fractions.
#include <algorithm>

#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

constexpr int32_t kPointerPair = 42;

}  // namespace

void FSSMOD(int32_t mode) { workstation_record().screen_mode = mode; }
int32_t FQSMOD() { return workstation_record().screen_mode; }
void FSSDCP(int32_t mode) { workstation_record().document_mode = std::clamp(mode, kDocumentsMin, kDocumentsMax); }
int32_t FQSDCP() { return workstation_record().document_mode; }

void FQSFDP(int32_t form, float& x, float& y) {
    const WorkstationRecord& w = workstation_record();
    const int32_t type = form == 0 ? form_type::DOCUMENT : forms_word(form, form_word::TYPE);
    const bool documents_max = w.document_mode == kDocumentsMax;
    // Documents and other forms take opposite halves; the document mode
    // chooses which half documents take.
    const bool far_half = type == form_type::DOCUMENT ? documents_max : !documents_max;
    switch (w.screen_mode) {
        case kScreenNormal:
            x = 0.5F;
            y = 0.5F;
            break;
        case kScreenTwinX:
        case kScreenWideX:
            x = far_half ? 0.75F : 0.25F;
            y = 0.5F;
            break;
        case kScreenTwinY:
            x = 0.5F;
            y = far_half ? 0.75F : 0.25F;
            break;
        default: break;
    }
}

void VUCPOS(float& x, float& y) {
    const WorkstationRecord& w = workstation_record();
    int32_t px = 0;
    int32_t py = 0;
    kandor::UIGG2I(kPointerPair, px, py);
    x = w.screen_width != 0.0F ? static_cast<float>(px) / w.screen_width : 0.0F;
    y = w.screen_height != 0.0F ? static_cast<float>(py) / w.screen_height : 0.0F;
}

}  // namespace krv
