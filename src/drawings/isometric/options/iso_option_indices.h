/*
 * Gives the options of the one ISOOPT record fixed numbers and two accessors that take them. The
 * same number picks the integer word through iopt and its real companion through ropt, for example
 * kSkewBoxSize for both forms of the box size. Both accessors hand out references into the shared
 * record, so an assignment through them takes effect at once for every reader.
 */
#pragma once
// The index numbers of the named options of IOPT and ROPT. The OPTION steps,
// the queries, the layout actions and the extraction name the options by
// these numbers, so they are fixed here once.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drawings/isometric/options/iso_options.h"

namespace krv::iso_opt {

// An unscoped enum, so the names convert to the int32_t index of iopt and ropt without a cast. The
// numbers are positions in IOPT and ROPT, so changing one moves that option to another word.
enum Iopt : int32_t {
    kOutputSize = 1, kCutPieceFlags = 2, kCutMarks = 3, kCharSize = 4, kCoordSetting = 5, kDateStyle = 6,
    kSplitValueA = 7, kStringDimension = 8, kDimensionState = 9, kMargins = 10, kSheetSize = 14,
    kUserWidth = 15, kUserHeight = 16, kFlowArrowsOff = 17, kFrameOff = 18, kFallMode = 19, kFallValue = 20,
    kIsoTypeDigit = 21, kLooseLength = 22, kMaterialListOn = 23, kMaterialListStyle = 24,
    kMaterialListSwitch = 25, kMaterialListCode = 26, kMaterialCharSize = 27, kMaterialListCount = 28,
    kMaterialListPercent = 29, kMaterialListLayout = 30, kOutputFormat = 31,
    kPlotterPercent = 32, kPicturePercent = 34, kReservedArea = 35, kStackCount = 36, kStackMode = 37,
    kSplitValueB = 38, kSpoolMode = 39, kSupportsDim = 40, kOutputUnits = 41, kIsoNumber = 42, kWastage = 42,
    kEquipmentInfo = 52, kWeldNumbering = 53, kWeldType = 54, kDiagnosticLevel1 = 55, kInstrumentMode = 59,
    kTaggingOn = 60, kInsulationMode = 61, kTracingMode = 62, kMaterialFileMode = 63, kAttachmentMode = 64,
    kBoltingMode = 65, kAngleFlag = 66, kFallSkewMode = 67, kZeroSkewOff = 68, kDefaultCutBack = 69,
    kFallSkewCount = 70, kOutputKind = 71, kMaterialControlOn = 73, kHyperMode = 74,
    kComponentIdOn = 90, kComponentIdDigits = 91, kLegLength = 95, kOverallSkewOff = 97, kSkewBoxMode = 99,
    kSkewBoxSize = 100, kSkewBoxAngle = 101, kTubeSplitMode = 108,
    kRepeatMode = 109, kContinuationOn = 111, kFlowArrowSpacing = 112, kTruncationOn = 117,
    kDimensionStyle = 118, kElevationMode = 119, kTappingValue = 120, kTappingFirst = 121,
    kTappingSecond = 122, kInstrumentCount = 123, kLineThickness = 125, kMessageAccuracy = 126,
    kTestPressure = 130,
};

// The arrays have 141 elements, so the clamp keeps each access in bounds: index -3 reaches the
// unused element 0, and index 200 reaches option 140.
inline int32_t& iopt(int32_t index) {
    return ISOOPT().IOPT[static_cast<std::size_t>(std::clamp(index, 0, kIsoOptions))];
}
// Writing here leaves the integer word as it was; an action that keeps both forms has to set both.
inline float& ropt(int32_t index) {
    return ISOOPT().ROPT[static_cast<std::size_t>(std::clamp(index, 0, kIsoOptions))];
}

}  // namespace krv::iso_opt
