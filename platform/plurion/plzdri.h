#pragma once
// The multi-location driver as the module loads it (libplzdri.so): one entry,
// plzdriFunctionality, which takes the host's clock object and answers the
// driver object whose operations carry the module's remote requests to the
// daemon of another location. Every text is NUL-ended; every operation
// answers a status (0 success, else a message number of module 1).
//
// Ours: two locations on one machine are two project folders, and a request
// travels as a file. The driver writes <folder>/plurion/in/<id>.req (through
// a temporary file renamed into place) in the target location's folder and
// waits for <id>.rep beside it; a daemon answers while it rewrites
// <folder>/plurion/heartbeat.
#include <cstdint>

extern "C" {

// The host's timer (admplzRealClass): sytim0 starts a timer in the record,
// sytimd gives the wall-clock seconds since. The driver never reads the clock
// itself, so that a host decides how time passes.
struct plz_timer {
    alignas(8) unsigned char bytes[32];
};
struct plz_host {
    void* context;
    void (*sytim0)(void* context, plz_timer* timer);
    float (*sytimd)(void* context, const plz_timer* timer);
};

// A remote request: the fields the module's request bridge passes, in its
// order, with the session's identity it adds.
struct plz_request {
    const char* from;     // location identifier, 3 characters
    const char* text;     // at most 128 characters
    const char* spare1;
    int32_t database[2];  // the DB element
    int32_t dbno;
    int32_t extno;
    int32_t identity;
    int32_t dbtype;
    const char* to;       // location identifier, or blank: the hub
    const char* spare2;
    int32_t word_count;
    const int32_t* words;
    int32_t user[2];      // the user's element in the system database
    const char* user_name;
    int32_t module[2];
    const char* command;  // the current command line
    const char* file;     // the extract file concerned (a flush), or ""
    int32_t transaction[2];  // the asking location's record of it, or null
};

struct plz_driver {
    void* self;
    // 0: the driver's version.
    int32_t (*version)(plz_driver* driver, int32_t* major, int32_t* minor);
    // 1: the session: project code, current location, its description, the
    // location world's identity text.
    int32_t (*register_session)(plz_driver* driver, const char* project, const char* location,
                                const char* description, const char* identity);
    // 2: whether the daemon of the location answers; value its process id.
    int32_t (*ping)(plz_driver* driver, const char* location, int32_t* value);
    // 3: where a location's folder is (absolute, or relative to the working
    // folder); hub marks the location a blank to-location means.
    int32_t (*locate)(plz_driver* driver, const char* location, const char* folder, int32_t hub);
    // 7: one request, waited for; the reply's text (NUL-ended, cut to the
    // capacity) goes into reply.
    int32_t (*request)(plz_driver* driver, const plz_request* request, char* reply, int32_t capacity);
    // 8: the last error's text, cut to the capacity; answers its length.
    int32_t (*last_error)(plz_driver* driver, char* text, int32_t capacity);
    // 9: a unique identifier of at most *capacity characters (at most 40);
    // *capacity becomes its length.
    int32_t (*unique_id)(plz_driver* driver, char* text, int32_t* capacity);
};

// The one driver object of the library, told of the host's clock.
plz_driver* plzdriFunctionality(const plz_host* host);

}  // extern "C"

namespace plurion {

inline constexpr int32_t kMajorVersion = 5;
inline constexpr int32_t kMinorVersion = 1;
inline constexpr float kReplyLimitSeconds = 30.0F;
// The statuses of the driver itself (messages of module 1).
inline constexpr int32_t kRequestFailed = 501;
inline constexpr int32_t kNoAnswer = 504;
// The request was taken back, unanswered, at the asking location's wish.
inline constexpr int32_t kRequestCancelled = 570;

}  // namespace plurion
