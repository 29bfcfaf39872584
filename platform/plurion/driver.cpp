// The driver object of libplzdri.so: its operations over the request files of
// handoff.h. One object serves the process that loaded the library.
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/plurion/handoff.h"
#include "platform/plurion/plzdri.h"
#include "platform/plurion/request_record.h"

#ifndef KRV_PLZDRI_MAJOR
#define KRV_PLZDRI_MAJOR 5
#endif

namespace plurion {
namespace {

namespace fs = std::filesystem;

// A daemon whose heartbeat is older than this is taken to be gone: a request
// is not handed in at all.
constexpr auto kHeartbeatLimit = std::chrono::seconds(10);
constexpr std::size_t kLongestDescription = 120;

struct Location {
    std::string id;
    fs::path folder;
    bool hub = false;
};

struct Driver {
    plz_driver object{};
    plz_host host{};
    std::string project;
    std::string location;
    std::vector<Location> locations;
    std::string last_error;
    unsigned counter = 0;
};

Driver& the_driver() {
    static Driver driver;
    return driver;
}

int32_t fail(int32_t status, std::string text) {
    the_driver().last_error = std::move(text);
    return status;
}

// A terminated text of at most longest characters; false when it runs on.
bool bounded(const char* text, std::size_t longest, std::string& out, const char* otherwise = "") {
    if (text == nullptr) {
        out = otherwise;
        return true;
    }
    const std::size_t length = ::strnlen(text, longest + 1);
    if (length > longest) return false;
    out.assign(text, length);
    return true;
}

void copy_out(std::string_view text, char* out, int32_t capacity) {
    if (out == nullptr || capacity <= 0) return;
    const std::size_t room = static_cast<std::size_t>(capacity) - 1;
    const std::size_t length = std::min(text.size(), room);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

const Location* find_location(std::string_view id) {
    for (const Location& location : the_driver().locations) {
        if (id == " " ? location.hub : location.id == id) return &location;
    }
    return nullptr;
}

std::string new_identifier() {
    Driver& driver = the_driver();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    char text[48];
    std::snprintf(text, sizeof text, "%08x%016llx%08x", static_cast<unsigned>(::getpid()),
                  static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                  ++driver.counter);
    return text;
}

// The daemon of the folder has rewritten its heartbeat lately; its process
// id comes with it.
bool daemon_alive(const fs::path& folder, int32_t& process) {
    std::string bytes;
    std::string error;
    if (take_file(heartbeat_file(folder), 64, bytes, error) != Taken::read) return false;
    std::error_code failure;
    const auto written = fs::last_write_time(heartbeat_file(folder), failure);
    if (failure || fs::file_time_type::clock::now() - written > kHeartbeatLimit) return false;
    process = std::atoi(bytes.c_str());
    return process > 0;
}

int32_t version(plz_driver*, int32_t* major, int32_t* minor) {
    if (major != nullptr) *major = KRV_PLZDRI_MAJOR;
    if (minor != nullptr) *minor = kMinorVersion;
    return 0;
}

int32_t register_session(plz_driver*, const char* project, const char* location, const char* description,
                         const char* identity) {
    std::string code;
    std::string here;
    std::string text;
    if (!bounded(project, 3, code) || !bounded(location, 3, here) || !bounded(description, kLongestDescription, text) ||
        !bounded(identity, kLongestDescription, text)) {
        return fail(kRequestFailed, "a registration text is longer than its field");
    }
    the_driver().project = code;
    the_driver().location = here;
    return 0;
}

int32_t locate(plz_driver*, const char* location, const char* folder, int32_t hub) {
    std::string id;
    std::string path;
    if (!bounded(location, 3, id) || id.size() != 3 || !bounded(folder, 4096, path) || path.empty()) {
        return fail(kRequestFailed, "a location needs its three-character identifier and a folder");
    }
    std::vector<Location>& locations = the_driver().locations;
    std::erase_if(locations, [&](const Location& known) { return known.id == id; });
    if (hub != 0) {
        for (Location& known : locations) known.hub = false;
    }
    locations.push_back({id, fs::path(path), hub != 0});
    return 0;
}

int32_t ping(plz_driver*, const char* location, int32_t* value) {
    std::string id;
    if (!bounded(location, 3, id)) return fail(kRequestFailed, "the location identifier is longer than 3");
    const Location* known = find_location(id);
    if (known == nullptr) return fail(kNoAnswer, "no folder is known for location " + id);
    int32_t process = 0;
    if (!daemon_alive(known->folder, process)) return fail(kNoAnswer, "the daemon of location " + id + " does not answer");
    if (value != nullptr) *value = process;
    return 0;
}

int32_t request(plz_driver*, const plz_request* in, char* reply, int32_t capacity) {
    Driver& driver = the_driver();
    copy_out("", reply, capacity);
    if (in == nullptr || driver.host.sytim0 == nullptr || driver.host.sytimd == nullptr) {
        return fail(kRequestFailed, "the driver has no request or no clock");
    }
    RequestRecord record;
    record.id = new_identifier();
    record.project = driver.project;
    const bool copied = bounded(in->from, 3, record.from) && bounded(in->text, kLongestRequestText, record.text) &&
                        bounded(in->spare1, kLongestName, record.spare1, " ") && bounded(in->to, 3, record.to, " ") &&
                        bounded(in->spare2, kLongestName, record.spare2, " ") &&
                        bounded(in->user_name, kLongestName, record.user_name) &&
                        bounded(in->command, kLongestCommand, record.command) &&
                        bounded(in->file, kLongestFile, record.file);
    if (!copied) return fail(kRequestFailed, "a request text is longer than its field");
    if (in->word_count < 0 || in->word_count > kMostWords || (in->word_count > 0 && in->words == nullptr)) {
        return fail(kRequestFailed, "the word count is not 0 to 2000");
    }
    record.database = {in->database[0], in->database[1]};
    record.dbno = in->dbno;
    record.extno = in->extno;
    record.identity = in->identity;
    record.dbtype = in->dbtype;
    record.words.assign(in->words, in->words + in->word_count);
    record.user = {in->user[0], in->user[1]};
    record.module = {in->module[0], in->module[1]};
    record.transaction = {in->transaction[0], in->transaction[1]};
    const Location* target = find_location(record.to);
    if (target == nullptr) return fail(kRequestFailed, "no folder is known for location '" + record.to + "'");
    std::string bytes;
    std::string error;
    if (!write_request(record, bytes, error)) return fail(kRequestFailed, "the request cannot be sent: " + error);
    int32_t process = 0;
    if (!daemon_alive(target->folder, process)) {
        return fail(kNoAnswer, "the daemon of location " + target->id + " does not answer");
    }
    const fs::path asked = request_file(target->folder, record.id);
    if (!put_file(asked, bytes, error)) return fail(kNoAnswer, "the request cannot be handed in: " + error);
    plz_timer timer{};
    driver.host.sytim0(driver.host.context, &timer);
    const fs::path answered = reply_file(target->folder, record.id);
    auto pause = std::chrono::microseconds(100);
    while (true) {
        const Taken taken = take_file(answered, kMostRecordBytes, bytes, error);
        if (taken == Taken::read) break;
        if (taken == Taken::refused) {
            std::filesystem::remove(answered);
            return fail(kRequestFailed, "the reply cannot be read: " + error);
        }
        if (driver.host.sytimd(driver.host.context, &timer) >= kReplyLimitSeconds) {
            // Taken back, so that a daemon coming late does not act on it.
            std::error_code failure;
            fs::remove(asked, failure);
            return fail(kNoAnswer, "location " + target->id + " gave no reply within 30 seconds");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
    std::error_code failure;
    fs::remove(answered, failure);
    ReplyRecord answer;
    if (!read_reply(bytes, answer, error)) return fail(kRequestFailed, "the reply does not parse: " + error);
    if (answer.id != record.id) return fail(kRequestFailed, "the reply answers another request");
    copy_out(answer.text, reply, capacity);
    if (answer.status != 0) the_driver().last_error = answer.text;
    return answer.status;
}

int32_t last_error(plz_driver*, char* text, int32_t capacity) {
    const std::string& error = the_driver().last_error;
    copy_out(error, text, capacity);
    return capacity <= 0 ? 0 : static_cast<int32_t>(std::min(error.size(), static_cast<std::size_t>(capacity) - 1));
}

int32_t unique_id(plz_driver*, char* text, int32_t* capacity) {
    if (capacity == nullptr || *capacity <= 0) return fail(kRequestFailed, "no room for an identifier");
    const std::string id = new_identifier();
    const int32_t room = std::min<int32_t>(*capacity, static_cast<int32_t>(kLongestIdentifier));
    const std::string cut = id.size() > static_cast<std::size_t>(room) ? id.substr(id.size() - static_cast<std::size_t>(room)) : id;
    copy_out(cut, text, static_cast<int32_t>(cut.size()) + 1);
    *capacity = static_cast<int32_t>(cut.size());
    return 0;
}

}  // namespace
}  // namespace plurion

extern "C" __attribute__((visibility("default"))) plz_driver* plzdriFunctionality(const plz_host* host) {
    plurion::Driver& driver = plurion::the_driver();
    if (host != nullptr) driver.host = *host;
    plz_driver& object = driver.object;
    object.self = &driver;
    object.version = plurion::version;
    object.register_session = plurion::register_session;
    object.ping = plurion::ping;
    object.locate = plurion::locate;
    object.request = plurion::request;
    object.last_error = plurion::last_error;
    object.unique_id = plurion::unique_id;
    return &object;
}
