// Text and whole-number attributes read for the compiled assignment lines,
// as the attribute handle's DEREFERENCE reads them, without the handle.
#include "language/expressions/element_attribute_reads.h"

#include <algorithm>
#include <span>

#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/attribute_shortcuts.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kTextReadTypeProperty = name_code("TYPE");
constexpr int32_t kTextReadUnitProperty = name_code("UNIT");
constexpr int32_t kTextReadKind = 4;
constexpr int32_t kIntegerReadKind = 1;
// Texts of this dimension are read as the value they hold.
constexpr int32_t kTextReadTypedDimension = name_code("EVAL");
// The handle's read room.
constexpr std::size_t kTextReadRoom = 256;

}  // namespace

CxPlainAttribute cx_kept_plain_attribute(const std::string& word) {
    const CxAttributeWord* kept = cx_kept_attribute_word(word);
    if (kept == nullptr || kept->handle != "DBATT") return {};
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(kept->code, kTextReadTypeProperty, kind, status);
    if (status != 0 || (kind != kTextReadKind && kind != kIntegerReadKind)) return {};
    if (kind == kTextReadKind) {
        int32_t unit = 0;
        ATAHAS(kept->code, kTextReadUnitProperty, unit, status);
        if (status == 0 && unit == kTextReadTypedDimension) return {};
    }
    // A text answered by the object layer runs code of its own, which the
    // compiled line's proving pass would run twice; one answered by a
    // synonym is left to the handle too.
    int32_t plug = 0;
    ATAINT(kept->code, getter_property::object_layer, plug, status);
    if (status != 0 || plug != 0) return {};
    int32_t synonym = 0;
    ATAHAS(kept->code, getter_property::synonym, synonym, status);
    if (status == 0 && synonym != 0) return {};
    return CxPlainAttribute{kept->code, kind == kTextReadKind};
}

CxElementAttributeReads::~CxElementAttributeReads() {
    if (!saved_) return;
    DRESTO(stack_);
    db_clear_error();
}

bool CxElementAttributeReads::reach(const std::array<int32_t, 2>& element) {
    if (reached_ && current_ == element && changes_ == db_change_total()) return true;
    reached_ = false;
    if (!saved_) {
        // A kernel error left pending is the long way's to clear or report.
        if (db_last_error() != 0) return false;
        DSAVE(stack_);
        if (db_last_error() != 0) {
            db_clear_error();
            return false;
        }
        saved_ = true;
    }
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    reached_ = true;
    current_ = element;
    changes_ = db_change_total();
    return true;
}

bool CxElementAttributeReads::read(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute,
                                   GetterKeptText& kept, std::string& text) {
    if (!reach(element)) return false;
    // As large as the getter's own room, so that the text is read where it
    // is converted; the handle keeps its own room's worth.
    std::array<int32_t, kGetterTextRoom> codes;
    int32_t length = 0;
    int32_t status = 0;
    getter_read_kept_text(kept, element, type, attribute, codes, length, status);
    if (status != 0 && status != getter_status::no_value) {
        db_clear_error();
        return false;
    }
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(kTextReadRoom)));
    // Sized once: the characters are written where they go.
    text.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t c = codes[i];
        if (c < 1 || c > 126) return false;
        text[i] = static_cast<char>(c);
    }
    return true;
}

bool CxElementAttributeReads::read(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute,
                                   double& number) {
    if (!reach(element)) return false;
    std::array<int32_t, 1> values{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(element, type, attribute, 1, 1, 0, values, count, status);
    if (status != 0 || count < 1) {
        db_clear_error();
        return false;
    }
    number = values[0];
    return true;
}

}  // namespace krv
