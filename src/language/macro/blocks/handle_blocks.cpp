// Whether a HANDLE entry takes the pending error, and the choice of the
// entry, which puts the error aside so that the handler runs without it.
#include <cctype>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

// The leading decimal digits (a minus sign before them kept); 0 when none.
int32_t leading_number(std::string_view text) {
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) at = 1;
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > 2147483647) break;  // no message number is that large
    }
    if (value > 2147483647) value = 2147483647;
    return static_cast<int32_t>(negative ? -value : value);
}

// MODULE_NAME and MESSAGE_KEY of the pending error when they are strings;
// both empty when none is pending.
void pending_error_texts(std::string& module, std::string& message) {
    module.clear();
    message.clear();
    const int32_t token = zek_run_state().pending_error;
    if (token == 0) return;
    const ZEKVariable* error = zek_error_object(token);
    if (error == nullptr) return;
    module = zek_error_member_text(*error, "MODULE_NAME");
    message = zek_error_member_text(*error, "MESSAGE_KEY");
}

}  // namespace

bool ZEKStandardHandle::matches(std::string_view module, std::string_view message) const {
    if (module_text == module && message_text == message) return true;
    return ZEKEMP(leading_number(module_text), leading_number(message_text), leading_number(module),
                  leading_number(message));
}

const ZEKHandle* ZEKHandleBlock::chooseHandle() {
    std::string module;
    std::string message;
    pending_error_texts(module, message);
    for (const std::unique_ptr<ZEKHandle>& handle : handles_) {
        if (!handle->matches(module, message)) continue;
        zek_save_pending_error();
        return handle.get();
    }
    return nullptr;
}

}  // namespace krv
