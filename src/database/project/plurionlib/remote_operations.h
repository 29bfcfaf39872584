#pragma once
// The operations another location carries out for this one: the parent's
// half of a flush, an issue or a release of an extract whose owner is
// primary there. Each is one request to the multi-location driver; the
// status is 0 or the number of a message of module 1, whose inserts are set
// for the caller to report. The link itself (PLZINI), the claim (GCLMEL),
// the bucket (GGTBKT), the cancel (GCANCL) and the identifier (PLZUID) are
// declared with their callers in plzdblib/. Implemented in remote_link.cpp,
// remote_requests.cpp and remote_cancel.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// The flush and issue requests of a whole extract (DB) or of the listed
// elements (EL). The integer list ends with the extract's two session numbers
// (flush: extract, n, p; issue: extract, parent extract, n, p).
void GXFLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXISDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXFLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
void GXISEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, std::string_view comment, int32_t& status);
// The release requests; the integer list is (extract, parent extract).
void GXRLDB(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, int32_t& status);
void GXRLEL(std::span<const int32_t, 2> database, std::span<const int32_t> references, int32_t count,
            std::span<const int32_t> integers, int32_t length, int32_t& status);
// Whether the daemon answers for the current location.
bool PLZPNG(int32_t& status);
// Registers the session with the driver.
void PLZRPC();
// Appends the comment part of a request text (",CMT=" and the comment, its
// commas sent as tabs, cut to the request's 128 characters); a blank comment
// adds nothing.
void GXCMNT(std::string& text, std::string_view comment);
// The location element with that identifier; null when there is none.
void GGTLOC(std::string_view identifier, ElementWords& reference);
// Whether the location's link allows a request (431, 432 output otherwise).
bool LGCONN(std::string_view identifier, std::span<const int32_t, 2> location);
// Whether the transaction may be cancelled from that location; status and
// inserts say why not.
bool LGCANC(std::span<const int32_t, 2> transaction, std::string_view identifier, int32_t& status);

// The transaction record of this location that the flush, issue and release
// requests sent while it lives stand for: each request carries it, so that a
// cancel naming the record finds the request while it waits. One at a time;
// the record of the operation that made it, set around its remote half.
class RemoteRequestRecord {
public:
    explicit RemoteRequestRecord(std::array<int32_t, 2> record);
    ~RemoteRequestRecord();
    RemoteRequestRecord(const RemoteRequestRecord&) = delete;
    RemoteRequestRecord& operator=(const RemoteRequestRecord&) = delete;

    // The record of the request under way; null when none.
    static std::array<int32_t, 2> current();

private:
    std::array<int32_t, 2> before_{};
};

}  // namespace krv
