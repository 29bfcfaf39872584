/*
 * Carries the common parts of a put, which act on the kernel's current element and share its
 * last-error code. GivenElement moves to the element and back, the holds tests read what is stored
 * so that an equal value need not be written, and after the write accept_absent_row may drop the
 * code before write_done turns what is left into a notice or a report. The tests clear the errors
 * of their own reads, since a code left behind could pass for a failure of the write that follows.
 * The rule steps come last and leave the put's result alone.
 */
#include "database/changes/dbputlib/put_steps.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "database/access/attribute_rules.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kNotReachable = 202;
constexpr int32_t kNoSuchTable = 523;
constexpr int32_t kNoSuchRow = 534;

// Reads count values of the attribute into a buffer of one more; none when
// they cannot be read or there are more.
template <typename Value, typename Read>
bool stored_values(std::vector<Value>& stored, int32_t count, Read read) {
    // One place more than asked for lets a longer stored array show itself: for a count of 3 the
    // read has room for 4, and a held of 4 means the values differ.
    stored.assign(static_cast<std::size_t>(count) + 1, Value{});
    int32_t held = count + 1;
    read(stored, held);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    if (held != count) return false;
    stored.resize(static_cast<std::size_t>(count));
    return true;
}

}  // namespace

GivenElement::GivenElement(ElementWordsIn element) {
    DSAVE(saved_);
    // Remembered apart from reached_: without a saved position the destructor has nothing to
    // restore, yet the put itself can still go on.
    kept_ = db_last_error() == 0;
    if (!kept_) db_clear_error();
    DGOTO(element);
    reached_ = db_last_error() == 0;
    if (!reached_) {
        db_clear_error();
        BPSETE(kNotReachable);
    }
}

GivenElement::~GivenElement() {
    if (!kept_) return;
    DRESTO(saved_);
    // Clears whatever code is pending, not only one from DRESTO, so a put has to look at the
    // outcome of its write before its GivenElement goes out of scope.
    db_clear_error();
}

void drop_user_value(int32_t attribute) {
    if (!user_defined_attribute(attribute)) return;
    DRMUDA(attribute);
    // An error left by DRMUDA would otherwise be read after the write as the put's own failure.
    db_clear_error();
}

int32_t stored_data_type(int32_t attribute, int32_t plain) {
    int32_t type = 0;
    DGETAT(0, attribute, kDbAttInfoType, type);
    if (db_last_error() == 0) return type;
    db_clear_error();
    return plain;
}

bool write_done(int32_t attribute, ElementWordsIn element, int32_t type) {
    if (db_last_error() != 0) {
        BPUERR(attribute);
        return false;
    }
    SCPUT(element, type, attribute);
    return true;
}

// Belongs between the write and write_done. With the reference 0, 0 a code of 534 is cleared and
// the put counts as done; with any other reference it stays, and BPUERR reports it as 356 and
// keeps 164.
void accept_absent_row(std::span<const int32_t, 2> value) {
    const int32_t code = db_last_error();
    if (value[0] == 0 && value[1] == 0 && (code == kNoSuchTable || code == kNoSuchRow)) db_clear_error();
}

void update_dependants(ElementWordsIn element, int32_t type, int32_t attribute) {
    int32_t status = 0;
    SARDEP(element, type, attribute, status);
    // The problem is printed only; the value is already written and the put still succeeds.
    if (status != 0) MOLMES(status);
}

void verify_own_rule(ElementWordsIn element, int32_t type, int32_t attribute) {
    bool consistent = true;
    int32_t status = 0;
    SARVER(element, type, attribute, true, consistent, status);
}

bool holds_reference(int32_t attribute, std::span<const int32_t, 2> value) {
    std::array<int32_t, 2> stored{};
    DGETF(attribute, stored);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return stored[0] == value[0] && stored[1] == value[1];
}

bool holds_references(int32_t attribute, std::span<const int32_t> values, int32_t count) {
    // The size test protects the comparison below, which reads two words of values for each
    // reference.
    if (count < 0 || count > kMostCompared || values.size() < 2 * static_cast<std::size_t>(count)) return false;
    std::vector<int32_t> stored;
    const bool read = stored_values(stored, 2 * count, [&](std::vector<int32_t>& words, int32_t& held) {
        // Turns room in words into room in references: a count of 3 arrives as 7 words, giving 7 /
        // 2 + 1 = 4 references and 8 words, one reference more than wanted.
        int32_t references = held / 2 + 1;
        words.resize(2 * static_cast<std::size_t>(references));
        DGETFA(attribute, words, references);
        held = 2 * references;
    });
    return read && std::equal(stored.begin(), stored.end(), values.begin());
}

bool holds_integer(int32_t attribute, int32_t value) {
    int32_t stored = 0;
    DGETI(attribute, stored);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return stored == value;
}

// A count of 0 is a real comparison: it matches when the kernel reports no values. A count of 101
// is refused at once, which makes the caller write.
bool holds_integers(int32_t attribute, std::span<const int32_t> values, int32_t count) {
    if (count < 0 || count > kMostCompared || values.size() < static_cast<std::size_t>(count)) return false;
    std::vector<int32_t> stored;
    const bool read = stored_values(stored, count, [&](std::vector<int32_t>& words, int32_t& held) {
        DGETIA(attribute, words, held);
    });
    return read && std::equal(stored.begin(), stored.end(), values.begin());
}

bool holds_logical(int32_t attribute, int32_t value) {
    int32_t stored = 0;
    DGETL(attribute, stored);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    return (stored & 1) == (value & 1);
}

bool holds_logicals(int32_t attribute, std::span<const int32_t> values, int32_t count) {
    if (count < 0 || count > kMostCompared || values.size() < static_cast<std::size_t>(count)) return false;
    std::vector<int32_t> stored;
    const bool read = stored_values(stored, count, [&](std::vector<int32_t>& words, int32_t& held) {
        DGETLA(attribute, words, held);
    });
    // Only the lowest bits are compared, so a stored 1 equals a given 3.
    return read && std::equal(stored.begin(), stored.end(), values.begin(),
                              [](int32_t a, int32_t b) { return (a & 1) == (b & 1); });
}

// Comparing bits makes 0.0 and -0.0 different, so one is written over the other, while a NaN
// equals a NaN of the same bits.
bool holds_real(int32_t attribute, float value) {
    float stored = 0.0F;
    DGETR(attribute, stored);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    // Exactly: a value one bit apart is another value.
    return std::bit_cast<uint32_t>(stored) == std::bit_cast<uint32_t>(value);
}

bool holds_reals(int32_t attribute, std::span<const float> values, int32_t count) {
    if (count < 0 || count > kMostCompared || values.size() < static_cast<std::size_t>(count)) return false;
    std::vector<float> stored;
    const bool read = stored_values(stored, count, [&](std::vector<float>& reals, int32_t& held) {
        DGETRA(attribute, reals, held);
    });
    return read && std::equal(stored.begin(), stored.end(), values.begin(), [](float a, float b) {
               return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
           });
}

bool holds_text(int32_t attribute, std::span<const int32_t> text, int32_t count) {
    // The characters start at index 1, so a text of 4 needs a span of at least 5 words.
    if (count < 0 || count >= kLongestCompared || text.empty() || text.size() < static_cast<std::size_t>(count) + 1) {
        return false;
    }
    std::array<int32_t, kLongestCompared> stored{};
    int32_t length = kLongestCompared;
    DGETA(attribute, stored, length);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    if (count == 0) return length == 0;
    return length == count && std::equal(stored.begin(), stored.begin() + count, text.begin() + 1);
}

std::size_t values_given(int32_t count, std::size_t size) {
    // The sign is tested before the cast, as -1 would turn into a huge unsigned count and let the
    // whole span through.
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

}  // namespace krv
