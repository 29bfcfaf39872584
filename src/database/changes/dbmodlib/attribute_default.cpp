// Resetting an attribute of an element to its default.
#include <array>

#include "database/changes/dbputlib/put_steps.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kSizeProperty = name_code("SIZE");
constexpr int32_t kNoValueHeld = 18;
// What SDEFAT keeps when the attribute has no default to go back to.
constexpr int32_t kNoDefault = 152;

// The value kinds of the dictionary.
enum ValueKind : int32_t {
    kIntegerKind = 1,
    kRealKind,
    kLogicalKind,
    kTextKind,
    kReferenceKind,
    kWordKind,
    kDirectionKind,
    kPositionKind,
    kOrientationKind
};

// The default of a database attribute: single values only of references and
// words, arrays emptied.
bool put_default(int32_t attribute, int32_t kind, int32_t size, ElementWordsIn element, int32_t type) {
    bool done = false;
    if (size <= 1) {
        if (kind == kReferenceKind) {
            BPUTF(attribute, std::array<int32_t, 2>{}, element, type, done);
        } else if (kind == kWordKind) {
            BPUTW(attribute, 0, element, type, done);
        }
        return done;
    }
    switch (kind) {
        case kIntegerKind: BPUTIA(attribute, {}, 0, element, type, done); break;
        case kRealKind:
        case kDirectionKind:
        case kPositionKind:
        case kOrientationKind: BPUTRA(attribute, {}, 0, element, type, done); break;
        case kLogicalKind: BPUTLA(attribute, {}, 0, element, type, done); break;
        case kTextKind: BPUTTX(attribute, std::array<int32_t, 1>{0}, 0, element, type, done); break;
        case kReferenceKind: BPUTFA(attribute, {}, 0, element, type, done); break;
        case kWordKind: BPUTWA(attribute, {}, 0, element, type, done); break;
        default: break;
    }
    return done;
}

// A user-defined attribute goes back to its default by losing its value.
bool drop_user_default(int32_t attribute, ElementWordsIn element, int32_t type) {
    DRMUDA(attribute);
    if (db_last_error() == kNoValueHeld) {
        db_clear_error();
        bool carried = false;
        LXTEST(type, attribute, carried);
        if (!carried) return false;
    } else if (db_last_error() != 0) {
        BPUERR(attribute);
        return false;
    }
    SCPUT(element, type, attribute);
    update_dependants(element, type, attribute);
    verify_own_rule(element, type, attribute);
    return true;
}

}  // namespace

void SDEFAT(int32_t attribute, int32_t value_kind, ElementWordsIn element, int32_t type, bool& ok) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/SDEFAT");
    ok = false;
    const GivenElement given(element);
    if (!given.reached()) return;
    int32_t size = 0;
    int32_t status = 0;
    ATAINT(attribute, kSizeProperty, size, status);
    BPSETE(kNoDefault);
    if (status != 0) return;
    ok = user_defined_attribute(attribute) ? drop_user_default(attribute, element, type)
                                           : put_default(attribute, value_kind, size, element, type);
}

}  // namespace krv
