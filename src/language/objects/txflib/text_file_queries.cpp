// Deleting, copying and moving text files by name, the messages of the
// area's statuses, and the queries of its open slots.
#include <algorithm>
#include <array>

#include "language/objects/txflib/text_file_area.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kModule = 41;

int32_t message_of(int32_t status) {
    if (status >= kTextFileFailed && status <= kTextFileNotOpen) return 318 + status;
    return 351 + (status - kTextFileNoRoom);
}

// An open's failure as an area status, with the access codes the opening
// side stands for.
int32_t open_failure(bool source) {
    const std::string_view code = file_status();
    if (code == "FNF" && source) return kTextFileNotFound;
    if (code == "FIU") return kTextFileInUse;
    if (code == "FAE" && !source) return kTextFileExists;
    if (code == "NRA" || (code == "PNS" && source)) return kTextFileNoReadAccess;
    if (code == "NWA" || (code == "PNS" && !source)) return kTextFileNoWriteAccess;
    return kTextFileFailed;
}

}  // namespace

void TXFERR(std::string_view name, int32_t slot, int32_t status) {
    const TxfTrace trace("txflib/TXFERR");
    if (status < kTextFileFailed || status > kTextFileNotPaged) status = kTextFileFailed;
    const TextFileSlot* entry = open_slot(slot);
    const std::string insert = entry != nullptr ? entry->name : std::string(name);
    MRSNCH(1, insert, static_cast<int32_t>(insert.size()));
    if (status == kTextFileFailed) {
        const std::string_view code = file_status();
        std::array<int32_t, 3> letters{' ', ' ', ' '};
        for (std::size_t i = 0; i < std::min<std::size_t>(code.size(), letters.size()); ++i) {
            letters[i] = static_cast<unsigned char>(code[i]);
        }
        int32_t packed = 0;
        HSHPK6(letters, 3, packed);
        MRSHSH(1, packed);
    } else if (status == kTextFileNotOpen) {
        MRSINT(1, slot);
    }
    ERROR(kModule, message_of(status), true);
}

void TXFDEL(std::string_view name, int32_t& status) {
    const TxfTrace trace("txflib/TXFDEL");
    if (FHDELT(name)) {
        status = 0;
        return;
    }
    status = status_of_file_layer();
    if (status == kTextFileExists) status = kTextFileFailed;
}

void TXFMCP(std::string_view source, std::string_view target, int32_t replace, int32_t action, int32_t& status) {
    const TxfTrace trace("txflib/TXFMCP");
    int32_t from = 0;
    int32_t to = 0;
    status = 0;
    if (!FHFIND(source, "OLD, READ", "ST", from)) {
        status = open_failure(true);
        TXFERR(source, 0, status);
        return;
    }
    bool copied = false;
    if (!FHFIND(target, replace == 3 ? "UNK,WRITE" : "NEW,WRITE", "ST", to)) {
        status = open_failure(false);
        TXFERR(target, 0, status);
    } else if (!FHSWIT(from, "CLOSED") || !FHSWIT(to, "CLOSED") || !FHCOPY(from, to)) {
        status = file_status() == "FIU" ? kTextFileInUse : kTextFileFailed;
        TXFERR(target, 0, status);
    } else {
        copied = true;
    }
    if (to != 0 && !FHLOSE(to, "KEEP")) {
        status = kTextFileCloseFailed;
        copied = false;
        TXFERR(target, 0, status);
    }
    if (!FHLOSE(from, copied && action == 2 ? "DELETE" : "KEEP")) {
        status = kTextFileCloseFailed;
        TXFERR(source, 0, status);
    }
}

bool TXFQOP(int32_t& cursor, std::string& name, int32_t& mode, bool& locked, int32_t& slot) {
    const TxfTrace trace("txflib/TXFQOP");
    for (int32_t n = std::max(cursor, 0) + 1; n <= kTextFileSlots; ++n) {
        const TextFileSlot* entry = open_slot(n);
        if (entry == nullptr) continue;
        cursor = n;
        name = entry->name;
        mode = entry->mode;
        locked = entry->locked;
        slot = n;
        return true;
    }
    cursor = kTextFileSlots;
    return false;
}

bool TXFQOX(int32_t slot, std::string_view keyword, std::string& name, int32_t& value, bool& flag) {
    const TxfTrace trace("txflib/TXFQOX");
    const TextFileSlot* entry = open_slot(slot);
    if (entry == nullptr) return false;
    keyword = keyword.substr(0, keyword.find_last_not_of(' ') + 1);
    if (keyword == "NAME") {
        name = entry->name;
    } else if (keyword == "MODE") {
        value = entry->mode;
    } else if (keyword == "FHTOKEN") {
        value = entry->token;
    } else if (keyword == "PAGELENGTH") {
        value = entry->page_length;
    } else if (keyword == "PAGENUMBER") {
        value = entry->page_number;
    } else if (keyword == "PAGELINE") {
        value = entry->line;
    } else if (keyword == "FILELINE") {
        value = entry->page_length * (entry->page_number - 1) + entry->line;
    } else if (keyword == "LOCKED") {
        flag = entry->locked;
    } else {
        return false;
    }
    return true;
}

}  // namespace krv
