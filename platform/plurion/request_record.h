#pragma once
// The request and reply records that pass between the driver and a daemon as
// files: one "key=value" line a field, in a fixed order, between a heading
// line and "END". Both files are outside input to the process that reads
// them: every field is checked against its length and form, and a record
// that does not parse is refused with the reason, never half taken.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plurion {

inline constexpr std::size_t kMostRecordBytes = 64 * 1024;
inline constexpr std::size_t kLongestIdentifier = 40;
inline constexpr std::size_t kLongestRequestText = 128;
inline constexpr std::size_t kLongestName = 120;
inline constexpr std::size_t kLongestCommand = 1024;
inline constexpr std::size_t kLongestFile = 256;
// A reply carries a location's session list at most.
inline constexpr std::size_t kLongestReplyText = 10000;
inline constexpr int32_t kMostWords = 2000;

using Reference = std::array<int32_t, 2>;

struct RequestRecord {
    std::string id;       // also the file's name
    std::string project;  // three letters
    std::string from;     // three characters
    std::string to;       // three characters, or one blank
    std::string text;
    std::string spare1 = " ";
    Reference database{};
    int32_t dbno = 0;
    int32_t extno = 0;
    int32_t identity = 0;
    int32_t dbtype = 0;
    std::string spare2 = " ";
    std::vector<int32_t> words;
    Reference user{};
    std::string user_name;
    Reference module{};
    std::string command;
    std::string file;  // a project-area file name, or empty
    // The transaction record the request stands for at the asking location
    // (null: none), by which a cancel names the request.
    Reference transaction{};
};

struct ReplyRecord {
    std::string id;
    int32_t status = 0;
    std::string text;
};

// An identifier usable as a file's name: 1 to 40 letters, digits and '-'.
bool is_identifier(std::string_view text);

// The record's text; false with the reason when a field breaks its rule (the
// record is then not to be sent).
bool write_request(const RequestRecord& record, std::string& bytes, std::string& error);
bool write_reply(const ReplyRecord& record, std::string& bytes, std::string& error);

// The record of the bytes; false with the reason when they do not parse.
bool read_request(std::string_view bytes, RequestRecord& record, std::string& error);
bool read_reply(std::string_view bytes, ReplyRecord& record, std::string& error);

}  // namespace plurion
