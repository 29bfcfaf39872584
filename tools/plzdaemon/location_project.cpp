#include "location_project.h"

#include <array>
#include <cstdlib>
#include <span>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "platform/os/environment.h"
#include "platform/plurion/plzdri.h"
#include "runtime/messages/mr_message.h"
#include "system/files/project_id.h"

namespace plzdaemon {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kIncoreWords = 2'560'000;
constexpr int32_t kOpenDatabases = 40;
constexpr int32_t kRequestFailed = plurion::kRequestFailed;

plurion::ReplyRecord refused(const plurion::RequestRecord& request, std::string text) {
    if (text.size() > plurion::kLongestReplyText) text.resize(plurion::kLongestReplyText);
    return {request.id, kRequestFailed, std::move(text)};
}

std::string text_of(const DB_Element& element, const DB_Attribute& attribute) {
    std::string text;
    if (!element.isNull() && element->getAtt(attribute, text)) return text;
    return {};
}

// The reply's text holds printable characters only.
std::string printable(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = ' ';
    }
    return text;
}

std::string kernel_failure(const std::string& what) {
    const int32_t code = krv::db_last_error();
    krv::db_clear_error();
    return what + " (database error " + std::to_string(code) + ")";
}

}  // namespace

LocationProject::LocationProject() = default;

LocationProject::~LocationProject() {
    for (auto& [number, owner] : owners_) static_cast<void>(owner->close());
    if (plurion_) static_cast<void>(plurion_->close());
    if (system_) static_cast<void>(system_->close());
}

bool LocationProject::open(const fs::path& folder, const std::string& location, std::vector<std::string>& errors) {
    std::error_code failure;
    folder_ = fs::canonical(folder, failure);
    if (failure || !fs::is_directory(folder_ / "abc000")) {
        errors.push_back(folder.string() + " is no project folder of ABC");
        return false;
    }
    identity_.project = "ABC";
    identity_.location = location;
    if (!os::set_environment("ABC000", (folder_ / "abc000").string())) {
        errors.push_back("the area variable ABC000 cannot be set");
        return false;
    }
    const std::array<int32_t, 3> code{'A', 'B', 'C'};
    krv::USPROJ(code);
    if (!kernel_.start("plzdaemon", kIncoreWords, kOpenDatabases, errors)) return false;
    system_ = std::make_unique<DB_DBSystem>();
    plurion_ = std::make_unique<DB_DBPlurion>();
    for (DB_DB* db : {system_.get(), plurion_.get()}) {
        if (!db->openRead(0)) {
            errors.push_back(db->returnError().Format());
            return false;
        }
    }
    // The folder's own location only: the daemon answers for no other.
    DB_Element current;
    if (!system_->findElement("/*S")->getAtt(*ATT_CURLOC, current) || text_of(current, *ATT_LOCID) != location) {
        errors.push_back("location " + location + " is not the current location of " + folder_.string());
        return false;
    }
    DB_Element hub;
    identity_.hub = plurion_->findElement("/*GL")->getAtt(*ATT_HUBRF, hub) && hub == current;
    krv::db_clear_error();
    return true;
}

DB_DB* LocationProject::owner_file(const DB_Element& owner, std::string& error) {
    int32_t number = 0;
    if (!owner->getAtt(*ATT_DBNO, number)) {
        krv::db_clear_error();
        error = "the owner's database number cannot be read";
        return nullptr;
    }
    const auto kept = owners_.find(number);
    if (kept != owners_.end()) return kept->second.get();
    MR_Message message;
    std::unique_ptr<DB_DB> file(DB_DB::construct(owner, message));
    if (!file || !file->openWrite()) {
        error = file ? file->returnError().Format() : message.Format();
        return nullptr;
    }
    return owners_.emplace(number, std::move(file)).first->second.get();
}

plurion::ReplyRecord LocationProject::carry_out(const plurion::RequestRecord& request) {
    const Operation operation = operation_of(request.text);
    const DB_Element database(DB_Ref(request.database[0], request.database[1]));
    int32_t number = 0;
    int32_t extract = 0;
    const bool described = !database.isNull() && database->getAtt(*ATT_DBNO, number) &&
                           database->getAtt(*ATT_EXTNO, extract);
    krv::db_clear_error();
    const std::string name = described ? text_of(database, *ATT_NAME) : std::string();
    if (!described) return refused(request, "no database of this location is named by the request");
    if (number != request.dbno || extract != request.extno || extract < 2) {
        return refused(request, "the request's database and extract numbers are not those of " + name);
    }
    DB_Element owner;
    if (!database->getAtt(*ATT_EXTOWN, owner) || owner.isNull()) {
        krv::db_clear_error();
        return refused(request, name + " has no owning extract");
    }
    bool primary = false;
    if (!owner->getAtt(*ATT_ISPRIM, primary) || !primary) {
        krv::db_clear_error();
        return refused(request, "the owner of " + name + " is not primary at " + identity_.location);
    }
    std::string error;
    DB_DB* opened = owner_file(owner, error);
    if (opened == nullptr) return refused(request, printable(error));
    DB_DB& parent = *opened;
    const std::span<const int32_t> words(request.words);
    const int32_t count = static_cast<int32_t>(words.size() / 2);
    switch (operation) {
        case Operation::claim: {
            std::vector<int32_t> sessions(static_cast<std::size_t>(count), 0);
            if (krv::db_claim_element_in_owning_extract(parent.number(), words, count, parent.extractNumber(),
                                                        extract, parent.latestSession(),
                                                        sessions) == 0) {
                return refused(request, kernel_failure("the claim is refused"));
            }
            std::string text = "CLAIMED " + std::to_string(count);
            if (!sessions.empty()) text += " SESSION " + std::to_string(sessions.front());
            return {request.id, 0, text};
        }
        case Operation::release:
            if (krv::db_release_element_in_owning_extract(parent.number(), words, count, parent.extractNumber(),
                                                          extract) == 0) {
                return refused(request, kernel_failure("the release is refused"));
            }
            return {request.id, 0, "RELEASED " + std::to_string(count)};
        case Operation::release_db:
            if (krv::db_release_all_but_in_owning_extract(parent.number(), {}, 0, parent.extractNumber(),
                                                          extract) == 0) {
                return refused(request, kernel_failure("the release is refused"));
            }
            return {request.id, 0, "RELEASED ALL"};
        default:
            break;
    }
    return refused(request, "'" + request.text + "' is not carried out at location " + identity_.location);
}

}  // namespace plzdaemon
