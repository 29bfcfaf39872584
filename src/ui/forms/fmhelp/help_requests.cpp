// Help requests from buttons and menu fields, passed to the toolkit's help;
// the version request may fall back on the application's own handler.
#include <algorithm>
#include <array>
#include <string>

#include "language/macro/macro_errors.h"
#include "platform/kandor/alerts.h"
#include "ui/forms/fmcallback/callbacks.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/forms_help.h"
#include "ui/forms/forms_information.h"

namespace krv {
namespace {

constexpr int32_t kHandlerText = 7;
constexpr std::string_view kUnset = "unset";
constexpr std::size_t kWidgetNameLength = 256;

// The toolkit's help kinds of requests 1 to 7 (0: nothing asked).
constexpr std::array<int32_t, 7> kHelpKinds{0, 4, 2, 6, 1, 7, 3};

std::string widget_name(int32_t element) {
    std::array<char, kWidgetNameLength> name{};
    const int32_t length = FZMKNM(element, name);
    return std::string(name.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// The application's handler of the version request, run with the element.
void run_version_handler(int32_t element) {
    const std::string handler = FRTINF(kHandlerText);
    if (handler == kUnset) return;
    const int32_t callback = forms_record().callback_element;
    if (callback == 0) return;
    FSTCBK(callback, element, handler + " $<" + "OnVersion" + "$>");
    if (const int32_t error = FEXCBK(callback, "Help"); error != 0) ZEKOPE(error);
}

}  // namespace

void FMHHLP(int32_t element, int32_t request) {
    if (request < 1 || request > static_cast<int32_t>(kHelpKinds.size())) return;
    const int32_t kind = kHelpKinds[static_cast<std::size_t>(request - 1)];
    if (kind == 0) return;
    const std::string topic = request == kHelpOnWindow ? widget_name(element) : std::string();
    const int32_t shown = kandor::UIHELP(kind, topic);
    if (request == kHelpAbout && shown == 0) run_version_handler(element);
}

}  // namespace krv
