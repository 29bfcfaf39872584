#include <array>
#include <string>

#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/sysdblib/session_values.h"
#include "platform/os/standard_handles.h"
#include "runtime/console/console.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void DBFULL(int32_t file_token) {
    std::array<char, 32> status{};
    FLSTXC(status);
    CONTXT("Database write error: " + std::string(view_of(status)));
    CONTXT(kLineEnd);
    std::array<char, 256> name{};
    const bool named = FHFKEY(file_token, "NAME", name);
    const std::string_view shown = named ? trim_right(view_of(name)) : std::string_view{};
    CONTXT("whilst writing to the database file: " +
           std::string(shown.empty() ? std::string_view("(file name unknown)") : shown));
    CONTXT(kLineEnd);
    CONTXT("Please create some space on that disc,");
    CONTXT(" and then press RETURN to continue: ");
    // Without someone at a terminal there is no one to answer, and a key read
    // from a command stream would take a character of its next command: the
    // kernel's second try decides at once.
    if (!UQBATC() && os::standard_input_is_terminal()) {
        int32_t key_status = 0;
        CONKEY(key_status);
    }
    CONTXT(kLineEnd);
}

}  // namespace krv
