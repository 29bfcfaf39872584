#include "location_project.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/saving/extract_flush.h"
#include "database/project/plzdblib/location_folders.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"
#include "system/text/word_packing.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "platform/os/environment.h"
#include "platform/plurion/plzdri.h"
#include "request_cancel.h"
#include "runtime/messages/mr_message.h"
#include "system/files/project_id.h"

namespace plzdaemon {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kIncoreWords = 2'560'000;
constexpr int32_t kOpenDatabases = 40;
constexpr int32_t kRequestFailed = plurion::kRequestFailed;
// The buckets one request may take: each is two numbers in the reply.
constexpr int32_t kMostBucketsARequest = 8;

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

krv::DB_TransactionDate now() {
    krv::DB_TransactionDate date;
    date.setNow();
    return date;
}

std::string kernel_failure(const std::string& what) {
    const int32_t code = krv::db_last_error();
    krv::db_clear_error();
    return what + " (database error " + std::to_string(code) + ")";
}

// The extract's own location saves into its file in writers' turns of the
// file's queue, and the file is whole again only once a save has made all
// its writes: a copy read during one can hold its header and not the pages
// the header names. The copy is read in a reader's turn, between two saves.
bool copy_between_saves(const fs::path& source, const fs::path& copy, std::string& text) {
    int32_t token = 0;
    if (!krv::FHFIND(source.string(), "OLD,SHARED,QSREAD", "DB,BL 512", token)) {
        text = "the extract file cannot be read: " + std::string(krv::file_status());
        return false;
    }
    std::error_code failure;
    const bool copied = fs::copy_file(source, copy, fs::copy_options::overwrite_existing, failure);
    krv::FHLOSE(token, "KEEP");
    if (!copied) text = "the extract file cannot be read: " + failure.message();
    return copied;
}

}  // namespace

LocationProject::LocationProject() = default;

LocationProject::~LocationProject() {
    for (auto& [number, owner] : owners_) static_cast<void>(owner->close());
    if (plurion_) static_cast<void>(plurion_->close());
    if (comms_) static_cast<void>(comms_->close());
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
    comms_ = std::make_unique<DB_DBComms>();
    for (DB_DB* db : {system_.get(), plurion_.get(), comms_.get()}) {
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
    std::string why;
    if (!incoming_.open(*plurion_, location, why)) notes_.push_back("incoming commands are not recorded: " + why);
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

bool LocationProject::flush(const plurion::RequestRecord& request, const DB_Element& database, int32_t extract, DB_DB& parent,
                            std::string& text) {
    // Only the extract's own file, as this project's tables name it: the
    // request's name is compared, never opened as it stands.
    int32_t file_number = 0;
    if (!database->getAtt(*ATT_FINO, file_number)) {
        krv::db_clear_error();
        text = "the extract's file number cannot be read";
        return false;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", file_number);
    const std::string expected = "abc000/abc" + std::string(digits);
    if (request.file != expected) {
        text = "the request names the file '" + request.file + "', not the extract's own";
        return false;
    }
    std::filesystem::path source;
    for (const krv::LocationFolder& location : krv::location_folders()) {
        if (location.id == request.from && !location.folder.empty()) source = fs::path(location.folder) / expected;
    }
    std::error_code failure;
    if (source.empty() || !fs::is_regular_file(source, failure)) {
        text = "location " + request.from + " has no extract file " + expected;
        return false;
    }
    // The child's work is read from a copy, so that its own file is never
    // written from here.
    const fs::path work = folder_ / "plurion" / "work";
    fs::create_directories(work, failure);
    const fs::path copy = work / (request.id + ".extract");
    if (!copy_between_saves(source, copy, text)) return false;
    // The owner's object lets its file go while the kernel holds the two
    // files together; it is opened again by the next request.
    const std::string master = parent.getFileName();
    static_cast<void>(parent.close());
    std::erase_if(owners_, [&](const auto& entry) { return entry.second.get() == &parent; });
    int32_t child_token = 0;
    int32_t master_token = 0;
    bool flushed = false;
    if (!master.empty() && krv::FHFIND(copy.string(), "OLD,SHARED,MODIFY", "DB,BL 512", child_token) &&
        krv::FHFIND(master, "OLD,SHARED,MODIFY", "DB,BL 512", master_token)) {
        const std::array<int32_t, 2> tokens{child_token, master_token};
        const std::array<int32_t, 2> extracts{extract, 1};
        if (krv::db5_open_write_db(request.dbno, krv::kDbAccessMultiwrite, tokens, extracts, 2)) {
            std::vector<int32_t> comment(64);
            comment.resize(static_cast<std::size_t>(krv::PACKTX("Flushed from " + request.from, comment)));
            krv::Db5FlushRequest flush;
            flush.dbno = request.dbno;
            flush.comment = comment;
            flush.source_extract = extract;
            // The extract flushed its work into a session of its own (PPS)
            // and works on from the one after, which rests on it: the merge
            // starts from the base that merged session had, else the copy's
            // newest state, already its own base, would carry nothing. The
            // chain of earlier flushes is this location's own master's,
            // which the other location's numbers do not name.
            const int32_t merged = flush_sessions(request.text).previous;
            flush.sesno = merged > 0 ? merged + 1 : 0;
            flush.list = request.words;
            flush.count = static_cast<int32_t>(request.words.size() / 2);
            // A whole extract's list is of the elements left out (its
            // marks); an element flush's of those flushed.
            const Operation operation = operation_of(request.text);
            const bool whole = operation == Operation::flush_db || operation == Operation::issue_db;
            flush.mode = flush.count == 0 ? krv::kDb5MergeEverything
                         : whole          ? krv::kDb5MergeUnlisted
                                          : krv::kDb5MergeListed;
            flushed = krv::db5_flush(flush);
            if (!flushed) text = kernel_failure("the flush is refused");
            static_cast<void>(krv::db5_close_db(request.dbno));
        } else {
            text = kernel_failure("the extract and its owner cannot be opened together");
        }
    } else {
        text = "the extract and its owner cannot be opened";
    }
    if (child_token != 0) krv::FHLOSE(child_token, "KEEP");
    if (master_token != 0) krv::FHLOSE(master_token, "KEEP");
    fs::remove(copy, failure);
    if (flushed) text = "FLUSHED";
    return flushed;
}

plurion::ReplyRecord LocationProject::sessions(const plurion::RequestRecord& request, Operation operation) {
    // Sessions come and go in other processes: the slots as saved now.
    static_cast<void>(comms_->getWork());
    krv::db_clear_error();
    std::vector<std::string> fields;
    const auto add = [&](const std::string& key, std::string value) {
        for (char& c : value) {
            if (c == kReplyFieldSeparator) c = ' ';
        }
        fields.push_back(key);
        fields.push_back(printable(std::move(value)));
    };
    const auto without_slash = [](std::string name) { return name.starts_with("/") ? name.substr(1) : name; };
    std::string wanted = request.spare1;
    wanted.erase(wanted.find_last_not_of(' ') + 1);
    int32_t count = 0;
    bool found = false;
    const DB_Element world = comms_->findElement("/*C");
    for (DB_Element slot = world.isNull() ? DB_Element() : world->firstMember(); !slot.isNull() && !found;
         slot = slot->next()) {
        int32_t state = 0;
        if (!slot->getAtt(*ATT_STAT, state) || state == krv::name_code("UNUSED")) continue;
        const std::string unique = text_of(slot, *ATT_USRN);
        if (operation == Operation::sessions) {
            add("USRN", unique);
            add("RNAME", text_of(slot, *ATT_RNAME));
            add("LOGIN", text_of(slot, *ATT_LOGIN));
            add("HOST", text_of(slot, *ATT_HOST));
            add("ENTIME", text_of(slot, *ATT_ENTIME));
            ++count;
            continue;
        }
        if (unique.substr(0, wanted.size()) != wanted || wanted.empty()) continue;
        found = true;
        DB_Element of;
        const DB_Attribute& reference = operation == Operation::session_mdb      ? *ATT_MDBF
                                        : operation == Operation::session_module ? *ATT_MODF
                                                                                 : *ATT_USRF;
        if (!slot->getAtt(reference, of) || of.isNull()) break;
        add("NAME", without_slash(text_of(of, *ATT_NAME)));
        if (operation != Operation::session_module) add("DESC", text_of(of, *ATT_DESC));
        count = static_cast<int32_t>(fields.size() / 2);
    }
    krv::db_clear_error();
    if (operation != Operation::sessions && !found) {
        return refused(request, "no session '" + printable(wanted) + "' at location " + identity_.location);
    }
    std::string text = std::to_string(count);
    for (const std::string& field : fields) text += kReplyFieldSeparator + field;
    if (text.size() > plurion::kLongestReplyText) return refused(request, "the session list is too long for a reply");
    return {request.id, 0, text};
}

plurion::ReplyRecord LocationProject::cancel(const plurion::RequestRecord& request) {
    const std::string named = std::to_string(request.database[0]) + "/" + std::to_string(request.database[1]);
    if (request.database == plurion::Reference{}) return refused(request, "the cancel names no transaction");
    plurion::RequestRecord taken;
    if (take_back_request(folder_, request, taken)) {
        // Taken back from this location's inbox: received here, and
        // cancelled, when it was a request for this daemon at all.
        std::string bytes;
        std::string error;
        plurion::RequestRecord accepted;
        if (plurion::write_request(taken, bytes, error) && accept_request(bytes, identity_, accepted, error)) {
            if (records_in_steps_) {
                incoming_.answered(incoming_.received(accepted), accepted,
                                   {accepted.id, plurion::kRequestCancelled, "cancelled"});
            } else {
                taken_back_.push_back({std::move(accepted), now()});
            }
        }
        return {request.id, 0, "CANCELLED"};
    }
    // Only the hub looks further; a cancel passed on ends where it lands.
    if (request.to == " ") {
        for (const krv::LocationFolder& location : krv::location_folders()) {
            if (location.id == identity_.location || location.folder.empty()) continue;
            if (request_waits(location.folder, request.database)) {
                return pass_cancel_on(request, location.id, location.folder, keep_alive_);
            }
        }
    }
    return refused(request, "no request of transaction " + named + " waits at location " + identity_.location);
}

plurion::ReplyRecord LocationProject::carry_out(const plurion::RequestRecord& request) {
    // Recorded before the reply is written: the asking location, once
    // answered, finds the record here complete. One save of the record, not
    // one as the request is taken and one once answered: a daemon ended
    // between the work and the record's save leaves the work without its
    // record, as it leaves it unanswered.
    if (records_in_steps_) {
        const DB_Element record = incoming_.received(request);
        const plurion::ReplyRecord reply = answer(request);
        incoming_.answered(record, request, reply);
        return reply;
    }
    const krv::DB_TransactionDate taken = now();
    const plurion::ReplyRecord reply = answer(request);
    incoming_.record(request, taken, reply);
    // A request a cancel took back is recorded after the cancel, which
    // was received first.
    for (const TakenBack& back : taken_back_) {
        incoming_.record(back.request, back.taken, {back.request.id, plurion::kRequestCancelled, "cancelled"});
    }
    taken_back_.clear();
    return reply;
}

plurion::ReplyRecord LocationProject::answer(const plurion::RequestRecord& request) {
    const Operation operation = operation_of(request.text);
    if (operation == Operation::cancel) return cancel(request);
    if (operation == Operation::sessions || operation == Operation::session_mdb ||
        operation == Operation::session_module || operation == Operation::session_user) {
        return sessions(request, operation);
    }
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
        case Operation::flush:
        case Operation::flush_db: {
            std::string text;
            if (!flush(request, database, extract, parent, text)) return refused(request, text);
            return {request.id, 0, text};
        }
        case Operation::issue:
        case Operation::issue_db: {
            // Flush, then release: a failed flush releases nothing, and a
            // release refused after the flush keeps both the flushed session
            // and the claims, and says so.
            std::string text;
            if (!flush(request, database, extract, parent, text)) return refused(request, text);
            DB_DB* again = owner_file(owner, error);
            const bool released =
                again != nullptr &&
                (operation == Operation::issue_db
                     ? krv::db_release_all_but_in_owning_extract(again->number(), {}, 0, again->extractNumber(),
                                                                  extract) != 0
                     : krv::db_release_element_in_owning_extract(again->number(), words, count,
                                                                  again->extractNumber(), extract) != 0);
            if (released) return {request.id, 0, "FLUSHED RELEASED"};
            const std::string refused_after(kReleaseRefusedAfterFlush);
            return {request.id, 0, printable(again == nullptr ? refused_after + ": " + error
                                                              : kernel_failure(refused_after))};
        }
        case Operation::bucket: {
            // Free buckets of the master's numbers, taken here so that no
            // other extract is given them; the extract records them itself.
            const int32_t wanted = std::clamp(bucket_blocks(request.text), 1, kMostBucketsARequest);
            std::string text = "BUCKET";
            for (int32_t n = 0; n < wanted; ++n) {
                std::array<int32_t, 2> bucket{};
                krv::DFNDUB(parent.number(), parent.extractNumber(), bucket);
                if (krv::db_last_error() != 0) {
                    if (n == 0) return refused(request, kernel_failure("no bucket of numbers is free"));
                    krv::db_clear_error();
                    break;
                }
                text += " " + std::to_string(bucket[0]) + " " + std::to_string(bucket[1]);
            }
            return {request.id, 0, text};
        }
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
