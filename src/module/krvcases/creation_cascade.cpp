// The values a new element takes from its owner, so that a new branch,
// component or structural member matches its surroundings without being
// set by hand. A value the owner does not hold is put as read (null, zero or
// blank); a put the element refuses is left out silently.
#include <array>
#include <string>
#include <vector>

#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/creation_cascade.h"
#include "module/krvcases/plug_support.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kCascadedPipe = name_code("PIPE");
constexpr int32_t kLongestText = 120;

// The attributes a routine takes, by kind.
struct CascadeList {
    std::vector<int32_t> references;
    std::vector<int32_t> reals;
    std::vector<int32_t> words;
    std::vector<int32_t> integers;
    std::vector<int32_t> logicals;
    std::vector<int32_t> texts;
};

// The owner's values, as read.
struct CascadeValues {
    std::vector<std::array<int32_t, 2>> references;
    std::vector<float> reals;
    std::vector<int32_t> words;
    std::vector<int32_t> integers;
    std::vector<int32_t> logicals;
    std::vector<std::vector<int32_t>> texts;  // the length first, then one character a word
};

// The element's owner made current; false when there is none.
bool go_to_owner_of(std::span<const int32_t, 2> element) {
    if (!go_to_reference(element)) return false;
    const ElementRef owner = current_owner();
    return !is_null_reference(owner) && go_to_reference(owner);
}

template <typename Value, typename Read>
Value read_or(Value value, Read read) {
    read(value);
    if (db_last_error() != 0) {
        db_clear_error();
        return Value{};
    }
    return value;
}

CascadeValues read_owner_values(const CascadeList& list) {
    CascadeValues values;
    for (const int32_t a : list.references) {
        values.references.push_back(read_or(std::array<int32_t, 2>{}, [&](std::array<int32_t, 2>& v) { DGETF(a, v); }));
    }
    for (const int32_t a : list.reals) values.reals.push_back(read_or(0.0f, [&](float& v) { DGETR(a, v); }));
    for (const int32_t a : list.words) values.words.push_back(read_or(0, [&](int32_t& v) { DGETI(a, v); }));
    for (const int32_t a : list.integers) values.integers.push_back(read_or(0, [&](int32_t& v) { DGETI(a, v); }));
    for (const int32_t a : list.logicals) values.logicals.push_back(read_or(0, [&](int32_t& v) { DGETL(a, v); }));
    for (const int32_t a : list.texts) {
        std::vector<int32_t> text(kLongestText + 1, 0);
        int32_t length = kLongestText;
        DGETA(a, std::span<int32_t>(text).subspan(1), length);
        if (db_last_error() != 0) {
            db_clear_error();
            length = 0;
        }
        text[0] = length;
        values.texts.push_back(std::move(text));
    }
    return values;
}

// Whether elements of the type have the attribute: a value is cascaded only
// where it can be held.
bool carries(int32_t type, int32_t attribute) {
    int32_t kind = 0;
    if (db_get_attribute_info(type, attribute, kDbAttInfoType, kind)) return true;
    db_clear_error();
    return false;
}

void put_values(const CascadeList& list, const CascadeValues& values, std::span<const int32_t, 2> element,
                int32_t type) {
    bool ok = false;
    const auto put = [&](const std::vector<int32_t>& attributes, auto&& one) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            if (carries(type, attributes[i])) one(i);
        }
    };
    put(list.references, [&](std::size_t i) { BPUTF(list.references[i], values.references[i], element, type, ok); });
    put(list.reals, [&](std::size_t i) { BPUTR(list.reals[i], values.reals[i], element, type, ok); });
    put(list.words, [&](std::size_t i) { BPUTW(list.words[i], values.words[i], element, type, ok); });
    put(list.integers, [&](std::size_t i) { BPUTI(list.integers[i], values.integers[i], element, type, ok); });
    put(list.logicals, [&](std::size_t i) { BPUTL(list.logicals[i], values.logicals[i], element, type, ok); });
    put(list.texts, [&](std::size_t i) {
        const std::vector<int32_t>& text = values.texts[i];
        BPUTTX(list.texts[i], text, text[0], element, type, ok);
    });
}

// The owner's values of the list (from the element's owner, or from the
// given element) put on the new element with access control and the puts'
// error reports off.
void cascade(std::span<const int32_t, 2> element, int32_t type, const CascadeList& list,
             const ElementRef* from = nullptr) {
    CascadeValues values;
    {
        const DB_StackGuard keep;
        const bool there = from != nullptr ? go_to_reference(*from) : go_to_owner_of(element);
        db_clear_error();
        if (!there) return;
        values = read_owner_values(list);
    }
    const bool checking = DACOFF();
    bool reporting = true;
    BPGETF(reporting);
    BPSETF(false);
    put_values(list, values, element, type);
    BPSETF(reporting);
    if (checking) DACON();
    db_clear_error();
}

// The branch takes its pipe's specifications, design conditions, purpose
// and function.
const CascadeList& branch_list() {
    static const CascadeList list{{name_code("PSPE"), name_code("ISPE")},
                                  {name_code("TEMP"), name_code("PRES")},
                                  {name_code("PURP")},
                                  {},
                                  {},
                                  {name_code("FUNC")}};
    return list;
}

}  // namespace

void CASCBR(std::span<const int32_t, 2> element) {
    const PlugTrace trace("krvcases/CASCBR");
    cascade(element, kBranchType, branch_list());
}

void CASCHA(std::span<const int32_t, 2> element) {
    const PlugTrace trace("krvcases/CASCHA");
    static const CascadeList list{{name_code("PSPE")}, {}, {}, {}, {}, {}};
    cascade(element, kHangerType, list);
}

void CASCPI(std::span<const int32_t, 2> element) {
    const PlugTrace trace("krvcases/CASCPI");
    static const CascadeList list{{name_code("PSPE"), name_code("ISPE")}, {}, {}, {}, {}, {}};
    cascade(element, kCascadedPipe, list);
}

void CASCPC(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/CASCPC");
    // A component takes its branch's insulation; the shop flag and purpose
    // of a component are its own, set from its catalogue entry.
    static const CascadeList list{{name_code("ISPE")}, {}, {}, {}, {}, {}};
    cascade(element, type, list);
}

void CASCST(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/CASCST");
    // A structural member takes the specification of the framework or
    // structure it stands in; a subframework's own owners are passed over,
    // and a template between ends the climb with nothing taken.
    static const CascadeList list{{name_code("SPRE")}, {}, {}, {}, {}, {}};
    ElementRef source{};
    {
        const DB_StackGuard keep;
        if (!go_to_reference(element)) return;
        bool found = false;
        while (go_to_owner_of(current_reference())) {
            const int32_t owner_type = current_element_type();
            if (owner_type == name_code("TMPL")) break;
            if (owner_type == name_code("FRMW") || owner_type == name_code("STRU")) {
                source = current_reference();
                found = true;
                break;
            }
        }
        db_clear_error();
        if (!found) return;
    }
    cascade(element, type, list, &source);
}

void DECSCD(std::span<const int32_t, 2> element, int32_t type) {
    const PlugTrace trace("krvcases/DECSCD");
    if (type == kBranchType) return CASCBR(element);
    if (type == kHangerType) return CASCHA(element);
    if (IPCOMP(type) > 0) return CASCPC(element, type);
    if (type == kCascadedPipe) return CASCPI(element);
    if (IFCOMP(type) > 0 || IPFCOM(type) > 0) return CASCST(element, type);
}

}  // namespace krv
