// The methods most system object types share: a member by name, the list of
// member names and the object's name as text, and the translation of a
// conversion's syntax error.
#include <algorithm>
#include <array>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/system_objects.h"
#include "runtime/messages/message_routines.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace {

// Member names are looked up by their first 64 characters.
constexpr std::size_t kMemberNameLimit = 64;

// The member that names an object of the type in its STRING form.
std::string_view name_member(std::string_view type) {
    if (type == "SESSION") return "UNIQUEID";
    if (type == "PROJECT") return "EVAR";
    return "NAME";
}

}  // namespace

int32_t PXGMEM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXGMEM");
    if (tokens.size() < 2) return 0;
    const std::optional<std::string> name = px_string(tokens[1]);
    if (!name || name->empty()) return 0;
    std::vector<int32_t> words(name->begin(), name->end());
    for (int32_t& word : words) word &= 0xFF;
    UPCINT(words);
    std::string member;
    for (std::size_t i = 0; i < std::min(words.size(), kMemberNameLimit); ++i) member += static_cast<char>(words[i]);
    return ZEKGSM(tokens[0], member);
}

int32_t PXGALM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXGALM");
    if (tokens.empty()) return 0;
    const int32_t names = ZEKCV(" ", 1, "ARRAY", 5, false);
    // The engine also answers the members' tokens, which no caller here wants.
    if (const int32_t members = ZEKMBL(tokens[0], names); members != 0) ZEKDVT(members);
    return names;
}

int32_t PXSTRG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxlib/PXSTRG");
    const PxCall call = px_call(tokens, "STRING");
    if (call.result == 0) return 0;
    const std::optional<std::string> name =
        call.source == 0 ? std::nullopt : px_string_member(call.source, name_member(px_type(call.source)));
    px_set_string(call.result, name.value_or("Unset"));
    return call.result;
}

int32_t PXASYN(int32_t token, std::string_view name, int32_t length) {
    const PxTrace trace("pxlib/PXASYN");
    if (px_type(token) != "ERROR") return token;
    int32_t module = 0;
    int32_t message = 0;
    ZEKQER(token, module, message);
    if (module != 47 || message != 15) return token;
    MRSNCH(1, name, length);
    return ZEKCEO(2, 813, true);
}

}  // namespace krv
