#pragma once
// The branch-walk state: the walk's moves and direction, its point and the
// branch's far end, the connection types and end attributes, the current
// component's transform and bores, the offleg levels with their owners and
// deferred end welds, the tube state between components, the specification
// last written and the item and weld letters of the pipe. The pipe records
// read and clear some of these words; the walk, its leg ends and its saved
// states keep the rest. References are two words, positions and directions
// world millimetres. Logical words hold -1 for true and 0 for false.
// Implemented in walk_words.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace krv {

inline constexpr int32_t kOfflegLevels = 20;
inline constexpr std::size_t kTubeLabelChars = 40;
inline constexpr std::size_t kSpecTextChars = 121;
inline constexpr std::size_t kDeferredWeldTextChars = 120;

// The end weld record of a multi-way component's continuation leg, held for
// its level until every offleg of the level is done.
struct IsoDeferredWeld {
    std::array<float, 3> position{};
    float bore = 0.0F;
    int32_t key = 0;
    std::string text;
};

struct IsoMemberList {
    std::vector<std::array<int32_t, 2>> members;
    std::size_t index = 0;
    // Each member's first place in the list, made when a step first starts
    // away from the index (a search across the joint ahead, say).
    std::map<std::array<int32_t, 2>, std::size_t> places;
};

struct IsoWalkWords {
    int32_t flowAgainst = 0;
    // The walk's point, the far end of the branch and whether the walk is at it.
    std::array<float, 3> walkPos{};
    std::array<float, 3> farEndPos{};
    int32_t endOfBranch = 0;
    std::array<float, 3> roundedOrigin{};
    int32_t axisWritten = 0;
    // The component's second and third bores, the bore that overrides its
    // own and whether the override is set; 0 when unset.
    std::array<int32_t, 4> boreWords{};
    // An implied tube asks its information word with the one-shot flag
    // raised: the tube's extra specification references are tested then.
    int32_t impliedTubeAsk = 0;
    std::array<int32_t, 2> extraSpecA{};
    std::array<int32_t, 2> extraSpecB{};
    std::array<int32_t, 2> currentSpec{};
    // The skewed direction of the last component asked, for text kind -40;
    // empty when the direction lies along a drawing axis.
    std::string skewDirection;

    // Moves: the code of the next move to a member, one step along and one
    // against the walk direction.
    int32_t moveCode = 0;
    int32_t stepCode = 0;
    int32_t backStepCode = 0;
    int32_t branchWord = 0;
    int32_t branchStart = 0;
    int32_t farRefAttr = 0;
    std::array<float, 3> walkDir{};
    std::array<float, 3> farEndDir{};
    std::array<float, 3> compOrigin{};
    int32_t walkConn = 0;
    int32_t walkConnChanged = 0;
    int32_t farConn = 0;
    int32_t farConnChanged = 0;
    int32_t arriveAttr = 0;
    int32_t leaveAttr = 0;
    float walkBore = 0.0F;
    // Rotation by columns, then the shift.
    std::array<float, 12> compTransform{};
    int32_t legCounter = 0;
    int32_t skipSpecCheck = 0;
    // 0 normal; 2 after the walk went on into a connected element; 3 when
    // spool detection resumes a walk.
    int32_t restartState = 0;
    int32_t noEndBolting = 0;
    // Spool detection: 0 at the start of a chain; 1 components were left out
    // before the spool; 2 inside the spool; 3 the spool has ended.
    int32_t spoolState = 0;
    // The p-point status block handed to every p-point call.
    std::array<int32_t, 3> ppStatus{};

    // Offleg levels 1 to 20 (index 0 is level 1).
    int32_t offlegDepth = 0;
    std::array<std::array<int32_t, 2>, kOfflegLevels> levelOwner{};
    std::array<int32_t, kOfflegLevels> levelFlagA{};
    std::array<int32_t, kOfflegLevels> levelFlagB{};
    std::array<IsoDeferredWeld, kOfflegLevels> deferredWeld{};
    // Set while the last saved state was refused (the levels were full), so
    // that the legs that follow it are not added to the frame below.
    int32_t savePushRefused = 0;

    // Tube state: the implied tube being written and the next one.
    std::array<int32_t, 2> endTubeSpec{};
    std::array<int32_t, 2> headTubeSpec{};
    int32_t tubeMtoCode = 0;
    int32_t nextTubeMtoCode = 0;
    std::string tubeLabel;
    std::string nextTubeLabel;
    std::array<float, 4> trimBores{};

    // Specification state.
    std::array<int32_t, 2> lastSpec{};
    std::array<int32_t, 2> lastSpecElement{};
    int32_t lastSpecElementType = 0;
    std::array<int32_t, 2> lastExtraSpecA{};
    std::array<int32_t, 2> lastExtraSpecB{};
    std::string lastSpecText;
    std::array<int32_t, 2> firstSpec{};
    int32_t specMixReported = 0;

    // Per pipe: the next flow arrow is due, a weld met at a connection is
    // drawn as implied, the letter of implied welds and the last item number
    // (the joint letters are the joint labels').
    int32_t flowArrowPending = 0;
    int32_t impliedWeld = 0;
    int32_t impliedWeldLetter = 0;
    int32_t itemCounter = 0;

    // The members of each branch of the pipe the walk has stepped through,
    // with the index of the last member it stood on, so that a step costs no
    // pass over a members list, nor a re-read of the list when the walk comes
    // back to a branch from a leg.
    std::map<std::array<int32_t, 2>, IsoMemberList> memberLists;
    // The flanged joint being bolted: the flange it was found from with its
    // joint p-point, the mating flange, the first flange's branch, spool
    // text and joint position, the current set's length, and the wafers and
    // gaskets met between the flanges.
    std::array<int32_t, 2> boltFlange1{};
    int32_t boltPp1 = 0;
    std::array<int32_t, 2> boltFlange2{};
    int32_t boltPp2 = 0;
    std::array<int32_t, 2> boltBranch{};
    std::string boltSpoolText;
    int32_t boltSpoolChanged = 0;
    std::array<float, 3> boltPosition{};
    float boltLength = 0.0F;
    float waferLength = 0.0F;
    float gasketLength = 0.0F;
    int32_t waferSeen = 0;
    int32_t gasketSeen = 0;
    int32_t gasketsMet = 0;
    // Per pipe: the p-points (1 to 10) already bolted of each component, and
    // the bolt items made, by bolt specification component and length.
    std::map<std::array<int32_t, 2>, std::array<bool, 10>> jointPpTable;
    struct BoltItem {
        std::array<int32_t, 2> specification{};
        float length = 0.0F;
        int32_t item = 0;
    };
    std::vector<BoltItem> boltItemIndex;
    // Branch ends a joint search has crossed (the end's reference word).
    std::set<std::pair<std::array<int32_t, 2>, int32_t>> boltBranchEnds;
    std::vector<std::pair<int32_t, std::string>> boltItemCodes;
};
IsoWalkWords& iso_walk();

inline constexpr std::size_t kSecondBoreWord = 0;
inline constexpr std::size_t kThirdBoreWord = 1;
inline constexpr std::size_t kBoreOverrideWord = 2;
inline constexpr std::size_t kBoreOverrideSetWord = 3;

}  // namespace krv
