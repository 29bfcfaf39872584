// The p-line block decoded into the request the geometry back end answers:
// the element and p-line, where along it, and the line or point whose
// nearest point on the p-line is asked, carried into the element's system.
#include <algorithm>
#include <array>
#include <bit>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/pline_operands.h"
#include "language/values/ppointlib/ppoint_words.h"
#include "language/values/position_operands.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace pline_blocks {
namespace {

using Reference = std::array<int32_t, 2>;
using Vector = std::array<float, 3>;
namespace w = pline_request;

constexpr int32_t kPlineForm = 11;
using ppoint_words::kNotABlock;
using ppoint_words::kNotCurrent;
// Returned when the block names a key that is neither found on the element nor the element's own
// key.
constexpr int32_t kKeyNotFound = 261;
constexpr int32_t kNoVectors = 132;
// The nearest-approach state before any candidate.
constexpr float kNoCandidate = 1.0E9F;

namespace item {
// Codes 22, 24, 27, 28, 32, 33, 35 and 36 stand alone. Codes 25 and 26 take one word; 29 and 30
// take an optional sub-block announced by 23; 34 takes two sub-blocks and 37 one. A 23 met
// anywhere else makes the block invalid.
constexpr int32_t kCutback = 22;
constexpr int32_t kValueFollows = 23;
constexpr int32_t kFromEnd = 24;
constexpr int32_t kAxis = 25;
constexpr int32_t kFromPline = 26;
constexpr int32_t kOpposite = 27;
constexpr int32_t kFromStart = 28;
constexpr int32_t kDistance = 29;
constexpr int32_t kProportion = 30;
constexpr int32_t kNormal = 32;
constexpr int32_t kViaSpine = 33;
constexpr int32_t kNearLine = 34;
constexpr int32_t kBound = 35;
constexpr int32_t kUnbound = 36;
constexpr int32_t kThrough = 37;
}  // namespace item

// Elements that stand for the generic section they lie in.
constexpr std::array<int32_t, 3> kSectionParts{name_code("SPINE"), name_code("POINSP"), name_code("CURVE")};
constexpr int32_t kGenericSection = name_code("GENSEC");
using ppoint_words::kOffsetDirection;
using ppoint_words::kOffsetPosition;
constexpr int32_t kNeutralAxis = name_code("NA");
constexpr int32_t kDefaultPoint = name_code("Y");
constexpr int32_t kAnyKey = name_code("ANY");
constexpr int32_t kOwnKey = name_code("JUSL");
constexpr int32_t kPlineKey = name_code("PKEY");
constexpr int32_t kUnknownLength = name_code("UNKN");
constexpr int32_t kDistanceMillimetres = name_code("MM");
constexpr float kMillimetresPerInch = 25.4F;

// Working state of one decoding. run() reads the block from left to right into the members and
// write() copies them out, so the members hold usable values even when run() stops early. Both
// spans refer to the caller's storage, which must outlive the object.
class Decoder {
public:
    Decoder(std::span<const int32_t> block, std::span<int32_t, kPlineRequestWords> request)
        : block_(block), request_(request) {}

    // Returns the first non-zero status. It may move the current element on the way, so the caller
    // holds the stack guard.
    int32_t run() {
        std::fill(request_.begin(), request_.end(), 0);
        // The two references start equal, but only element_ follows an identified element. start_
        // and its owner stay fixed because line() needs them as the frame of the user's
        // coordinates.
        element_ = start_ = current_reference();
        type_ = start_type_ = current_element_type();
        EXOWN(start_, start_type_, start_owner_, start_owner_type_);
        // The first word counts the whole block, itself included, and the smallest block is
        // length, form and key. In {5, 11, key, 25, code} the items begin at index 3 and the
        // length covers all five words. The size is tested first so that word 0 exists when it is
        // read.
        if (block_.size() < 3 || block_[0] < 3 || static_cast<std::size_t>(block_[0]) > block_.size()) {
            return kNotABlock;
        }
        block_ = block_.first(static_cast<std::size_t>(block_[0]));
        if (block_[1] != kPlineForm) return kNotABlock;
        key_ = block_[2];
        at_ = 3;
        // Each pass uses at least the item's code word, so the loop ends.
        while (at_ < block_.size()) {
            if (const int32_t status = item(); status != 0) return status;
        }
        // The search waits until all items are read, because it depends on the final element, key
        // and bound setting. Without a BOUND or UNBOUND item bounded_ is still -1 and a line that
        // was read is only stored.
        if (bounded_ >= 0) {
            if (const int32_t status = nearest(); status != 0) return status;
        }
        return 0;
    }

    // Floats go into the integer request as bit patterns, so readers must use bit_cast and not a
    // numeric conversion. It is called after failures too, with whatever had been decoded by then.
    void write(int32_t status) const {
        put(w::kElement, element_);
        request_[w::kType] = type_;
        put(w::kStartElement, start_);
        request_[w::kStartType] = start_type_;
        request_[w::kKey] = key_;
        request_[w::kProportion] = std::bit_cast<int32_t>(proportion_);
        request_[w::kDistance] = std::bit_cast<int32_t>(distance_);
        request_[w::kFromEnd] = from_end_ ? 1 : 0;
        request_[w::kWhichEnd] = which_end_;
        request_[w::kViaSpine] = via_spine_ ? 1 : 0;
        request_[w::kPointCode] = point_;
        request_[w::kAttribute] = attribute_;
        request_[w::kStatus] = status;
        for (std::size_t i = 0; i < 3; ++i) {
            request_[w::kLinePosition + i] = std::bit_cast<int32_t>(line_position_[i]);
            request_[w::kLineDirection + i] = std::bit_cast<int32_t>(line_direction_[i]);
        }
        request_[w::kBounded] = bounded_;
        request_[w::kNamed] = named_;
    }

    const Reference& element() const { return element_; }

private:
    void put(std::size_t at, const Reference& reference) const {
        request_[at] = reference[0];
        request_[at + 1] = reference[1];
    }

    // At the end of the block it returns false and leaves value as it was.
    bool word(int32_t& value) {
        if (at_ >= block_.size()) return false;
        value = block_[at_++];
        return true;
    }

    // A sub-block starts with its own length, which counts that word, and the span handed out
    // keeps it for the evaluators. The length is compared with what remains: with 9 words and at_
    // at 4, it may be 1 to 5. On failure at_ does not move.
    bool sub_block(std::span<const int32_t>& sub) {
        if (at_ >= block_.size()) return false;
        const int32_t length = block_[at_];
        if (length < 1 || static_cast<std::size_t>(length) > block_.size() - at_) return false;
        sub = block_.subspan(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return true;
    }

    // Applies an OPPOSITE already read; one that comes later flips the stored code itself. The
    // sign therefore comes out the same whichever item is first.
    void point_code(int32_t code) { point_ = opposite_ ? -code : code; }

    // An axis outranks a place: "X DIR" at a proportion is a direction there.
    void note_named(int32_t kind) {
        switch (kind) {
            case item::kAxis: named_ = pline_named::kAxis; return;
            case item::kViaSpine:
            case item::kFromPline:
            case item::kFromEnd:
            case item::kFromStart:
            case item::kDistance:
            case item::kProportion:
            case item::kNearLine:
            case item::kThrough:
            case item::kBound:
            // The maximum keeps an axis noted earlier, which relies on kAxis comparing above
            // kPlace.
            case item::kUnbound: named_ = std::max(named_, pline_named::kPlace); return;
            default: return;
        }
    }

    // An unknown code has to end the decoding, because the number of words belonging to it cannot
    // be known.
    int32_t item() {
        int32_t kind = 0;
        int32_t value = 0;
        // The result can be ignored here: run() calls item() only while a word is left.
        word(kind);
        note_named(kind);
        switch (kind) {
            case ppoint_words::kElementItem: return identified();
            case ppoint_words::kAttributeItem:
                if (!word(attribute_)) return kNotABlock;
                // An offset is measured from the neutral axis unless a later item names another
                // p-line.
                if (attribute_ == kOffsetDirection || attribute_ == kOffsetPosition) point_code(kNeutralAxis);
                return 0;
            // which_end_ takes three values: 1 when nothing is said, 2 for the cutback end and 0
            // for the normal one.
            case item::kCutback: which_end_ = 2; return 0;
            case item::kNormal: which_end_ = 0; return 0;
            case item::kViaSpine: via_spine_ = true; return 0;
            case item::kAxis:
            case item::kFromPline:
                if (!word(value)) return kNotABlock;
                point_code(value);
                return 0;
            case item::kOpposite:
                opposite_ = true;
                point_ = -point_;
                return 0;
            case item::kFromEnd: from_end_ = true; return 0;
            case item::kFromStart: from_end_ = false; return 0;
            case item::kDistance: return real_item(distance_, true);
            case item::kProportion: return real_item(proportion_, false);
            case item::kNearLine: return line(true);
            case item::kThrough: return line(false);
            case item::kBound:
            case item::kUnbound: bounded_ = kind == item::kBound ? 1 : 0; return 0;
            default: return kNotABlock;
        }
    }

    // Replaces the request element by the one the sub-block identifies, and lifts a part of a
    // generic section to the section itself.
    int32_t identified() {
        std::span<const int32_t> sub;
        if (!sub_block(sub)) return kNotABlock;
        Reference found{};
        int32_t type = 0;
        int32_t status = 0;
        IDEVS2(sub, false, found, type, status);
        if (status != 0) return status;
        // Set before the climb to the section, so that if the climb fails the message names the
        // part that was identified.
        element_ = found;
        type_ = type;
        if (std::find(kSectionParts.begin(), kSectionParts.end(), type) == kSectionParts.end()) return 0;
        // The climb changes the current element; the guard undoes that on return, so later items
        // are still evaluated from where the decoding began.
        const DB_StackGuard kept;
        DGOTO(found);
        db_clear_error();
        IDUN(kGenericSection, status);
        if (status != 0) return kNotCurrent;
        element_ = current_reference();
        type_ = kGenericSection;
        return 0;
    }

    // DISTANCE or PROPORTION, with a value or without one (0).
    int32_t real_item(float& target, bool distance) {
        // Cleared first, so that the phrase without a value means 0.
        target = 0.0F;
        // Only looks at the next word: if it does not announce a value, it is left for run() to
        // read as the next item.
        if (at_ >= block_.size() || block_[at_] != item::kValueFollows) return 0;
        ++at_;
        std::span<const int32_t> sub;
        if (!sub_block(sub)) return kNotABlock;
        int32_t dimension = 0;
        int32_t status = 0;
        EXEVRE(sub, false, target, dimension, status);
        if (status != 0) return status;
        // A number given without a unit is read in the current distance unit. When that is not
        // millimetres it is taken as inches, so 2 becomes 50.8. A value whose unit is known, and a
        // proportion, stay as they are.
        if (distance && dimension == kUnknownLength && QDISUN() != kDistanceMillimetres) target *= kMillimetresPerInch;
        return 0;
    }

    // Evaluates the next sub-block in the frame of the starting element's owner. A value of
    // another kind than wanted (1 position, 2 direction) is refused even though it evaluated well.
    int32_t evaluated(int32_t wanted, Vector& value) {
        std::span<const int32_t> sub;
        if (!sub_block(sub)) return kNotABlock;
        int32_t kind = 0;
        std::array<int32_t, 3> flags{};
        int32_t status = 0;
        DOEVST(sub, start_owner_, start_owner_type_, kind, value, flags, status);
        if (status != 0) return status;
        return kind == wanted ? 0 : kNotABlock;
    }

    // NEAR a direction THROUGH a position, or THRU a position alone: read in
    // the frame of the owner of the element the evaluation started from and
    // carried into the request element's system.
    int32_t line(bool with_direction) {
        Vector direction{};
        Vector position{};
        // The block holds the direction before the position, so the reading order matters. For a
        // position alone the direction stays zero, and is still zero after the rotation below.
        if (with_direction) {
            if (const int32_t status = evaluated(2, direction); status != 0) return status;
        }
        if (const int32_t status = evaluated(1, position); status != 0) return status;
        std::array<float, 12> transform{};
        int32_t status = 0;
        // Uses element_ as it is at this item, so the item that identifies the element has to come
        // before the line in the block.
        CSTRAM(transform, element_, start_owner_, status);
        if (status != 0) {
            MRSREF(1, element_);
            return kNotCurrent;
        }
        // Words 0 to 8 hold the rotation by columns and 9 to 11 the shift. With columns (0,1,0),
        // (-1,0,0), (0,0,1) and shift (100,0,0), position (5,0,0) becomes (100,5,0), while
        // direction (1,0,0) becomes (0,1,0), since directions take no shift.
        for (std::size_t i = 0; i < 3; ++i) {
            line_direction_[i] = 0.0F;
            line_position_[i] = transform[9 + i];
            for (std::size_t k = 0; k < 3; ++k) {
                line_direction_[i] += transform[3 * k + i] * direction[k];
                line_position_[i] += transform[3 * k + i] * position[k];
            }
        }
        return 0;
    }

    // The point of the p-line nearest the line or point, as a distance from
    // the p-line's start: ANY takes the nearest p-line of the element and
    // then stands for that p-line's key (the element's own key when it was
    // the member's axis), a key names its p-line. BOUND keeps the point
    // between the p-line's ends.
    int32_t nearest() {
        // The attribute reads below, own_key() among them, work on the current element, which is
        // therefore moved to the request element for the length of this method.
        const DB_StackGuard kept;
        DGOTO(element_);
        db_clear_error();
        // The one setting governs both ends of the p-line.
        const int32_t clamp = bounded_ > 0 ? 1 : 0;
        const std::array<int32_t, 4> flags{clamp, clamp, 0, 0};
        float best = kNoCandidate;
        float best2 = kNoCandidate;
        float along = 0.0F;
        float second = 0.0F;
        Reference used{};
        Reference pline{};
        int32_t status = 0;
        if (key_ == kAnyKey) {
            GVECPS(pline, line_position_, line_direction_, flags, best, used, along, second, best2, status);
            db_clear_error();
            if (status != 0) return kNoVectors;
            // A null p-line reference in the answer means the member's axis was nearest. The key
            // must become a real one here, since the later calls look the p-line up by it.
            key_ = pline[0] == 0 && pline[1] == 0 ? own_key() : key_of(pline);
        } else {
            Reference set{};
            PIPLID(key_, pline, set, status);
            if (status != 0) {
                // The element's own key may have no p-line behind it. The null reference then
                // passed to GVECPL stands for the member's axis; any other key without a p-line is
                // an error.
                if (key_ != own_key()) return kKeyNotFound;
                pline = Reference{};
            }
            GVECPL(pline, line_position_, line_direction_, flags, best, used, along, second, best2, status);
            db_clear_error();
            if (status != 0) return kNoVectors;
        }
        // Overrides what DISTANCE, PROPORTION or FROM END items set, so that the request leads to
        // the point found. With along at 1200 it reads proportion 0, distance 1200, from the
        // start.
        proportion_ = 0.0F;
        distance_ = along;
        from_end_ = false;
        return 0;
    }

    // The element's own p-line key, the neutral axis when it has none.
    static int32_t own_key() {
        int32_t own = 0;
        DGETI(kOwnKey, own);
        // The error state must be read before it is cleared on the next line; an unset key of 0 is
        // treated like a failed read.
        if (db_last_error() != 0 || own == 0) own = kNeutralAxis;
        db_clear_error();
        return own;
    }

    static int32_t key_of(const Reference& pline) {
        // nearest() still has the request element current, so the visit to the p-line is undone
        // here. A p-line that cannot be reached gives key 0.
        const DB_StackGuard kept;
        DGOTO(pline);
        int32_t key = 0;
        if (db_last_error() == 0) DGETI(kPlineKey, key);
        db_clear_error();
        return key;
    }

    std::span<const int32_t> block_;
    std::span<int32_t, kPlineRequestWords> request_;
    std::size_t at_ = 0;
    Reference element_{};
    int32_t type_ = 0;
    Reference start_{};
    int32_t start_type_ = 0;
    std::array<int32_t, 2> start_owner_{};
    int32_t start_owner_type_ = 0;
    int32_t key_ = 0;
    float proportion_ = 0.0F;
    float distance_ = 0.0F;
    bool from_end_ = false;
    // 1 is the default end; the cutback and normal items change it to 2 and 0.
    int32_t which_end_ = 1;
    bool via_spine_ = false;
    // Y is none of the back end's named axes, so by default a direction is that of the p-line's
    // own run.
    int32_t point_ = kDefaultPoint;
    int32_t named_ = pline_named::kNothing;
    bool opposite_ = false;
    int32_t attribute_ = 0;
    Vector line_position_{};
    Vector line_direction_{};
    // -1 asks for no nearest point, 0 asks with the p-line extended beyond its ends, 1 asks within
    // them.
    int32_t bounded_ = -1;
};

}  // namespace
}  // namespace pline_blocks

// The request is filled in on failure as well, because the caller still needs the element and
// attribute to report what was asked.
void PLEVST(std::span<const int32_t> operand, std::span<int32_t, kPlineRequestWords> request, int32_t& status) {
    using namespace pline_blocks;
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("ppointlib/PLEVST");
    Decoder decoder(operand, request);
    {
        // The guard's scope closes before the error state is cleared and the request written, so
        // the current element is back in place by then.
        const DB_StackGuard kept;
        status = decoder.run();
    }
    db_clear_error();
    decoder.write(status);
    if (status != 0) MRSREF(1, decoder.element());
}

// Unpacks a request written by PLEVST for the back end: references are passed as views into the
// request, and proportion and distance are turned back into floats from their bit patterns.
void pline_point_of(std::span<const int32_t, kPlineRequestWords> request, PlinePoint& point, int32_t& status) {
    namespace at = pline_request;
    const std::span<const int32_t, 2> on(request.data() + at::kElement, 2);
    const std::span<const int32_t, 2> start(request.data() + at::kStartElement, 2);
    PAPDAT(on, start, false, request[at::kKey], std::bit_cast<float>(request[at::kProportion]),
           std::bit_cast<float>(request[at::kDistance]), request[at::kFromEnd] != 0, request[at::kWhichEnd],
           request[at::kViaSpine] != 0, point.position, point.orientation, point.element, point.along, point.pline,
           status);
}

}  // namespace krv
