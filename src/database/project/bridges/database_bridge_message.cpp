// The bridge message and the shared steps of the database bridges.
#include <algorithm>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_db.h"
#include "runtime/messages/mr_message.h"

namespace krv::bridges {

// One message object, made on first use and kept for the rest of the run, collects the failures:
// the lookups and outcome() write to it, and MDBERR and MDBMSG read it. outcome() leaves it alone
// on success, so an older failure can still stand in it. The remaining helpers convert between the
// routine layer's words and C++ types.
MR_Message& bridge_message() {
    static MR_Message message;
    return message;
}

DB_DB* checked_file(int32_t number) { return DB_DB::findDB(number, bridge_message()); }

void not_in_use(int32_t number) {
    bridge_message().Reset(43, 62);
    bridge_message().Int(1, number);
}

int32_t number_or_current(int32_t number) {
    if (number != 0) return number;
    int32_t current = 0;
    // An answer of 0 means there is no current database. The kernel's error is cleared because
    // callers take this as an ordinary 0, and it would otherwise stay pending.
    if (db_get_current_dbno(current) == 0) {
        db_clear_error();
        return 0;
    }
    return current;
}

DB_DB* checked_file_or_current(int32_t number) { return checked_file(number_or_current(number)); }

bool keep_error(const DB_DB& database) {
    bridge_message() = database.returnError();
    return false;
}

int32_t outcome(const DB_DB& database, bool succeeded) {
    if (!succeeded) keep_error(database);
    return logical(succeeded);
}

DB_Element element_of(std::span<const int32_t, 2> reference) {
    return DB_Element(DB_Ref(reference[0], reference[1]));
}

std::string text_of(std::string_view field, int32_t length) {
    // The clamp works on the signed length before the cast, since a negative value would become a
    // huge size_t. A field of 8 characters gives 8 for length 12 and none for -1.
    return std::string(field.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(
                                           length, 0, static_cast<int32_t>(field.size())))));
}

std::string text_of(std::span<const int32_t> words, int32_t length) {
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())));
    std::string text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>(words[i]));
    return text;
}

void put_words(std::string_view text, std::span<int32_t> words, int32_t& length) {
    const std::size_t count = std::min(text.size(), words.size());
    // The step through unsigned char keeps codes above 127 positive: byte 0xE9 goes out as 233,
    // not as -23 where char is signed.
    for (std::size_t i = 0; i < count; ++i) words[i] = static_cast<unsigned char>(text[i]);
    length = static_cast<int32_t>(count);
}

}  // namespace krv::bridges

namespace krv {

void MDBERR() { bridges::bridge_message().OutputError(); }

void MDBMSG(int32_t& module, int32_t& number) {
    const MR_Message& message = bridges::bridge_message();
    // A message numbered 0 may only carry others, as when EXELGO embeds one per failing file. Just
    // the first is handed over; with none embedded, the message's own module and the 0 go out.
    if (message.MessageNumber() == 0) {
        std::vector<MR_Message> embedded;
        message.RetrieveEmbeddedMessages(embedded);
        if (!embedded.empty()) {
            module = embedded.front().ModuleNumber();
            number = embedded.front().MessageNumber();
            embedded.front().CopyToRoutineLayer();
            return;
        }
    }
    module = message.ModuleNumber();
    number = message.MessageNumber();
    message.CopyToRoutineLayer();
}

}  // namespace krv
