#pragma once
// The steps that the puts share: the element made current around a given
// put, the removal of a user-defined value before it is written afresh, the
// data type the kernel stores an attribute in, the unchanged tests, and the
// end of a write (notice, or report of the failure) with the rule updates.
#include <array>
#include <cstdint>
#include <span>

#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "system/text/name_codes.h"

namespace krv {

// Values of more than this many skip the unchanged test and are always
// written; texts of this many characters or more too.
inline constexpr int32_t kMostCompared = 100;
inline constexpr int32_t kLongestCompared = 256;

// The element made current for a given put, the kernel's stack restored on
// destruction. A put on an element that cannot be reached keeps 202.
class GivenElement {
public:
    explicit GivenElement(ElementWordsIn element);
    ~GivenElement();
    GivenElement(const GivenElement&) = delete;
    GivenElement& operator=(const GivenElement&) = delete;
    bool reached() const { return reached_; }

private:
    int32_t saved_ = 0;
    bool kept_ = false;
    bool reached_ = false;
};

constexpr bool user_defined_attribute(int32_t attribute) { return attribute > kLastPlainNameCode; }

// A user-defined attribute's value goes before it is written, so that the
// put makes it afresh; the kernel's answer that there was none is dropped.
void drop_user_value(int32_t attribute);

// The kernel data type of the current element's attribute; plain when the
// kernel cannot tell.
int32_t stored_data_type(int32_t attribute, int32_t plain);

// The end of a kernel write: the after-put notice and true when the kernel
// reports no error, else BPUERR and false.
bool write_done(int32_t attribute, ElementWordsIn element, int32_t type);
// Clears the kernel's 523 or 534 (no such row) after a write of the null
// reference, so that clearing an absent row succeeds.
void accept_absent_row(std::span<const int32_t, 2> value);

// The rules of other elements that depend on the value (a problem printed),
// and the element's own rule verified.
void update_dependants(ElementWordsIn element, int32_t type, int32_t attribute);
void verify_own_rule(ElementWordsIn element, int32_t type, int32_t attribute);

// The unchanged tests: the stored value read with the kind's getter; a
// value that cannot be read counts as changed.
bool holds_reference(int32_t attribute, std::span<const int32_t, 2> value);
bool holds_references(int32_t attribute, std::span<const int32_t> values, int32_t count);
bool holds_integer(int32_t attribute, int32_t value);
bool holds_integers(int32_t attribute, std::span<const int32_t> values, int32_t count);
bool holds_logical(int32_t attribute, int32_t value);
bool holds_logicals(int32_t attribute, std::span<const int32_t> values, int32_t count);
bool holds_real(int32_t attribute, float value);
bool holds_reals(int32_t attribute, std::span<const float> values, int32_t count);
// text is a counted word text of count characters.
bool holds_text(int32_t attribute, std::span<const int32_t> text, int32_t count);

// The number of values a span of count values may give (count cut to the
// span's size, none below 0).
std::size_t values_given(int32_t count, std::size_t size);

// The guarded sequence on the current element: true at once when it holds
// the value; then the permission check, the module's veto (a veto that
// clears_kept leaves no kept number), the write and its notice or report.
template <typename Held, typename Veto, typename Write>
bool guarded_sequence(int32_t attribute, ElementWordsIn element, int32_t type, Held held, Veto veto, Write write,
                      bool clears_kept = false) {
    if (held()) return true;
    if (!BTSELE(attribute, true)) return false;
    if (!veto()) {
        if (clears_kept) BPSETE(0);
        return false;
    }
    write();
    return write_done(attribute, element, type);
}

// A given put: the element made current, true at once when it holds the
// value, else the guarded put; the rules updated after a change, the
// element's own rule verified where asked.
template <typename Held, typename Put>
bool given_put(int32_t attribute, ElementWordsIn element, int32_t type, Held held, Put put, bool verify) {
    const GivenElement given(element);
    if (!given.reached()) return false;
    if (held()) return true;
    bool ok = false;
    put(ok);
    if (!ok) return false;
    update_dependants(element, type, attribute);
    if (verify) verify_own_rule(element, type, attribute);
    return true;
}

}  // namespace krv
