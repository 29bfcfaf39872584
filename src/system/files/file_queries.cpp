// FHFKEY: the attributes of an open token as text.
#include <array>
#include <string>

#include "system/files/file_tokens.h"
#include "system/files/keywords.h"
#include "system/files/search_paths.h"
#include "system/files/token_table.h"
#include "system/text/fixed_text.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

// The order must match the Query enum, since the number MNKEYS gives is used directly as a Query
// value: MODE is 1, STATUS 12 and NOBLANKPAD 19.
constexpr std::string_view kQueryList =
    "3MODE,3FILE,3PERMANENCE,3EXISTENCE,3CONCURRENCY,3CARRIAGECONTROL,3VARIABLEORFIXED,3BLOCK,3READONLY,"
    "3NODELETE,3AUTODELETE,3STATUS,3TYPE,7FULLNAME,3NAME,3SIZE,3OWNER,3DTM,3NOBLANKPAD";
// This list and the next replace a request for STATUS or TYPE. Neither may name STATUS or TYPE
// itself, or answer_query would start over for ever.
constexpr std::string_view kStatusQuery = "EXI,MOD,PER,CON";
constexpr std::string_view kTypeQuery = "FIL,BLO,VAR,CAR,REA,NOD,AUT,NOB";

// kSize, kOwner and kDtm must stay next to each other in this order, because value_of computes the
// FHINFO item from their distance to kSize.
enum Query : int32_t {
    kMode = 1, kFile, kPermanence, kExistence, kConcurrency, kCarriageControl, kVariableOrFixed, kBlock,
    kReadOnly, kNoDelete, kAutoDelete, kStatus, kType, kFullName, kName, kSize, kOwner, kDtm, kNoBlankPad,
};

// In this table and the four below, name_of takes the entry at code minus 1, so the order must
// follow the codes of the enum concerned.
constexpr std::string_view kModeNames[] = {"CLOSED", "READ", "WRITE", "MODIFY", "APPEND", "QSREAD", "QXMODIFY"};
constexpr std::string_view kTypeNames[] = {"ST", "SB", "DB"};
constexpr std::string_view kPermanenceNames[] = {"FILE", "WORK", "NONAME"};
constexpr std::string_view kExistenceNames[] = {"OLD", "NEW", "UNKNOWN"};
constexpr std::string_view kConcurrencyNames[] = {"LOCKED", "FREE", "SHARED", "QUEUED"};

template <typename Code, std::size_t N>
std::string_view name_of(const std::string_view (&names)[N], Code code) {
    // A code of 0 wraps round to the largest size_t, fails the range test and gives an empty name;
    // code 1 gives the first entry.
    auto index = static_cast<std::size_t>(code) - 1;
    return index < N ? names[index] : std::string_view{};
}

// The value of one attribute; false when it cannot be produced (status set).
bool value_of(int32_t token, int32_t query, std::string& value) {
    const FileTokenEntry& entry = token_entry(token);
    bool noname = entry.permanence == Permanence::noname;
    switch (query) {
        case kMode: value = name_of(kModeNames, entry.mode); return true;
        case kFile: value = name_of(kTypeNames, entry.type); return true;
        case kPermanence: value = name_of(kPermanenceNames, entry.permanence); return true;
        case kExistence: value = name_of(kExistenceNames, entry.existence); return true;
        case kConcurrency:
            // The fast-lock mark wins over the plain name. With neither mark the value stays empty
            // and answer_query leaves the attribute out.
            if (entry.marked(mark::locked_if_fast)) value = "LOCKED IFFAST";
            else if (entry.marked(mark::explicit_concurrency)) value = name_of(kConcurrencyNames, entry.concurrency);
            return true;
        case kCarriageControl:
            if (entry.type == FileType::st && entry.marked(mark::carriage_control_given)) {
                value = entry.carriage_control == CarriageControl::fcc ? "FCC" : "NCC";
            }
            return true;
        case kVariableOrFixed:
            if (entry.type == FileType::st && entry.marked(mark::variable_given)) {
                value = "VARIABLE " + std::to_string(entry.record_length);
            }
            return true;
        case kBlock:
            // For DB files record_length holds the block size, so 512 words read "BLOCK 512".
            if (entry.type == FileType::db) value = "BLOCK " + std::to_string(entry.record_length);
            return true;
        case kReadOnly: if (entry.marked(mark::read_only)) value = "READONLY"; return true;
        case kNoDelete: if (entry.marked(mark::no_delete)) value = "NODELETE"; return true;
        case kAutoDelete: if (entry.marked(mark::auto_delete)) value = "AUTODELETE"; return true;
        case kNoBlankPad: if (entry.marked(mark::no_blank_pad)) value = "NOBLANKPAD"; return true;
        case kName: if (!noname) value = token_name(token); return true;
        case kFullName: {
            // A NONAME file has no name to report: the value is empty but the query succeeds.
            if (noname) return true;
            std::array<char, kFileNameLength + 1> full{};
            if (!FOFULL(" ", token_name(token), full)) return false;
            value = trim_right(view_of(full));
            return true;
        }
        case kSize:
        case kOwner:
        case kDtm: {
            std::array<char, 64> answer{};
            // Maps the keywords to items 1, 2 and 3: SIZE is 16 - 16 + 1 = 1 and DTM is 18 - 16 +
            // 1 = 3.
            if (!FHINFO(token, "", query - kSize + 1, answer)) return false;
            value = trim_right(view_of(answer));
            return true;
        }
        default: return true;
    }
}

// Takes the keywords one by one and joins the non-empty values with commas. MNKEYS moves position
// along the request and gives query 0 at its end.
bool answer_query(int32_t token, std::string_view keywords, std::string& answer) {
    if (!token_valid(token)) return false;
    std::string request(trim_right(keywords));
    int32_t position = 1;
    for (;;) {
        int32_t query = 0;
        if (!MNKEYS(kQueryList, request, position, query)) {
            // A bad keyword discards the values gathered before it, so the caller gets a blank
            // answer with "BFA".
            answer.clear();
            FHSETS("BFA");
            return false;
        }
        if (query == 0) return true;
        if (query == kStatus || query == kType) {
            // STATUS or TYPE replaces the whole request and restarts it: "MODE,STATUS,NAME" drops
            // the MODE value already found, never reaches NAME and answers just the four status
            // attributes.
            request = query == kStatus ? kStatusQuery : kTypeQuery;
            position = 1;
            answer.clear();
            continue;
        }
        std::string value;
        if (!value_of(token, query, value)) return false;
        if (value.empty()) continue;
        if (!answer.empty() && answer.back() != ',') answer += ',';
        answer += value;
    }
}

}  // namespace

// An empty result covers three cases: an invalid token, a NONAME file and a failed expansion.
std::string token_full_name(int32_t token) {
    std::string name;
    if (!token_valid(token) || !value_of(token, kFullName, name)) return {};
    return name;
}

bool FHFKEY(int32_t token, std::string_view keywords, std::span<char> answer) {
    std::string text;
    bool ok = answer_query(token, keywords, text);
    // The answer field is written on failure too, blank or with the values gathered before the
    // failing one.
    put_padded(answer, text);
    return ok;
}

}  // namespace krv
