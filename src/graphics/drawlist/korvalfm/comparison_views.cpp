// The comparison views as a whole: a sheet's picture put into one, and
// every one cleared with the comparison view data started again.
#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/drawlist/view_events.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kComparisonFormsType = 3;
constexpr int32_t kClearCanvas = 2;

}  // namespace

// A failure from CVGTPC leaves through status before the view is touched, so the view keeps its
// earlier sheet, limits and picture.
void V2PUTP(int32_t view, std::span<const int32_t, 2> sheet, bool flag, int32_t& status) {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/V2PUTP");
    int32_t picture = 0;
    std::array<float, 4> extent{};
    CVGTPC(sheet, picture, extent, status);
    if (status != 0) return;
    FSGVCO(view, ContentsPair{sheet[0], sheet[1]});
    FSG2LM(view, extent);
    FSG2PC(view, picture);
    // The redraw needs the caller's flag, a nonzero FQUMPD and a picture above 0; otherwise the
    // new contents are stored without a redraw here.
    if (flag && FQUMPD(view) != 0 && picture > 0) FDF2VW(view);
}

void VCCALL() {
    const RoutineTrace<kGeneralCommandsFlag> trace("korvalfm/VCCALL");
    bool cleared = false;
    bool flag = false;
    int32_t view = 0;
    int32_t index = 0;
    int32_t form = 0;
    // FZNXVW carries the walk in flag, view, index and form, so the loop must leave them alone.
    for (FZNXVW(forms_kind::G2D, flag, view, index, form); flag; FZNXVW(forms_kind::G2D, flag, view, index, form)) {
        if (FQMBTY(view) != kComparisonFormsType) continue;
        FCLGCA(view, kClearCanvas);
        cleared = true;
    }
    // With no comparison view cleared, the comparison data is left as it is rather than ended and
    // started again.
    if (!cleared) return;
    CVEXIT();
    CVINIT();
}

}  // namespace krv
