// The general getters of every kind: the flow of value_selection.h with the
// kind's own buffer, database reader, pseudo dispatcher and UDA reader.
#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib/value_selection.h"
#include "database/dictionary/user_attributes.h"
#include "database/objects/attribute_plugs.h"
#include "model/catalogue/catalogue_parameters.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;


// A UDA read into the buffer through the library's reader of the kind.
template <typename Value, typename Reader>
void uda_values(int32_t attribute, std::span<Value> buffer, int32_t room, int32_t& n, int32_t& status,
                Reader reader) {
    int32_t library = 0;
    n = room;
    reader(attribute, buffer, n, library);
    status = uda_status(library);
}

// The integer-like kinds: stored reader, then the pseudo dispatcher.
template <typename Stored, typename Pseudo>
void words_getter(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                  int32_t qualifier, ValueKind kind, std::span<int32_t> buffer, int32_t per_value,
                  std::span<int32_t> room, int32_t& count, int32_t& status, Stored stored, Pseudo pseudo,
                  void (*uda_reader)(int32_t, std::span<int32_t>, int32_t&, int32_t&)) {
    count = 0;
    run_general(
        element, type, attribute, first, last, kind, status,
        [&](int32_t resolved, bool is_stored, bool is_pseudo, int32_t& n, bool& found, int32_t& got) {
            if (is_stored) stored(resolved, buffer, n, found, got);
            if (got == 0 && !found && is_pseudo) {
                n = 0;
                pseudo(element, type, resolved, qualifier, buffer, n, found, got);
            }
        },
        [&](int32_t& n, int32_t& got) {
            if (uda_reader == nullptr) {
                got = getter_status::word_uda;
                return;
            }
            uda_values(attribute, buffer, static_cast<int32_t>(buffer.size()) / per_value, n, got, uda_reader);
        },
        [&](int32_t n, int32_t& got) {
            select_values<int32_t>(buffer, n, per_value, first, last, room, count, got);
        });
}

// One value of a catalogue parameter list, when the request is for one.
bool catalogue_parameter(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last,
                         std::span<float> values, int32_t& count, int32_t& status) {
    if (first != last || first == 0 || attribute > kLastSystemAttribute) return false;
    bool parameter = false;
    if (attribute_logical(attribute, getter_property::catalogue_parameter, parameter) != 0 || !parameter) {
        return false;
    }
    float value = 0.0F;
    GATPAR(element, type, attribute, first, value, status);
    count = status == 0 ? 1 : 0;
    if (status == 0 && !values.empty()) values[0] = value;
    return true;
}

}  // namespace

void GATREF(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> references, int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATREF");
    count = 0;
    if (first < 0 || last < first) {
        status = getter_status::bad_range;
        return;
    }
    std::array<int32_t, 2 * kGetterReferenceRoom> buffer;
    words_getter(element, type, attribute, first, last, qualifier, ValueKind::reference, buffer, 2, references,
                 count, status, GATRRF, GATPRF, LXGETF);
}

void GATLOG(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATLOG");
    std::array<int32_t, kGetterLogicalRoom> buffer;
    words_getter(element, type, attribute, first, last, qualifier, ValueKind::logical, buffer, 1, values, count,
                 status, GATRLG, GATPLG, LXGETL);
}

void GATINT(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATINT");
    std::array<int32_t, kGetterIntegerRoom> buffer;
    words_getter(element, type, attribute, first, last, qualifier, ValueKind::integer, buffer, 1, values, count,
                 status, GATRIN, GATPIN, LXGETI);
}

void GATWRH(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            std::span<int32_t> values, int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATWRH");
    std::array<int32_t, kGetterCodeRoom> buffer;
    words_getter(element, type, attribute, first, last, qualifier, ValueKind::word, buffer, 1, values, count,
                 status, GATRWD, GATPWD, nullptr);
}

void GATREA(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t qualifier,
            GetterElement wrt, int32_t companion, std::span<float> values, int32_t& count, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATREA");
    count = 0;
    if (first < 0 || last < first) {
        status = getter_status::bad_range;
        return;
    }
    if (catalogue_parameter(element, type, attribute, first, last, values, count, status)) return;
    std::array<float, kGetterRealRoom> buffer;
    run_general(
        element, type, attribute, first, last, ValueKind::real, status,
        [&](int32_t resolved, bool stored, bool pseudo, int32_t& n, bool& found, int32_t& got) {
            if (stored) GATRRE(resolved, buffer, n, found, got);
            if (got == 0 && !found && pseudo) {
                n = 0;
                GATPRE(element, type, resolved, qualifier, wrt, companion, buffer, n, found, got);
            }
        },
        [&](int32_t& n, int32_t& got) {
            uda_values(attribute, std::span<float>(buffer), kGetterRealRoom, n, got, LXGETR);
        },
        [&](int32_t n, int32_t& got) { select_values<float>(buffer, n, 1, first, last, values, count, got); });
}

void GATTXT(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATTXT");
    std::array<int32_t, kGetterTextRoom> buffer;
    length = 0;
    // A user's stored password is its one-way form; no caller of the getters
    // is given even that.
    constexpr int32_t kPassword = name_code("PASS");
    constexpr int32_t kNeverAnswered = 203;
    if (attribute == kPassword) {
        status = kNeverAnswered;
        return;
    }
    // A component's spool-number text, while spool numbering has not set
    // one, is the name of the spool the spooling database puts it in.
    constexpr int32_t kSpoolNumberText = name_code("SPLN");
    run_general(
        element, type, attribute, 1, 1, ValueKind::text, status,
        [&](int32_t resolved, bool stored, bool pseudo, int32_t& n, bool& found, int32_t& got) {
            if (stored) GATRTX(resolved, buffer, n, found, got);
            if (found && got == 0 && n == 0 && resolved == kSpoolNumberText) found = false;
            if (got != 0 || found || !pseudo) return;
            n = 0;
            int32_t plug = 0;
            if (attribute_integer(resolved, getter_property::object_layer, plug) == 0 && plug == 1 &&
                OLPTXT(element, type, resolved, qualifier, buffer, n, got)) {
                found = got == 0;
                return;
            }
            if (got != 0) {
                found = false;
                return;
            }
            GATPTX(element, type, resolved, qualifier, buffer, n, found, got);
        },
        [&](int32_t& n, int32_t& got) {
            uda_values(attribute, std::span<int32_t>(buffer), kGetterTextRoom, n, got, LXGETT);
        },
        [&](int32_t n, int32_t& /*got*/) {
            // The whole text is the one value.
            length = std::clamp(n, 0, kGetterTextRoom);
            std::copy_n(buffer.begin(), std::min(text.size(), static_cast<std::size_t>(length)), text.begin());
        });
}

}  // namespace krv
