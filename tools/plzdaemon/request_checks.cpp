/*
 * Decides whether the bytes of a request are for this daemon and reads the operation and numbers
 * out of its text. Acceptance relies on the same mapping from text to operation that callers can
 * use afterwards, so a text that maps to unknown is refused here. Numbers that are missing or too
 * long come back as 0 and do not cause a refusal.
 */
#include "request_checks.h"

namespace plzdaemon {

Operation operation_of(std::string_view text) {
    const auto starts = [&](std::string_view word) {
        // The word must end the text or be followed by a space or comma, so "EXTRACT FLUSHED" is
        // not taken for a flush.
        return text.substr(0, word.size()) == word && (text.size() == word.size() || text[word.size()] == ' ' ||
                                                       text[word.size()] == ',');
    };
    if (text == "CLAIM ELEMENT") return Operation::claim;
    if (text == "EXTRACT RELEASE DB") return Operation::release_db;
    if (text == "EXTRACT RELEASE") return Operation::release;
    if (text == "CANCEL") return Operation::cancel;
    if (text == "SESSIONS") return Operation::sessions;
    if (text == "SESSION MDB") return Operation::session_mdb;
    if (text == "SESSION MODULE") return Operation::session_module;
    if (text == "SESSION USER") return Operation::session_user;
    // The DB forms must be tested before the shorter ones: "EXTRACT FLUSH DB" also starts with
    // "EXTRACT FLUSH" followed by a space and would otherwise be taken for a plain flush.
    if (starts("EXTRACT FLUSH DB")) return Operation::flush_db;
    if (starts("EXTRACT ISSUE DB")) return Operation::issue_db;
    if (starts("EXTRACT FLUSH")) return Operation::flush;
    if (starts("EXTRACT ISSUE")) return Operation::issue;
    if (starts("RETRIEVE BUCKET")) return Operation::bucket;
    return Operation::unknown;
}

namespace {

// The decimal number after the key; 0 when the key is missing or the
// number too long.
int32_t number_after(std::string_view text, std::string_view key) {
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return 0;
    int32_t value = 0;
    for (std::size_t i = at + key.size(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Checked before each digit is added, so the value stays within nine digits and cannot
        // overflow: 123456789 is returned, while a tenth digit finds it above the limit and gives
        // 0.
        if (value > 99'999'999) return 0;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// The keys include the character before the name, so " NPS=12,PPS=9" gives 12 and 9, but a text
// with a space before PPS gives 0 for the second.
FlushSessions flush_sessions(std::string_view text) { return {number_after(text, " NPS="), number_after(text, ",PPS=")}; }

int32_t bucket_blocks(std::string_view text) { return number_after(text, ",REFBLOCKS="); }

bool accept_request(std::string_view bytes, const Identity& identity, plurion::RequestRecord& record,
                    std::string& error) {
    plurion::RequestRecord read;
    if (!plurion::read_request(bytes, read, error)) return false;
    if (read.project != identity.project) {
        error = "the request is for project " + read.project + ", not " + identity.project;
        return false;
    }
    // A blank to-location is exactly one space; an empty string does not count as one.
    const bool here = read.to == identity.location || (read.to == " " && identity.hub);
    if (!here) {
        error = "the request is for location '" + read.to + "', not " + identity.location;
        return false;
    }
    if (operation_of(read.text) == Operation::unknown) {
        error = "the request '" + read.text + "' is none this daemon carries out";
        return false;
    }
    // The caller's record is written only here, so a refused request leaves it unchanged.
    record = std::move(read);
    return true;
}

std::string identifier_of_file(std::string_view name) {
    constexpr std::string_view kSuffix = ".req";
    // A name that is just the suffix has no identifier and gives an empty result, as does a stem
    // that is not a valid identifier.
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) return {};
    const std::string_view id = name.substr(0, name.size() - kSuffix.size());
    return plurion::is_identifier(id) ? std::string(id) : std::string();
}

}  // namespace plzdaemon
