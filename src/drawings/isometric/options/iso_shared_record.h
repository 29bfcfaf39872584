#pragma once
// The isometric shared record beside the option record: the run-state words
// of a generation run, the sub-mode's work areas with the handles that index
// them, the file names and tokens of the transfer, return and macro work
// files, and the font-file fields. Logical words hold -1 for true and 0 for
// false and are tested on bit 0.
// Implemented in iso_shared_record.cpp.
#include <array>
#include <cstddef>
#include <cstdint>

#include "drawings/isometric/options/counted_text.h"

namespace krv {

inline constexpr int32_t kOutputComponentEntries = 27;
inline constexpr int32_t kBoxColumnLists = 5;
inline constexpr int32_t kUserMaterialColumns = 20;
inline constexpr int32_t kDetailLists = 14;
inline constexpr int32_t kTransferSections = 3;
inline constexpr int32_t kBoltReportLists = 3;
inline constexpr int32_t kDynamicDetailWords = 4;
inline constexpr int32_t kHighlightRuleWords = 3;
inline constexpr int32_t kNoFileToken = -1;
inline constexpr int32_t kBranchListIndex = 1;
inline constexpr int32_t kAddListIndex = 8;
inline constexpr int32_t kRemoveListIndex = 11;
inline constexpr int32_t kSpoolAddListIndex = 14;
// Entries of the detail lists: a reference of two words and a type or count.
inline constexpr int32_t kDetailEntryWords = 3;

// The six tagged work areas, in the order the sub-mode creates them.
enum class IsoArea : int32_t {
    OutputComps, BoltReport, UserPositions, UserMaterialList, DetailElements, TransferFile
};
inline constexpr int32_t kIsoTaggedAreas = 6;

struct IsoSharedRecord {
    // Run state.
    int32_t boltRun = 0;
    int32_t checkOnly = 0;
    int32_t runStopped = 0;
    int32_t systemMode = 0;
    int32_t equipmentTrim = 0;
    IsoCountedText<40> systemName;
    int32_t pipeFailed = 0;
    int32_t pipeSkipped = 0;
    int32_t pipeKept = 0;
    int32_t allPipesKept = 0;
    int32_t splitCount = 0;
    int32_t currentDetail = 0;
    int32_t singleBranch = 0;
    std::array<int32_t, 2> pipeElement{};
    int32_t spoolRun = 0;
    int32_t boltPipeCount = 0;
    int32_t debugLevel = 0;
    // The run writes weld numbers: component welds, spool welds and joints
    // (set by the option dump).
    int32_t weldNumbersOn = 0;
    int32_t weldJointMode = 0;
    int32_t weldNumberSetting = 0;

    // Work areas, 0 when not made, and the handles that index them.
    std::array<int32_t, kIsoTaggedAreas> areas{};
    int32_t boltsQueryArea = 0;
    std::array<int32_t, kOutputComponentEntries + 1> outputComponentLists{};  // 1 to 27
    std::array<int32_t, kBoltReportLists> boltReportLists{};
    int32_t userPosList = 0;
    std::array<int32_t, kBoxColumnLists> boxColumnList{};
    std::array<int32_t, kUserMaterialColumns + 1> userMatColumnLists{};  // 1 to 20
    // 1 the branch list, 8 to 10 the add list and its labels B and A, 11 to
    // 13 the remove list and its labels, 14 the spool add list.
    std::array<int32_t, kDetailLists + 1> detailList{};
    std::array<int32_t, kTransferSections> transferSections{};
    // The plot file names the run's components named, one string each, in
    // the order they were first named (an element of the area "Transfer
    // file"); 0 while none was.
    int32_t detailPlotNames = 0;
    // The detail-plot table asks the data points for the component's plot number.
    int32_t plotNumberWanted = 0;
    int32_t returnFileArea = 0;
    int32_t returnFileRoot = 0;
    int32_t cutBackRules = 0;
    // The distance of the cut-back rule being defined, in millimetres.
    float pendingCutBack = 0.0F;
    std::array<int32_t, kDynamicDetailWords> dynamicDetail{};
    int32_t userTextRules = 0;
    int32_t itemTree = 0;
    std::array<int32_t, kHighlightRuleWords> highlightRules{};

    // The return-file query's current plot file and title, and the message
    // level it keeps while it runs.
    int32_t returnPlotFile = 0;
    int32_t returnTitle = 0;
    int32_t savedMessageLevel = 0;

    // The start of the branch walk.
    int32_t systemHeaderDue = 0;
    int32_t startIndex = 0;
    std::array<int32_t, 2> startBranch{};
    int32_t walkBackward = 0;
    int32_t walkForward = 0;
    std::array<int32_t, 2> branchElement{};
    // The drawing-definition element of a detail drawing list, null otherwise.
    std::array<int32_t, 2> detailDrawing{};
    // The production command's words: whether the drawing program follows
    // the transfer file (0) or a bolt report is made (1), and whether the
    // bolt report lists bolt positions.
    int32_t ppStatus = 0;
    int32_t boltPositionsOn = 0;
    // DETAIL BOLTREPORT's own file and layout for its run: the file state 0
    // none named (the bolt-file option holds), 1 named, -1 refused; the
    // layout -1 the option's, 0 wide, 1 narrow.
    IsoCountedText<120> boltReportFile;
    int32_t boltReportFileState = 0;
    int32_t boltReportNarrow = -1;
    // The labels of the detail lists: while a flag is set the next entry
    // added or removed gets labelText in its label list A or B.
    int32_t labelFlagA = 0;
    int32_t labelFlagB = 0;
    int32_t labelChosen = 0;
    int32_t labelNumber = 0;
    IsoCountedText<40> labelText;
    // The pipe being headed and the three references of the one before it.
    std::array<int32_t, 2> currentPipe{};
    int32_t currentPipeType = 0;
    IsoCountedText<120> currentPipeName;
    std::array<std::array<int32_t, 2>, 3> previousReferences{};

    // Files.
    IsoCountedText<120> transferFileName;
    IsoCountedText<120> returnFileName;
    int32_t transferToken = kNoFileToken;
    int32_t macroWorkToken = 0;
    std::array<char, 11> fontFile1{};
    std::array<char, 11> fontFile6{};

    int32_t& area(IsoArea which) { return areas[static_cast<std::size_t>(which)]; }
};
IsoSharedRecord& iso_shared();

// The entries of a detail list; 0 for a list not made.
int32_t detail_entry_count(int32_t list);
// The detail list of that index deleted and made again empty in the area
// "Detail elements" (left 0 while the area is not made).
void recreate_detail_list(int32_t index);

}  // namespace krv
