// Bringing the file layer up.
#include "system/files/configuration.h"

#include <array>
#include <string>

#include "runtime/console/console.h"
#include "system/files/debug_output.h"
#include "system/files/file_tokens.h"
#include "system/files/keywords.h"
#include "system/process/process_exit.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::string_view kConfigurationKeyword = "M.O.N.D.R.A.2.";

// The item of text that starts at position (1-based), for the abort message.
std::string_view item_at(std::string_view text, int32_t position) {
    std::size_t start = position <= 0 ? 0 : static_cast<std::size_t>(position) - 1;
    if (start >= text.size()) return {};
    std::string_view rest = text.substr(start);
    return trim_right(trim_left(rest.substr(0, rest.find(','))));
}

}  // namespace

bool MNCNFG(ConfigurationRoutine routine, std::string_view text) {
    set_keyword_status("AOK");
    // The standard descriptors are fixed on this platform; there are no
    // console handles to record.

    // A debug file still open from an earlier configuration is closed while
    // its token is valid: bringing the tokens up forgets every open token.
    if (debug_output().active) MNDEND();
    sy_configure_exit();
    fh_configure();

    bool configured = false;
    int32_t position = 1;
    for (;;) {
        int32_t start = position;
        int32_t keyword = 0;
        if (!MNKEYS(kConfigurationKeyword, text, position, keyword)) {
            CONOUT("Illegal keyword in MNCNFG : " + std::string(item_at(text, start)));
            MNABRT();
        }
        if (keyword == 0) break;
        configured = true;
    }

    std::array<char, 120> selection{};
    if (SYGENV("MNDEBUG", selection) == 0) put_padded(selection, "");
    MNDSET(view_of(selection));

    if (configured) return true;
    std::array<char, 32> answer{};
    if (routine != nullptr) routine(answer);
    CONOUT("Illegal return to MNCNFG");
    MNABRT();
}

void MNINIT() { MNCNFG(FLDFCF, kConfigurationKeyword); }

void FLDFCF(std::span<char> text) { put_padded(text, "MN3K6"); }

}  // namespace krv
