#pragma once
// One variable as a module switch or the forms save writes it, read back but
// not yet made: the saved token, flags, value, and the tokens of its
// elements, members and target in place of the links. Every record of a
// block is read and checked before one variable is made, so a file that
// breaks the engine's rules changes nothing. Written by ZEKVariable::saveOn,
// read by ZEKVariable::restoreFrom, made and linked by ZEKVariable::restored
// and rebindTokens.
// Implemented in variable_records.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace krv {

class ZEKBinaryStream;
class ZEKObjectDefinition;
class ZEKVariable;

// What reading a record answers (the numbers of the global restore's answers).
namespace zek_record {
inline constexpr int32_t done = 0;
inline constexpr int32_t unreadable = 2;    // the file ends early or cannot be read
inline constexpr int32_t invalid = 3;       // a name, type, value or token breaks the engine's rules
inline constexpr int32_t unknown_type = 4;  // a type name that no definition of the library has
}  // namespace zek_record

// The text a reference whose target was not saved arrives as.
inline constexpr std::string_view kLostReferenceText = "ERROR: This variable did not survive Module Switch";

// The longest STRING a restore takes, in characters.
inline constexpr int32_t kZekLongestRestoredString = 1 << 20;

struct ZEKSavedRecord {
    int32_t token = 0;
    bool set = false;
    bool lvalue = true;
    int32_t undeletable = 0;
    // As read; a built-in type's name may be left out (the code says it).
    std::string type_name;
    int32_t code = 0;
    ZEKObjectDefinition* definition = nullptr;
    double real = 0.0;
    bool boolean = false;
    std::vector<int32_t> text;
    int32_t iteration = -1;
    std::vector<std::pair<int32_t, int32_t>> elements;  // index, element token, in table order
    int32_t target = 0;
    std::vector<std::pair<std::string, int32_t>> members;  // name, member token

    // The tokens this record names of other records.
    template <typename Visit>
    void forEachPart(Visit&& visit) const {
        for (const auto& [index, part] : elements) visit(part);
        for (const auto& [name, part] : members) visit(part);
    }
};

// ZEKVariable::restoreFrom into a record as it was made.
int32_t zek_read_new_record(ZEKBinaryStream& in, ZEKSavedRecord& record);

// Which parts and targets a save writes: those it answers true for.
using ZekSavedFilter = std::function<bool(const ZEKVariable*)>;
// The variable a restored token now names, or null.
using ZekTokenLookup = std::function<ZEKVariable*(int32_t)>;

// Letters, digits and '_', 1 to 64 of them, not beginning with a digit: the
// names of variables, members and types a restore accepts.
bool zek_engine_name(std::string_view name);

// Where each record of a block is, by its token: filled by the check, so
// that the linking after it finds a part's record without a table lookup.
// Open addressing over twice as many slots as records.
class ZekRecordIndex {
public:
    // The record's place in the block; -1 when no record has the token.
    int32_t find(int32_t token) const {
        if (slots_.empty()) return -1;
        for (uint32_t at = home(token);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.place < 0 || slot.token == token) return slot.place;
        }
    }
    bool filled() const { return filled_; }

private:
    friend class ZekRecordChecker;
    struct Slot {
        int32_t token = 0;
        int32_t place = -1;
    };
    uint32_t home(int32_t token) const { return (static_cast<uint32_t>(token) * 2654435769u) >> shift_; }
    // Room for count records.
    void make_room(std::size_t count);
    // False when the token is there already.
    bool enter(int32_t token, int32_t place);

    bool filled_ = false;
    std::vector<Slot> slots_;
    uint32_t mask_ = 0;
    uint32_t shift_ = 32;
};

// Whether a block of records hangs together: tokens unique, at most the
// counter and none that outside knows, every part a record's (or, when outside is given, a token it
// knows), held by one holder and never in a ring, every target known, every
// name unique and naming a record that nothing holds. index, when given, is
// filled by the check that walks the records by their places (the one a
// module switch uses); it answers nothing after the others.
bool zek_records_consistent(std::span<const ZEKSavedRecord> records, int32_t counter,
                            std::span<const std::pair<std::string, int32_t>> names,
                            const std::function<bool(int32_t)>& outside = {}, ZekRecordIndex* index = nullptr);

// Tests only: the check of the first version through hash maps, the one
// through sorted arrays that followed, and the one by places.
enum class ZekRecordCheck { maps, sorted, by_place };
void zek_set_record_check(ZekRecordCheck check);

}  // namespace krv
