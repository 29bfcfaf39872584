#pragma once
// The reader of the message file: its open token, the module index, a
// cache of the ten most recently used records and one of the texts found
// (a shared record), and the look-up of a message's text. Reader errors are written as report lines on
// the request stream; callers see only "not found".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/messages/message_file_layout.h"
#include "runtime/messages/message_text_cache.h"

namespace krv {

inline constexpr int32_t kMessageCacheSlots = 10;

struct MessageCacheSlot {
    int32_t record = 0;  // 0: empty
    std::array<int32_t, message_file::kRecordWords> words{};
};

struct MessageFileState {
    int32_t token = 0;  // 0: no file open
    std::array<int32_t, message_file::kModules + 1> module_base{};  // index 1..240
    std::array<MessageCacheSlot, kMessageCacheSlots> slots;
    // Slot numbers, most recently used first; moving a number is cheaper than
    // moving a record.
    std::array<uint8_t, kMessageCacheSlots> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MessageTextCache texts;
    // Moves at every open and close: what is kept of rendered texts keys to it.
    uint64_t openings = 0;
};

MessageFileState& message_file_state();

bool message_file_is_open();

// The text of message (module, number) into text (escapes left as they are);
// false, with the reader's report, when it cannot be found.
bool find_message_text(int32_t module, int32_t number, std::string& text);

// A reader error: the text, then "Message number : (module:number)" unless
// both are 0, flushed at once to the request stream.
void report_message_error(std::string_view text, int32_t module, int32_t number);

// Makes the routine layer's query area when it does not exist yet: every
// report and rendering goes through a query buffer.
void ensure_query_area();

}  // namespace krv
