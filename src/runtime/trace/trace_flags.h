#pragma once
// The fifty trace flags. Every traced routine tests its own flag inline, so the
// master table is a plain array that is never built or destroyed at run time:
// a test costs one load, whether static initialisation has run or not.
//
// Flags are integers, not switches: some readers take a level, a bit set or a
// selector from them. They change only through MTRSFL, which lets the flag's
// monitors have their say and keeps every registered copy in step.
#include <array>
#include <cstdint>
#include <string_view>

class MTR_TraceMonitor;

namespace krv {

inline constexpr int32_t kTraceFlagCount = 50;

// The flags by what they switch; code names a flag only through this table. A
// layer flag is tested by every routine of its source directories before it
// reports entry and exit; the others are read as a level, a bit set or a
// selector for extra output. Flags 12, 20, 39, 44, 46 and 50 have no reader.
inline constexpr int32_t kActionDispatchFlag = 1;        // the module's action dispatcher
inline constexpr int32_t kDatabaseInterfaceFlag = 2;     // layer of muvo_mrb; the kernel's diagnostics
inline constexpr int32_t kLibrariesFlag = 3;             // layer of pllib, pplib, qulib, mathlib, dbcopylib,
                                                         // clock, attplug; channel of the message classes
inline constexpr int32_t kDatabaseAccessFlag = 4;        // layer of the database access directories;
                                                         // channel of the database object layer
inline constexpr int32_t kQueryLibrariesFlag = 5;        // layer of krvdblib, gcalclib, query, ascii, datal,
                                                         // adminlib, idce, modswitch
inline constexpr int32_t kGeneralCommandsFlag = 6;       // layer of the module's other command directories;
                                                         // the default object-layer channel
inline constexpr int32_t kActionsFlag = 7;               // layer of the action directories; channel of the
                                                         // report objects
inline constexpr int32_t kNumberingValuesFlag = 8;       // values in numbering, spooling and bolting
inline constexpr int32_t kDebugListingFlag = 8;          // also: listings show every element, and the
                                                         // attribute forms for debugging are allowed
inline constexpr int32_t kFormsDebugFlag = 8;            // also: the forms layer's debug level
inline constexpr int32_t kSpatialMapValuesFlag = 9;      // values in spatial-map insertion
inline constexpr int32_t kDictionaryFlag = 10;           // layer of the element-type and attribute dictionary
inline constexpr int32_t kFilelibFlag = 11;              // layer of filelib and the module-switch files
inline constexpr int32_t kReferenceConversionFlag = 13;  // element-reference conversion in connection
inline constexpr int32_t kCopylibFlag = 14;              // layer of copylib and dbreflib
inline constexpr int32_t kMdbCopyFlag = 15;              // batch copying of MDB data
inline constexpr int32_t kIsometricTidyFlag = 16;        // isometric extraction tidy-up
inline constexpr int32_t kBinaryFilesFlag = 17;          // layer of the buffered binary files (brw)
inline constexpr int32_t kIsometricExtractionFlag = 18;  // isometric extraction
inline constexpr int32_t kGraphicsFlag = 19;             // channel of the graphics and element wrappers
inline constexpr int32_t kExpressionTestFlag = 21;       // expression action test
inline constexpr int32_t kSchematicChunksFlag = 22;      // chunk matching of the schematic comparison
inline constexpr int32_t kTraceExitLinesFlag = 23;       // the tracer writes "Exit" lines while above 0
inline constexpr int32_t kFormsFlag = 24;                // layer of forms and menus (fm*, im*)
inline constexpr int32_t kKernelTuningFlag = 25;         // the kernel's lookup size and permission gate
inline constexpr int32_t kKernelErrorReportFlag = 26;    // the kernel's error report
inline constexpr int32_t kKernelConfigurationFlag = 27;  // the kernel's configuration listing
inline constexpr int32_t kMacroEngineFlag = 28;          // macro-language engine (object-layer copy)
inline constexpr int32_t kModelSelectorFlag = 29;        // selector in element-model building
inline constexpr int32_t kGeometryCacheFlag = 30;        // the modelling library's geometry cache
inline constexpr int32_t kStructuralItemsFlag = 31;      // values of the structural item classes
inline constexpr int32_t kMultibyteTextFlag = 32;        // map updates, multibyte text, site listing
inline constexpr int32_t kSelectFlag = 33;               // layer of select and selact
inline constexpr int32_t kSelectionAttributesFlag = 34;  // selection attribute evaluation
inline constexpr int32_t kMessageRoutinesFlag = 35;      // layer of message and meslib
inline constexpr int32_t kClashPrimitivesFlag = 36;      // clash primitive checks
inline constexpr int32_t kClashDetectionFlag = 37;       // layer of clash detection and boxlib
inline constexpr int32_t kBoxAndClashValuesFlag = 38;    // values in user attributes, box, map and clash code
inline constexpr int32_t kExpressionTextFlag = 38;       // also: every expression handed out or evaluated
inline constexpr int32_t kSegmentGraphicsFlag = 40;      // segment-graphics routines
inline constexpr int32_t kOrientationFlag = 41;          // orientation and delete routines
inline constexpr int32_t kModelBuildingFlag = 42;        // element-model building and library start-up
inline constexpr int32_t kPositionFlag = 43;             // position calculation, isometric components
inline constexpr int32_t kCopyChoiceFlag = 45;           // component choice when copying
inline constexpr int32_t kConversionFlag = 47;           // a conversion routine
inline constexpr int32_t kIsometricDebugFlag = 48;       // debug level copied by the isometric run
inline constexpr int32_t kStartupDebugFlag = 49;         // multi-location and system-database start-up

// The master flag table (a shared record): value[n - 1] is flag n. The monitor
// lists hang here too, so that a monitor can always unlink itself, however late
// in the process it goes away.
struct TraceFlags {
    std::array<int32_t, kTraceFlagCount> value{};
    std::array<MTR_TraceMonitor*, kTraceFlagCount> monitors{};  // list heads, not owned
    bool registry_closed = false;  // the registered copies are gone (process end)
};

inline TraceFlags& trace_flags() {
    static constinit TraceFlags record{};
    return record;
}

constexpr bool is_trace_flag_number(int32_t flag) {
    return flag >= 1 && flag <= kTraceFlagCount;
}

// The value of flag n; a number outside 1..50 is reported and reads as 0.
int32_t trace_flag(int32_t flag);

// The value of a flag whose number is fixed in the code: one load.
template <int32_t Flag>
inline int32_t trace_flag() {
    static_assert(is_trace_flag_number(Flag), "trace flags are numbered 1 to 50");
    return trace_flags().value[Flag - 1];
}

// Sets flag n to value after its monitors have had their say, writes the final
// value into every registered copy and answers the previous value. A number
// outside 1..50 is reported on standard error and changes nothing (answer 0).
int32_t MTRSFL(int32_t flag, int32_t value);

// Reports a flag number outside 1..50 on standard error; routine names the
// caller in the message.
void report_bad_trace_flag(std::string_view routine, int32_t flag);

}  // namespace krv

// Registers (on = 1) or unregisters (on = 0) a caller's array of 50 integers
// as a copy of the flags: element i holds flag i + 1. A registered array is
// filled at once and follows every change. The answer has no meaning.
extern "C" int MTR_RegisterCB(int* flags, int on);
