// The sessions at another location, asked of the multi-location driver, and
// the readers of its replies: fields each ended by a NUL, keys and values in
// turn. A reply is another process's text: a field without its NUL ends the
// walk, and a count beyond the fields present leaves the rest unset.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/sysdblib/kept_position.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxutil/object_fields.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kRemoteLocationType = name_code("LOC");
constexpr int32_t kRemoteLocationIdentifier = name_code("LOCID");
constexpr int32_t kRemoteLocationName = name_code("NAME");
constexpr std::size_t kRemoteReplyRoom = 10000;
constexpr int32_t kLinkReady = 3;
constexpr std::size_t kObjectKeyLength = 12;
constexpr std::size_t kStringKeyLength = 15;
constexpr std::size_t kAdministeredLimit = 50;
constexpr int32_t kPairsPerSession = 5;

// The fields of a reply in turn.
class ReplyFields {
public:
    ReplyFields(std::span<const char> reply, int32_t length)
        : reply_(reply.first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(reply.size()))))) {}
    std::optional<std::string> next() {
        const auto end = std::find(reply_.begin() + static_cast<std::ptrdiff_t>(at_), reply_.end(), '\0');
        if (end == reply_.end()) return std::nullopt;
        std::string field(reply_.begin() + static_cast<std::ptrdiff_t>(at_), end);
        at_ = static_cast<std::size_t>(end - reply_.begin()) + 1;
        return field;
    }

private:
    std::span<const char> reply_;
    std::size_t at_ = 0;
};

// A key cut or blank-padded to its width, and compared without the blanks.
std::string key_of(const std::string& field, std::size_t width) {
    std::string key = field.substr(0, width);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

// Reads pairs of fields into the object's members, the keys translated.
void read_members(int32_t object, ReplyFields& fields, int32_t pairs, std::string_view (*member_of)(std::string_view)) {
    for (int32_t i = 0; i < pairs; ++i) {
        const std::optional<std::string> key = fields.next();
        if (!key) return;
        const std::string member(member_of(key_of(*key, kObjectKeyLength)));
        px_set_text(object, member, "");
        const std::optional<std::string> value = fields.next();
        if (!value) return;
        px_set_text(object, member, *value);
    }
}

std::string_view object_member(std::string_view key) {
    if (key == "REF") return "REFNO";
    if (key == "DESC") return "DESCRIPTION";
    if (key == "SECU") return "ACCESS";
    return key;
}

std::string_view session_member(std::string_view key) {
    if (key == "USRN") return "UNIQUEID";
    if (key == "ENTIME") return "ENTERED";
    if (key == "RNAME") return "NAME";
    return key;
}

}  // namespace

std::string PXLCID(std::span<const int32_t, 2> location) {
    return px_getter_text(location, kRemoteLocationType, kRemoteLocationIdentifier, 0).value_or(std::string()).substr(0, 3);
}

int32_t PXROBJ(std::string_view type, int32_t count, std::span<const char> reply, int32_t length) {
    const int32_t object = px_new_object(type, false);
    ReplyFields fields(reply, length);
    read_members(object, fields, count, object_member);
    return object;
}

int32_t PXRSTR(std::string_view type, int32_t count, std::span<const char> reply, int32_t length) {
    const int32_t result = px_new_object("STRING", false);
    ReplyFields fields(reply, length);
    std::optional<std::string> text;
    for (int32_t i = 0; i < count; ++i) {
        const std::optional<std::string> key = fields.next();
        const std::optional<std::string> value = key ? fields.next() : std::nullopt;
        if (!value) break;
        const std::string name = key_of(*key, kStringKeyLength);
        if (name == "NAME") {
            text = *value;
            if (type == "MODULE" && !text->empty()) text->pop_back();
        } else if (name == "ADMINISTERING" && !value->empty()) {
            text = text.value_or(std::string()).substr(0, kAdministeredLimit) + " ADMINISTERING " + *value;
        }
    }
    if (text) {
        std::vector<int32_t> words;
        for (const char c : *text) words.push_back(static_cast<unsigned char>(c));
        ZEKSSV(result, words, static_cast<int32_t>(words.size()));
    }
    return result;
}

void PXSARR(int32_t array, std::span<const int32_t, 2> location, int32_t count, std::span<const char> reply,
            int32_t length) {
    const std::string name = px_getter_text(location, kRemoteLocationType, kRemoteLocationName, 0).value_or(std::string());
    ReplyFields fields(reply, length);
    int32_t last = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t session = px_new_object("SESSION", false);
        px_set_text(session, "LOCATIONNAME", name);
        ZEKSOB(session, "ISREMOTE", true);
        ZEKSOB(session, "ISCURRENT", false);
        read_members(session, fields, kPairsPerSession, session_member);
        int32_t error = 0;
        ZEKRCE(array, ++last, session, error);
    }
}

bool PXRSES(int32_t array, std::span<const int32_t, 2> location, bool /*global*/) {
    const std::string identifier = PXLCID(location);
    take_kernel_error();
    int32_t state = 0;
    int32_t failure = 0;
    PLZINI(state, failure);
    int32_t error = 0;
    if (failure != 0) {
        ZEKRCE(array, 1, ZEKCEO(1, failure, true), error);
        return false;
    }
    if (state != kLinkReady) {
        ZEKRCE(array, 1, ZEKCEO(1, 478, true), error);
        return false;
    }
    static int32_t context = 0;
    std::vector<char> reply(kRemoteReplyRoom, ' ');
    int32_t count = 0;
    int32_t status = 0;
    plz_driver_request(identifier, " ", kPlzSessionsAt, context, reply, count, status);
    if (status != 0) {
        GERRPC(status);
        return false;
    }
    PXSARR(array, location, count, reply, static_cast<int32_t>(reply.size()));
    return true;
}

}  // namespace krv
