#pragma once
// What the remote operations share: the link to the multi-location driver,
// set up once per process, the navigation of their elements and the inserts
// of a failed request. Implemented in remote_link.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/project/sysdblib/session_values.h"
#include "system/text/name_codes.h"

namespace krv::plurion {

// The link state: -1 not decided (or to be decided again), 0 no remote link
// used, 1 the driver loaded with the wanted version and the session
// registered.
int32_t& link_state();

// The driver's fixed load name.
inline constexpr std::string_view kDriverLoadName = "plzdri.dll";
inline constexpr int32_t kLinkActive = 3;
inline constexpr int32_t kNotMultiLocation = 411;
inline constexpr int32_t kLinkFlagOff = 431;
inline constexpr int32_t kLinkSettingOff = 432;
inline constexpr int32_t kDriverNotLoaded = 470;
inline constexpr int32_t kNoLinkForCancel = 478;
inline constexpr int32_t kRequestFailed = 501;
inline constexpr int32_t kNoAnswer = 504;
inline constexpr int32_t kWrongVersion = 505;
// The request was taken back unanswered: its record was cancelled.
inline constexpr int32_t kRequestCancelled = 570;
inline constexpr int32_t kKernelError = 377;

// The attributes and element types the remote operations read.
inline constexpr int32_t kHubLocation = name_code("HUBRF");
inline constexpr int32_t kLinkSetting = name_code("LNKSET");
inline constexpr int32_t kLinkFlag = name_code("LNKFLG");
inline constexpr int32_t kLocationId = name_code("LOCID");
inline constexpr int32_t kDescription = name_code("DESC");
inline constexpr int32_t kReference = name_code("REF");
inline constexpr int32_t kIdentity = name_code("NEWUID");
inline constexpr int32_t kMembers = name_code("MEMB");
inline constexpr int32_t kDatabaseNumber = name_code("DBNO");
inline constexpr int32_t kExtractNumber = name_code("EXTNO");
inline constexpr int32_t kFileNumber = name_code("FINO");
inline constexpr int32_t kDatabaseType = name_code("ISTYP");
inline constexpr int32_t kExtractOwner = name_code("EXTOWN");
inline constexpr int32_t kLocationMember = name_code("LOCMEM");
inline constexpr int32_t kPrimaryLocation = name_code("CURLOC");
inline constexpr int32_t kLocationReference = name_code("LOCREF");
inline constexpr int32_t kLocationList = name_code("LOCLST");
inline constexpr int32_t kEntryType = name_code("LOCENT");
// The state of an incoming command, the record a cancel names.
inline constexpr int32_t kState = name_code("INCSTA");
inline constexpr int32_t kName = name_code("NAME");
inline constexpr int32_t kSecurity = name_code("SECU");
inline constexpr int32_t kOwner = name_code("OWNER");

// Reads of the current element; the kernel's error is taken and cleared.
bool read_text(int32_t attribute, std::string& text, std::size_t room);
bool read_int(int32_t attribute, int32_t& value);
bool read_logical(int32_t attribute, bool& value);
std::array<int32_t, 2> current_ref();

// The location element of the current location, and its identifier and
// description (blank when none).
struct Location {
    ElementWords element{};
    std::string identifier;
    std::string description;
};
Location current_location();

// Inserts 1 (the current location's description) and, for 501, 2 (the
// driver's error text) of a failed request.
void set_failure_inserts(int32_t status);

}  // namespace krv::plurion
