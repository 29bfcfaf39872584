#pragma once
// Properties of forms elements read and written through FMPROP objects: the
// property's record from its dictionary entry, the generic reader, and the
// typed setters the ASSIGN methods hand a value to, one family per class
// of element (form, gadget, view, input mode) and type of value. A setter
// leaves result 0 or puts an ERROR object of module 61 there.
// Implemented in property_reads.cpp, property_assignment.cpp,
// form_setters.cpp, gadget_setters.cpp, view_setters.cpp and
// input_mode_setters.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The five fields of a property entry.
struct PropertyRecord {
    int32_t read_only = 0;
    int32_t stride = 0;
    int32_t storage = 0;  // member_storage
    int32_t index = 0;
    int32_t count = 0;
};

// Longest texts a property reads or takes, and longest property name.
inline constexpr std::size_t kPropertyTextLimit = 256;
inline constexpr std::size_t kPropertyNameLimit = 64;

namespace property_message {
enum : int32_t {
    WRONG_KIND = 562,
    OUT_OF_RANGE = 567,
    NO_SUCH_TEXT = 578,
    TEXTS_REFUSED = 584,
    TOO_MANY = 585,
    NO_COLOUR = 604,
    NOT_INDEXED = 611,
    READ_ONLY = 614,
    UNSET = 615,
    NOT_CONVERTED = 616,
    WRONG_TYPE = 618,
    REFUSED = 620,
};
}  // namespace property_message

// The property an FMPROP object names: its element, its name as the
// dictionary holds it, and its record.
struct ResolvedProperty {
    int32_t element = 0;
    std::string name;
    PropertyRecord record;
};
// 0 with the property found, else an ERROR object: 567 when its element or
// its dictionary no longer has a property of that name.
int32_t resolve_property(int32_t token, ResolvedProperty& property);

// The property's value as a new local variable: a REAL, BOOLEAN or STRING,
// or an ARRAY of them; an ERROR object (567) for an entry that would reach
// past the element's words or strings.
int32_t FZGGTV(int32_t element, const PropertyRecord& record);

// The text cut to at most limit bytes without splitting a character.
std::string cut_text(std::string_view text, std::size_t limit);

void FZSFPS(int32_t form, int32_t index, int32_t storage, std::string_view text, int32_t& result);
void FZSFPR(int32_t form, int32_t index, int32_t storage, double value, int32_t& result);
void FZSFPB(int32_t form, int32_t index, int32_t storage, bool value, int32_t& result);
void FZSFPA(int32_t form, int32_t index, int32_t storage, int32_t array, int32_t& result);

void FZSGPS(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result);
void FZSGPR(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result);
void FZSGPB(int32_t gadget, int32_t index, int32_t storage, int32_t token, int32_t& result);
void FZSGPA(int32_t gadget, int32_t index, int32_t storage, int32_t array, int32_t& result);

void FZSVPS(int32_t view, int32_t index, int32_t storage, std::string_view text, int32_t& result);
void FZSVPR(int32_t view, int32_t index, int32_t storage, double value, int32_t& result);
void FZSVPB(int32_t view, int32_t index, int32_t storage, bool value, int32_t& result);
void FZSVPA(int32_t view, int32_t index, int32_t storage, int32_t array, int32_t& result);

void FZSIPS(int32_t mode, int32_t index, int32_t storage, std::string_view text, int32_t& result);
void FZSIPR(int32_t mode, int32_t index, int32_t storage, double value, int32_t& result);
void FZSIPB(int32_t mode, int32_t index, int32_t storage, bool value, int32_t& result);
void FZSIPA(int32_t mode, const PropertyRecord& record, int32_t array, int32_t& result);

// ---- What the setters share.
// A setter's status: handled, a value refused (620), or no setter for the
// property and value (618).
namespace setter_status {
enum : int32_t { HANDLED = 0, REFUSED = 1, NO_SETTER = 2 };
}
// The status made into the setter's result (0 when handled).
void finish_setter(int32_t status, int32_t& result);
// The ARRAY's entries converted to the type into a scratch element, which
// the holder deletes; 0 when the array does not convert.
class ConvertedArray {
public:
    ConvertedArray(int32_t array, std::string_view type);
    ~ConvertedArray();
    ConvertedArray(const ConvertedArray&) = delete;
    ConvertedArray& operator=(const ConvertedArray&) = delete;
    int32_t element() const { return element_; }
    bool converted() const { return converted_; }

private:
    int32_t element_ = 0;
    bool converted_ = false;
};
// The kinds that take the view setters and the list readings.
bool is_view_kind(int32_t kind);
bool is_3d_view_kind(int32_t kind);
bool is_list_kind(int32_t kind);
// The text without trailing blanks in capitals.
std::string upper_text(std::string_view text);
// A colour number from 1 to 255 by name, letter case ignored; 0 for none.
int32_t colour_by_name(std::string_view name);
// The token's STRING value, at most 256 characters; false when unset.
bool string_value(int32_t token, std::string& text);

}  // namespace krv
