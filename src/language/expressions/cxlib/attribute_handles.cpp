// Attribute handles: an element and an attribute, read from the model as a
// value of the attribute's kind and written back as a command of the command
// language (attribute_assignment.h), so that access control, claims and
// locks refuse as for an attribute line typed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/attribute_assignment.h"
#include "language/values/zizoz/value_operands.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The first seven words here name properties the dictionary is asked about an attribute through
// ATAINT, ATAHAS, ATALOG and ATATXT. The later ones are dimension words, compared with what the
// getters report to choose a unit conversion or a way of reading a text.
constexpr int32_t kAttributeType = name_code("TYPE");
constexpr int32_t kAttributeSize = name_code("SIZE");
// CXATMM acts on two values of this property: 2 packs the name's first four characters into a
// code, 3 looks the name up as an attribute. With another value the qualifier stays 0.
constexpr int32_t kAttributeQualifier = name_code("QUAL");
constexpr int32_t kAttributeName = name_code("NAME");
constexpr int32_t kAttributeUnit = name_code("UNIT");
constexpr int32_t kIdentifierList = name_code("IDLIST");
// Asked by CXATAS before an assignment, and only for attributes the dictionary describes.
constexpr int32_t kMacroSettable = name_code("MACSET");
// An identifier list's entry: the reference and the element type.
constexpr int32_t kIdentifierEntryWords = 3;
// Values in these four dimensions are held in millimetres or their powers. Distance, area and
// volume are divided by 25.4, its square or its cube when the distance unit is not millimetres; a
// bore keeps its millimetres in SIZE.
constexpr int32_t kDistanceDimension = name_code("DIST");
constexpr int32_t kBoreDimension = name_code("BORE");
constexpr int32_t kAreaDimension = name_code("SQDI");
constexpr int32_t kVolumeDimension = name_code("CUDI");
// The dimensions a text of the typed-text dimension is read by: the
// getter leaves the value's own dimension in the slot.
constexpr int32_t kTypedTextDimension = name_code("EVAL");
// Also put in the dimension slot before a typed text is read, so a getter that leaves the slot
// alone yields a text without a unit.
constexpr int32_t kPlainDimension = name_code("NONE");
constexpr int32_t kUnknownDimension = name_code("UNKN");
constexpr int32_t kLogicalDimension = name_code("LOGI");
constexpr int32_t kReferenceDimension = name_code("REFC");
constexpr int32_t kElementDimension = name_code("ELEM");
constexpr int32_t kWordDimension = name_code("NAMC");
// A value in bore units that is not a nominal bore.
constexpr int32_t kSpecialBoreDimension = name_code("DONE");
// The getters' status for an attribute that holds nothing. The readers here mostly let it through
// as an unset value or an empty array instead of an error.
constexpr int32_t kHandleNoValue = 223;
// Status from GATWRT when the index lies past the last word; word_values ends its loop on it.
constexpr int32_t kHandleFewerValues = 226;
constexpr std::size_t kHandleTextLimit = 256;

// kind_of fills these straight from the dictionary's TYPE number, so the order and the start at 1
// must stay: 4 has to remain text and 8 position.
enum Kind { kKindInteger = 1, kKindReal, kKindLogical, kKindText, kKindReference, kKindWord, kKindDirection, kKindPosition, kKindOrientation };

// What a handle names.
struct Handle {
    // The two-word reference from the handle's REF member, passed with element_type to each
    // getter.
    std::array<int32_t, 2> element{};
    int32_t element_type = 0;
    // The attribute's code from the HASH member, stored there as a real and cut back to an
    // integer.
    int32_t attribute = 0;
    // The macro type name of the handle: DBATT selects one value, while the two DBATTQUAL types
    // stand for an attribute still lacking its qualifier.
    std::string type;
};

// Fills the handle from the REF and HASH members and returns false when either cannot be read. The
// handle may then be partly filled, so callers leave at once without using it.
bool read_handle(int32_t token, Handle& handle) {
    double code = 0.0;
    if (!cx_reference_of(ZEKGSM(token, "REF"), handle.element, handle.element_type) ||
        !ZEKGOR(token, "HASH", code)) {
        return false;
    }
    handle.attribute = static_cast<int32_t>(code);
    handle.type = nx_type_name(token);
    return true;
}

// Reads a numeric member as an integer, with the fraction cut off. The fallback is used when
// ZEKGOR finds no value, which is how dereference tells an index that was given from one left out.
int32_t member_integer(int32_t token, std::string_view member, int32_t otherwise) {
    double value = 0.0;
    return ZEKGOR(token, member, value) ? static_cast<int32_t>(value) : otherwise;
}

// Gets the attribute's name for a message. The dictionary hands it over one character a word, at
// most 12 here; the status is not consulted, so a length left at 0 gives an empty name.
std::string attribute_name(int32_t attribute) {
    std::array<int32_t, 12> text{};
    int32_t length = 0;
    int32_t status = 0;
    ATATXT(attribute, kAttributeName, text, static_cast<int32_t>(text.size()), length, status);
    std::string name;
    for (int32_t i = 0; i < length && i < 12; ++i) name += static_cast<char>(text[static_cast<std::size_t>(i)]);
    return name;
}

// The error for using a handle before its qualifier is chosen: 800 when a number is wanted, 801
// for a word. The attribute's name must be set first, because the message is made with it.
int32_t qualifier_error(const Handle& handle) {
    zek_set_message_name(1, attribute_name(handle.attribute));
    return ZEKCEO(2, handle.type == "DBATTQUALINT" ? 800 : 801, true);
}

bool is_qualifier_handle(const Handle& handle) {
    return handle.type == "DBATTQUALINT" || handle.type == "DBATTQUALWORD";
}

int32_t getter_error(int32_t status) { return ZEKCEO(2, status, true); }

// The attribute's kind and number of values; false with the error.
bool kind_of(int32_t attribute, int32_t& kind, int32_t& size, int32_t& error) {
    // A failed TYPE ends the read with an error, since no getter can be chosen without a kind. A
    // failed SIZE is taken as one value. The error argument is written only when false is
    // returned.
    int32_t status = 0;
    ATAINT(attribute, kAttributeType, kind, status);
    if (status != 0) {
        error = getter_error(status);
        return false;
    }
    ATAINT(attribute, kAttributeSize, size, status);
    if (status != 0) size = 1;
    return true;
}

// Turns a millimetre length into the current distance unit: 50.8 stays 50.8 in millimetres and
// becomes 2 otherwise. Only the coordinates of a position pass through here; single reals are
// converted in scalar.
double length_value(double value) {
    return plant_value_services().distance_unit() == kPlantMillimetres ? value : value / 25.4;
}

// The dimension word of a real attribute: DIST, BORE or none.
int32_t dimension_of(int32_t attribute) {
    // A failed query counts as no unit, so the caller goes on without a conversion instead of
    // reporting an error.
    int32_t unit = 0;
    int32_t status = 0;
    ATAHAS(attribute, kAttributeUnit, unit, status);
    return status == 0 ? unit : 0;
}

// One value as a macro variable of the kind: a bore as a BORE (unset for
// 0), a distance in the current distance unit.
int32_t scalar(int32_t kind, int32_t integer, float real, int32_t dimension) {
    // Integers and logicals leave before the dimension is looked at, so a unit never rescales
    // them. Of a logical only the lowest bit counts: 1 and -1 are both true, 2 is false.
    if (kind == kKindInteger) return nx_new_real(integer);
    if (kind == kKindLogical) return nx_new_boolean((integer & 1) != 0);
    if (dimension == kBoreDimension) {
        // SIZE is written in millimetres whatever the units are, because a BORE is converted only
        // when it is turned into a number. For 0 or less SIZE is left out, and that is what makes
        // the bore unset.
        const int32_t bore = ZEKCV(" ", 1, "BORE", 4, false);
        if (real > 0.0F) ZEKSOR(bore, "SIZE", real);
        return bore;
    }
    const PlantValueServices& services = plant_value_services();
    const bool inches = services.distance_unit() != kPlantMillimetres;
    // Powers of the inch follow the dimension: with inches in force 25.4 gives 1 as a distance,
    // 645.16 gives 1 as an area and 16387.064 gives 1 as a volume.
    if (dimension == kDistanceDimension) return nx_new_real(inches ? real / 25.4 : real);
    if (dimension == kAreaDimension) return nx_new_real(inches ? real / (25.4 * 25.4) : real);
    if (dimension == kVolumeDimension) return nx_new_real(inches ? real / (25.4 * 25.4 * 25.4) : real);
    // This one follows the bore unit and not the distance unit, so the two settings can differ and
    // still give the right number.
    if (dimension == kSpecialBoreDimension && services.bore_unit() != kPlantMillimetres) {
        return nx_new_real(real / 25.4);
    }
    return nx_new_real(real);
}

// The values from the first index to the last as one value or an ARRAY.
int32_t numbers(const Handle& handle, int32_t kind, int32_t first, int32_t last, int32_t qualifier, bool single,
                int32_t size) {
    // Room for at least one value, since the single case reads element 0 of both vectors. Indices
    // 2 to 5 give 4, while a reversed range such as 5 to 2 gives 1 instead of a negative size.
    const auto wanted = static_cast<std::size_t>(std::max(last - first + 1, 1));
    std::vector<int32_t> integers(wanted);
    std::vector<float> reals(wanted);
    int32_t count = 0;
    int32_t status = 0;
    int32_t dimension = 0;
    // Integers and logicals share one buffer and keep dimension 0; reals alone bring a dimension
    // back. Both vectors are allocated whatever the kind, so scalar can be given an entry of each.
    if (kind == kKindInteger) {
        GATINT(handle.element, handle.element_type, handle.attribute, first, last, qualifier, integers, count, status);
    } else if (kind == kKindLogical) {
        GATLOG(handle.element, handle.element_type, handle.attribute, first, last, qualifier, integers, count, status);
    } else {
        // Reals are read in the world's frame.
        std::array<int32_t, 2> world{};
        // The world element is found by its name. DNTGTS has no status argument, so success is
        // judged from the kernel's error state, which is cleared once read so that later code does
        // not meet it again.
        DNTGTS(0, name_code("NAME"), "/*", 2, world);
        if (const int32_t failure = db_last_error(); failure != 0) {
            db_set_error(0);
            return ZEKCEO(6, failure, true);
        }
        dimension = read_real_attribute(handle.element, handle.element_type, handle.attribute, first, last, qualifier,
                                        world, reals, count, status);
    }
    // An index without a value is an error only on an attribute with several values, and the
    // message names that index. With size 1 the same status means the attribute is unset and gives
    // an unset variable further down.
    if (status == kHandleNoValue && single && size > 1) {
        zek_set_message_name(1, std::to_string(first));
        return ZEKCEO(2, 752, true);
    }
    if (status != 0 && status != kHandleNoValue) return getter_error(status);
    if (single) {
        // The unset value keeps a type that suits the attribute, BOOLEAN for a logical and REAL
        // for integers and reals alike, matching what scalar would have returned.
        if (status == kHandleNoValue || count < 1) return nx_new_unset(kind == kKindLogical ? "BOOLEAN" : "REAL");
        return scalar(kind, integers[0], reals[0], dimension);
    }
    const int32_t array = nx_new_unset("ARRAY");
    // Bounded by both the getter's count and the room made, so a larger count cannot read past the
    // vectors. The array is numbered from 1 whatever the first index was: values 3 to 5 arrive as
    // 1 to 3.
    for (int32_t i = 0; i < count && static_cast<std::size_t>(i) < wanted; ++i) {
        int32_t failure = 0;
        const auto at = static_cast<std::size_t>(i);
        ZEKRCE(array, i + 1, scalar(kind, integers[at], reals[at], dimension), failure);
    }
    return array;
}

// Reads a position, direction or orientation as three numbers and returns them as a value tied to
// the element's owner. The owner is fetched first, because the finished value needs it as its
// frame of reference.
int32_t geometric(const Handle& handle, int32_t kind, int32_t qualifier) {
    std::array<int32_t, 2> owner{};
    int32_t owner_type = 0;
    int32_t status = 0;
    DBOWNR(handle.element, handle.element_type, owner, owner_type, status);
    if (status != 0) {
        // The kernel's error is copied before it is cleared; the other way round the message would
        // carry 0.
        const int32_t failure = db_last_error();
        db_set_error(0);
        return ZEKCEO(6, failure, true);
    }
    std::array<float, 3> values{};
    const std::array<int32_t, 2> own_frame{};
    if (kind == kKindPosition) {
        GATPOS(handle.element, handle.element_type, handle.attribute, qualifier, own_frame, 0, values, status);
    } else if (kind == kKindDirection) {
        GATDIR(handle.element, handle.element_type, handle.attribute, qualifier, own_frame, 0, values, status);
    } else {
        // Reached for each kind that is neither position nor direction, since dereference sends
        // what its own cases do not name to this method.
        GATORI(handle.element, handle.element_type, handle.attribute, qualifier, own_frame, 0, values, status);
    }
    if (status != 0 && status != kHandleNoValue) return getter_error(status);
    std::array<double, 3> numbers{values[0], values[1], values[2]};
    // Only coordinates are lengths. Converting the numbers of a direction or an orientation would
    // change their meaning.
    if (kind == kKindPosition) {
        for (double& number : numbers) number = length_value(number);
    }
    const std::string_view type = kind == kKindPosition ? "POSITION" : kind == kKindDirection ? "DIRECTION" : "ORIENTATION";
    return cx_new_value(type, numbers, owner, owner_type);
}

// The whole text as a number.
bool text_number(const std::string& text, double& number) {
    // Blanks are dropped at the end only, and from_chars skips none at the start and takes no plus
    // sign. So "12.5  " is 12.5, while " 12.5", "+12.5" and "12mm" are no numbers. Infinity and
    // NaN parse but are turned down by the last test.
    const std::string_view trimmed = trim_right(text);
    if (trimmed.empty()) return false;
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, failure] = std::from_chars(trimmed.data(), end, number);
    return failure == std::errc() && stop == end && std::isfinite(number);
}

int32_t text_value(const Handle& handle, int32_t qualifier) {
    std::array<int32_t, kHandleTextLimit> text{};
    int32_t length = 0;
    int32_t status = 0;
    // Typed texts hold a value of varying dimension and are turned into a number, logical,
    // reference or word by cx_typed_text. Other texts are returned as strings, unchanged.
    const bool typed = dimension_of(handle.attribute) == kTypedTextDimension;
    // This must come before GATTXT and the GATPGT below after it: the slot is shared, and without
    // the reset a dimension from an earlier read could be taken for this one's.
    if (typed) GATPSV(kPlainDimension);
    GATTXT(handle.element, handle.element_type, handle.attribute, qualifier, text, length, status);
    if (status != 0 && status != kHandleNoValue) return getter_error(status);
    std::string value;
    for (int32_t i = 0; i < length && static_cast<std::size_t>(i) < text.size(); ++i) {
        value += static_cast<char>(text[static_cast<std::size_t>(i)]);
    }
    if (!typed) return nx_new_string(value);
    int32_t dimension = kPlainDimension;
    GATPGT(dimension);
    return cx_typed_text(value, dimension);
}

// Words are fetched one call at a time, unlike numbers and references. A DBATT has first equal to
// last, so its loop runs once and returns from inside; a range goes on until the first index
// without a word.
int32_t word_values(const Handle& handle, int32_t first, int32_t last, int32_t qualifier, bool single) {
    const int32_t array = single ? 0 : nx_new_unset("ARRAY");
    for (int32_t index = first; index <= last; ++index) {
        std::array<int32_t, kHandleTextLimit> text{};
        int32_t length = 0;
        int32_t status = 0;
        GATWRT(handle.element, handle.element_type, handle.attribute, index, qualifier, text, length, status);
        // Tested before the general stop below, because an index past the end is an error for one
        // value but simply the end of the list for a range.
        if (single && status == kHandleFewerValues) {
            zek_set_message_name(1, std::to_string(first));
            return ZEKCEO(2, 752, true);
        }
        if (status == kHandleNoValue || status == kHandleFewerValues) break;
        if (status != 0) return getter_error(status);
        std::string word;
        for (int32_t i = 0; i < length; ++i) word += static_cast<char>(text[static_cast<std::size_t>(i)]);
        if (single) return nx_new_string(word);
        int32_t failure = 0;
        // The word is stored under its own index, so a range from 3 to 5 fills entries 3 to 5.
        ZEKRCE(array, index, nx_new_string(word), failure);
    }
    // A single word gets here only when its index holds no value; a range gets here with what was
    // collected, perhaps an empty array.
    return single ? nx_new_unset("STRING") : array;
}

// User-defined attributes are not in the dictionary: their own definitions
// say what they take.
bool is_user_defined(int32_t attribute) { return attribute > kLastPlainNameCode; }

// A failed query counts as no, and the attribute is then read as plain references through GATREF.
bool is_identifier_list(int32_t attribute) {
    bool listed = false;
    int32_t status = 0;
    ATALOG(attribute, kIdentifierList, listed, status);
    return status == 0 && listed;
}

// The elements an identifier list names, with their types: two reference
// words and the type an entry.
bool identified_elements(const Handle& handle, int32_t qualifier, int32_t size, std::vector<int32_t>& entries,
                         int32_t& error) {
    // Read into a scratch element, freed on every path.
    const ScratchElement list(std::max(size, 1) * kIdentifierEntryWords, 0);
    int32_t count = 0;
    int32_t status = 0;
    GATIDR(handle.element, handle.element_type, handle.attribute, qualifier, list.element(), count, status);
    if (status != 0 && status != kHandleNoValue) {
        error = getter_error(status);
        return false;
    }
    // The getter's count is held to the whole entries the scratch element really has: with 12
    // words there are 4 entries, so a count of 5 becomes 4. A missing value gives 0 and an empty
    // list, not an error.
    const int32_t held = std::max(HQLNIR(list.element()), 0) / kIdentifierEntryWords;
    const int32_t n = status == 0 ? std::clamp(count, 0, held) : 0;
    entries.assign(static_cast<std::size_t>(n) * kIdentifierEntryWords, 0);
    if (n > 0) HGETIA(list.element(), 1, entries, static_cast<int32_t>(entries.size()));
    return true;
}

// Collects references from one of two sources, an identifier list or GATREF, into the same pairs
// of words, and then wraps them as DBREF values. An empty single read gives an unset DBREF; an
// empty range gives an empty array.
int32_t reference_values(const Handle& handle, int32_t first, int32_t last, int32_t qualifier, bool single,
                         int32_t size) {
    // Counts references, not words; the buffer is twice as long because a reference takes two.
    // Indices 1 to 3 need 6 words.
    const auto wanted = static_cast<std::size_t>(std::max(last - first + 1, 1));
    std::vector<int32_t> references(wanted * 2);
    std::vector<int32_t> types;
    int32_t count = 0;
    int32_t status = 0;
    if (is_identifier_list(handle.attribute)) {
        std::vector<int32_t> entries;
        int32_t error = 0;
        if (!identified_elements(handle, qualifier, size, entries, error)) return error;
        // The list's entries from the first index to the last.
        for (std::size_t at = static_cast<std::size_t>(std::max(first, 1) - 1) * kIdentifierEntryWords;
             at + kIdentifierEntryWords <= entries.size() && static_cast<std::size_t>(count) < wanted;
             at += kIdentifierEntryWords) {
            references[static_cast<std::size_t>(count) * 2] = entries[at];
            references[static_cast<std::size_t>(count) * 2 + 1] = entries[at + 1];
            types.push_back(entries[at + 2]);
            ++count;
        }
    } else {
        GATREF(handle.element, handle.element_type, handle.attribute, first, last, qualifier, references, count,
               status);
        if (status != 0 && status != kHandleNoValue) return getter_error(status);
    }
    // Identifier lists bring the element type along, so it is used as it is. For GATREF the types
    // vector is empty and CGETTY is asked for each reference.
    const auto dbref = [&](std::size_t i) {
        const int32_t value = ZEKCV(" ", 1, "DBREF", 5, false);
        const std::array<int32_t, 2> reference{references[i * 2], references[i * 2 + 1]};
        cx_set_reference(value, reference, i < types.size() ? types[i] : CGETTY(reference));
        return value;
    };
    if (single) return count < 1 ? ZEKCV(" ", 1, "DBREF", 5, false) : dbref(0);
    const int32_t array = nx_new_unset("ARRAY");
    for (int32_t i = 0; i < count && static_cast<std::size_t>(i) < wanted; ++i) {
        int32_t failure = 0;
        ZEKRCE(array, i + 1, dbref(static_cast<std::size_t>(i)), failure);
    }
    return array;
}

// The one place that turns a handle into its value; CXATDR and CXATIX both go through it. It
// settles the kind, the qualifier and the index range, then hands over to the reader for that
// kind. Errors come back as the returned value.
int32_t dereference(const Handle& handle, int32_t token) {
    if (is_qualifier_handle(handle)) return qualifier_error(handle);
    int32_t kind = 0;
    int32_t size = 1;
    int32_t error = 0;
    if (!kind_of(handle.attribute, kind, size, error)) return error;
    const int32_t qualifier = member_integer(token, "QUALIFIER", 0);
    const bool single = handle.type == "DBATT";
    // With INDEXBEG 3 alone the range is 3 to 3; with INDEXEND 4 alone it is 1 to 4; with neither
    // it is 1 to the attribute's size. A DBATT uses INDEX, or 1, for both ends.
    const int32_t first = single ? member_integer(token, "INDEX", 1) : member_integer(token, "INDEXBEG", 1);
    // INDEXBEG alone selects its one value.
    const bool begin_given = !single && member_integer(token, "INDEXBEG", 0) != 0;
    const int32_t last = single ? first : member_integer(token, "INDEXEND", begin_given ? first : size);
    switch (kind) {
        case kKindInteger:
        case kKindReal:
        case kKindLogical: return numbers(handle, kind, first, last, qualifier, single, size);
        case kKindText: return text_value(handle, qualifier);
        case kKindReference: return reference_values(handle, first, last, qualifier, single, size);
        case kKindWord: return word_values(handle, first, last, qualifier, single);
        default: return geometric(handle, kind, qualifier);
    }
}

}  // namespace

// Makes the value a typed text stands for. Each branch needs both a fitting dimension and a text
// that parses; whatever fails falls through to the end and is returned as a plain string, so no
// text is refused.
int32_t cx_typed_text(const std::string& text, int32_t dimension) {
    double number = 0.0;
    const bool real = text_number(text, number);
    if (dimension == kBoreDimension && real) return scalar(kKindReal, 0, static_cast<float>(number), dimension);
    // Only a distance is rescaled by scalar; plain and unknown dimensions pass through as the
    // number itself. The number goes through single precision, as reals read from the model do.
    if ((dimension == kDistanceDimension || dimension == kPlainDimension || dimension == kUnknownDimension) && real) {
        return scalar(kKindReal, 0, static_cast<float>(number), dimension);
    }
    if (dimension == kLogicalDimension) {
        // Both spellings are compared at five characters, so the blank after TRUE belongs to the
        // text.
        if (text == "TRUE ") return nx_new_boolean(true);
        if (text == "FALSE") return nx_new_boolean(false);
    }
    if (dimension == kReferenceDimension || dimension == kElementDimension) {
        std::array<int32_t, 2> reference{};
        char slash = 0;
        char equals = 0;
        // The expected form is "=123/456", which gives the words 123 and 456. All four items must
        // be read and both marks must match before the reference is used.
        if (std::sscanf(text.c_str(), " %c%d%c%d", &equals, &reference[0], &slash, &reference[1]) == 4 &&
            equals == '=' && slash == '/') {
            const int32_t dbref = ZEKCV(" ", 1, "DBREF", 5, false);
            cx_set_reference(dbref, reference, CGETTY(reference));
            return dbref;
        }
    }
    // The text holds a word's numeric code, which HSHTXT turns back into letters. A number with a
    // fraction cannot be a code and stays a string.
    if (dimension == kWordDimension && real && number == std::trunc(number)) {
        std::array<int32_t, kHandleTextLimit> name{};
        int32_t length = 0;
        HSHTXT(static_cast<int32_t>(number), name, static_cast<int32_t>(name.size()), length);
        std::string word;
        for (int32_t i = 0; i < length; ++i) word += static_cast<char>(name[static_cast<std::size_t>(i)]);
        return nx_new_string(word);
    }
    return nx_new_string(text);
}


// Reads the value a handle stands for. Failures are delivered as the returned token; the two
// trailing arguments are not used.
int32_t CXATDR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATDR");
    Handle handle;
    if (tokens.empty() || !read_handle(tokens[0], handle)) return cx_missing(1, "DEREFERENCE");
    return dereference(handle, tokens[0]);
}

int32_t CXATAS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATAS");
    Handle handle;
    if (tokens.size() < 2 || !read_handle(tokens[0], handle)) return cx_missing(1, "ASSIGN");
    // An assignment yields no value for an expression to look at, so these refusals are also
    // recorded with ZEKSER besides being returned.
    const auto refuse = [](int32_t error) {
        ZEKSER(error);
        return error;
    };
    if (is_qualifier_handle(handle)) return refuse(qualifier_error(handle));
    // The dictionary has no entry for a user-defined attribute, so asking it would refuse each of
    // them. They go straight on to the command, which decides.
    if (!is_user_defined(handle.attribute)) {
        bool settable = true;
        int32_t status = 0;
        ATALOG(handle.attribute, kMacroSettable, settable, status);
        if (status != 0) return refuse(getter_error(status));
        if (!settable) {
            zek_set_message_name(1, attribute_name(handle.attribute));
            return refuse(ZEKCEO(2, 791, true));
        }
    }
    // The value becomes a command of the command language, which reports its
    // own failures at once.
    return zek_dbatt_assign(tokens.first(2), 2);
}

// Lists the indices that hold values by reading the attribute and collecting the keys of the
// result, so the values are fetched in full just to learn their indices.
int32_t CXATIX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATIX");
    Handle handle;
    if (tokens.empty() || !read_handle(tokens[0], handle)) return cx_missing(1, "INDICES");
    // A DBATTQUALWORD is not stopped here; dereference answers it with error 801, which the type
    // test after the read hands back.
    if (handle.type == "DBATTQUALINT") return qualifier_error(handle);
    const int32_t values = dereference(handle, tokens[0]);
    if (nx_type_name(values) == "ERROR") return values;
    const int32_t indices = nx_new_unset("ARRAY");
    int32_t index = 0;
    int32_t element = 0;
    int32_t next = 1;
    // The first call starts the walk and later ones continue it, so restart must be true exactly
    // once. Only the keys are kept, packed into entries 1, 2, 3 and so on even where the source
    // has gaps.
    for (bool restart = true; ZEKNAI(values, restart, false, index, element); restart = false) {
        int32_t failure = 0;
        ZEKRCE(indices, next++, nx_new_real(index), failure);
    }
    return indices;
}

namespace {

// A DBATT or DBARRATT on the qualifier of the handle's attribute.
int32_t qualified_handle(int32_t token, const Handle& handle, int32_t qualifier) {
    int32_t kind = 0;
    int32_t size = 1;
    int32_t error = 0;
    if (!kind_of(handle.attribute, kind, size, error)) return error;
    // These kinds are one value however many numbers they take: a position of size 3 becomes a
    // DBATT, while three reals become a DBARRATT. References, words, integers and logicals follow
    // the size alone.
    const bool single_kind = kind == kKindText || kind == kKindDirection || kind == kKindPosition || kind == kKindOrientation;
    const std::string_view type = size > 1 && !single_kind ? "DBARRATT" : "DBATT";
    const int32_t result = ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false);
    // The element is copied from the old handle's REF. Together with HASH and QUALIFIER this gives
    // the new handle all that read_handle and dereference look for.
    if (const int32_t member = ZEKGSM(result, "REF"); member != 0) ZEKCPV(member, ZEKGSM(token, "REF"));
    ZEKSOR(result, "HASH", handle.attribute);
    ZEKSOR(result, "QUALIFIER", qualifier);
    return result;
}

}  // namespace

// Chooses a qualifier by number. No attribute value is read yet: the result is a new handle, and a
// qualifier that does not fit shows up only when that handle is dereferenced.
int32_t CXATQI(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATQI");
    Handle handle;
    if (tokens.empty() || !read_handle(tokens[0], handle)) return cx_missing(1, "GETINDEXED");
    double qualifier = 0.0;
    if (tokens.size() < 2 || !nx_real_value(tokens[1], qualifier)) return cx_missing(2, "GETINDEXED");
    return qualified_handle(tokens[0], handle, static_cast<int32_t>(qualifier));
}

// Chooses a qualifier by name, turning the name into the code the attribute's qualifier kind calls
// for, and then builds the same sort of handle as CXATQI.
int32_t CXATMM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATMM");
    Handle handle;
    if (tokens.empty() || !read_handle(tokens[0], handle)) return cx_missing(1, "ATTRIBUTE");
    std::string name;
    if (tokens.size() < 2 || !nx_string_value(tokens[1], name)) return cx_missing(2, "ATTRIBUTE");
    // Upper case is needed before the lookups and the packing, so "bore" and "BORE" give the same
    // code. The unsigned char keeps toupper defined for characters above 127.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    int32_t kind = 0;
    int32_t status = 0;
    ATAINT(handle.attribute, kAttributeQualifier, kind, status);
    int32_t qualifier = 0;
    if (kind == 2) {
        // Four characters are all that count: "POSITION" and "POSI" give the same qualifier.
        qualifier = name_code_rule::pack_plain(name.substr(0, 4), std::min<std::size_t>(name.size(), 4));
    } else if (kind == 3) {
        // A leading colon marks a user-defined attribute, looked up through LXNAME with the colon
        // removed. Other names go through the dictionary's ATASYN. A name neither knows is an
        // error, never qualifier 0.
        if (name.starts_with(':')) {
            const std::vector<int32_t> given(name.begin() + 1, name.end());
            int32_t definition = 0;
            if (!LXNAME(given, static_cast<int32_t>(given.size()), definition, qualifier)) {
                return ZEKCEO(99, 532, true);
            }
        } else {
            const std::vector<int32_t> given(name.begin(), name.end());
            int32_t type = 0;
            bool found = false;
            ATASYN(given, static_cast<int32_t>(given.size()), qualifier, type, found);
            if (!found) {
                zek_set_message_name(1, name);
                return ZEKCEO(2, 805, true);
            }
        }
    }
    return qualified_handle(tokens[0], handle, qualifier);
}

// Needs just the HASH member for the attribute's name and then answers with error 801; no element
// is read and no list is built.
int32_t CXATAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXATAM");
    double code = 0.0;
    if (tokens.empty() || !ZEKGOR(tokens[0], "HASH", code)) return cx_missing(1, "ATTRIBUTES");
    zek_set_message_name(1, attribute_name(static_cast<int32_t>(code)));
    return ZEKCEO(2, 801, true);
}

}  // namespace krv
