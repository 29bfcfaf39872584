// Environment variables as blank-padded texts.
#include "system/text/environment_text.h"

#include <string>

#include "platform/os/environment.h"
#include "system/text/fixed_text.h"

namespace krv {

// Looks the variable up under its trimmed, upper-case name; when it is not set, value is left
// untouched, and an empty value found gives 1 and all blanks.
int32_t SYGENV(std::string_view name, std::span<char> value) {
    std::string upper(trim_right(name));
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    std::optional<std::string> found = os::get_environment(upper);
    if (!found) return 0;
    put_padded(value, *found);
    return 1;
}

}  // namespace krv
