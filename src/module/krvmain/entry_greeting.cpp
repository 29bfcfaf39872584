#include "module/krvmain/entry_greeting.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/process/log_file.h"
#include "system/process/system_queries.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::size_t kInfoLength = 120;
constexpr std::size_t kMotdLineLength = 256;
constexpr int kStartModule = 99;
constexpr int kLogNotWritten = 332;

std::string system_info(std::string_view keyword) {
    std::array<char, kInfoLength> text{};
    SYINFO(keyword, text);
    return std::string(trim_right(view_of(text)));
}

}  // namespace

void log_module_entry() {
    SYLOGW("Entering MUVO on " + system_info("NODENAME") + ", running " + system_info("VERSION"));
    // A log that cannot be written loses every line of the session without
    // a word: said once, as the module starts.
    if (const std::string why = log_file_refusal(); !why.empty()) {
        std::array<char, kInfoLength> file{};
        SYGENV("MUVOLOG", file);
        MR_Message warning(kStartModule, kLogNotWritten);
        warning.Name(1, std::string(trim_right(view_of(file))));
        warning.Name(2, why);
        CONOUT("(" + std::to_string(kStartModule) + "," + std::to_string(kLogNotWritten) + ") " + warning.Format());
    }
}

void print_message_of_the_day() {
    int32_t token = 0;
    if (!FHFIND("%MUVOEXE%/motd", "OLD, READ", "ST, VAR 256", token)) return;
    std::array<char, kMotdLineLength> line{};
    for (;;) {
        int32_t length = 0;
        if (!FHRLIN(token, line, length)) {
            // A line too long for a record is skipped; anything else ends the file.
            if (file_status() == "RSE") continue;
            break;
        }
        const std::string_view text(line.data(), static_cast<std::size_t>(length));
        CONOUT(text.empty() ? std::string_view(" ") : text);
    }
    FHLOSE(token, "KEEP");
}

}  // namespace krv
