// What a database object records when an operation fails: the file layer's
// and the kernel's reasons turned into numbered messages, embedded one below
// the other so that a failure over a chain of extracts keeps every level's
// reason.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/value_errors.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_system.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/files/db_kernel_code_messages.h"
#include "system/files/file_tokens.h"
#include "system/process/log_file.h"

namespace {

// The kernel reads no more of its list of per-element errors than this.
constexpr int32_t kErrorListEntriesRead = 5;
constexpr int32_t kExpungedFromPage1 = 574;
constexpr int32_t kErrorListFilled = 576;
constexpr int32_t kBaseSessionMissing = 613;
constexpr int32_t kClaimedElsewhere = 558;
constexpr int32_t kSwitchRefused = 401;
// The longest file-layer status text that goes into a message.
constexpr std::size_t kStatusTextInsert = 49;
constexpr std::size_t kUserDescriptionInsert = 230;

struct ErrorListEntry {
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
};

// Specification points are checked by their own owners: their refusals are
// never reported here.
bool is_specification_point(const DB_Element& element) {
    return krv::is_element_of_type(element, krv::name_code("SPST"));
}

// A DB element's name as the object layer prints it: without its leading slash.
std::string printed_name(const DB_Element& element) {
    const std::string name = element->isValid() ? krv::dbele_name(element) : std::string();
    return name.empty() ? name : name.substr(1);
}

}  // namespace

void DB_DB::clearErrors() const {
    for (const DB_DB* database = this; database != nullptr; database = database->parentExtract()) {
        database->error_.Reset(true);
    }
}

void DB_DB::setFileError(int32_t /*status*/) const {
    std::array<char, 64> text{};
    krv::FLSTXC(text);
    std::string status(text.data(), std::min(text.size(), kStatusTextInsert));
    status.erase(status.find_last_not_of(' ') + 1);
    error_.Reset(43, 41);
    error_.Name(1, printName());
    error_.Name(2, status);
}

void DB_DB::setSessionError(int32_t session) const {
    krv::db_clear_error();
    error_.Reset(43, 50);
    error_.Name(1, printName());
    error_.Int(1, session);
}

void DB_DB::addErrors() const {
    const int32_t code = krv::db_last_error();
    // Another process holds the file for a while: the kernel kept the work,
    // so the user is told to try again rather than given the kernel's code.
    const bool busy = code == kSwitchRefused && krv::db_error_file_in_use();
    krv::db_clear_error();
    if (busy) {
        MR_Message message(43, 432);
        message.Name(1, printName());
        error_.EmbedMessage(message);
        return;
    }
    if (code == kExpungedFromPage1) {
        krv::SYLOGW("Unable to savework for " + printName() + " user expunged from page 1");
    }
    if (code == kErrorListFilled) {
        // The entries are all read before any element is looked at, as looking
        // at one is a kernel call of its own.
        int32_t count = 0;
        krv::db_get_number_of_errors(count);
        std::vector<ErrorListEntry> entries(
            static_cast<std::size_t>(std::clamp(count, 0, kErrorListEntriesRead)));
        for (ErrorListEntry& entry : entries) krv::db_get_next_error(entry.reference, entry.code);
        for (const ErrorListEntry& entry : entries) {
            const DB_Element element(DB_Ref(entry.reference[0], entry.reference[1]));
            if (is_specification_point(element)) continue;
            MR_Message message = db_kernel_code_message(DB_KernelCodeTable::errorList, entry.code);
            message.Refno(1, element);
            error_.EmbedMessage(message);
        }
        krv::db_clear_error();
        return;
    }
    if (code == kBaseSessionMissing) {
        error_.EmbedMessage(MR_Message(2, 670));
        return;
    }
    MR_Message message = db_kernel_code_message(DB_KernelCodeTable::general, code);
    message.Name(1, printName());
    error_.EmbedMessage(message);
}

void DB_DB::addClaimError(const DB_Element& element, int32_t code, int32_t holder) const {
    embedClaimError(DB_KernelCodeTable::claim, element, code, holder);
}

void DB_DB::addExClaimError(const DB_Element& element, int32_t code, int32_t holder) const {
    embedClaimError(DB_KernelCodeTable::extractClaim, element, code, holder);
}

void DB_DB::embedClaimError(DB_KernelCodeTable table, const DB_Element& element, int32_t code,
                            int32_t holder) const {
    if (is_specification_point(element)) return;
    MR_Message message = db_kernel_code_message(table, code);
    message.Refno(1, element);
    message.Name(1, printName());
    if (code == kClaimedElsewhere) {
        addUserName(holder, 1, message);
        message.Name(2, printName());
    }
    error_.EmbedMessage(message);
}

void DB_DB::addUserName(int32_t holder, int insert, MR_Message& message) const {
    std::string text;
    if (holder == 0) {
        text = "This Extract";
    } else if (holder < 0) {
        const DB_Element extract = DB_System::instance()->findDBElement(number_, -holder);
        const DB_Element owner = extract->isValid() ? extract->owner() : DB_Element();
        if (krv::is_element_of_type(owner, krv::name_code("EXTLI"))) {
            text = "User " + krv::dbele_name(owner->owner());
        } else {
            text = "Extract " + printed_name(extract);
        }
    } else {
        DB_Communication::instance()->userDescription(holder, text);
        if (text.size() > kUserDescriptionInsert) text.resize(kUserDescriptionInsert);
    }
    message.Name(insert, text);
}

void DB_DB::appendParentErrors() const {
    if (parentExtract_ == nullptr) return;
    MR_Message& parent = parentExtract_->error_;
    std::vector<MR_Message> embedded;
    parent.RetrieveEmbeddedMessages(embedded);
    if (parent.MessageNumber() != 0) {
        parent.ClearEmbeddedMessages();
        error_.EmbedMessage(parent);
    }
    error_.EmbedMessages(embedded);
    parent.Reset(true);
}
