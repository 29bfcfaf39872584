// ---- Form extents -----------------------------------------------------------------------
// Until forms are placed by their modes, parents and documents, a form goes
// where its position says, or is centred on the screen, its window's
// borders taken off its size.
#include <cmath>

#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/layout_metrics.h"
#include "ui/forms/fmposition/form_extents.h"

namespace krv {

void FZFEXT(int32_t form, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    x = y = width = height = 0;
    if (!is_form_element(form)) return;
    const LayoutMetrics m = layout_metrics();
    const float fw = HGETRF(form, form_word::WIDTH);
    const float fh = HGETRF(form, form_word::HEIGHT);
    float fx = HGETRF(form, form_word::X);
    float fy = HGETRF(form, form_word::Y);
    if ((HGETI1(form, form_word::FLAGS) & (1 << form_bit::POSITIONED)) == 0) {
        fx = 0.5F - fw / 2.0F;
        fy = 0.5F - fh / 2.0F;
    }
    x = static_cast<int32_t>(std::trunc(m.screen_width * fx));
    y = static_cast<int32_t>(std::trunc(m.screen_height * fy));
    width = static_cast<int32_t>(std::trunc(m.screen_width * fw)) - static_cast<int32_t>(m.border_left + m.border_right);
    height = static_cast<int32_t>(std::trunc(m.screen_height * fh)) - static_cast<int32_t>(m.border_top + m.border_bottom);
}

}  // namespace krv
