// The message file: opening and closing, the record cache and the look-up of
// message texts, with the reader's report lines.
#include "runtime/messages/message_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <utility>

#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/mtr_entry.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

namespace layout = message_file;

constexpr int32_t kSilentModule = 5;  // looked up before any file is open, by design
constexpr std::size_t kStatusTextLength = 31;

using Record = std::array<int32_t, layout::kRecordWords>;

// The file layer's last status, cut to 31 characters without trailing blanks.
std::string file_status_text() {
    std::array<char, kStatusTextLength> text{};
    FLSTXC(text);
    return std::string(trim_right(view_of(text)));
}

void report_line_pair(std::string_view text, int32_t module, int32_t number) {
    ensure_query_area();
    QU_Buffer lines;
    lines.Append(std::string(text));
    if (module != 0 || number != 0) {
        lines.Append();
        lines.Append("Message number : (");
        lines.Append(module);
        lines.Append(':');
        lines.Append(number);
        lines.Append(')');
    }
    lines.Flush(true);
}

void report_file_read_error(int32_t module, int32_t number) {
    const MTR_Entry trace(kLibrariesFlag, "Messagex/FileReadError");
    report_line_pair("Reading File:" + file_status_text(), module, number);
}

// Moves the slot number at position to the front; those before it move back.
void move_to_front(std::array<uint8_t, kMessageCacheSlots>& order, std::size_t position) {
    const uint8_t slot = order[position];
    for (std::size_t i = position; i > 0; --i) order[i] = order[i - 1];
    order[0] = slot;
}

// The record through the cache; null after a failed read (reported with the
// pair of the message being sought). Record numbers below 1 or beyond 32 bits
// come only from a damaged file and go to the file layer's refusals; an empty
// slot's number 0 must not be taken for one.
const Record* cached_record(int64_t record, int32_t module, int32_t number) {
    MessageFileState& state = message_file_state();
    auto& order = state.order;
    for (std::size_t position = 0; record >= 1 && position < order.size(); ++position) {
        if (state.slots[order[position]].record == record) {
            move_to_front(order, position);
            return &state.slots[order[0]].words;
        }
    }
    move_to_front(order, order.size() - 1);
    MessageCacheSlot& slot = state.slots[order[0]];
    slot.record = 0;
    if (!std::in_range<int32_t>(record)) FHSETS(record < 1 ? "BBN" : "EOF");
    if (!std::in_range<int32_t>(record) ||
        !FHRREC(state.token, static_cast<int32_t>(record), slot.words, layout::kRecordWords)) {
        report_file_read_error(module, number);
        return nullptr;
    }
    slot.record = static_cast<int32_t>(record);
    return &slot.words;
}

int32_t module_base(int32_t module) {
    return layout::valid_module(module) ? message_file_state().module_base[static_cast<std::size_t>(module)] : 0;
}

// The number of whole records in the open file, or -1 when it cannot be told.
int64_t record_count(int32_t token) {
    std::array<char, 24> answer{};
    if (!FHFKEY(token, "SIZE", answer)) return -1;
    const std::string_view digits = trim_right(view_of(answer));
    int64_t bytes = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bytes);
    if (error != std::errc{} || end != digits.data() + digits.size()) return -1;
    return bytes / (int64_t{4} * layout::kRecordWords);
}

// The entry of message (module, number) in a module that is defined: its two
// words, or false after a failed read.
bool read_entry(int32_t module, int32_t number, int32_t& record, int32_t& position) {
    const Record* entries = cached_record(layout::entry_record(module_base(module), number), module, number);
    if (entries == nullptr) return false;
    const auto word = static_cast<std::size_t>(layout::entry_word(number));
    record = (*entries)[word];
    position = (*entries)[word + 1];
    return true;
}

}  // namespace

MessageFileState& message_file_state() {
    static MessageFileState state;
    return state;
}

bool message_file_is_open() { return message_file_state().token != 0; }

void ensure_query_area() {
    if (query_buffer_record().first_setup_pending) QUSETU();
}

void report_message_error(std::string_view text, int32_t module, int32_t number) {
    const MTR_Entry trace(kLibrariesFlag, "Messagex/MessageError");
    report_line_pair(text, module, number);
}

bool find_message_text(int32_t module, int32_t number, std::string& text) {
    text.clear();
    if (module == 0) {
        report_message_error("Module not defined in file", 0, number);
        return false;
    }
    if (number == 0) {
        report_message_error("Message not defined in file", module, 0);
        return false;
    }
    if (!message_file_is_open()) {
        if (module != kSilentModule) report_message_error("Message System not initialized", module, number);
        return false;
    }
    if (module_base(module) == 0) {
        report_message_error("Module not defined in file", module, number);
        return false;
    }
    // A number outside 1..900 would read another module's entries.
    if (!layout::valid_number(number)) {
        report_message_error("Message not defined in file", module, number);
        return false;
    }
    MessageTextCache& texts = message_file_state().texts;
    if (const std::string* cached = texts.find(module, number)) {
        text = *cached;
        return true;
    }
    int32_t entry_text_record = 0;
    int32_t position = 0;
    if (!read_entry(module, number, entry_text_record, position)) return false;
    // A position outside the record would be read beyond it: such an entry
    // defines nothing, as a text record of 0 does.
    if (entry_text_record == 0 || position < 1 || position > layout::kRecordWords) {
        report_message_error("Message not defined in file", module, number);
        return false;
    }
    int64_t record = entry_text_record;  // counted on past the entry's record
    const Record* words = cached_record(record, module, number);
    if (words == nullptr) return false;
    const int32_t length = (*words)[static_cast<std::size_t>(position - 1)];
    if (length < 0) {
        report_message_error("Message not defined in file", module, number);
        return false;
    }
    // The characters follow the length word and run on at word 1 of the
    // following records. The length is not trusted for a reservation: a
    // damaged word would ask for gigabytes before the read fails.
    text.reserve(static_cast<std::size_t>(std::min(length, 2 * layout::kRecordWords)));
    auto word = static_cast<std::size_t>(position);  // 0-based position of the next character
    for (int32_t left = length; left > 0;) {
        if (word == layout::kRecordWords) {
            ++record;
            word = 0;
            words = cached_record(record, module, number);
            if (words == nullptr) {
                text.clear();
                return false;
            }
        }
        const std::size_t end = std::min<std::size_t>(layout::kRecordWords, word + static_cast<std::size_t>(left));
        for (; word < end; ++word, --left) text.push_back(static_cast<char>((*words)[word] & 0xFF));
    }
    texts.store(module, number, text);
    return true;
}

}  // namespace krv

// ---- The static facility of MR_Message ------------------------------------------

void MR_Message::Open(const std::string& file_name) {
    const MTR_Entry trace(krv::kLibrariesFlag, "MR_Message::Open");
    krv::ensure_query_area();
    krv::MessageFileState& state = krv::message_file_state();
    if (state.token != 0) Close();
    int32_t token = 0;
    if (!krv::FHFIND(file_name, "OLD, READ", "READONLY, DB, BL 120", token)) {
        krv::report_message_error("Initializing Message System", 0, 0);
        krv::report_message_error("Opening File:" + krv::file_status_text(), 0, 0);
        return;
    }
    state.token = token;
    ++state.openings;
    const auto index = std::span(state.module_base).subspan(1);
    namespace layout = krv::layout;
    if (!krv::FHRREC(token, layout::kFirstIndexRecord, index.first(layout::kRecordWords), layout::kRecordWords) ||
        !krv::FHRREC(token, layout::kSecondIndexRecord, index.last(layout::kRecordWords), layout::kRecordWords)) {
        krv::report_message_error("Initializing Message System", 0, 0);
        krv::report_file_read_error(0, 0);
        Close();
        return;
    }
    // A base outside the file comes from damage: its module is taken as not
    // defined, so no look-up counts records on from it.
    const int64_t records = krv::record_count(token);
    for (int32_t& base : index) {
        if (base < 1 || base > records) base = 0;
    }
    for (krv::MessageCacheSlot& slot : state.slots) slot.record = 0;
    state.texts.clear();
    GetRoutineMessage();
}

void MR_Message::Close() {
    krv::MessageFileState& state = krv::message_file_state();
    if (state.token != 0) krv::FHLOSE(state.token, "KEEP");
    state.token = 0;
    ++state.openings;
    state.texts.clear();
    routine_mess.reset();
}

std::string MR_Message::GetMessage(int module, int number) {
    std::string text;
    krv::find_message_text(module, number, text);
    return text;
}

int MR_Message::NextModuleNumber(int module) {
    if (!krv::message_file_is_open()) {
        krv::report_message_error("System not initialized", module, 0);
        return 0;
    }
    if (module < 0 || module > krv::layout::kModules) {
        krv::report_message_error("Invalid Argument", module, 0);
        return 0;
    }
    for (int32_t m = module + 1; m <= krv::layout::kModules; ++m) {
        if (krv::module_base(m) != 0) return m;
    }
    return 0;
}

int MR_Message::NextMessageNumber(int module, int number) {
    if (!krv::message_file_is_open()) {
        krv::report_message_error("System not initialized", module, number);
        return 0;
    }
    if (!krv::layout::valid_module(module) || number < 0 || number > krv::layout::kMessagesPerModule) {
        krv::report_message_error("Invalid Argument", module, number);
        return 0;
    }
    if (krv::module_base(module) == 0) {
        krv::report_message_error("Module not defined in file", module, number);
        return 0;
    }
    for (int32_t n = number + 1; n <= krv::layout::kMessagesPerModule; ++n) {
        int32_t record = 0;
        int32_t position = 0;
        if (!krv::read_entry(module, n, record, position)) return 0;
        if (record != 0) return n;
    }
    return 0;
}
