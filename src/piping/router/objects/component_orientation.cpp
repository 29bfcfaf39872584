// A placed component turned about the end that faces its candidate until
// its minor-orientation rule holds and it clears what stands around it.
// A quarter turn at a time, four in all: a rule that never holds, or a
// clash no turn escapes, is answered, not chased round and round.
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"

namespace {

namespace pl = krv::placement;

constexpr int kOrientQuarterTurns = 4;
constexpr double kOrientQuarterTurn = 90.0;
constexpr int kOrientSidesClash = pl::kClashArriveSide | pl::kClashLeaveSide;

}  // namespace

int RR_PipingComponent::orient(int side) {
    int turns = 0;
    if (!testRule(pl::kMinorOrientationRule)) {
        D3_Point before;
        const bool known = rr_pointAtEnd(*this, side, before);
        switch (applyRule(pl::kMinorOrientationRule)) {
            case pl::kRuleNoAction:
                while (!testRule(pl::kMinorOrientationRule)) {
                    if (turns == kOrientQuarterTurns) return pl::kMinorOrientationFails;
                    turnAboutEnd(kOrientQuarterTurn, side);
                    ++turns;
                }
                break;
            case pl::kRuleApplied: {
                D3_Point after;
                if (known && rr_pointAtEnd(*this, side, after)) setPosition(getPosition() + (before - after));
                if (!testRule(pl::kMinorOrientationRule)) return pl::kMinorOrientationFails;
                break;
            }
            default:
                return pl::kMinorOrientationFails;
        }
    }
    std::vector<DB_Element> ignored;
    if (RR_PipingComponent* other = RR_Branch::neighbourComponent(this, side == 1 ? 0 : 1); other != nullptr)
        ignored.push_back(other->element());
    int flags = clashFlags(ignored, ignored, nullptr, nullptr);
    if ((flags & kOrientSidesClash) != 0) return (flags & pl::kClashSelf) != 0 ? pl::kClashes : pl::kPlaced;
    while (!testRule(pl::kMinorOrientationRule) || (flags & pl::kClashSelf) != 0) {
        turnAboutEnd(kOrientQuarterTurn, side);
        ++turns;
        if (turns >= kOrientQuarterTurns) {
            // Back to a turn the rule allows, at most once round.
            for (int back = 0; back < kOrientQuarterTurns && !testRule(pl::kMinorOrientationRule); ++back)
                turnAboutEnd(kOrientQuarterTurn, side);
            return pl::kClashes;
        }
        flags = clashFlags(ignored, ignored, nullptr, nullptr);
    }
    return pl::kPlaced;
}
