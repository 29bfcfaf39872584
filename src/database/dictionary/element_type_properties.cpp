// The properties of an element type: read from the dictionary on each call,
// except the name and the navigation words, read once by ReadData; the facts
// the schemas of the open databases hold; the debug description.
#include <array>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_memo.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/schema_calls.h"
#include "runtime/messages/message_file.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/query_buffer.h"
#include "runtime/trace/mtr_entry.h"
#include "system/text/name_codes.h"

namespace {

using krv::name_code;

// These three are put to the kernel's schema through db_get_element_info and not to the dictionary
// routines.
constexpr int kHardTypeInfo = name_code("TYPE");
constexpr int kPrimaryInfo = 243803617;
constexpr int kPrimaryListInfo = 297853135;

// A word property of an element type: an answer the dictionary kept is taken
// here, without the call of the routine, whenever the routine would give it
// without a line of trace; the type's last answer first, then the memo's.
// Inline, so that the getters built on it cost one call.
template <int32_t Kind, class Value, class Routine>
inline int32_t noun_word(int key, krv::AttlibLastAnswer& last, int code, Value& value, Routine routine) {
    // Turns a kept word into the caller's type; a logical is true only for the word 1. The kept
    // status is returned with it, so a remembered failure is reported just like a fresh one.
    const auto answer = [&](int32_t word, int32_t status) {
        if constexpr (Kind == krv::kAttlibLogicalKind) {
            value = word == 1;
        } else {
            value = word;
        }
        return status;
    };
    if (krv::attlib_routines_untraced()) {
        // Only the code and the kind are compared, not the key. That is enough because each
        // element type passes its own last answer; one shared between types would return another
        // type's value.
        if (last.holds(code, Kind)) return answer(last.word, last.status);
        if (const krv::AttlibMemoEntry* kept = krv::attlib_memo_find(krv::attlib_memo_read(false, Kind, key, code))) {
            // Copied into the last answer, so the same question asked again is settled by the test
            // above without a search of the memo.
            last.take(code, Kind, *kept);
            return answer(kept->word, kept->status);
        }
    }
    int32_t status = 0;
    // Reached when tracing needs the routine to run or when no answer was kept. The result is not
    // put into the last answer here, so a repeat of the question can be shortened only through the
    // memo.
    routine(key, code, value, status);
    return status;
}

// The kind travels with the code, so an integer answer and a logical answer to the same code are
// never taken for each other.
inline int32_t noun_integer(int key, krv::AttlibLastAnswer& last, int code, int& value) {
    return noun_word<krv::kAttlibIntegerKind>(key, last, code, value, krv::ATNINT);
}

inline int32_t noun_logical(int key, krv::AttlibLastAnswer& last, int code, bool& value) {
    return noun_word<krv::kAttlibLogicalKind>(key, last, code, value, krv::ATNLOG);
}

}  // namespace

// Records the status even when the answer came from the memo, so getError() does not depend on
// where the word was found.
bool DB_Noun::getField(int code, int& value) const {
    const int32_t status = noun_integer(key_, last_answer_, code, value);
    setErrorFromFortran(status);
    return status == 0;
}

bool DB_Noun::getField(int code, bool& value) const {
    const int32_t status = noun_logical(key_, last_answer_, code, value);
    setErrorFromFortran(status);
    return status == 0;
}

// Texts have no kept answer at this level: each call runs ATNTXT. One word holds one character,
// taken from its low byte.
bool DB_Noun::getField(int code, std::string& value) const {
    std::array<int32_t, krv::kAttlibObjectTextWords> text{};
    int32_t length = 0;
    int32_t status = 0;
    krv::ATNTXT(key_, code, text, krv::kAttlibObjectTextWords, length, status);
    value.clear();
    for (int32_t i = 0; i < length; ++i) value.push_back(static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff));
    setErrorFromFortran(status);
    return status == 0;
}

// The word read is the key of another element type. A key that findNoun does not know gives
// NOUN_UNKNOWN, and so does a failed read that leaves key at 0, because the unknown type is
// registered under 0. The value is thus never null, while the result tells only whether the word
// could be read.
bool DB_Noun::getField(int code, const DB_Noun*& value) const {
    int key = 0;
    const bool read = getField(code, key);
    if (!findNoun(key, value)) value = NOUN_UNKNOWN;
    return read;
}

// Goes to noun_integer directly and records the status itself, with the same effect as getField.
// Here too the value alone does not show a failure.
int DB_Noun::getInt(int code) const {
    int value = 0;
    setErrorFromFortran(noun_integer(key_, last_answer_, code, value));
    return value;
}

bool DB_Noun::readBool(int code) const {
    bool value = false;
    setErrorFromFortran(noun_logical(key_, last_answer_, code, value));
    return value;
}

std::string DB_Noun::getString(int code) const {
    std::string value;
    getField(code, value);
    return value;
}

const DB_Noun* DB_Noun::getNoun(int code) const {
    const DB_Noun* value = NOUN_UNKNOWN;
    getField(code, value);
    return value;
}

// Appends the numbers of the database types that may hold this element type; eleTypes walks them
// in this order. The array has one place for each of the thirteen types, and the count is held to
// that.
void DB_Noun::databaseTypes(std::vector<int>& types) const {
    std::array<int32_t, 13> values{};
    int32_t count = 0;
    int32_t status = 0;
    krv::ATNAIN(key_, name_code("DBTP"), 1, 13, values, count, status);
    for (int32_t i = 0; i < std::min<int32_t>(count, 13); ++i) types.push_back(values[static_cast<std::size_t>(i)]);
    setErrorFromFortran(status);
}

int DB_Noun::defined() const { return getInt(name_code("DEFI")); }
// This and positiveEquivalent() go through getNoun, so a type without such a partner yields
// NOUN_UNKNOWN, and the result can be used without a null test.
const DB_Noun* DB_Noun::synonym() const { return getNoun(name_code("SYNO")); }
bool DB_Noun::isProtected() const { return getBool(name_code("PRTCTN")); }
bool DB_Noun::pastrelModifiable() const { return getBool(name_code("LGSPLN")); }
std::string DB_Noun::longName() const { return getString(name_code("RPTX")); }
const DB_Noun* DB_Noun::positiveEquivalent() const { return getNoun(name_code("CHOL")); }
int DB_Noun::spatialMap() const { return getInt(name_code("IMAP")); }
int DB_Noun::changeType() const { return getInt(name_code("CHANGE")); }
bool DB_Noun::toplevel() const { return getBool(name_code("TOPF")); }
bool DB_Noun::primitive() const { return getBool(name_code("PRMF")); }
bool DB_Noun::point() const { return getBool(name_code("POPF")); }
bool DB_Noun::extrusion() const { return getBool(name_code("XTRF")); }
bool DB_Noun::world() const { return getBool(name_code("FEWO")); }
bool DB_Noun::geomset() const { return getBool(name_code("GORP")); }
// Read as an integer because any value other than 0 counts as true; the logical read accepts only
// 1.
bool DB_Noun::validc() const { return getInt(name_code("VALIDC")) != 0; }

// ---- Read once ----------------------------------------------------------------

void DB_Noun::ReadData() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Noun::ReadData");
    if (MTR_Entry::TestFlag(krv::kDatabaseAccessFlag)) {
        trace.Trace("HashValue= ");
        trace.Trace(key_);
        trace.Trace();
    }
    // The navigation words are cleared first, so an early return below leaves zeros and not what
    // an earlier read found.
    psNext_ = 0;
    psOwner_ = 0;
    psFirstMember_ = 0;
    primaryList_ = false;
    // Key 0 is the unknown type. It is marked as read without asking the dictionary, so its name
    // stays empty and its getters do not try again on each call.
    if (key_ == 0) {
        read_ = true;
        return;
    }
    // PSNEXT decides whether the type can be read. On failure read_ stays false and the next
    // getter repeats the attempt; failures of the later reads do not prevent the object from being
    // marked as read.
    if (!getField(name_code("PSNEXT"), psNext_)) return;
    psOwner_ = getInt(name_code("PSOWNR"));
    psFirstMember_ = getInt(name_code("PSFRST"));
    int32_t value = 0;
    // This one fact comes from the kernel. A failure counts as no and its error is cleared, and
    // the answer is kept with the others until forget(), whereas primary() asks each time.
    if (!krv::db_get_element_info(0, key_, kPrimaryListInfo, value)) {
        krv::db_clear_error();
        value = 0;
    }
    primaryList_ = value == 1;
    getField(name_code("NAME"), name_);
    read_ = true;
}

// The reference points into the object, so forget() empties it and NounDestructor() ends it for a
// type made on demand.
const std::string& DB_Noun::fullName() const {
    if (!read_) ReadData();
    return name_;
}

int DB_Noun::psNext() const {
    if (!read_) ReadData();
    return psNext_;
}

int DB_Noun::psOwner() const {
    if (!read_) ReadData();
    return psOwner_;
}

int DB_Noun::psFirstMember() const {
    if (!read_) ReadData();
    return psFirstMember_;
}

bool DB_Noun::primaryList() const {
    if (!read_) ReadData();
    return primaryList_;
}

// ---- The kernel's schema --------------------------------------------------------

bool DB_Noun::primary() const {
    int32_t value = 0;
    // A failed question counts as no. The kernel's error is cleared and the dictionary error of
    // the object stays as it was.
    if (!krv::db_get_element_info(0, key_, kPrimaryInfo, value)) {
        krv::db_clear_error();
        return false;
    }
    return value == 1;
}

// Falls back to this type in two cases: the kernel has no answer, or it gives a key the dictionary
// does not define. Callers therefore never get null.
const DB_Noun* DB_Noun::hardType() const {
    int32_t value = 0;
    if (!krv::db_get_element_info(0, key_, kHardTypeInfo, value)) {
        krv::db_clear_error();
        return this;
    }
    // The separate variable gives findNoun something to fill; it is returned only when the lookup
    // succeeds.
    const DB_Noun* type = this;
    return findNoun(value, type) ? type : this;
}

// ---- Debug ----------------------------------------------------------------------

void DB_Noun::printDebug() const {
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    // Ends a line with the number of the recorded error, so it must run after the read it reports
    // on and before the next.
    auto status = [&] {
        append_text(buffer, " ");
        append_int(buffer, getError().MessageNumber());
        append_text(buffer, "\n");
    };
    auto line = [&](const char* label, auto value) {
        append_text(buffer, label);
        using Value = decltype(value);
        // A type prints as its full name. Fetching that name may start a ReadData on the other
        // object, but the status lands in that object's error, so the number added by status()
        // still belongs to this one.
        if constexpr (std::is_same_v<Value, bool>) append_bool(buffer, value);
        else if constexpr (std::is_same_v<Value, int>) append_int(buffer, value);
        else if constexpr (std::is_same_v<Value, const DB_Noun*>) append_string(buffer, value->fullName());
        else append_string(buffer, value);
        status();
    };
    append_text(buffer, "hashName = ");
    append_string(buffer, hashName());
    append_text(buffer, " ");
    append_text(buffer, "hashValue = ");
    append_int(buffer, key_);
    append_text(buffer, " ");
    append_text(buffer, "\n");
    line("DEFI = ", defined());
    line("SYNO = ", synonym());
    line("VISI = ", visible());
    line("PRTCTN = ", isProtected());
    line("LGSPLN = ", pastrelModifiable());
    line("NAME = ", std::string(name()));
    line("RPTX = ", longName());
    line("CHOL = ", positiveEquivalent());
    line("MAP = ", spatialMap());
    // A list does not fit line(), so its parts are written by hand: all the numbers first, then
    // one status for the single read that delivered them.
    append_text(buffer, "DBTP = ");
    std::vector<int> types;
    databaseTypes(types);
    for (int type : types) {
        append_int(buffer, type);
        append_text(buffer, " ");
    }
    status();
    line("CHANGE = ", changeType());
    line("TOPF = ", toplevel());
    line("PRMF = ", primitive());
    line("POPF = ", point());
    line("XTRF = ", extrusion());
    line("FEWO = ", world());
    line("GORP = ", geomset());
    line("PrimaryList = ", primaryList());
    // primary() and hardType() do not record an error, so the number after them is the one left by
    // an earlier dictionary read.
    line("Primary = ", primary());
    line("hardtype = ", hardType());
    line("GORP = ", geomset());
    buffer.Flush("DEBUGSTREAM", true);
}

void dbNounTests() {
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    // Each heading is flushed before printDebug() runs, because that writes through its own buffer
    // and would otherwise overtake it.
    auto flush = [&] { buffer.Flush("DEBUGSTREAM", true); };
    append_text(buffer, "Beginning DB_Noun tests");
    flush();
    append_text(buffer, "//static objects");
    flush();
    // Uses the exported objects directly, with no lookup, for comparison with the two rounds that
    // follow.
    for (const DB_Noun* noun : {NOUN_WORL, NOUN_GPWL, NOUN_GROU, NOUN_RLWL, NOUN_RLST}) noun->printDebug();
    append_text(buffer, "//lookup by full name");
    flush();
    for (const char* name : {"WORLD", "GPWL", "GROU", "RLWL", "RLST"}) {
        // Declared anew for each name, so a failed lookup cannot show the object found before it.
        const DB_Noun* noun = nullptr;
        if (DB_Noun::findNoun(std::string(name), noun)) {
            noun->printDebug();
        } else {
            append_text(buffer, "lookup failed: ");
            append_text(buffer, name);
            flush();
        }
    }
    append_text(buffer, "//lookup by hash value");
    flush();
    // Passes keys straight to the map, without ATNSYN; a key that is in neither the map nor the
    // dictionary is reported and the loop goes on.
    for (int key : {781187, 784843, 956212, 784746, 939294}) {
        const DB_Noun* noun = nullptr;
        if (DB_Noun::findNoun(key, noun)) {
            noun->printDebug();
        } else {
            append_text(buffer, "lookup failed: ");
            append_int(buffer, key);
            flush();
        }
    }
    append_text(buffer, "Finished DB_Noun tests");
    append_text(buffer, "\n");
    flush();
}
