// The message of an alert, laid out in lines the dialog can show.
#include <algorithm>
#include <string>

#include "runtime/console/console.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {

std::string alert_message(std::string_view text) {
    int32_t lines = 0;
    FCRTMP(1, 0, lines);
    if (lines == 0) return {};
    HPUTI1(lines, 1, std::min(narrow<int32_t>(text.size()), kAlertLineWidth));
    UTTBLD(text, lines);
    std::string message;
    const int32_t count = HQLNSA(lines);
    for (int32_t i = 1; i <= count; ++i) {
        const std::string line = forms_string(lines, i);
        const std::size_t joined = message.size() + (message.empty() ? 0 : 1) + line.size();
        if (joined > static_cast<std::size_t>(kAlertBufferSize - 1)) {
            CONOUT(" SYSTEM ERROR - run out of buffer space in FZALRT");
            continue;
        }
        if (!message.empty()) message += '\n';
        message += line;
    }
    FZDLEL(lines);
    return message;
}

}  // namespace krv
