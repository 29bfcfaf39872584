// The requests another location carries out for this one: flushes, issues
// and releases of an extract whose owner is primary there, claims, and
// buckets of reference numbers. Each is one request to the driver with the
// identity of the database and the locations concerned.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/flush_calls.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/plurionlib/remote_link.h"
#include "database/project/plurionlib/remote_operations.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/sysdblib/kept_position.h"
#include "module/scmechanism/multi_location_driver.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr std::size_t kRequestRoom = 128;

// The database's identity as a request names it, and the primary location
// of its extract owner where the request goes there.
struct DatabaseIdentity {
    std::array<int32_t, 4> integers{};  // database number, extract, identity, type
    std::string owner_location;
    std::string file;
};

// Status 0, or 377 with the kernel's code as insert 1.
int32_t navigation_failure(int32_t code) {
    MRSINT(1, code);
    return plurion::kKernelError;
}

// The file's name as another location finds it: relative to the project
// folder, whose area folders are named after their variables
// ("/%ABC000%/abc102" is "abc000/abc102"). A name of any other form is
// sent as it stands, and the driver refuses it.
std::string area_relative(const std::string& name) {
    if (!name.starts_with("/%")) return name;
    const std::size_t end = name.find("%/", 2);
    if (end == std::string::npos) return name;
    std::string relative = name.substr(2, end - 2);
    std::transform(relative.begin(), relative.end(), relative.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    return relative + "/" + name.substr(end + 2);
}

int32_t read_identity(std::span<const int32_t, 2> database, bool with_owner, DatabaseIdentity& identity) {
    const KeptPosition kept;
    DGOTO(database);
    if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    for (std::size_t i = 0; i < identity.integers.size(); ++i) {
        constexpr std::array kFields{plurion::kDatabaseNumber, plurion::kExtractNumber, plurion::kFileNumber, plurion::kDatabaseType};
        DGETI(kFields[i], identity.integers[i]);
        if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    }
    if (const DB_DB* file = DB_DB::findDB(identity.integers[0], identity.integers[1]); file != nullptr) {
        identity.file = area_relative(file->getFileName());
    }
    if (!with_owner) return 0;
    std::array<int32_t, 2> owner{};
    DGETF(plurion::kExtractOwner, owner);
    if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    DGOTO(owner);
    if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    if (!down_to_first(plurion::kLocationMember)) return navigation_failure(db_last_error());
    std::array<int32_t, 2> location{};
    DGETF(plurion::kPrimaryLocation, location);
    if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    DGOTO(location);
    if (const int32_t code = take_kernel_error(); code != 0) return navigation_failure(code);
    if (!plurion::read_text(plurion::kLocationId, identity.owner_location, 3)) return navigation_failure(0);
    return 0;
}

// The buckets of a bucket reply ("BUCKET w s [w s ...]") recorded in this
// location's extract, each raising its extent; a reply of another form
// records nothing. A bucket the extract has already passed never lowers it
// (the kernel keeps the higher one).
void take_granted_buckets(int32_t dbno, int32_t extno, const std::string& reply) {
    std::istringstream words(reply);
    std::string heading;
    if (!(words >> heading) || heading != "BUCKET") return;
    std::array<int32_t, 2> bucket{};
    while (words >> bucket[0] >> bucket[1]) {
        DADJBE(dbno, extno, bucket);
        db_clear_error();
    }
}

void append_number(std::string& text, int32_t value) { text += std::to_string(value); }

std::array<int32_t, 2>& request_record_words() {
    static std::array<int32_t, 2> record{};
    return record;
}

// The references as the request's words, two a reference.
std::span<const int32_t> words_of(std::span<const int32_t> references, int32_t count) {
    const std::size_t words = std::min(references.size(), static_cast<std::size_t>(std::max(count, 0)) * 2);
    return references.first(words);
}

struct RemoteStep {
    std::string_view word;
    bool issue = false;
};

// The flush and issue requests: the fixed word, the two session numbers at
// the end of the integer list, the comment.
void flush_request(const RemoteStep& step, std::span<const int32_t, 2> database, std::span<const int32_t> references,
                   int32_t count, std::span<const int32_t> integers, int32_t length, std::string_view comment,
                   int32_t& status) {
    DatabaseIdentity identity;
    status = read_identity(database, true, identity);
    if (status != 0) return;
    int32_t mode = 0;
    PLZINI(mode, status);
    if (status != 0) return;
    const std::size_t used = std::min(integers.size(), static_cast<std::size_t>(std::max(length, 0)));
    const int32_t n = used >= 2 ? integers[used - 2] : 0;
    const int32_t p = used >= 1 ? integers[used - 1] : 0;
    std::string text(step.word);
    text += " NPS=";
    append_number(text, n);
    text += ",PPS=";
    append_number(text, p);
    GXCMNT(text, comment);
    const plurion::Location here = plurion::current_location();
    MldRequest request;
    request.from = here.identifier;
    request.text = text;
    request.database = {database[0], database[1]};
    request.integers = identity.integers;
    request.to = identity.owner_location.empty() ? std::string_view(" ") : std::string_view(identity.owner_location);
    const std::span<const int32_t> words = words_of(references, count);
    request.word_count = static_cast<int32_t>(words.size());
    request.words = words;
    request.file = identity.file;
    request.transaction = RemoteRequestRecord::current();
    MLDREQ(request, status);
    if (status == 0) return;
    // The extract's half was done here: a refused request takes it back.
    if (status == plurion::kRequestFailed) DUNDFF(identity.integers[0], p);
    plurion::set_failure_inserts(status);
}

void release_request(std::string_view word, std::span<const int32_t, 2> database, std::span<const int32_t> references,
                     int32_t count, int32_t& status) {
    DatabaseIdentity identity;
    status = read_identity(database, true, identity);
    if (status != 0) return;
    int32_t mode = 0;
    PLZINI(mode, status);
    if (status != 0) return;
    MldRequest request;
    request.from = identity.owner_location;
    request.text = word;
    request.database = {database[0], database[1]};
    request.integers = identity.integers;
    const std::span<const int32_t> words = words_of(references, count);
    request.word_count = static_cast<int32_t>(words.size());
    request.words = words;
    request.transaction = RemoteRequestRecord::current();
    MLDREQ(request, status);
    if (status != 0) plurion::set_failure_inserts(status);
}

}  // namespace

void GXCMNT(std::string& text, std::string_view comment) {
    const std::size_t last = comment.find_last_not_of(' ');
    if (last == std::string_view::npos) return;
    text += ",CMT=";
    std::string part(comment.substr(0, last + 1));
    std::replace(part.begin(), part.end(), ',', '\t');
    const std::size_t room = text.size() < kRequestRoom ? kRequestRoom - text.size() : 0;
    text += part.substr(0, room);
}

void GXFLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status) {
    const Trace trace("plurionlib/GXFLDB");
    flush_request({"EXTRACT FLUSH DB"}, database, references, count, integers, length, comment, status);
}

void GXISDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status) {
    const Trace trace("plurionlib/GXISDB");
    flush_request({"EXTRACT ISSUE DB", true}, database, references, count, integers, length, comment, status);
}

void GXFLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status) {
    const Trace trace("plurionlib/GXFLEL");
    flush_request({"EXTRACT FLUSH"}, database, references, count, integers, length, comment, status);
}

void GXISEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status) {
    const Trace trace("plurionlib/GXISEL");
    flush_request({"EXTRACT ISSUE", true}, database, references, count, integers, length, comment, status);
}

void GXRLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> /*integers*/, int32_t /*length*/, int32_t& status) {
    const Trace trace("plurionlib/GXRLDB");
    release_request("EXTRACT RELEASE DB", database, references, count, status);
}

void GXRLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> /*integers*/, int32_t /*length*/, int32_t& status) {
    const Trace trace("plurionlib/GXRLEL");
    release_request("EXTRACT RELEASE", database, references, count, status);
}

int32_t GCLMEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count) {
    const Trace trace("plurionlib/GCLMEL");
    DatabaseIdentity identity;
    int32_t status = read_identity(database, false, identity);
    if (status != 0) return status;
    int32_t mode = 0;
    PLZINI(mode, status);
    if (status != 0) return status;
    const plurion::Location here = plurion::current_location();
    MldRequest request;
    request.from = here.identifier;
    request.text = "CLAIM ELEMENT";
    request.database = {database[0], database[1]};
    request.integers = identity.integers;
    const std::span<const int32_t> words = words_of(references, count);
    request.word_count = static_cast<int32_t>(words.size());
    request.words = words;
    MLDREQ(request, status);
    if (status != 0) plurion::set_failure_inserts(status);
    return status;
}

void GGTBKT(std::span<const int32_t, 2> database, int32_t blocks, int32_t& status) {
    const Trace trace("plurionlib/GGTBKT");
    DatabaseIdentity identity;
    status = read_identity(database, false, identity);
    int32_t mode = 0;
    if (status == 0) PLZINI(mode, status);
    if (status != 0) {
        PRMESS(1, status);
        return;
    }
    // The extract that takes the buckets granted, before the request's own
    // rule: a database's extract 0 is its master.
    const int32_t dbno = identity.integers[0];
    const int32_t extno = identity.integers[1] == 0 ? 1 : identity.integers[1];
    if (identity.integers[1] == 0) identity.integers[1] = 1;
    std::string text = "RETRIEVE BUCKET,REFBLOCKS=";
    text += std::to_string(blocks);
    const plurion::Location here = plurion::current_location();
    // The area the bucket request names is never written by this system.
    static constexpr std::array<int32_t, 2> kBucketArea{0, 0};
    MldRequest request;
    request.from = here.identifier;
    request.text = text;
    request.database = {database[0], database[1]};
    request.integers = identity.integers;
    request.word_count = 2;
    request.words = kBucketArea;
    std::string reply;
    MLDREQ(request, reply, status);
    if (status != 0) {
        GERRPC(status);
        return;
    }
    take_granted_buckets(dbno, extno, reply);
}

RemoteRequestRecord::RemoteRequestRecord(std::array<int32_t, 2> record) : before_(request_record_words()) {
    request_record_words() = record;
}

RemoteRequestRecord::~RemoteRequestRecord() { request_record_words() = before_; }

std::array<int32_t, 2> RemoteRequestRecord::current() { return request_record_words(); }

}  // namespace krv
