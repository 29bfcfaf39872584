#pragma once
// What the system objects' routines share: texts to and from the engine's
// words, the receiver and result of a constructor or conversion, and the
// typed members of a FORMAT with their defaults.
// Implemented in px_values.cpp.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

class ZEKVariable;

// The texts of values are at most this long.
inline constexpr std::size_t kPxTextLimit = 256;

// A STRING value through the character-set conversion, at most 256
// characters (byte codes); nothing when unset or not a STRING.
std::optional<std::string> px_string(int32_t token);
// The STRING member of an object likewise.
std::optional<std::string> px_string_member(int32_t token, std::string_view member);
// Sets a STRING variable's value through the character-set conversion.
void px_set_string(int32_t token, std::string_view text);
// The type name, trimmed.
std::string px_type(int32_t token);

// The result and source of a routine that makes a value of the type: a
// constructor (element 0 of that type) fills element 0 from element 1, a
// conversion fills a new unnamed variable from element 0. The source is 0
// when the call has no such element.
struct PxCall {
    int32_t result = 0;
    int32_t source = 0;
    std::size_t source_at = 0;
};
PxCall px_call(std::span<const int32_t> tokens, std::string_view type);

// Typed members, nothing when unset or of another type.
std::optional<double> px_real_member(int32_t token, std::string_view member);
std::optional<bool> px_boolean_member(int32_t token, std::string_view member);

// The typed members of one object, for a routine that reads several of them
// at every call: each is read straight from the object's variable where
// that gives what the entries above give and no trace would show the
// entries' steps; through the entries otherwise.
class PxMembers {
public:
    explicit PxMembers(int32_t token);
    std::optional<std::string> string(std::string_view member) const;
    std::optional<double> real(std::string_view member) const;
    std::optional<bool> boolean(std::string_view member) const;

private:
    int32_t token_;
    const ZEKVariable* object_ = nullptr;  // null: through the entries
};

// Tests read every member through the entries (off) to compare both ways.
void set_px_direct_member_reads(bool on);

}  // namespace krv
