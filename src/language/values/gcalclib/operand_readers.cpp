// The operand readers of the calculator: compiled blocks, p-point operands
// and line and plane constructions read from the queue copy and evaluated in
// the world.
#include <algorithm>
#include <array>

#include "database/changes/krvdblib/reference_queries.h"
#include "language/values/gcalclib/calc_reading.h"
#include "database/access/pline_values.h"
#include "language/values/pline_operands.h"
#include "language/values/position_operands.h"
#include "language/values/value_with_units.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

static_assert(calc::kWorldType == name_code("WORL"));
constexpr int32_t kCalculatorModule = 62;
constexpr int32_t kPositionWanted = 337;   // a direction where a position is wanted
constexpr int32_t kDirectionWanted = 338;  // a position where a direction is wanted
constexpr int32_t kNoOrientation = 339;

constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;
constexpr int32_t kOrientationKind = 3;

// A plain number as a value block's dimension: taken in the distance unit.
constexpr int32_t kDefaultDimension = 640481;
constexpr int32_t kPlainDimension = 815421;
constexpr int32_t kMillimetres = 531805;
constexpr float kMillimetresPerInch = 25.4F;

// The words of a compiled position block round a point operand: length, the
// compiler's word, the kind, the point subkind and the point's marker.
constexpr int32_t kCompilerWord = 5;
constexpr int32_t kPointSubkind = 34;
constexpr int32_t kPpointMarker = 82;
constexpr int32_t kPinMarker = 87;
constexpr std::size_t kPointHeadWords = 5;

// The recorded part of the copy: its first word is the next-free index of the
// queue it was made from.
int32_t recorded_end(std::span<const int32_t> copy) {
    if (copy.empty()) return 0;
    return std::clamp<int32_t>(copy[0], 0, static_cast<int32_t>(copy.size()));
}

bool wanted_kind(int32_t kind, int32_t wanted, int32_t& status) {
    if (kind == wanted) return true;
    int32_t number = kind == kOrientationKind  ? kNoOrientation
                     : wanted == kPositionKind ? kPositionWanted
                                               : kDirectionWanted;
    ERROR(kCalculatorModule, number, true);
    status = 1;
    return false;
}

// The compiled block at the reading position, evaluated and checked for the
// kind; the position moves past it only when it was taken.
void read_code(std::span<const int32_t> copy, int32_t& position, int32_t wanted, CalcVector& value, int32_t& status,
               const CalcWorld& world) {
    std::span<const int32_t> block;
    if (!calc::item_at(copy, position, block)) {
        status = 1;
        return;
    }
    int32_t kind = 0;
    calc::evaluate_block(block, world, kind, value, status);
    if (status != 0 || !wanted_kind(kind, wanted, status)) return;
    position += block[0];
}

// The p-point operand at the reading position, the position moving past it.
bool read_ppoint(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction,
                 int32_t& status, const CalcWorld& world) {
    std::span<const int32_t> operand;
    if (!calc::item_at(copy, position, operand)) {
        status = 1;
        return false;
    }
    GCGTPP(operand, point, direction, status, world);
    if (status != 0) return false;
    position += operand[0];
    return true;
}

// The point operand of a compiled block that stands for the p-point operand:
// its position (kind 1) or its direction (kind 2), so that a p-point or a pin
// is read as every other compiled point is.
bool point_block(std::span<const int32_t> operand, int32_t kind,
                 std::array<int32_t, kCalculatorStoreWords + kPointHeadWords>& block, std::size_t& used) {
    if (operand.size() < 3) return false;
    const int32_t marker = operand[1] == calc_tag::kPin ? kPinMarker : kPpointMarker;
    const std::size_t tail = operand.size() - 2;
    used = kPointHeadWords + tail;
    if (used > block.size()) return false;
    block[0] = static_cast<int32_t>(used);
    block[1] = kCompilerWord;
    block[2] = kind;
    block[3] = kPointSubkind;
    block[4] = marker;
    std::copy(operand.begin() + 2, operand.end(), block.begin() + kPointHeadWords);
    return true;
}

// A p-line operand's point and direction in the world, as the p-line
// getters give them.
void pline_point(std::span<const int32_t> block, CalcVector& point, CalcVector& direction, int32_t& status,
                 const CalcWorld& world) {
    std::array<int32_t, kPlineRequestWords> request{};
    PLEVST(block, request, status);
    if (status == 0) status = world.status;
    if (status != 0) {
        MOLMES(status);
        return;
    }
    const std::array<int32_t, 2> element{request[pline_request::kElement], request[pline_request::kElement + 1]};
    const int32_t type = request[pline_request::kType];
    std::array<int32_t, 9> arguments{};
    pline_arguments_of(request, 0, arguments);
    GATPLP(element, type, std::span<const int32_t, 8>(arguments.data(), 8), world.reference, 0, point, status);
    if (status == 0) GATPLD(element, type, arguments, world.reference, 0, direction, status);
    if (status != 0) MOLMES(status);
}

}  // namespace

namespace calc {

bool item_at(std::span<const int32_t> copy, int32_t position, std::span<const int32_t>& item) {
    const int32_t end = recorded_end(copy);
    if (position < 1 || position > end) return false;
    const int32_t count = copy[static_cast<std::size_t>(position - 1)];
    if (count < 1 || count > end - position + 1) return false;
    item = copy.subspan(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(count));
    return true;
}

bool skip_item(std::span<const int32_t> copy, int32_t& position, int32_t& status) {
    std::span<const int32_t> item;
    if (!item_at(copy, position, item)) {
        status = 1;
        return false;
    }
    position += item[0];
    return true;
}

void evaluate_block(std::span<const int32_t> block, const CalcWorld& world, int32_t& kind, CalcVector& value,
                    int32_t& status) {
    status = world.status;
    if (status != 0) {
        MOLMES(status);
        return;
    }
    std::array<int32_t, 3> axes{};
    DOEVST(block, world.reference, calc::kWorldType, kind, value, axes, status);
    if (status != 0) MOLMES(status);
}

void value_block_offset(std::span<const int32_t> copy, int32_t& position, float& offset, int32_t& status) {
    std::span<const int32_t> block;
    if (!item_at(copy, position, block)) {
        status = 1;
        return;
    }
    int32_t dimension = kDefaultDimension;
    int32_t power = 0;
    VLEVST(block, dimension, offset, power, status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    if ((dimension == kDefaultDimension || dimension == kPlainDimension) && QDISUN() != kMillimetres)
        offset *= kMillimetresPerInch;
    position += block[0];
}

}  // namespace calc

CalcWorld CalcWorld::current() {
    CalcWorld world;
    CGETEL(calc::kWorldType, world.status, world.reference);
    return world;
}

void IFRMST(std::span<const int32_t> copy, int32_t& position, int32_t& word, int32_t& status) {
    // Past the recorded words the copy reads as zeros, as an empty queue would.
    word = 0;
    if (position >= 1 && position <= static_cast<int32_t>(copy.size()))
        word = copy[static_cast<std::size_t>(position - 1)];
    else
        status = 1;
    ++position;
    if (position > kCalculatorQueueWords) status = 1;
}

void GCGTPP(std::span<const int32_t> operand, CalcVector& point, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    const calc::CalcTrace trace("gcalclib/GCGTPP");
    status = 0;
    if (operand.size() >= 3 && operand[1] == calc_tag::kPline)
        return pline_point(operand.subspan(2), point, direction, status, world);
    std::array<int32_t, kCalculatorStoreWords + kPointHeadWords> block{};
    std::size_t used = 0;
    if (!point_block(operand, kPositionKind, block, used)) {
        status = 1;
        return;
    }
    int32_t kind = 0;
    calc::evaluate_block(std::span<const int32_t>(block).first(used), world, kind, point, status);
    if (status != 0) return;
    block[2] = kDirectionKind;
    calc::evaluate_block(std::span<const int32_t>(block).first(used), world, kind, direction, status);
}

void GETPSN(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
            const CalcWorld& world) {
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status != 0) return;
    CalcVector unused{};
    switch (tag) {
        case calc_tag::kCode: return read_code(copy, position, kPositionKind, point, status, world);
        case calc_tag::kPointLine:
        case calc_tag::kPointPosition: read_ppoint(copy, position, point, unused, status, world); return;
        case calc_tag::kLine:
        case calc_tag::kPlane: return GETLP(copy, position, point, unused, status, world);
        default: status = 1; return;
    }
}

void GETDRN(std::span<const int32_t> copy, int32_t& position, CalcVector& direction, int32_t& status,
            const CalcWorld& world) {
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status != 0) return;
    CalcVector unused{};
    switch (tag) {
        case calc_tag::kCode: return read_code(copy, position, kDirectionKind, direction, status, world);
        case calc_tag::kPointLine:
        case calc_tag::kPointDirection: read_ppoint(copy, position, unused, direction, status, world); return;
        case calc_tag::kLine:
        case calc_tag::kPlane: return GETLP(copy, position, unused, direction, status, world);
        default: status = 1; return;
    }
}

void GETLP(std::span<const int32_t> copy, int32_t& position, CalcVector& point, CalcVector& direction, int32_t& status,
           const CalcWorld& world) {
    int32_t tag = 0;
    IFRMST(copy, position, tag, status);
    if (status != 0) return;
    CalcVector unused{};
    switch (tag) {
        case calc_tag::kCode: read_code(copy, position, kDirectionKind, direction, status, world); break;
        case calc_tag::kPointDirection: read_ppoint(copy, position, unused, direction, status, world); break;
        case calc_tag::kPointLine: read_ppoint(copy, position, point, direction, status, world); return;
        default: status = 1; return;
    }
    if (status != 0) return;
    IFRMST(copy, position, tag, status);
    if (status != 0) return;
    switch (tag) {
        case calc_tag::kCode: return read_code(copy, position, kPositionKind, point, status, world);
        case calc_tag::kPointPosition: read_ppoint(copy, position, point, unused, status, world); return;
        default: status = 1; return;
    }
}

void POS3D(std::span<const int32_t> copy, int32_t& position, CalcVector& point, int32_t& status,
           const CalcWorld& world) {
    ++position;
    std::span<const int32_t> block;
    if (!calc::item_at(copy, position, block)) {
        status = 1;
        return;
    }
    int32_t kind = 0;
    calc::evaluate_block(block, world, kind, point, status);
    if (status == 0) position += block[0];
}

}  // namespace krv
