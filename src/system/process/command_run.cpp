#include "system/process/command_run.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/console/console.h"
#include "runtime/console/system_commands.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/process/process_exit.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/charset/code_pages.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::size_t kCommandBytes = 256;

}  // namespace

void SYCOMX(std::span<const int32_t> command, int32_t count) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, narrow<int32_t>(command.size())));
    const std::span<const int32_t> words = command.first(n);
    std::array<char, kCommandBytes> bytes{};
    int32_t length = 0;
    if (multibyte_edition()) {
        length = CHMBIL(words, bytes);
    } else if (UQSBYT() >= 1) {
        // The single-byte conversion maps the words in place: the caller's stay as they are.
        std::vector<int32_t> copy(words.begin(), words.end());
        length = CHSBIL(copy, bytes);
    } else {
        length = INTTXT(words, bytes);
    }
    const std::string_view line(bytes.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kCommandBytes)));

    const bool tracing = trace_flag(kFilelibFlag) >= 2;
    if (tracing) {
        CONOUT("");
        CONOUT("Executing " + std::string(line));
    }
    if (!SYCMND(line) && tracing) {
        std::array<char, 32> status{};
        SYEXTX(status);
        CONOUT("- failed : " + std::string(trim_right(view_of(status))));
    }
}

void SYECHO() { CONECH(); }

}  // namespace krv
