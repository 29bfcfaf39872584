#include "module/scmechanism/multi_location_driver.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/os/shared_library.h"
#include "platform/plurion/plzdri.h"
#include "system/text/dates/clock_timers.h"
#include "system/files/installed_library.h"

namespace krv {
namespace {

constexpr std::string_view kEntry = "plzdriFunctionality";
constexpr int32_t kWantedMajor = 5;
constexpr int32_t kWantedMinor = 1;
constexpr int32_t kNoAnswer = 504;
// The widest text a request field takes, its terminator included.
constexpr std::size_t kFieldRoom = 129;
// A reply's text: the records' longest and its NUL.
constexpr std::size_t kReplyRoom = 10001;
constexpr std::size_t kPathRoom = 4097;
constexpr std::size_t kCommandRoom = 1025;

static_assert(sizeof(TimerRecord) <= sizeof(plz_timer::bytes));

struct LoadedDriver {
    os::SharedLibrary library;
    plz_driver* driver = nullptr;
    std::function<MldSessionIdentity()> session;
};

LoadedDriver& loaded() {
    static LoadedDriver record;
    return record;
}

// The host's clock as the driver asks it (admplzRealClass).
void host_sytim0(void* /*context*/, plz_timer* timer) {
    TimerRecord record{};
    SYTIM0(record);
    std::memcpy(timer->bytes, &record, sizeof(record));
}

float host_sytimd(void* /*context*/, const plz_timer* timer) {
    TimerRecord record{};
    std::memcpy(&record, timer->bytes, sizeof(record));
    float seconds = 0.0F;
    SYTIMD(record, seconds);
    return seconds;
}

const plz_host& host_clock() {
    static const plz_host host{nullptr, host_sytim0, host_sytimd};
    return host;
}

// The text as a terminated string of at most room - 1 characters.
std::string terminated(std::string_view text, std::size_t room) {
    std::string copy(text.substr(0, std::min(text.size(), room - 1)));
    if (const std::size_t nul = copy.find('\0'); nul != std::string::npos) copy.resize(nul);
    return copy;
}

void put_text(std::string_view text, std::span<char> field) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

// The library of the load name: its part before the first separator,
// without extension, as libNAME.so in the installation folder, else for the
// loader's own search.
std::string library_of(std::string_view name) {
    const std::size_t separator = name.find_first_of(" ,;");
    std::string stem(name.substr(0, separator));
    if (const std::size_t dot = stem.find('.'); dot != std::string::npos) stem.resize(dot);
    return installed_library("lib" + stem + ".so");
}

}  // namespace

void MLDLOD(std::string_view name, int32_t length, std::span<char> error) {
    name = name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(name.size()))));
    put_text("", error);
    LoadedDriver& record = loaded();
    if (record.driver != nullptr) return;
    std::string stem(name);
    // A driver is named, never given as a path: a name that reached into
    // another folder would run code from wherever the name points.
    if (stem.empty() || stem.find_first_of("/\\") != std::string::npos || stem.starts_with('.')) {
        put_text("the multi-location driver must be named by a plain name: " + stem, error);
        return;
    }
    if (!record.library.open(library_of(stem))) {
        put_text(record.library.error(), error);
        return;
    }
    using Entry = plz_driver* (*)(const plz_host*);
    auto entry = reinterpret_cast<Entry>(record.library.find(kEntry));
    if (entry == nullptr) {
        put_text(record.library.error(), error);
        record.library.close();
        return;
    }
    record.driver = entry(&host_clock());
    if (record.driver == nullptr) {
        put_text("the multi-location driver library gave no driver", error);
        record.library.close();
    }
}

void MLDVER(int32_t& major, int32_t& minor) {
    major = 0;
    minor = 0;
    plz_driver* driver = loaded().driver;
    if (driver != nullptr) driver->version(driver, &major, &minor);
}

void MLDWNT(int32_t& major, int32_t& minor) {
    major = kWantedMajor;
    minor = kWantedMinor;
}

void MLDREG(std::string_view project, std::string_view location, std::string_view description, int32_t dlength,
            std::string_view identity, int32_t ilength) {
    plz_driver* driver = loaded().driver;
    if (driver == nullptr) return;
    const auto cut = [](std::string_view text, int32_t n) {
        return text.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(text.size()))));
    };
    const std::string code = terminated(project, 4);
    const std::string here = terminated(location, 4);
    const std::string said = terminated(cut(description, dlength), kFieldRoom);
    const std::string known = terminated(cut(identity, ilength), kFieldRoom);
    driver->register_session(driver, code.c_str(), here.c_str(), said.c_str(), known.c_str());
}

void MLDPNG(std::string_view location, int32_t length, int32_t& value, int32_t& status) {
    status = kNoAnswer;
    value = 0;
    plz_driver* driver = loaded().driver;
    if (driver == nullptr) return;
    const std::string id = terminated(location.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(
                                                              length, 0, static_cast<int32_t>(location.size())))),
                                      4);
    status = driver->ping(driver, id.c_str(), &value);
}

void MLDLOC(std::string_view location, std::string_view folder, bool hub, int32_t& status) {
    status = kNoAnswer;
    plz_driver* driver = loaded().driver;
    if (driver == nullptr) return;
    const std::string id = terminated(location, 4);
    const std::string path = terminated(folder, kPathRoom);
    status = driver->locate(driver, id.c_str(), path.c_str(), hub ? 1 : 0);
}

void MLDREQ(const MldRequest& request, int32_t& status) {
    std::string reply;
    MLDREQ(request, reply, status);
}

void MLDREQ(const MldRequest& request, std::string& reply, int32_t& status) {
    reply.clear();
    status = kNoAnswer;
    LoadedDriver& record = loaded();
    plz_driver* driver = record.driver;
    if (driver == nullptr) return;
    const MldSessionIdentity identity = record.session ? record.session() : MldSessionIdentity{};
    const std::string from = terminated(request.from, 4);
    const std::string text = terminated(request.text, kFieldRoom);
    const std::string spare1 = terminated(request.spare1, kFieldRoom);
    const std::string to = terminated(request.to, 4);
    const std::string spare2 = terminated(request.spare2, kFieldRoom);
    const std::string user = terminated(identity.user_name, kFieldRoom);
    const std::string command = terminated(identity.command, kCommandRoom);
    const std::string file = terminated(request.file, kPathRoom);
    // The words are the driver's own copy; the caller's stay untouched.
    const std::size_t count =
        std::min(request.words.size(), static_cast<std::size_t>(std::max<int32_t>(request.word_count, 0)));
    const std::vector<int32_t> words(request.words.begin(), request.words.begin() + static_cast<std::ptrdiff_t>(count));
    plz_request sent{};
    sent.from = from.c_str();
    sent.text = text.c_str();
    sent.spare1 = spare1.c_str();
    sent.database[0] = request.database[0];
    sent.database[1] = request.database[1];
    sent.dbno = request.integers[0];
    sent.extno = request.integers[1];
    sent.identity = request.integers[2];
    sent.dbtype = request.integers[3];
    sent.to = to.c_str();
    sent.spare2 = spare2.c_str();
    sent.word_count = static_cast<int32_t>(count);
    sent.words = words.data();
    sent.user[0] = identity.user[0];
    sent.user[1] = identity.user[1];
    sent.user_name = user.c_str();
    sent.module[0] = identity.module[0];
    sent.module[1] = identity.module[1];
    sent.command = command.c_str();
    sent.file = file.c_str();
    sent.transaction[0] = request.transaction[0];
    sent.transaction[1] = request.transaction[1];
    std::vector<char> answer(kReplyRoom, '\0');
    status = driver->request(driver, &sent, answer.data(), static_cast<int32_t>(answer.size()));
    // The driver ends the text within the buffer; a last NUL is kept here
    // whatever it did.
    answer.back() = '\0';
    reply.assign(answer.data());
}

void MLDUID(std::span<char> text, int32_t& capacity) {
    plz_driver* driver = loaded().driver;
    const std::size_t room = std::min(text.size(), static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
    std::fill(text.begin(), text.end(), ' ');
    if (driver == nullptr || room == 0) {
        capacity = 0;
        return;
    }
    std::vector<char> made(room + 1, '\0');
    int32_t length = static_cast<int32_t>(room);
    if (driver->unique_id(driver, made.data(), &length) != 0) length = 0;
    const std::size_t n = std::min(std::strlen(made.data()), std::min(room, static_cast<std::size_t>(std::max(length, 0))));
    std::copy_n(made.begin(), n, text.begin());
    capacity = static_cast<int32_t>(n);
}

void MLDERR(std::span<char> text, int32_t capacity, int32_t& length) {
    length = 0;
    std::fill(text.begin(), text.end(), ' ');
    plz_driver* driver = loaded().driver;
    const std::size_t room = std::min(text.size(), static_cast<std::size_t>(std::max<int32_t>(capacity, 0)));
    if (driver == nullptr || room == 0) return;
    std::vector<char> said(room + 1, '\0');
    driver->last_error(driver, said.data(), static_cast<int32_t>(room));
    std::size_t n = std::min(std::strlen(said.data()), room);
    // The line end a driver's text may close with is not part of it; ours
    // ends none, so nothing else is cut.
    for (int ends = 0; ends < 2 && n > 0 && (said[n - 1] == '\n' || said[n - 1] == '\r'); ++ends) --n;
    std::copy_n(said.begin(), n, text.begin());
    length = static_cast<int32_t>(n);
}

void set_mld_session_source(std::function<MldSessionIdentity()> source) { loaded().session = std::move(source); }

}  // namespace krv
