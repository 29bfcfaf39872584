/*
 * Turns request and reply records into their line-based text and back. The write functions check
 * the record first and then append its fields through Writer; the read functions walk the bytes
 * with Lines, taking the fields in the same order, and check the result before handing it over.
 * Requests pass check_request in both directions, so one set of rules governs both ends. An output
 * record or byte string is replaced only on success. A new field has to be added at the same place
 * in the writer and the reader.
 */
#include "platform/plurion/request_record.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace plurion {
namespace {

constexpr std::string_view kRequestHeading = "PLURION REQUEST 1";
constexpr std::string_view kReplyHeading = "PLURION REPLY 1";
constexpr std::string_view kEnd = "END";

// Printable ASCII and the tab that stands for a comment's comma.
bool is_text(std::string_view text, std::size_t longest) {
    // A newline is refused here, so no value can end its line early and pass for the next field.
    // Bytes from 0x7F up are refused too, and an empty text passes.
    return text.size() <= longest && std::all_of(text.begin(), text.end(), [](char c) {
               return c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F);
           });
}

bool is_location(std::string_view text, bool blank_allowed) {
    // Exactly one blank is the only blank form; an empty text or two blanks fail the length test
    // below.
    if (blank_allowed && text == " ") return true;
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool is_project(std::string_view text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A project-area file: a relative name without a way up and no blanks.
bool is_area_file(std::string_view text) {
    if (text.empty()) return true;
    if (!is_text(text, kLongestFile) || text.front() == '/' || text.find(' ') != std::string_view::npos) return false;
    std::size_t at = 0;
    // The <= gives a trailing '/' its empty last part: for "a/" the second round starts at 2, the
    // size, finds "" and refuses the name. For "a/b" the parts are "a" and "b", and the position 4
    // ends the loop.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('/', at), text.size());
        const std::string_view part = text.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

// A number only as the writer puts it: no sign before a positive one, no
// leading zeros, no "-0", so that what is read writes back to the same bytes.
std::optional<int32_t> whole(std::string_view text) {
    int32_t value = 0;
    const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars refuses a leading '+' and values beyond 32 bits; comparing the text written back
    // catches the rest, as "007" reads as 7 and returns as "7".
    if (result != std::errc() || end != text.data() + text.size() || std::to_string(value) != text) return std::nullopt;
    return value;
}

// The numbers of a blank-separated list, exactly as many as expected (-1:
// the first number is the count of the rest).
std::optional<std::vector<int32_t>> numbers(std::string_view text) {
    // How many numbers there must be is left to the callers: reference wants two, read_request a
    // count and as many words. An empty text gives an empty list.
    std::vector<int32_t> values;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // Two blanks in a row leave an empty piece, which whole refuses.
        const auto value = whole(text.substr(at, end - at));
        if (!value) return std::nullopt;
        values.push_back(*value);
        at = end + 1;
        // One more than kMostWords leaves room for the count before 2000 words; the 2002nd number
        // ends the reading.
        if (values.size() > static_cast<std::size_t>(kMostWords) + 1) return std::nullopt;
    }
    // The loop ends without noticing a last blank: after "5 " the position is 2, the size.
    if (!text.empty() && text.back() == ' ') return std::nullopt;
    return values;
}

// A cursor over the record's bytes. The lines it gives out are views into them, so the bytes must
// outlive the views, and the readers copy the texts they keep.
class Lines {
public:
    explicit Lines(std::string_view bytes) : bytes_(bytes) {}

    bool line(std::string_view& out) {
        if (at_ >= bytes_.size()) return false;
        const std::size_t end = bytes_.find('\n', at_);
        if (end == std::string_view::npos) return false;  // every line ends
        out = bytes_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }
    // The value of the next line, which must hold the key.
    bool field(std::string_view key, std::string_view& value, std::string& error) {
        std::string_view text;
        // The length test comes first so that text[key.size()] exists. "file=" passes for the key
        // "file" with an empty value, and later '=' signs belong to the value.
        if (!line(text) || text.size() <= key.size() || text.substr(0, key.size()) != key || text[key.size()] != '=') {
            error = "the field '" + std::string(key) + "' is missing or out of order";
            return false;
        }
        value = text.substr(key.size() + 1);
        return true;
    }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Puts the lines together without checking or escaping, so values must have passed their rules
// before. A Reference of 12 and 34 under "user" becomes "user=12 34".
struct Writer {
    std::string bytes;
    void field(std::string_view key, std::string_view value) {
        bytes.append(key).append("=").append(value).append("\n");
    }
    void field(std::string_view key, int32_t value) { field(key, std::to_string(value)); }
    void field(std::string_view key, const Reference& value) {
        field(key, std::to_string(value[0]) + " " + std::to_string(value[1]));
    }
};

bool reference(std::string_view text, Reference& out) {
    const auto values = numbers(text);
    if (!values || values->size() != 2) return false;
    out = {(*values)[0], (*values)[1]};
    return true;
}

// Stops at the first broken rule and leaves its reason in error. The plain numbers have no rule of
// their own, as any int32_t is allowed.
bool check_request(const RequestRecord& r, std::string& error) {
    const auto fail = [&](const char* text) {
        error = text;
        return false;
    };
    if (!is_identifier(r.id)) return fail("the identifier is not 1 to 40 letters, digits and '-'");
    if (!is_project(r.project)) return fail("the project code is not three letters");
    if (!is_location(r.from, false)) return fail("the from-location is not three letters or digits");
    if (!is_location(r.to, true)) return fail("the to-location is not three letters or digits, or one blank");
    if (!is_text(r.text, kLongestRequestText) || r.text.empty()) return fail("the request text is not 1 to 128 printable characters");
    if (!is_text(r.spare1, kLongestName) || !is_text(r.spare2, kLongestName)) return fail("a spare text is not printable");
    // A word takes at most 12 bytes with its blank, so 2000 words stay within 24000 bytes and a
    // valid request fits within kMostRecordBytes.
    if (r.words.size() > static_cast<std::size_t>(kMostWords)) return fail("more than 2000 words");
    if (!is_text(r.user_name, kLongestName)) return fail("the user's name is not 0 to 120 printable characters");
    if (!is_text(r.command, kLongestCommand)) return fail("the command line is not 0 to 1024 printable characters");
    if (!is_area_file(r.file)) return fail("the file is not a relative name inside the project area");
    return true;
}

}  // namespace

bool is_identifier(std::string_view text) {
    return !text.empty() && text.size() <= kLongestIdentifier && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
           });
}

bool write_request(const RequestRecord& r, std::string& bytes, std::string& error) {
    if (!check_request(r, error)) return false;
    Writer w;
    w.bytes.append(kRequestHeading).append("\n");
    w.field("id", r.id);
    w.field("project", r.project);
    w.field("from", r.from);
    w.field("to", r.to);
    w.field("text", r.text);
    w.field("spare1", r.spare1);
    w.field("database", r.database);
    w.field("dbno", r.dbno);
    w.field("extno", r.extno);
    w.field("identity", r.identity);
    w.field("dbtype", r.dbtype);
    w.field("spare2", r.spare2);
    // The count goes first: the words 7 and -4 are written as "2 7 -4", no words as "0".
    std::string words = std::to_string(r.words.size());
    for (const int32_t word : r.words) words += " " + std::to_string(word);
    w.field("words", words);
    w.field("user", r.user);
    w.field("username", r.user_name);
    w.field("module", r.module);
    w.field("command", r.command);
    w.field("file", r.file);
    w.field("transaction", r.transaction);
    w.bytes.append(kEnd).append("\n");
    bytes = std::move(w.bytes);
    return true;
}

bool read_request(std::string_view bytes, RequestRecord& r, std::string& error) {
    if (bytes.size() > kMostRecordBytes) {
        error = "the request is longer than 64 KiB";
        return false;
    }
    Lines lines(bytes);
    std::string_view value;
    if (!lines.line(value) || value != kRequestHeading) {
        error = "not a request record";
        return false;
    }
    RequestRecord read;
    // The three helpers share the cursor, value and error, and each call uses up a line, so they
    // must be called in the order write_request puts the fields.
    const auto text = [&](const char* key, std::string& out) {
        if (!lines.field(key, value, error)) return false;
        out = std::string(value);
        return true;
    };
    const auto integer = [&](const char* key, int32_t& out) {
        if (!lines.field(key, value, error)) return false;
        const auto number = whole(value);
        if (!number) error = std::string("the field '") + key + "' is no whole number";
        if (number) out = *number;
        return number.has_value();
    };
    const auto pair = [&](const char* key, Reference& out) {
        if (!lines.field(key, value, error)) return false;
        if (!reference(value, out)) error = std::string("the field '") + key + "' is not two whole numbers";
        return error.empty();
    };
    // Needed before the first pair, which takes an empty error as its success; a text left from an
    // earlier call would make it fail.
    error.clear();
    if (!text("id", read.id) || !text("project", read.project) || !text("from", read.from) ||
        !text("to", read.to) || !text("text", read.text) || !text("spare1", read.spare1) ||
        !pair("database", read.database) || !integer("dbno", read.dbno) || !integer("extno", read.extno) ||
        !integer("identity", read.identity) || !integer("dbtype", read.dbtype) || !text("spare2", read.spare2)) {
        return false;
    }
    if (!lines.field("words", value, error)) return false;
    const auto words = numbers(value);
    // The order of the tests matters: the list must hold a number before [0] is read, and the
    // count must be 0 to 2000 before the cast. "2 7 -4" gives three numbers, 2 + 1, and is taken.
    if (!words || words->empty() || (*words)[0] < 0 || (*words)[0] > kMostWords ||
        words->size() != static_cast<std::size_t>((*words)[0]) + 1) {
        error = "the words are not a count and as many whole numbers";
        return false;
    }
    read.words.assign(words->begin() + 1, words->end());
    if (!pair("user", read.user) || !text("username", read.user_name) || !pair("module", read.module) ||
        !text("command", read.command) || !text("file", read.file) || !pair("transaction", read.transaction)) {
        return false;
    }
    // Bytes after the END line are refused too, so a file holding more than one record fails.
    if (!lines.line(value) || value != kEnd || !lines.at_end()) {
        error = "the request does not end after its last field";
        return false;
    }
    // The parse above proves only order and numbers; lengths and forms are tested here.
    if (!check_request(read, error)) return false;
    r = std::move(read);
    return true;
}

bool write_reply(const ReplyRecord& r, std::string& bytes, std::string& error) {
    if (!is_identifier(r.id)) {
        error = "the identifier is not 1 to 40 letters, digits and '-'";
        return false;
    }
    if (!is_text(r.text, kLongestReplyText)) {
        error = "the reply text is not 0 to 10000 printable characters";
        return false;
    }
    Writer w;
    w.bytes.append(kReplyHeading).append("\n");
    w.field("id", r.id);
    w.field("status", r.status);
    w.field("text", r.text);
    w.bytes.append(kEnd).append("\n");
    bytes = std::move(w.bytes);
    return true;
}

// The identifier is checked for form only; matching it to a request is not done here.
bool read_reply(std::string_view bytes, ReplyRecord& r, std::string& error) {
    error.clear();
    if (bytes.size() > kMostRecordBytes) {
        error = "the reply is longer than 64 KiB";
        return false;
    }
    Lines lines(bytes);
    std::string_view value;
    if (!lines.line(value) || value != kReplyHeading) {
        error = "not a reply record";
        return false;
    }
    ReplyRecord read;
    if (!lines.field("id", value, error)) return false;
    read.id = std::string(value);
    if (!lines.field("status", value, error)) return false;
    const auto status = whole(value);
    if (!status || *status < 0) {
        error = "the status is no whole number of 0 or more";
        return false;
    }
    read.status = *status;
    if (!lines.field("text", value, error)) return false;
    read.text = std::string(value);
    if (!lines.line(value) || value != kEnd || !lines.at_end()) {
        error = "the reply does not end after its last field";
        return false;
    }
    if (!is_identifier(read.id) || !is_text(read.text, kLongestReplyText)) {
        error = "the reply's identifier or text breaks its rule";
        return false;
    }
    r = std::move(read);
    return true;
}

}  // namespace plurion
