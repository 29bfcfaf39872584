/*
 * Turns a name, a reference text or a DBREF into an administration element and fills a DB, MDB,
 * TEAM, USER or LOCATION object from it. px_construct sorts by source type: a STRING goes to
 * from_text, a DBREF to from_dbref, and both check the element's type before calling the kind's
 * fill callback. Methods come in through px_find_object_element, which looks the object's NAME up
 * afresh. Names from both routes end in find_named, where the Lookup decides the stored spelling
 * and the database searched. A null element means "not found" until not_found makes it an ERROR
 * token.
 */
#include "language/objects/pxlib/administration_lookup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTypeAttribute = name_code("TYPE");
// The names the objects hold are at most this long.
constexpr std::size_t kLongestObjectName = 50;
// The longest stored name the name tables hold, its "/" included.
constexpr std::size_t kLongestStoredName = 120;

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool blank(std::string_view text) { return without_trailing_blanks(text).empty(); }

// A stored name over 120 characters cannot be in the tables, so it gives null without a call. A
// kernel error is taken here and also becomes null, so callers have one failure to test for and no
// error stays pending.
AdminElement named_in(int32_t dbno, std::string_view stored) {
    AdminElement element{};
    if (stored.size() > kLongestStoredName) return element;
    DNTGTS(dbno, kNameTable, stored, static_cast<int32_t>(stored.size()), element);
    if (take_kernel_error() != 0) element = {};
    return element;
}

int32_t not_found(std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    return ZEKCEO(2, 109, true);
}

// The element's type through the general getter, checked to be the kind's.
int32_t check_type(std::span<const int32_t, 2> element, const AdminKind& kind) {
    int32_t type = 0;
    int32_t status = 0;
    GATWR1(element, 0, kTypeAttribute, type, status);
    if (status != 0) return ZEKCEO(2, status, true);
    if (type != kind.element_type) return ZEKCEO(2, 563, true);
    return 0;
}

// The type is checked before fill runs, so an element of the wrong type leaves the result object
// untouched and only the ERROR token goes back.
int32_t filled(int32_t result, std::span<const int32_t, 2> element, const AdminKind& kind) {
    if (const int32_t error = check_type(element, kind); error != 0) return error;
    kind.fill(result, element);
    return result;
}

int32_t from_text(int32_t result, std::string_view text, const AdminKind& kind) {
    // front() needs a non-empty text; px_construct has already turned blank ones away. A leading
    // "=" marks a reference text, passed on whole with one character to a word. The element starts
    // null and is not tested here: check_type's getter decides whether it is usable.
    if (text.front() == '=') {
        const std::vector<int32_t> words(text.begin(), text.end());
        AdminElement element{};
        PXTORF(words, static_cast<int32_t>(words.size()), element);
        return filled(result, element, kind);
    }
    const AdminElement element = px_find_named(text, kind);
    if (is_null_reference(element)) return not_found(without_trailing_blanks(text));
    return filled(result, element, kind);
}

int32_t from_dbref(int32_t result, int32_t source, const AdminKind& kind) {
    const std::optional<double> first = px_real_member(source, "REF1");
    const std::optional<double> second = px_real_member(source, "REF2");
    const std::optional<double> type = px_real_member(source, "TYPE");
    if (!first || !second || !type) return result;
    // The words arrive as reals and are cut toward zero, so 12.9 gives 12.
    const AdminElement element{static_cast<int32_t>(std::trunc(*first)), static_cast<int32_t>(std::trunc(*second))};
    {
        // reach moves the current position, so kept lives only for this block and is gone before
        // fill runs.
        const KeptPosition kept;
        if (!reach(element)) return result;
    }
    // The type compared is the DBREF's own TYPE member, not one read from the element as
    // check_type does.
    if (static_cast<int32_t>(std::trunc(*type)) != kind.element_type) return ZEKCEO(2, 563, true);
    kind.fill(result, element);
    return result;
}

AdminElement find_named(std::string_view name, AdminKind::Lookup lookup);

}  // namespace

// The first field is the macro type's name, the second the element type's code. They can differ,
// as with "LOCATION" and LOC, so neither can be derived from the other.
const AdminKind kDbKind{"DB", name_code("DB"), AdminKind::Lookup::starred_everywhere, PXGDB};
const AdminKind kMdbKind{"MDB", name_code("MDB"), AdminKind::Lookup::system_only, PXGMDB};
const AdminKind kTeamKind{"TEAM", name_code("TEAM"), AdminKind::Lookup::starred_everywhere, PXGTM};
const AdminKind kUserKind{"USER", name_code("USER"), AdminKind::Lookup::plain_everywhere, PXGUS};
const AdminKind kLocationKind{"LOCATION", name_code("LOC"), AdminKind::Lookup::multi_location_only, PXGLOC};

AdminElement px_find_named(std::string_view name, const AdminKind& kind) {
    return find_named(name, kind.lookup);
}

namespace {

AdminElement find_named(std::string_view name, AdminKind::Lookup lookup) {
    name = without_trailing_blanks(name);
    AdminElement element{};
    switch (lookup) {
        case AdminKind::Lookup::starred_of_project: {
            if (!name.empty() && name.front() == '/') name.remove_prefix(1);
            const std::string stored = (name.empty() || name.front() != '*' ? "/*" : "/") + std::string(name);
            return named_in(ISPLZN() ? kMultiLocationDbno : kSystemDbno, stored);
        }
        case AdminKind::Lookup::system_only:
        case AdminKind::Lookup::multi_location_only: {
            if (!name.empty() && name.front() == '/') name.remove_prefix(1);
            const std::string stored = "/" + std::string(name);
            return named_in(lookup == AdminKind::Lookup::system_only ? kSystemDbno : kMultiLocationDbno, stored);
        }
        case AdminKind::Lookup::starred_everywhere:
        case AdminKind::Lookup::plain_everywhere: {
            // The vector opens with one extra blank, so the characters start at index 1, while the
            // length passed counts the name alone: "ABC" gives four words and the length 3.
            std::vector<int32_t> text{' '};
            for (const char c : name) text.push_back(static_cast<unsigned char>(c));
            PXTONM(text, static_cast<int32_t>(name.size()), lookup == AdminKind::Lookup::starred_everywhere, element);
            return element;
        }
    }
    return element;
}

}  // namespace

int32_t px_find_object_element(int32_t object, const AdminKind& kind, AdminElement& element) {
    return px_find_object_element(object, kind, kind.lookup, element);
}

int32_t px_find_object_element(int32_t object, const AdminKind& /*kind*/, AdminKind::Lookup lookup,
                               AdminElement& element) {
    element = {};
    std::optional<std::string> name = px_string_member(object, "NAME");
    if (!name) return 0;
    if (name->size() > kLongestObjectName) name->resize(kLongestObjectName);
    element = find_named(*name, lookup);
    if (!is_null_reference(element)) return 0;
    // The error text shows the "*" the lookup added, so an unknown NAME of "ABC" is reported as
    // "*ABC" for a starred lookup and as "ABC" for the others.
    const bool starred =
        (lookup == AdminKind::Lookup::starred_everywhere || lookup == AdminKind::Lookup::starred_of_project) &&
        (name->empty() || name->front() != '*');
    return not_found(std::string(starred ? "*" : "") + std::string(without_trailing_blanks(*name)));
}

int32_t px_construct(std::span<const int32_t> tokens, const AdminKind& kind, std::string_view routine) {
    const PxTrace trace(routine);
    const PxCall call = px_call(tokens, kind.type);
    if (call.result == 0 || call.source == 0) return call.result;
    const std::string source_type = px_type(call.source);
    if (source_type == "STRING") {
        const std::optional<std::string> text = px_string(call.source);
        if (!text || blank(*text)) return call.result;
        return from_text(call.result, *text, kind);
    }
    if (source_type == "DBREF") return from_dbref(call.result, call.source, kind);
    return call.result;
}

PxArray::PxArray() : token(px_new_object("ARRAY", false)) {}

void PxArray::append(std::string_view type, bool (*fill)(int32_t, std::span<const int32_t, 2>),
                     std::span<const int32_t, 2> element) {
    const int32_t object = px_new_object(type, false);
    fill(object, element);
    append_token(object);
}

void PxArray::append_token(int32_t object) {
    int32_t error = 0;
    // count rises before the write, so the first object goes in at index 1 and count is afterwards
    // the index last filled.
    ZEKRCE(token, ++count, object, error);
}

}  // namespace krv
