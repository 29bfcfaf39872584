// Reading attributes of elements: stored attributes straight from the kernel,
// every other attribute through the routine layer's typed getters. A reader
// is given its room and answers the whole count, so a value that would not
// fit fails the read (41, 381) and is never written past the room.
#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/attribute_defaults.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/objects/db_element.h"
#include "database/objects/db_utils.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace {

// Module 2 marks both a status passed up from the routine layer and a raw kernel read that was
// refused, the latter with number 201. Module 41 is for limits checked here: 381 for too many
// values and 382 for a wrong transform length. Status 223 is a getter's way of saying the
// attribute has no value, and whether that counts as failure depends on the caller.
constexpr int kRoutineModule = 2;
constexpr int kNoValue = 223;
constexpr int kBadRead = 201;
constexpr int kLimitModule = 41;
constexpr int kTooMany = 381;
constexpr int kNotTransform = 382;
constexpr int kTransformValues = 12;
constexpr int kDateValues = 4;
constexpr int kWordKind = 6;
constexpr int32_t kValueCount = 810973;  // the kernel's value-count item
constexpr int32_t kOtherForm = 17;       // the kernel holds the attribute in another form
constexpr int kChannel = krv::kDatabaseAccessFlag;

// Decides the route: an attribute whose defi() is 1 and which is not a UDA is read raw from the
// kernel, and everything else goes through the typed getters. So a UDA is routed even when its
// defi() is 1.
bool routed(const DB_Attribute& attribute) { return attribute.defi() != 1 || attribute.isUDA(); }

// Both the getters and the kernel give reals as 32-bit floats, while callers receive doubles.
// Widening adds no precision: a stored 0.1 arrives as about 0.1000000015, so compare results with
// a tolerance.
std::vector<double> widened(std::span<const float> values) { return {values.begin(), values.end()}; }

}  // namespace

// The steps every read shares, with the element's error record at hand.
struct DB_ElementReading {
    using Words = std::array<int32_t, 2>;

    // The kernel and the getters identify an element by two integers, and this copies them out of
    // the element's reference. The element's type is not among them, which is why the getters are
    // also given hashValue().
    static Words words(const DB_ElementActual& element) {
        const int32_t* reference = element.asPointer();
        return {reference[0], reference[1]};
    }

    // Records 41/381 with the attribute's key, the count found as integer 1 and the room as
    // integer 2. It returns false so that a caller can end with it directly, as taken() does after
    // its || test.
    static bool tooMany(const DB_ElementActual& element, int key, int count, int room) {
        element.setError(kLimitModule, kTooMany, key);
        element.returnError().Int(1, count);
        element.returnError().Int(2, room);
        return false;
    }

    // A getter's status: true when it gave values (or none, where `none_ok`).
    static bool accepted(const DB_ElementActual& element, int32_t status, bool none_ok) {
        // Array readers pass none_ok, so 223 becomes an empty result; single-value readers pass
        // false, so the same 223 fails and is recorded on the element. The status is tested before
        // any value from the getter is used.
        if (status == 0 || (none_ok && status == kNoValue)) return true;
        element.setErrorFromRoutineLayer(kRoutineModule, status);
        return false;
    }

    // The values into the caller's array of count values, when they fit.
    template <typename Value>
    static bool intoRoom(const DB_ElementActual& element, int key, const std::vector<Value>& read, Value* values,
                         int& count) {
        // On entry count is the room, on return the number of values written. With room 4, reading
        // 3 values sets count to 3 and leaves the fourth slot as it was; reading 6 fails with 6
        // and 4 in the error, and both the array and count stay unchanged.
        const int n = static_cast<int>(read.size());
        if (n > count) return tooMany(element, key, n, count);
        std::copy(read.begin(), read.end(), values);
        count = n;
        return true;
    }

    // An all-values getter's answer: no value is a count of 0; more values
    // than the room fail.
    static bool taken(const DB_ElementActual& element, int key, int32_t status, int32_t& count, int room) {
        // The status comes first, because a count is looked at only when the getter succeeded or
        // had no value. For 223 the count is set to 0 here, so the callers can size their result
        // from it whatever the getter left there.
        if (!accepted(element, status, true)) return false;
        if (status == kNoValue) count = 0;
        return count <= room || tooMany(element, key, count, room);
    }

    // ---- The routine layer's all-values getters into their fixed rooms.

    static bool integers(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier, bool words_kind,
                         int room, std::vector<int>& values) {
        // The buffer is as long as the room, since the getter fills it in place. Callers choose
        // the room: codes() uses a fixed one, getAtt works it out from the attribute's size.
        std::vector<int32_t> buffer(static_cast<std::size_t>(room));
        int32_t count = 0;
        int32_t status = 0;
        const Words self = words(element);
        // Word attributes and plain integers have separate getters with the same arguments, so the
        // check and the copy below serve both.
        if (words_kind) {
            krv::GATWRH(self, element.hashValue(), attribute.hashValue(), 0, 0, qualifier, buffer, count, status);
        } else {
            krv::GATINT(self, element.hashValue(), attribute.hashValue(), 0, 0, qualifier, buffer, count, status);
        }
        // This must stay ahead of the copy: the count can be larger than the buffer, and begin() +
        // count would then point past its end.
        if (!taken(element, attribute.hashValue(), status, count, room)) return false;
        values.assign(buffer.begin(), buffer.begin() + count);
        return true;
    }

    // An attribute without a positive size gets the getter's standard room; otherwise the room is
    // one more than the size, so size 3 gives room 4 and size 0 gives kGetterIntegerRoom.
    static int integerRoom(const DB_Attribute& attribute) {
        const int size = attribute.size();
        return size <= 0 ? krv::kGetterIntegerRoom : size + 1;
    }

    // Uses the word getter whatever the attribute's own type says, because definitions() needs
    // codes to look up in the dictionary.
    static bool codes(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                      std::vector<int>& values) {
        return integers(element, attribute, qualifier, true, krv::kGetterCodeRoom, values);
    }

    // Takes no frame of reference: kGetterNoWrt and 0 stand where a frame would go. The room is
    // fixed and does not follow the attribute's size, so a longer array fails with 381.
    static bool reals(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                      std::vector<double>& values) {
        std::vector<float> buffer(krv::kGetterRealRoom);
        int32_t count = 0;
        int32_t status = 0;
        krv::GATREA(words(element), element.hashValue(), attribute.hashValue(), 0, 0, qualifier, krv::kGetterNoWrt, 0,
                    buffer, count, status);
        if (!taken(element, attribute.hashValue(), status, count, krv::kGetterRealRoom)) return false;
        // first() requires a count within the buffer, which taken() has just ensured.
        values = widened(std::span<const float>(buffer).first(static_cast<std::size_t>(count)));
        return true;
    }

    // The getter answers logicals as integers, and any non-zero one is true. They are converted
    // one by one because std::vector<bool> packs its bits and offers no array a getter could fill.
    static bool logicals(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                         std::vector<bool>& values) {
        std::vector<int32_t> buffer(krv::kGetterLogicalRoom);
        int32_t count = 0;
        int32_t status = 0;
        krv::GATLOG(words(element), element.hashValue(), attribute.hashValue(), 0, 0, qualifier, buffer, count,
                    status);
        if (!taken(element, attribute.hashValue(), status, count, krv::kGetterLogicalRoom)) return false;
        values.assign(static_cast<std::size_t>(count), false);
        for (int32_t i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = buffer[static_cast<std::size_t>(i)] != 0;
        return true;
    }

    static bool references(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                           std::vector<DB_Element>& values) {
        // A reference takes two integers, so the buffer is twice the room, while count and room
        // are both in references. Three references fill six integers but are checked as 3;
        // comparing with buffer.size() would let through twice what fits.
        std::vector<int32_t> buffer(2 * static_cast<std::size_t>(krv::kGetterReferenceRoom));
        int32_t count = 0;
        int32_t status = 0;
        krv::GATREF(words(element), element.hashValue(), attribute.hashValue(), 0, 0, qualifier, buffer, count,
                    status);
        if (!taken(element, attribute.hashValue(), status, count, krv::kGetterReferenceRoom)) return false;
        DB_Utils::intToVector(buffer, count, values);
        return true;
    }

    // Reads references through a handle instead of a fixed buffer, so there is no room to check
    // and no 381 from here. getAtt chooses this way when the attribute's idref() is not 0.
    static bool identified(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                           std::vector<DB_Element>& values) {
        krv::PCRTAR();
        int32_t handle = 0;
        // The size asked for is three times expsiz(), with a negative expsiz() taken as 0: 5 gives
        // 15, -1 gives 0.
        krv::PCRTEL(std::max(attribute.expsiz(), 0) * 3, 0, handle);
        int32_t count = 0;
        int32_t status = 0;
        krv::GATIDR(words(element), element.hashValue(), attribute.hashValue(), qualifier, handle, count, status);
        // The outcome is kept in a variable, not returned at once, so that the handle still
        // reaches HDLTEL below when the getter fails. An early return here would skip that step.
        const bool read = accepted(element, status, true);
        if (read) {
            values.clear();
            // With no value the list is left empty and the read succeeds; the handle is unpacked
            // only for status 0. On a real failure the caller's list is not touched.
            if (status == 0) DB_Utils::kestroToVector(handle, count, values);
        }
        if (handle != 0) krv::HDLTEL(handle);
        return read;
    }

    static bool text(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                     std::string& value) {
        const int size = attribute.size();
        // A size of exactly 1 gets the getter's standard string room; any other size gets one
        // character more than itself, with negative sizes taken as 0. Size 20 gives room 21, so a
        // length of 21 is accepted and 22 fails with 381.
        const int room = size == 1 ? krv::kGetterStringRoom : std::max(size, 0) + 1;
        std::vector<char> buffer(static_cast<std::size_t>(room));
        int32_t length = 0;
        int32_t status = 0;
        krv::GATSTR(words(element), element.hashValue(), attribute.hashValue(), qualifier, buffer, length, status);
        // Unlike the array readers, a text with no value fails with 223 and leaves the caller's
        // string unchanged.
        if (!accepted(element, status, false)) return false;
        if (length > room) return tooMany(element, attribute.hashValue(), length, room);
        // The length is given explicitly, so the text does not rely on a terminating zero in the
        // buffer.
        value.assign(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
        return true;
    }

    // Element types and attribute definitions named by a word attribute's
    // codes; a code naming none gives NOUN_UNKNOWN or ATT_UNKNOWN.
    static const DB_Noun* found(int code, const DB_Noun*) {
        // The unnamed second parameter carries no data. Overloads cannot differ by return type
        // alone, so definitions() and definition() pass a typed null pointer to choose between
        // looking up an element type and an attribute.
        const DB_Noun* noun = nullptr;
        return DB_Noun::findNoun(code, noun) ? noun : NOUN_UNKNOWN;
    }
    static const DB_Attribute* found(int code, const DB_Attribute*) {
        const DB_Attribute* definition = nullptr;
        return DB_Attribute::findAttribute(code, definition) ? definition : ATT_UNKNOWN;
    }

    // Gives one pointer per code, in the order of the codes. An unknown code keeps its place, so
    // three codes give three entries even if the second names nothing, and positions still match
    // those of a plain integer read.
    template <typename Definition>
    static bool definitions(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                            std::vector<const Definition*>& values) {
        std::vector<int> read;
        if (!codes(element, attribute, qualifier, read)) return false;
        values.clear();
        values.reserve(read.size());
        for (const int code : read) values.push_back(found(code, static_cast<const Definition*>(nullptr)));
        return true;
    }

    // Reads a single code and looks it up. A missing value fails and leaves the caller's pointer
    // alone, but a code that names nothing succeeds with the unknown definition, so callers must
    // test for that separately from the result.
    template <typename Definition>
    static bool definition(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                           const Definition*& value) {
        int32_t code = 0;
        int32_t status = 0;
        krv::GATWRQ(words(element), element.hashValue(), attribute.hashValue(), qualifier, code, status);
        if (!accepted(element, status, false)) return false;
        value = found(code, static_cast<const Definition*>(nullptr));
        return true;
    }

    // Positions, directions and orientations: three reals in the frame of wrt.
    template <typename Getter>
    static bool three(const DB_ElementActual& element, const DB_Attribute& attribute, int qualifier,
                      const DB_Element& wrt, std::array<float, 3>& value, Getter getter) {
        const Words frame = words(*wrt.operator->());
        int32_t status = 0;
        // A null wrt is given to the getter with type 0 in place of a type's hash value. The
        // getAtt forms without a wrt argument depend on this, as they pass an empty DB_Element.
        const int32_t frame_type = wrt.isNull() ? 0 : wrt->hashValue();
        getter(words(element), element.hashValue(), attribute.hashValue(), qualifier, frame, frame_type, value,
               status);
        return accepted(element, status, false);
    }

    // ---- The raw kernel reads, on the element made current.

    static bool count(const DB_ElementActual& element, int key, int32_t& n) {
        // Asks the kernel how many values the attribute holds, so that the raw reads can size
        // their buffers beforehand. On failure the kernel's error is cleared and reported as 2/201
        // on the element instead.
        if (krv::db_get_attribute_info(element.hashValue(), key, kValueCount, n)) return true;
        krv::db_clear_error();
        element.setError(kRoutineModule, kBadRead, key);
        return false;
    }

    // Moves a failure from the kernel's error state to the element's error record and returns
    // false for the caller to pass on. It wipes db_last_error(), so code that needs the kernel's
    // own number must read it first, as currentAtt does for texts.
    static bool refused(const DB_ElementActual& element, int key) {
        krv::db_clear_error();
        element.setError(kRoutineModule, kBadRead, key);
        return false;
    }
};

// Tells callers whether getAtt takes the raw kernel route for this attribute. It does not cover
// every overload: a word attribute read as text, and reads as element types, attributes, points,
// vectors or matrices, use the routine layer even when this is true.
bool DB_ElementActual::storedRead(const DB_Attribute& attribute) { return !routed(attribute); }

// ---- getAtt, routed --------------------------------------------------------------

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::string& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(string)");
    // A word attribute goes to the routine layer even when stored, since the raw integer reads
    // would give its code and the caller wants the text.
    if (routed(attribute) || attribute.type() == kWordKind) {
        return DB_ElementReading::text(*this, attribute, qualifier, value);
    }
    // The raw reads take no qualifier, so for a stored attribute the caller's qualifier has no
    // effect. The same holds in the other overloads that branch on routed().
    return mrbGetAtt(attribute.hashValue(), value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::vector<int>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(vector<int>)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), values);
    // An attribute with no value gives an empty vector and true here, whereas the single-integer
    // overload fails for it.
    return DB_ElementReading::integers(*this, attribute, qualifier, attribute.type() == kWordKind,
                                       DB_ElementReading::integerRoom(attribute), values);
}

// count is the array's room on entry and the number of values on return. The values are first
// collected in a vector, so a result that does not fit is refused before the caller's array is
// touched.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, int* values, int& count) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(int array)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), values, count);
    std::vector<int> read;
    if (!DB_ElementReading::integers(*this, attribute, qualifier, attribute.type() == kWordKind,
                                     DB_ElementReading::integerRoom(attribute), read)) {
        return false;
    }
    return DB_ElementReading::intoRoom(*this, attribute.hashValue(), read, values, count);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, int& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(int)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), value);
    int32_t read = 0;
    int32_t status = 0;
    const auto self = DB_ElementReading::words(*this);
    // Again words and integers have their own getters; for a word attribute the integer returned
    // is its code.
    if (attribute.type() == kWordKind) {
        krv::GATWRQ(self, hashValue(), attribute.hashValue(), qualifier, read, status);
    } else {
        krv::GATINQ(self, hashValue(), attribute.hashValue(), qualifier, read, status);
    }
    // The result goes through a local, so value changes only after the status has been accepted; a
    // missing value counts as failure.
    if (!DB_ElementReading::accepted(*this, status, false)) return false;
    value = read;
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::vector<double>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(vector<double>");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), values);
    return DB_ElementReading::reals(*this, attribute, qualifier, values);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, double* values, int& count) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(double array)");
    std::vector<double> read;
    // The vector overload already picks between kernel and routine layer, so this form needs no
    // test of its own and just fits the result into the caller's array.
    if (!getAtt(attribute, qualifier, read)) return false;
    return DB_ElementReading::intoRoom(*this, attribute.hashValue(), read, values, count);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, double& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(double)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), value);
    // The getter writes a float, so a double cannot be handed to it directly; the assignment below
    // widens it.
    float read = 0;
    int32_t status = 0;
    krv::GATREQ(DB_ElementReading::words(*this), hashValue(), attribute.hashValue(), qualifier, read, status);
    if (!DB_ElementReading::accepted(*this, status, false)) return false;
    value = read;
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::vector<bool>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(vector<bool>)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), values);
    return DB_ElementReading::logicals(*this, attribute, qualifier, values);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, bool& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(bool)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), value);
    int32_t read = 0;
    int32_t status = 0;
    krv::GATLGQ(DB_ElementReading::words(*this), hashValue(), attribute.hashValue(), qualifier, read, status);
    if (!DB_ElementReading::accepted(*this, status, false)) return false;
    value = read != 0;
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::vector<DB_Element>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(vector<DB_Element>)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), values);
    // Attributes with a non-zero idref() deliver their references through a handle; the others
    // come in a fixed buffer and can fail with 381 when there are too many.
    if (attribute.idref() != 0) return DB_ElementReading::identified(*this, attribute, qualifier, values);
    return DB_ElementReading::references(*this, attribute, qualifier, values);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, DB_Element& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(DB_Element)");
    if (!routed(attribute)) return mrbGetAtt(attribute.hashValue(), value);
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    int32_t status = 0;
    krv::GATIDQ(DB_ElementReading::words(*this), hashValue(), attribute.hashValue(), qualifier, reference, type,
                status);
    if (!DB_ElementReading::accepted(*this, status, false)) return false;
    // This getter also returns the type of the element referred to, so the reference is built from
    // three parts. The raw read of a reference has just the two integers to build from.
    value = DB_Element(DB_Ref(reference[0], reference[1], type));
    return true;
}

// ---- getAtt, always through the routine layer -------------------------------------

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, std::vector<const DB_Noun*>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(DB_Noun)");
    // There is no stored branch, because the codes must be turned into dictionary definitions and
    // mrbGetAtt has no form that does so.
    return DB_ElementReading::definitions(*this, attribute, qualifier, values);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, const DB_Noun*& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(DB_Noun array)");
    return DB_ElementReading::definition(*this, attribute, qualifier, value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier,
                              std::vector<const DB_Attribute*>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(vector<DB_Attribute*>");
    return DB_ElementReading::definitions(*this, attribute, qualifier, values);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, const DB_Attribute*& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(DB_Attribute)");
    return DB_ElementReading::definition(*this, attribute, qualifier, value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt,
                              D3_Point& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(D3_Point)");
    std::array<float, 3> read{};
    // The three reals are coordinates in the frame of wrt. The point is assigned only after
    // success, so a failed read leaves the caller's value intact.
    if (!DB_ElementReading::three(*this, attribute, qualifier, wrt, read, krv::GATPOS)) return false;
    value = D3_Point(read[0], read[1], read[2]);
    return true;
}

// An empty element as wrt means frame type 0 for the getter, which then gets no particular element
// as frame.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, D3_Point& value) const {
    return getAtt(attribute, qualifier, DB_Element(), value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt,
                              D3_Vector& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(D3_Vector)");
    std::array<float, 3> read{};
    // Same steps as for a point, but GATDIR answers a direction, so the three reals are taken as
    // vector components.
    if (!DB_ElementReading::three(*this, attribute, qualifier, wrt, read, krv::GATDIR)) return false;
    value = D3_Vector(read[0], read[1], read[2]);
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, D3_Vector& value) const {
    return getAtt(attribute, qualifier, DB_Element(), value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, const DB_Element& wrt,
                              D3_Matrix& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(D3_Matrix)");
    std::array<float, 3> angles{};
    // GATORI answers an orientation as three angles, not as a matrix. GTORI1 then expands them
    // into nine floats, its first argument being the output, and these are widened for the matrix.
    if (!DB_ElementReading::three(*this, attribute, qualifier, wrt, angles, krv::GATORI)) return false;
    std::array<float, 9> columns{};
    krv::GTORI1(columns, angles);
    value = D3_Matrix(widened(columns));
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, D3_Matrix& value) const {
    return getAtt(attribute, qualifier, DB_Element(), value);
}

// ---- Derived reads ------------------------------------------------------------------

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, int qualifier, D3_Transform& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::getAtt(D3_Transform)");
    std::vector<double> twelve;
    // Goes through the vector overload, so both stored and routed attributes can supply a
    // transform.
    if (!getAtt(attribute, qualifier, twelve)) return false;
    // Exactly twelve values are required. Nine would fail with 41/382, giving 9 as found and 12 as
    // wanted; a routed attribute with no value arrives as an empty vector and fails here too, with
    // 0 found.
    if (static_cast<int>(twelve.size()) != kTransformValues) {
        setError(kLimitModule, kNotTransform, attribute.hashValue());
        returnError().Int(1, static_cast<int>(twelve.size()));
        returnError().Int(2, kTransformValues);
        return false;
    }
    value = D3_Transform(twelve);
    return true;
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, MUVO_Date& value) const {
    // A date is read as an integer array with room for four. More than four values fail with 381;
    // fewer are accepted, and because the array starts zeroed the words not supplied reach
    // update() as 0.
    std::array<int, kDateValues> words{};
    int count = kDateValues;
    if (!getAtt(attribute, 0, words.data(), count)) return false;
    value.update(words);
    return true;
}

// A second attribute acts as the qualifier through its hash value. This matters on the routed
// path; a stored attribute is read without it.
bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Attribute& second, std::string& value) const {
    return getAtt(attribute, second.hashValue(), value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Attribute& second, int& value) const {
    return getAtt(attribute, second.hashValue(), value);
}

bool DB_ElementActual::getAtt(const DB_Attribute& attribute, const DB_Attribute& second,
                              std::vector<int>& values) const {
    return getAtt(attribute, second.hashValue(), values);
}

// ---- Raw kernel reads ----------------------------------------------------------------

bool DB_ElementActual::mrbGetAtt(int key, std::string& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(string)");
    // The guard is created before elGoto() changes the kernel's current element and lives until
    // the read has returned. Keep this order in every raw read: a guard made after elGoto() would
    // not cover the move.
    const DB_StackGuard guard;
    // If the element cannot be made current, currentAtt is not called, so the kernel is not asked
    // about whichever element happens to be current.
    return elGoto() && currentAtt(key, value);
}

// The currentAtt forms do not call elGoto() or hold a guard: the element must already be current
// when they are called. After one move, several attributes can be read this way.
bool DB_ElementActual::currentAtt(int key, std::string& value) const {
    int32_t n = 0;
    if (!DB_ElementReading::count(*this, key, n)) return false;
    // One character more than the count, so the buffer is not empty even for a count of 0: 8
    // characters get a buffer of 9, and at most 8 are taken from it below.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(n, 0)) + 1);
    int32_t characters = 0;
    if (krv::db_get_string(key, buffer, characters) != 1) {
        // Names are held in the kernel's name table, not as plain texts.
        if (krv::db_last_error() != kOtherForm) return DB_ElementReading::refused(*this, key);
        // The first attempt's error is cleared before the second one, so that a successful
        // name-table read does not leave error 17 behind in the kernel.
        krv::db_clear_error();
        if (krv::db_get_name_table(key, buffer, characters) != 1) return DB_ElementReading::refused(*this, key);
    }
    value.assign(buffer.data(), static_cast<std::size_t>(std::clamp(characters, 0, n)));
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, int& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(int)");
    const DB_StackGuard guard;
    return elGoto() && currentAtt(key, value);
}

bool DB_ElementActual::currentAtt(int key, int& value) const {
    int32_t read = 0;
    if (krv::db_get_integer(key, read) != 1) {
        // A refused integer read sets value to 0, so 0 alone does not prove a stored zero; callers
        // must check the result. If elGoto() fails in mrbGetAtt, this point is not reached and
        // value keeps its old content.
        value = 0;
        return DB_ElementReading::refused(*this, key);
    }
    value = read;
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, std::vector<int>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(ints)");
    const DB_StackGuard guard;
    int32_t n = 0;
    if (!elGoto() || !DB_ElementReading::count(*this, key, n)) return false;
    std::vector<int32_t> buffer(static_cast<std::size_t>(std::max(n, 0)));
    // count goes in as the room and comes back as the number read. The clamp keeps the result
    // inside the buffer: with n of 5, an answer of 3 shortens it to 3 and an answer of 7 is held
    // at 5.
    int32_t count = n;
    if (krv::db_get_int_array(key, buffer, count) != 1) return DB_ElementReading::refused(*this, key);
    buffer.resize(static_cast<std::size_t>(std::clamp(count, 0, n)));
    values.assign(buffer.begin(), buffer.end());
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, int* values, int& count) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(ints)");
    std::vector<int> read;
    // The inner read has its own guard and move to the element, so none is needed here. Only the
    // vector's length is then compared with the caller's room.
    if (!mrbGetAtt(key, read)) return false;
    return DB_ElementReading::intoRoom(*this, key, read, values, count);
}

bool DB_ElementActual::mrbGetAtt(int key, double& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(real)");
    const DB_StackGuard guard;
    return elGoto() && currentAtt(key, value);
}

bool DB_ElementActual::currentAtt(int key, double& value) const {
    float read = 0;
    // Unlike the integer and logical forms, a refused real leaves value as it was.
    if (krv::db_get_real(key, read) != 1) return DB_ElementReading::refused(*this, key);
    value = read;
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, std::vector<double>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(reals)");
    const DB_StackGuard guard;
    int32_t n = 0;
    if (!elGoto() || !DB_ElementReading::count(*this, key, n)) return false;
    std::vector<float> buffer(static_cast<std::size_t>(std::max(n, 0)));
    int32_t count = n;
    if (krv::db_get_real_array(key, buffer, count) != 1) return DB_ElementReading::refused(*this, key);
    // Only the values actually read are widened; unused places at the end of the buffer are
    // dropped.
    values = widened(std::span<const float>(buffer).first(static_cast<std::size_t>(std::clamp(count, 0, n))));
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, bool& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(bool)");
    const DB_StackGuard guard;
    return elGoto() && currentAtt(key, value);
}

bool DB_ElementActual::currentAtt(int key, bool& value) const {
    int32_t read = 0;
    if (krv::db_get_logical(key, read) != 1) {
        // As with integers, a refusal sets a definite value, here false, so the return value is
        // what separates a stored false from a failed read.
        value = false;
        return DB_ElementReading::refused(*this, key);
    }
    value = read != 0;
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, std::vector<bool>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(bools)");
    const DB_StackGuard guard;
    int32_t n = 0;
    if (!elGoto() || !DB_ElementReading::count(*this, key, n)) return false;
    std::vector<int32_t> buffer(static_cast<std::size_t>(std::max(n, 0)));
    int32_t count = n;
    if (krv::db_get_log_array(key, buffer, count) != 1) return DB_ElementReading::refused(*this, key);
    // The count is clamped before it sizes the result, because the loop below indexes both the
    // result and the buffer with it.
    count = std::clamp(count, 0, n);
    values.assign(static_cast<std::size_t>(count), false);
    for (int32_t i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = buffer[static_cast<std::size_t>(i)] != 0;
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, DB_Element& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(ref)");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    std::array<int32_t, 2> reference{};
    if (krv::db_get_reference(key, reference) != 1) {
        // A refused read gives an empty element, so the caller does not keep an earlier reference
        // by mistake.
        value = DB_Element();
        return DB_ElementReading::refused(*this, key);
    }
    value = DB_Element(DB_Ref(reference.data()));
    return true;
}

bool DB_ElementActual::mrbGetAtt(int key, std::vector<DB_Element>& values) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetAtt(refs)");
    const DB_StackGuard guard;
    int32_t n = 0;
    if (!elGoto() || !DB_ElementReading::count(*this, key, n)) return false;
    // Two integers per reference, while n and count are in references: three references need six
    // integers, and the clamp below is therefore against n and not the buffer's size.
    std::vector<int32_t> buffer(2 * static_cast<std::size_t>(std::max(n, 0)));
    int32_t count = n;
    if (krv::db_get_ref_array(key, buffer, count) != 1) return DB_ElementReading::refused(*this, key);
    DB_Utils::intToVector(buffer, std::clamp(count, 0, n), values);
    return true;
}

// ---- Table attributes -------------------------------------------------------------------

bool DB_ElementActual::mrbGetTableAtt(int key, std::string& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetTableAtt(string)");
    const DB_StackGuard guard;
    int32_t n = 0;
    if (!elGoto() || !DB_ElementReading::count(*this, key, n)) return false;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(n, 0)) + 1);
    int32_t characters = 0;
    // Goes straight to the name table, without first trying a plain text as currentAtt does. A
    // miss empties value and returns false with the kernel's error cleared, but records nothing
    // new on the element; only a failed count does that.
    if (krv::db_get_name_table(key, buffer, characters) != 1) {
        krv::db_clear_error();
        value.clear();
        return false;
    }
    value.assign(buffer.data(), static_cast<std::size_t>(std::clamp(characters, 0, n)));
    return true;
}

bool DB_ElementActual::mrbGetTableAtt(int key, DB_Element& value) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetTableAtt(ref)");
    const DB_StackGuard guard;
    if (!elGoto()) return false;
    std::array<int32_t, 2> reference{};
    int32_t count = 0;
    // The table is searched with this element's own two integers as the key.
    if (krv::db_get_ref_table(key, DB_ElementReading::words(*this), reference, count) != 1) {
        krv::db_clear_error();
        value = DB_Element();
        // Finding no entry counts as a successful read with an empty element. False means only
        // that the element could not be made current, so callers must test value itself for a
        // missing reference.
        return true;
    }
    value = DB_Element(DB_Ref(reference.data()));
    return true;
}

bool DB_ElementActual::mrbGetTableAtt(int key, std::vector<int>& keys, std::vector<int>& data) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::mrbGetTableAtt(ref)");
    const DB_StackGuard guard;
    // Both lists are emptied before the move to the element, so they are empty, not stale, when
    // elGoto() fails.
    keys.clear();
    data.clear();
    if (!elGoto()) return false;
    // Reads entries 1 and 2 and joins them in that order. If entry 1 gives 1 key and 6 data words
    // and entry 2 gives 1 key and 3 data words, the caller gets 2 keys and 9 data words, with
    // nothing to mark where the second entry begins.
    for (int32_t entry = 1; entry <= 2; ++entry) {
        std::array<int32_t, 4> key_words{};
        std::array<int32_t, 20> data_words{};
        // key_count goes in as the room for keys, 4, and comes back as the number given;
        // data_count starts at 0 and is output alone.
        int32_t key_count = static_cast<int32_t>(key_words.size());
        int32_t data_count = 0;
        if (krv::db_get_int_table(key, entry, key_words, key_count, data_words, data_count) != 1) {
            // A missing entry is skipped and its error cleared, so the other one can still be
            // read. If both are missing the result is true with two empty lists.
            krv::db_clear_error();
            continue;
        }
        // The counts are clamped to the sizes of the two arrays, 4 and 20, so a larger answer
        // cannot carry the copy past their ends.
        keys.insert(keys.end(), key_words.begin(), key_words.begin() + std::clamp(key_count, 0, 4));
        data.insert(data.end(), data_words.begin(), data_words.begin() + std::clamp(data_count, 0, 20));
    }
    return true;
}

bool DB_ElementActual::atdefault(const DB_Attribute& attribute) const {
    const MTR_Entry trace(kChannel, "DB_ElementActual::atdefault()");
    const DB_StackGuard guard;
    // LCHDFL receives just the attribute, so it depends on elGoto() having made this element
    // current. False means either that the attribute is not at its default or that the element
    // could not be reached; the result does not tell the two apart.
    return elGoto() && krv::LCHDFL(attribute.hashValue());
}
