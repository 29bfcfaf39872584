// A multi-location driver for the tests: its major version, its answer to
// requests and pings are read from the environment when asked, and every
// request is appended as one line to the file FAKE_PLZDRI_LOG:
// from|text|to|word count|first two words|user|file.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/plurion/plzdri.h"

namespace {

// The default applies only when the variable is absent. A value that is set but is no number, such
// as "abc", becomes 0 through atoi. Reading at each call lets a test change the answer without
// loading the driver again.
int32_t from_environment(const char* name, int32_t otherwise) {
    const char* value = std::getenv(name);
    return value == nullptr ? otherwise : static_cast<int32_t>(std::atoi(value));
}

// The capacity includes the closing null: with 4, "refused" is cut to "ref". A null buffer or a
// capacity below 1 is left untouched.
void copy_out(const std::string& text, char* out, int32_t capacity) {
    if (out == nullptr || capacity <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Shared by all calls in the process, so the identifiers run FAKE-1, FAKE-2 and so on without
// repeating.
unsigned counter = 0;

int32_t version(plz_driver*, int32_t* major, int32_t* minor) {
    *major = from_environment("FAKE_PLZDRI_MAJOR", 5);
    *minor = 7;
    return 0;
}

int32_t register_session(plz_driver*, const char*, const char*, const char*, const char*) { return 0; }

int32_t ping(plz_driver*, const char*, int32_t* value) {
    *value = 1;
    return from_environment("FAKE_PLZDRI_PING", 0);
}

int32_t locate(plz_driver*, const char*, const char*, int32_t) { return 0; }

int32_t request(plz_driver*, const plz_request* asked, char* reply, int32_t capacity) {
    if (const char* log = std::getenv("FAKE_PLZDRI_LOG"); log != nullptr) {
        // The stream closes at the end of this block, so the line can be read from the file as
        // soon as the request returns. Words the request does not have are logged as 0.
        std::ofstream out(log, std::ios::app);
        out << asked->from << '|' << asked->text << '|' << asked->to << '|' << asked->word_count << '|'
            << (asked->word_count > 0 ? asked->words[0] : 0) << ',' << (asked->word_count > 1 ? asked->words[1] : 0)
            << '|' << asked->user_name << '|' << asked->file << '\n';
    }
    copy_out("", reply, capacity);
    return from_environment("FAKE_PLZDRI_STATUS", 0);
}

int32_t last_error(plz_driver*, char* text, int32_t capacity) {
    // The text ends in a carriage return and line feed so that a test can see whether the caller
    // strips them.
    copy_out("refused by the fake daemon\r\n", text, capacity);
    return 0;
}

int32_t unique_id(plz_driver*, char* text, int32_t* capacity) {
    const std::string id = "FAKE-" + std::to_string(++counter);
    // The capacity counts characters without the closing null, so the buffer must have one byte
    // more. With 40 on entry, "FAKE-1" is copied and the capacity becomes 6; the copy comes first
    // because the next step overwrites the limit.
    copy_out(id, text, *capacity + 1);
    *capacity = static_cast<int32_t>(std::min<std::size_t>(id.size(), static_cast<std::size_t>(*capacity)));
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) plz_driver* plzdriFunctionality(const plz_host*) {
    // The members are filled by position, so their order must match the declaration of plz_driver.
    // The object is static because the caller keeps using the pointer after the return.
    static plz_driver driver{nullptr, version, register_session, ping, locate, request, last_error, unique_id};
    return &driver;
}
