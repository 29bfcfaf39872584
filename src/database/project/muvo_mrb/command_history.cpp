#include "database/project/muvo_mrb/command_history.h"

#include <algorithm>

#include "system/process/command_mask.h"
#include "system/text/fixed_text.h"

namespace krv {

CommandLineHistory& command_line_history() {
    static CommandLineHistory record;
    return record;
}

namespace {

std::string kept_line(std::string_view line) {
    std::string masked = mask_command_line(line);
    if (masked.size() > kCommandLineCharacters) {
        masked.resize(kCommandLineCharacters);
    }
    return masked;
}

std::size_t clamped_length(int32_t length, std::size_t available) {
    return std::min(static_cast<std::size_t>(std::max(length, 0)), available);
}

void give_line(std::string_view line, std::span<char> text, int32_t& length) {
    const std::string_view shown = trim_left(line);
    put_padded(text, shown);
    length = static_cast<int32_t>(std::min(shown.size(), text.size()));
    if (trim_right(shown).empty()) {
        length = 0;
    }
}

}  // namespace

void CMDPUT(std::span<const int32_t> text, int32_t length) {
    const std::size_t count = clamped_length(length, text.size());
    CommandLineHistory& history = command_line_history();
    history.latest = history.latest % kCommandHistorySlots + 1;
    // Every line a macro runs comes here: the slot's own room takes it.
    std::string& slot = history.slots[static_cast<std::size_t>(history.latest - 1)];
    slot.resize(count);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), slot.begin(),
                   [](int32_t word) { return static_cast<char>(word & 0xff); });
    if (command_line_may_hide(slot)) {
        slot = kept_line(slot);
    } else if (slot.size() > kCommandLineCharacters) {
        slot.resize(kCommandLineCharacters);
    }
    history.current = slot;
}

void CMDSET(std::string_view text, int32_t length) {
    command_line_history().current = kept_line(text.substr(0, clamped_length(length, text.size())));
}

void CMDCUR(std::span<char> text, int32_t& length) { give_line(command_line_history().current, text, length); }

void CMDLST(std::span<char> text, int32_t& length) { CMDPRV(0, text, length); }

void CMDPRV(int32_t n, std::span<char> text, int32_t& length) {
    const CommandLineHistory& history = command_line_history();
    if (n < 0 || n >= kCommandHistorySlots || history.latest == 0) {
        give_line({}, text, length);
        return;
    }
    const int32_t slot = (history.latest - 1 - n + kCommandHistorySlots) % kCommandHistorySlots;
    give_line(history.slots[static_cast<std::size_t>(slot)], text, length);
}

}  // namespace krv
