#include "database/project/muvo_mrb/command_history.h"

#include <algorithm>

#include "system/process/command_mask.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Lines stored whose texts are not yet copied into the slots: the last ones
// the slots can hold, in a ring whose next place wraps on its own (a store
// then costs no division), and how many were stored in all.
struct WaitingStores {
    std::array<const std::string*, kCommandHistorySlots> texts{};
    int32_t next = 0;
    int64_t count = 0;
};

struct HistoryRecord {
    CommandLineHistory history;
    WaitingStores waiting;
};

HistoryRecord& history_record() {
    static HistoryRecord record;
    return record;
}

void store(CommandLineHistory& history, const std::string& text) {
    history.latest = history.latest % kCommandHistorySlots + 1;
    std::string& slot = history.slots[static_cast<std::size_t>(history.latest - 1)];
    slot = text;
    history.current = slot;
}

// Earlier stores the slots no longer hold only move the latest index on.
void copy_waiting_stores(CommandLineHistory& history, WaitingStores& waiting) {
    const int64_t held = std::min<int64_t>(waiting.count, kCommandHistorySlots);
    const int64_t passed = (waiting.count - held) % kCommandHistorySlots;
    if (passed > 0) {
        history.latest = static_cast<int32_t>((history.latest - 1 + passed + kCommandHistorySlots) % kCommandHistorySlots) + 1;
    }
    int32_t place = (waiting.next - static_cast<int32_t>(held) + kCommandHistorySlots) % kCommandHistorySlots;
    for (int64_t k = 0; k < held; ++k) {
        store(history, *waiting.texts[static_cast<std::size_t>(place)]);
        place = place + 1 == kCommandHistorySlots ? 0 : place + 1;
    }
    waiting.next = 0;
    waiting.count = 0;
}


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

// The line's bytes into the text, masked and cut as the slots keep lines.
[[gnu::hot]] void put_stored_text(std::span<const int32_t> text, int32_t length, std::string& stored) {
    const std::size_t count = clamped_length(length, text.size());
    stored.resize(count);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), stored.begin(),
                   [](int32_t word) { return static_cast<char>(word & 0xff); });
    if (command_line_may_hide(stored)) {
        stored = kept_line(stored);
    } else if (stored.size() > kCommandLineCharacters) {
        stored.resize(kCommandLineCharacters);
    }
}

}  // namespace

[[gnu::hot]] CommandLineHistory& command_line_history() {
    HistoryRecord& record = history_record();
    if (record.waiting.count > 0) copy_waiting_stores(record.history, record.waiting);
    return record.history;
}

std::string command_history_text(std::span<const int32_t> text, int32_t length) {
    std::string stored;
    put_stored_text(text, length, stored);
    return stored;
}

[[gnu::hot]] void CMDPUT(std::span<const int32_t> text, int32_t length) {
    CommandLineHistory& history = command_line_history();
    history.latest = history.latest % kCommandHistorySlots + 1;
    // Every line a macro runs comes here: the slot's own room takes it.
    std::string& slot = history.slots[static_cast<std::size_t>(history.latest - 1)];
    put_stored_text(text, length, slot);
    history.current = slot;
}

void CMDPUT_KEPT(const std::string& stored) {
    WaitingStores& waiting = history_record().waiting;
    waiting.texts[static_cast<std::size_t>(waiting.next)] = &stored;
    waiting.next = waiting.next + 1 == kCommandHistorySlots ? 0 : waiting.next + 1;
    ++waiting.count;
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
