// Attribute writes: guarded through the routine layer's puts, or raw into the
// kernel. A value the put or the kernel cannot take whole is refused, never
// cut: a caller must not believe a value stored that was not.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/kernel_error.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// What the guarded puts take at most.
constexpr std::size_t kPutReals = 200;
constexpr std::size_t kPutLogicals = 538;
// Counts references, not words: 1000 references go to the put as 2000 words.
constexpr std::size_t kPutReferences = 1000;
// The text put takes its characters behind a leading count word, so 999 characters make an array
// of 1000 words. Names go without that word and may have 1000 characters.
constexpr std::size_t kPutTextCharacters = 999;
constexpr std::size_t kPutNameCharacters = 1000;
// What the raw writes take at most.
constexpr std::size_t kRawLogicals = 538;
constexpr std::size_t kRawReferences = 1000;

// Used by the single guarded logical only; logical arrays and the raw writes send 1 for true.
constexpr int32_t kLogicalTrue = -1;  // the routine layer's true: every bit set

using Words2 = std::span<const int32_t, 2>;

// A negative count becomes 0. Cast directly, -1 would turn into the largest size_t and pass for an
// enormous array.
std::size_t count_of(int count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

// Narrows a length to the 32-bit count the calls take, so it is exact only up to 2147483647.
int32_t as_int(std::size_t n) { return static_cast<int32_t>(n); }

// Values are rounded to single precision, about seven significant digits: 16777217.0 becomes
// 16777216. With a count of 0 the pointer is not read, so it may be null.
std::vector<float> as_reals(const double* values, std::size_t count) {
    std::vector<float> reals(count);
    std::transform(values, values + count, reals.begin(), [](double v) { return static_cast<float>(v); });
    return reals;
}

// A template because std::vector<bool> packs its bits and has no bool array to point to. Indexing
// is the one thing both it and a plain bool array offer, and each flag becomes a full word of 1 or
// 0.
template <typename Flags>
std::vector<int32_t> as_logical_words(const Flags& flags, std::size_t count) {
    std::vector<int32_t> words(count);
    for (std::size_t i = 0; i < count; ++i) words[i] = flags[i] ? 1 : 0;
    return words;
}

// Lays the references end to end: (5, 7) and (5, 9) become 5, 7, 5, 9. The result has twice as
// many words as references, and callers pass the number of references as the count.
std::vector<int32_t> reference_words(const DB_Ref* references, std::size_t count) {
    std::vector<int32_t> words;
    words.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) words.insert(words.end(), {references[i][0], references[i][1]});
    return words;
}

// The same layout as for DB_Ref, with the two words taken from the reference of each element.
std::vector<int32_t> reference_words(const DB_Element* elements, std::size_t count) {
    std::vector<int32_t> words;
    words.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) words.insert(words.end(), {elements[i]->ref()[0], elements[i]->ref()[1]});
    return words;
}

// One word for each byte. The step through unsigned char keeps bytes above 127 positive: 0xE9
// becomes 233, where a signed char would give -23. A character encoded in two bytes takes two
// words and counts as two towards the limits.
std::vector<int32_t> character_words(const std::string& text) {
    std::vector<int32_t> words(text.size());
    std::transform(text.begin(), text.end(), words.begin(), [](char c) { return static_cast<unsigned char>(c); });
    return words;
}

}  // namespace

// ---- Shared steps -----------------------------------------------------------

bool DB_ElementActual::withinLimit(const DB_Attribute& attribute, std::size_t given, std::size_t limit) const {
    // The limit itself is still allowed: 200 reals pass a limit of 200 and 201 are refused.
    if (given <= limit) return true;
    setError(41, 380, attribute);
    // The message gets the number given and the number allowed, for example 250 and 200. Capping
    // the first at INT32_MAX keeps a huge size from turning negative in the cast.
    returnError().Int(1, static_cast<int>(std::min<std::size_t>(given, INT32_MAX)));
    returnError().Int(2, static_cast<int>(limit));
    return false;
}

// The common path of the guarded writes. The checks come first and put runs only when all have
// passed, so a conversion inside the caller's lambda never works on an array over the limit. The
// lambda gets the attribute key, the element's two reference words, the element's own hash value
// and the flag to set. False means that an error has been reported by one of the checks or from
// the put.
template <typename Put>
bool DB_ElementActual::guardedPut(const DB_Attribute& attribute, std::size_t given, std::size_t limit, Put put) {
    if (!checkNotPseudo() || !withinLimit(attribute, given, limit)) return false;
    // A null reference is reported here under its own number and does not reach the put.
    if (ref().isNull()) {
        setError(2, 202);
        return false;
    }
    // Starts as false, so a put that leaves the flag alone counts as failed.
    bool ok = false;
    // Words2 is a view of the element's own reference words, not a copy, and is meant for the
    // duration of the call only.
    put(attribute.hashValue(), Words2(asPointer(), 2), hashValue(), ok);
    if (ok) return true;
    int32_t number = 0;
    // The put itself reports only success or failure; the reason is fetched by this separate call,
    // before anything else is asked of the routine layer.
    krv::BPGETE(number);
    setErrorFromRoutineLayer(2, number);
    return false;
}

// The common path of the raw writes. These calls carry no element, only the attribute key, so
// elGoto must make this element the current one before write runs. A result of 0 means failure,
// and the kernel's error is then reported under module 6. There is no size check here; a write
// that has a limit calls withinLimit before it comes here.
template <typename Write>
bool DB_ElementActual::rawWrite(Write write) {
    DB_StackGuard guard;
    if (!elGoto()) return false;
    if (write() != 0) return true;
    setError(6, take_kernel_error());
    return false;
}

// ---- Guarded writes ---------------------------------------------------------

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, int value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(int)");
    // The pair 1, 1 stands for one value against a limit of one. It always passes, so for single
    // values only the pseudo and null checks can refuse.
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        krv::BPUTI(key, value, words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::vector<int>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(vector<int>)");
    // The size is passed as its own limit, so integer arrays of every length pass the check; the
    // guarded puts have no constant for integers.
    return guardedPut(attribute, values.size(), values.size(), [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        krv::BPUTIA(key, values, as_int(values.size()), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const int* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(int[])");
    const std::size_t n = count_of(count);
    return guardedPut(attribute, n, n, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The span looks straight into the caller's array, which must hold at least count
        // integers. Integers need no conversion, so nothing is copied.
        krv::BPUTIA(key, std::span<const int32_t>(values, n), as_int(n), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, double value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(double)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The value is stored in single precision, so a double read back may differ from the one
        // given beyond about the seventh digit.
        krv::BPUTR(key, static_cast<float>(value), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::vector<double>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(vector<double>)");
    return guardedPut(attribute, values.size(), kPutReals, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // Converted inside the lambda, after the limit check, so an array that is refused costs no
        // copy.
        const std::vector<float> reals = as_reals(values.data(), values.size());
        krv::BPUTRA(key, reals, as_int(reals.size()), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const double* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(double[])");
    // A count of 0 or less goes on as an empty array and is not refused here.
    const std::size_t n = count_of(count);
    return guardedPut(attribute, n, kPutReals, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::vector<float> reals = as_reals(values, n);
        krv::BPUTRA(key, reals, as_int(n), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, bool value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(bool)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The single logical is sent as -1 or 0, unlike the array forms below, whose words are 1
        // or 0.
        krv::BPUTL(key, value ? kLogicalTrue : 0, words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::vector<bool>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(vector<bool>)");
    return guardedPut(attribute, values.size(), kPutLogicals, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The packed bits are spread out to one word each, since the put takes an array of words.
        const std::vector<int32_t> flags = as_logical_words(values, values.size());
        krv::BPUTLA(key, flags, as_int(flags.size()), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const bool* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(bool[])");
    const std::size_t n = count_of(count);
    return guardedPut(attribute, n, kPutLogicals, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::vector<int32_t> flags = as_logical_words(values, n);
        krv::BPUTLA(key, flags, as_int(n), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::string& text) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(string)");
    // Compared by address, so only the very object ATT_NAME points to is treated as the name. A
    // copy of that attribute would take the text branch, with its lower limit.
    const bool name = &attribute == ATT_NAME;
    const std::size_t limit = name ? kPutNameCharacters : kPutTextCharacters;
    return guardedPut(attribute, text.size(), limit, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::vector<int32_t> characters = character_words(text);
        if (name) {
            // The name put takes no attribute key, which is why key goes unused in this branch.
            krv::BPUTNA(characters, as_int(characters.size()), words, type, ok);
            return;
        }
        // The text put wants the count in front of the characters: "AB" becomes 2, 65, 66. The
        // separate count argument is still 2, as it leaves out the leading word.
        std::vector<int32_t> counted{as_int(characters.size())};
        counted.insert(counted.end(), characters.begin(), characters.end());
        krv::BPUTTX(key, counted, as_int(characters.size()), words, type, ok);
    });
}

// Another name for the string form of putAtt, with the same name handling and limits.
bool DB_ElementActual::putString(const DB_Attribute& attribute, const std::string& text) {
    return putAtt(attribute, text);
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const DB_Element& element) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(DB_Element)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The reference words are read through the element's own pointer, and only for the length
        // of this call.
        krv::BPUTF(key, Words2(element->asPointer(), 2), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::vector<DB_Element>& elements) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(vector<DB_Element>)");
    return guardedPut(attribute, elements.size(), kPutReferences, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::vector<int32_t> pairs = reference_words(elements.data(), elements.size());
        // The count is the number of elements, half the length of pairs; passing pairs.size()
        // would announce twice as many references as there are.
        krv::BPUTFA(key, pairs, as_int(elements.size()), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const DB_Element* elements, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(DB_Element[])");
    const std::size_t n = count_of(count);
    return guardedPut(attribute, n, kPutReferences, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // The elements are read only here, after the limit check, and the caller's array must hold
        // at least n of them.
        const std::vector<int32_t> pairs = reference_words(elements, n);
        krv::BPUTFA(key, pairs, as_int(n), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const DB_Ref& reference) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(DB_Ref)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // Takes the same route as the element form, with the two words coming directly from the
        // reference.
        krv::BPUTF(key, Words2(reference.asPointer(), 2), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const std::vector<DB_Ref>& references) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(vector<DB_Ref>)");
    return guardedPut(attribute, references.size(), kPutReferences,
                      [&](int32_t key, Words2 words, int32_t type, bool& ok) {
                          // Two words for each reference, so a vector of three gives six words and
                          // a count of 3.
                          const std::vector<int32_t> pairs = reference_words(references.data(), references.size());
                          krv::BPUTFA(key, pairs, as_int(references.size()), words, type, ok);
                      });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const DB_Ref* references, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(DB_Ref[])");
    const std::size_t n = count_of(count);
    return guardedPut(attribute, n, kPutReferences, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // With a count of 0 or less n is 0, references is not read, and an empty array is put.
        const std::vector<int32_t> pairs = reference_words(references, n);
        krv::BPUTFA(key, pairs, as_int(n), words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const D3_Point& point) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(D3_Point)");
    // A point counts as one value for the limit check, although it is put as an array of three
    // reals; the length is fixed, so there is nothing to check.
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::array<float, 3> xyz{static_cast<float>(point.x()), static_cast<float>(point.y()),
                                       static_cast<float>(point.z())};
        krv::BPUTRA(key, xyz, 3, words, type, ok);
    });
}

bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const D3_Vector& vector) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(D3_Vector)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        // A vector is stored in the same form as a point, x, y and z in single precision, so the
        // two differ only in the type the caller holds.
        const std::array<float, 3> xyz{static_cast<float>(vector.x()), static_cast<float>(vector.y()),
                                       static_cast<float>(vector.z())};
        krv::BPUTRA(key, xyz, 3, words, type, ok);
    });
}

// The angles come from the matrix in column order, the form the reads build
// it from, so a matrix written reads back as itself.
bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const D3_Matrix& orientation) {
    // Three angles are stored, not the nine matrix elements. The matrix goes from doubles to nine
    // floats, PTORI1 turns these into angles, and the real array put takes the angles.
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAtt(D3_Matrix)");
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        const std::vector<double> columns = orientation.asVector();
        // Room for exactly nine values, and the copy below is bounded by columns alone, so
        // asVector() must not give more than nine.
        std::array<float, 9> elements{};
        std::transform(columns.begin(), columns.end(), elements.begin(), [](double v) { return static_cast<float>(v); });
        std::array<float, 3> angles{};
        krv::PTORI1(elements, angles);
        krv::BPUTRA(key, angles, 3, words, type, ok);
    });
}

// The date goes in as an array of four values, so values() must hold at least four. If it returns
// a temporary, that lives until the whole return expression is done, which covers the write.
bool DB_ElementActual::putAtt(const DB_Attribute& attribute, const MUVO_Date& date) {
    return putAtt(attribute, date.values().data(), 4);
}

bool DB_ElementActual::putAttDefault(const DB_Attribute& attribute) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::putAttDefault()");
    // Read before the lambda and named apart from its type parameter, which is the element's hash
    // value and not the attribute's type. SDEFAT needs both.
    const int32_t attribute_type = attribute.type();
    // No value is passed, so the limit pair is only a formality; the pseudo and null checks still
    // apply.
    return guardedPut(attribute, 1, 1, [&](int32_t key, Words2 words, int32_t type, bool& ok) {
        krv::SDEFAT(key, attribute_type, words, type, ok);
    });
}

// ---- Raw writes ---------------------------------------------------------------

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, int value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(int)");
    // The lambda may capture by reference because rawWrite runs it before returning and does not
    // keep it.
    return rawWrite([&] { return krv::db_put_integer(attribute.hashValue(), value); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::vector<int>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(vector<int>)");
    // The pointer form does the work. An empty vector may give a null pointer, which is harmless
    // as the count is then 0 and nothing is read.
    return mrbPutAtt(attribute, values.data(), as_int(values.size()));
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const int* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(int[])");
    const std::size_t n = count_of(count);
    // Refers directly to the caller's integers without a copy, and no limit is checked on this
    // path.
    return rawWrite([&] { return krv::db_put_int_array(attribute.hashValue(), std::span<const int32_t>(values, n), as_int(n)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, double value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(double)");
    // Narrowed to single precision, as in the guarded form.
    return rawWrite([&] { return krv::db_put_real(attribute.hashValue(), static_cast<float>(value)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::vector<double>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(vector<double>)");
    return mrbPutAtt(attribute, values.data(), as_int(values.size()));
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const double* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(double[])");
    // Converted before the element is visited, so only the kernel call itself runs between elGoto
    // and the result. A negative count gives an empty array.
    const std::vector<float> reals = as_reals(values, count_of(count));
    return rawWrite([&] { return krv::db_put_real_array(attribute.hashValue(), reals, as_int(reals.size())); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, bool value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(bool)");
    // The raw call gets 1 for true, not the -1 of the guarded put; the two must not be mixed up
    // when one is changed to the other.
    return rawWrite([&] { return krv::db_put_logical(attribute.hashValue(), value ? 1 : 0); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::vector<bool>& values) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(vector<bool>)");
    // rawWrite knows no limits, so the check is made here, before the flags are converted: 538
    // pass and 539 are refused.
    if (!withinLimit(attribute, values.size(), kRawLogicals)) return false;
    const std::vector<int32_t> flags = as_logical_words(values, values.size());
    return rawWrite([&] { return krv::db_put_log_array(attribute.hashValue(), flags, as_int(flags.size())); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const bool* values, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(bool[])");
    // Made non-negative before the limit check, since a negative count cast directly would be
    // refused as far too long and not treated as empty.
    const std::size_t n = count_of(count);
    if (!withinLimit(attribute, n, kRawLogicals)) return false;
    const std::vector<int32_t> flags = as_logical_words(values, n);
    return rawWrite([&] { return krv::db_put_log_array(attribute.hashValue(), flags, as_int(n)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::string& text) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(string)");
    return rawWrite([&] {
        int32_t characters = 0;
        // As in the guarded form, the name is recognised by the address of its attribute and has a
        // call of its own. Both calls take the string as it is, without a conversion to words.
        if (&attribute == ATT_NAME) return krv::db_put_name_table(attribute.hashValue(), text, characters);
        return krv::db_put_string(attribute.hashValue(), text, characters);
    });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const DB_Element& element) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(DB_Element)");
    // Only the two reference words of the given element are handed over; the element written to is
    // the current one, set by elGoto.
    return rawWrite([&] { return krv::db_put_reference(attribute.hashValue(), Words2(element->asPointer(), 2)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::vector<DB_Element>& elements) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(vector<DB_Element>)");
    return mrbPutAtt(attribute, elements.data(), as_int(elements.size()));
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const DB_Element* elements, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(DB_Element[])");
    const std::size_t n = count_of(count);
    // Flattened before the element is visited. The count passed below stays n, the number of
    // references, while pairs holds 2n words.
    const std::vector<int32_t> pairs = reference_words(elements, n);
    return rawWrite([&] { return krv::db_put_ref_array(attribute.hashValue(), pairs, as_int(n)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const DB_Ref& reference) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(DB_Ref)");
    return rawWrite([&] { return krv::db_put_reference(attribute.hashValue(), Words2(reference.asPointer(), 2)); });
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const std::vector<DB_Ref>& references) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(vector<DB_Ref>)");
    // The limit of 1000 references is checked in the pointer form this calls, so it holds for
    // vectors too.
    return mrbPutAtt(attribute, references.data(), as_int(references.size()));
}

bool DB_ElementActual::mrbPutAtt(const DB_Attribute& attribute, const DB_Ref* references, int count) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(DB_Ref[])");
    const std::size_t n = count_of(count);
    // Comes before the flattening, so an array that is refused is neither read nor copied.
    if (!withinLimit(attribute, n, kRawReferences)) return false;
    const std::vector<int32_t> pairs = reference_words(references, n);
    return rawWrite([&] { return krv::db_put_ref_array(attribute.hashValue(), pairs, as_int(n)); });
}

bool DB_ElementActual::mrbPutTableAtt(const DB_Attribute& attribute, int value) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbPutAtt(int)");
    return rawWrite([&] {
        // The value travels as the single entry of the key array, and the array after it is empty
        // with a length of 0: a value of 42 is sent as the key 42 with no further data.
        const std::array<int32_t, 1> key{value};
        return krv::db_put_int_table(attribute.hashValue(), 1, key, 1, {}, 0);
    });
}
