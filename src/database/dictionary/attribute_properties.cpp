// The properties of an attribute definition: eight read once by ReadData,
// the rest read from the dictionary on each call; the dependencies, the
// no-claim question, the debug description and the self test.
#include <array>

#include "database/dictionary/attlib.h"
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

// Room for the dependencies of one attribute; depend() takes no more than this from the
// dictionary.
constexpr int kDependWords = 10;
constexpr int kNoClaimInfo = 193514887;

}  // namespace

// The status is recorded on success as well as on failure, so getError() speaks of the latest read
// only. A caller that wants the error of a particular property must ask before reading the next
// one.
bool DB_Attribute::getField(int code, int& value) const {
    int32_t status = 0;
    krv::ATAINT(hashValue_, code, value, status);
    setErrorFromFortran(status);
    return status == 0;
}

bool DB_Attribute::getField(int code, bool& value) const {
    bool logical = false;
    int32_t status = 0;
    krv::ATALOG(hashValue_, code, logical, status);
    setErrorFromFortran(status);
    value = logical;
    return status == 0;
}

// The dictionary delivers text with one character per word, and the low byte of each word is
// taken. The string is cleared first, so nothing of its old content remains when the read fails
// with length 0.
bool DB_Attribute::getField(int code, std::string& value) const {
    std::array<int32_t, krv::kAttlibObjectTextWords> text{};
    int32_t length = 0;
    int32_t status = 0;
    krv::ATATXT(hashValue_, code, text, krv::kAttlibObjectTextWords, length, status);
    value.clear();
    for (int32_t i = 0; i < length; ++i) value.push_back(static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff));
    setErrorFromFortran(status);
    return status == 0;
}

// The caller gets no sign of a failed read from the value, which starts at 0; getError() tells a
// failure from a stored 0. getBool and getString work the same way with false and an empty string.
int DB_Attribute::getInt(int code) const {
    int value = 0;
    getField(code, value);
    return value;
}

bool DB_Attribute::getBool(int code) const {
    bool value = false;
    getField(code, value);
    return value;
}

std::string DB_Attribute::getString(int code) const {
    std::string value;
    getField(code, value);
    return value;
}

// Fills the kept fields in one go for the getters that test initialised_. It is const because
// definitions are handed out as pointers to const, and the fields act as a cache.
void DB_Attribute::ReadData() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::ReadData");
    if (MTR_Entry::TestFlag(krv::kDatabaseAccessFlag)) {
        trace.Trace("HashValue= ");
        trace.Trace(hashValue_);
        trace.Trace();
    }
    // Cleared before the first read, so a failure below leaves zeros and not the values of an
    // earlier read.
    defi_ = type_ = size_ = unit_ = 0;
    visi_ = catpar_ = idref_ = false;
    // SIZE decides whether the attribute can be read at all. When it fails, initialised_ stays
    // false, so the next getter tries again and is not stuck with the zeros.
    if (!getField(name_code("SIZE"), size_)) return;
    getField(name_code("DEFI"), defi_);
    getField(name_code("TYPE"), type_);
    getField(name_code("UNIT"), unit_);
    getField(name_code("VISI"), visi_);
    getField(name_code("CATPAR"), catpar_);
    getField(name_code("IDREF"), idref_);
    // The results of this read and the five before it are not tested; a field that fails does not
    // stop the others. As the last read, NAME also determines what getError() returns after
    // ReadData.
    getField(name_code("NAME"), name_);
    initialised_ = true;
}

// The reference points into the object: forget() empties the string behind it, and deletion of a
// definition made on demand ends it. Copy the name if it must outlast either.
const std::string& DB_Attribute::fullName() const {
    if (!initialised_) ReadData();
    return name_;
}

// Once the fields are read, this and the other kept getters make no dictionary call and leave the
// recorded error as it was.
int DB_Attribute::defi() const {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_Attribute::defi");
    if (!initialised_) ReadData();
    return defi_;
}

int DB_Attribute::size() const {
    if (!initialised_) ReadData();
    return size_;
}

int DB_Attribute::unit() const {
    if (!initialised_) ReadData();
    return unit_;
}

// The kept flag is a bool but is given out as 1 or 0, as for catpar() and idref().
int DB_Attribute::visi() const {
    if (!initialised_) ReadData();
    return visi_ ? 1 : 0;
}

int DB_Attribute::catpar() const {
    if (!initialised_) ReadData();
    return catpar_ ? 1 : 0;
}

int DB_Attribute::idref() const {
    if (!initialised_) ReadData();
    return idref_ ? 1 : 0;
}

// From here on each getter asks the dictionary anew and replaces the recorded error. Forgetting
// the object has no effect on them, and a caller that needs a value repeatedly should hold it in a
// variable.
int DB_Attribute::ityp() const { return getInt(name_code("ITYP")); }
int DB_Attribute::syno() const { return getInt(name_code("SYNO")); }
int DB_Attribute::itsatt() const { return getInt(name_code("ITSATT")); }
int DB_Attribute::coord() const { return getInt(name_code("COORD")); }
int DB_Attribute::itsel() const { return getInt(name_code("ITSEL")); }
int DB_Attribute::dtlatt() const { return getInt(name_code("DTLATT")); }
bool DB_Attribute::defer() const { return getBool(name_code("DEFER")); }
bool DB_Attribute::qset() const { return getBool(name_code("QSET")); }
int DB_Attribute::dtyp() const { return getInt(name_code("DTYP")); }
int DB_Attribute::dchc() const { return getInt(name_code("DCHC")); }
int DB_Attribute::plcf() const { return getInt(name_code("PLCF")); }
int DB_Attribute::dfdp() const { return getInt(name_code("DFDP")); }
bool DB_Attribute::trun() const { return getBool(name_code("TRUN")); }
bool DB_Attribute::casc() const { return getBool(name_code("CASC")); }
bool DB_Attribute::tube() const { return getBool(name_code("TUBE")); }
int DB_Attribute::copy() const { return getInt(name_code("COPY")); }
bool DB_Attribute::change() const { return getBool(name_code("CHANGE")); }
std::string DB_Attribute::qtxt() const { return getString(name_code("QTXT")); }
std::string DB_Attribute::rptx() const { return getString(name_code("RPTX")); }
std::string DB_Attribute::pname() const { return getString(name_code("PNAME")); }
bool DB_Attribute::qsuppa() const { return getBool(name_code("QSUPPA")); }
int DB_Attribute::qual() const { return getInt(name_code("QUAL")); }
bool DB_Attribute::invis() const { return getBool(name_code("INVIS")); }
bool DB_Attribute::desrul() const { return getBool(name_code("DESRUL")); }
int DB_Attribute::expsiz() const { return getInt(name_code("EXPSIZ")); }
bool DB_Attribute::lgspla() const { return getBool(name_code("LGSPLA")); }
int DB_Attribute::tbltyp() const { return getInt(name_code("TBLTYP")); }
int DB_Attribute::tkeyln() const { return getInt(name_code("TKEYLN")); }
int DB_Attribute::tdatln() const { return getInt(name_code("TDATLN")); }
bool DB_Attribute::prtcta() const { return getBool(name_code("PRTCTA")); }
bool DB_Attribute::catrul() const { return getBool(name_code("CATRUL")); }

// Appends to keys without clearing it, so the lists of several attributes can be gathered in one
// vector.
void DB_Attribute::depend(std::vector<int>& keys) const {
    std::array<int32_t, kDependWords> values{};
    int32_t count = 0;
    int32_t status = 0;
    krv::ATAAIN(hashValue_, name_code("DEPEND"), 1, kDependWords, values, count, status);
    // The count is held to the size of the array: a count of 12 would still take 10 keys, and a
    // count of 0 adds none.
    for (int32_t i = 0; i < std::min(count, kDependWords); ++i) keys.push_back(values[static_cast<std::size_t>(i)]);
    setErrorFromFortran(status);
}

// Asks the kernel's schema about this attribute on one element type, which must not be null. A
// question that fails counts as no, and the recorded dictionary error is not touched.
bool DB_Attribute::noclaim(const DB_Noun* type) const {
    int32_t value = 0;
    if (!krv::db_get_attribute_info(type->hashValue(), hashValue_, kNoClaimInfo, value)) {
        (void)krv::db_last_error();
        // The failure is already answered by false, so the kernel's error is cleared lest later
        // code take it for its own.
        krv::db_clear_error();
        return false;
    }
    return value == 1;
}

// ---- Debug ----------------------------------------------------------------------

QU_Buffer& append_text(QU_Buffer& buffer, const char* text) {
    // Only the exact text "\n" is turned into the call without an argument; a newline inside a
    // longer text is passed on as it is.
    if (std::string_view(text) == "\n") buffer.Append();
    else buffer.Append(text);
    return buffer;
}

QU_Buffer& append_string(QU_Buffer& buffer, const std::string& text) {
    buffer.Append(text);
    return buffer;
}

// Written as 1 or 0, so flags look the same whether their getter returns bool or int.
QU_Buffer& append_bool(QU_Buffer& buffer, bool value) {
    buffer.Append(value ? 1 : 0);
    return buffer;
}

QU_Buffer& append_int(QU_Buffer& buffer, int value) {
    buffer.Append(value);
    return buffer;
}

void DB_Attribute::printDebug() const {
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    // Taken before any getter runs, because defi() below calls ReadData on an unread object and
    // would make this print 1 every time.
    const bool was_initialised = initialised();
    append_text(buffer, "hashName = ");
    append_string(buffer, hashName());
    append_text(buffer, " ");
    append_text(buffer, "hashValue = ");
    append_int(buffer, hashValue());
    append_text(buffer, " ");
    append_text(buffer, "initialised = ");
    append_bool(buffer, was_initialised);
    append_text(buffer, "\n");
    // The argument is evaluated before the body runs, so the getter has finished its read when
    // getError() is asked. With line("ITYP = ", ityp()) the number printed is the status of the
    // ITYP read.
    auto line = [&](const char* label, auto value) {
        using Value = decltype(value);
        // The branch is chosen by the exact type of the value: visi() returns int and takes the
        // int branch, qset() returns bool, and what is neither goes out as text.
        if constexpr (std::is_same_v<Value, bool>) {
            append_text(buffer, label);
            append_bool(buffer, value);
        } else if constexpr (std::is_same_v<Value, int>) {
            append_text(buffer, label);
            append_int(buffer, value);
        } else {
            append_text(buffer, label);
            append_string(buffer, value);
        }
        append_text(buffer, " ");
        append_int(buffer, getError().MessageNumber());
        append_text(buffer, "\n");
    };
    line("DEFI = ", defi());
    line("TYPE = ", type());
    line("SIZE = ", size());
    line("UNIT = ", unit());
    line("VISI = ", visi());
    line("ITYP = ", ityp());
    line("SYNO = ", syno());
    line("ITSATT = ", itsatt());
    line("COORD = ", coord());
    line("ITSEL = ", itsel());
    line("DTLATT = ", dtlatt());
    line("DEFER = ", defer());
    line("QSET = ", qset());
    line("DTYP = ", dtyp());
    line("DCHC = ", dchc());
    line("PLCF = ", plcf());
    line("DFDP = ", dfdp());
    line("TRUN = ", trun());
    line("CASC = ", casc());
    line("TUBE = ", tube());
    line("COPY = ", copy());
    line("CHANGE = ", change());
    line("NAME = ", std::string(name()));
    line("QTXT = ", qtxt());
    line("RPTX = ", rptx());
    line("PNAME = ", pname());
    line("CATPAR = ", catpar());
    line("QSUPPA = ", qsuppa());
    line("QUAL = ", qual());
    line("INVIS = ", invis());
    line("DESRUL = ", desrul());
    line("IDREF = ", idref());
    line("EXPSIZ = ", expsiz());
    line("LGSPLA = ", lgspla());
    line("TBLTYP = ", tbltyp());
    line("TKEYLN = ", tkeyln());
    line("TDATLN = ", tdatln());
    line("PRTCTA = ", prtcta());
    line("CATRUL = ", catrul());
    append_text(buffer, "\n");
    // All lines are collected in the local buffer and leave it here in one flush.
    buffer.Flush("DEBUGSTREAM", true);
}

void ATATST() {
    krv::ensure_query_area();
    QU_Buffer buffer(false);
    // printDebug() writes through a buffer of its own. The test must flush its headings before
    // calling it, or they would come out after the descriptions they introduce.
    auto flush = [&] { buffer.Flush("DEBUGSTREAM", true); };
    const DB_Attribute* result = nullptr;
    auto by_name = [&](const char* name) {
        // A failed lookup is reported and the test goes on. The pointer is used only after
        // success, since a failure would leave the definition of the previous lookup in it.
        if (DB_Attribute::findAttribute(std::string(name), result)) {
            result->printDebug();
        } else {
            append_text(buffer, "lookup failed: ");
            append_text(buffer, name);
            flush();
        }
    };
    append_text(buffer, "Beginning DB_Attribute tests");
    append_text(buffer, "\n");
    append_text(buffer, "//static objects");
    append_text(buffer, "\n");
    flush();
    // These go straight through the exported pointers, with no lookup, which gives descriptions to
    // compare with those found by name and by key below.
    for (const DB_Attribute* attribute : {ATT_REF, ATT_REFN, ATT_REFA, ATT_NAME, ATT_DMFL, ATT_POSSE, ATT_POSE, ATT_POSEE}) {
        attribute->printDebug();
    }
    append_text(buffer, "//lookup by full name");
    flush();
    for (const char* name : {"REF", "REFN", "REFATT", "NAME", "DMFLEX", "POSSE", "POSE", "POSEE"}) by_name(name);
    append_text(buffer, "//lookup by hash value");
    flush();
    // Takes the lookup by key, which skips the translation of names and meets the map first.
    for (int key : {535968, 811530, 555651, 639374, 772366, 3576895, 644128, 3301333}) {
        if (DB_Attribute::findAttribute(key, result)) {
            result->printDebug();
        } else {
            append_text(buffer, "lookup failed: ");
            append_int(buffer, key);
            flush();
        }
    }
    append_text(buffer, "//lookup uda");
    flush();
    // The leading ':' takes these through LXNAME, the branch that the names above do not reach.
    for (const char* name : {":OBJECT", ":SIZE"}) by_name(name);
    append_text(buffer, "//lookup north and east");
    flush();
    for (const char* name : {"Y", "X"}) by_name(name);
    append_text(buffer, "Finished DB_Attribute tests");
    append_text(buffer, "\n");
    flush();
}
