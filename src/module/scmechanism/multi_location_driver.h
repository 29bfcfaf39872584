#pragma once
// The plug-in layer's multi-location driver: the library loaded once for the
// process, its version, and the operations that carry this session's remote
// requests to the daemon of another location. Texts go to the driver as
// terminated strings, each cut to its buffer; a status is 0 or the number of
// a message of module 1, preset to 504 (no answer) before every call.
// Implemented in multi_location_driver.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// Loads the driver library of the load name (its part before the first
// separator, the extension dropped, names libNAME.so, found in the
// installation folder MUVOEXE, else by the loader's own search) and keeps its
// driver object. error is blanked, or holds the loader's text.
void MLDLOD(std::string_view name, int32_t length, std::span<char> error);
// The loaded driver's version; 0, 0 when none is loaded.
void MLDVER(int32_t& major, int32_t& minor);
// The version this module is built for.
void MLDWNT(int32_t& major, int32_t& minor);
void MLDREG(std::string_view project, std::string_view location, std::string_view description, int32_t dlength,
            std::string_view identity, int32_t ilength);
void MLDPNG(std::string_view location, int32_t length, int32_t& value, int32_t& status);
// Tells the driver where the folder of a location is; hub marks the
// location a blank to-location means.
void MLDLOC(std::string_view location, std::string_view folder, bool hub, int32_t& status);
// One remote request; nothing comes back through the words.
struct MldRequest {
    std::string_view from;
    std::string_view text;
    std::string_view spare1 = " ";
    std::array<int32_t, 2> database{};
    std::array<int32_t, 4> integers{};  // database number, extract, identity, type
    std::string_view to = " ";
    std::string_view spare2 = " ";
    int32_t word_count = 0;
    std::span<const int32_t> words;
    // The extract file whose saved work a flush carries, or empty.
    std::string_view file;
    // This location's transaction record of the request, by which a cancel
    // finds it while it waits; null for none.
    std::array<int32_t, 2> transaction{};
};
void MLDREQ(const MldRequest& request, int32_t& status);
// The same, with the reply's text (cut to its field) for a caller that
// reads what the other location answered.
void MLDREQ(const MldRequest& request, std::string& reply, int32_t& status);
// A unique identifier of at most capacity characters; capacity becomes its
// length.
void MLDUID(std::span<char> text, int32_t& capacity);
// The driver's last error text without a closing line end, and its length.
void MLDERR(std::span<char> text, int32_t capacity, int32_t& length);

// Who asks: the session's identity that each request carries (the user's
// element and name, the current module's element, the command line). The
// project layer installs the source when it starts the link.
struct MldSessionIdentity {
    std::array<int32_t, 2> user{};
    std::string user_name;
    std::array<int32_t, 2> module{};
    std::string command;
};
void set_mld_session_source(std::function<MldSessionIdentity()> source);

}  // namespace krv
