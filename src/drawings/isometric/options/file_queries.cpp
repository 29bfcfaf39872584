// The reports of the isometric files, underlays and processor commands.
#include <cstddef>

#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/query_writer.h"
#include "runtime/messages/message_routines.h"

namespace krv {

using namespace iso_query;
using namespace iso_opt;

namespace {

constexpr int32_t kTransferFile = 0;
// Places 1 to 8 of the file arrays hold the underlays, between the transfer file's name at 0 and
// this one.
constexpr int32_t kMaterialControlFile = 9;
constexpr int32_t kMaterialFile = 10;
constexpr int32_t kUnderlayFiles = 8;
// Added to the material file's number as a mark: 10050 stands for 50 with the mark set, 50 for the
// same number without it.
constexpr int32_t kMaterialAppended = 10000;

// Heading, then the name when the file is set, else the off word.
void file_line(int32_t mode, int32_t number, bool set, const IsoName& name) {
    heading(mode, number);
    if (set) {
        counted(name);
    } else {
        label(kOffWord);
    }
    line_end();
}

// An index from 1 to the number of commands picks one slot, and any other index reports all of
// them. Place 0 of the array is not read, so slot numbers and array places agree.
void processors(int32_t index, int32_t mode, int32_t number, const std::array<IsoName, kIsoProcessorCommands + 1>& slots) {
    const bool one = index >= 1 && index <= kIsoProcessorCommands;
    for (int32_t k = 1; k <= kIsoProcessorCommands; ++k) {
        if (one && k != index) continue;
        const IsoName& command = slots[static_cast<std::size_t>(k)];
        if (command.count > 0) {
            heading(mode, number);
            integer(k);
            counted(command);
        } else {
            // Has to come before the heading is written, or an empty slot would leave a heading
            // with nothing after it.
            if (mode == kSetOnly) continue;
            heading(mode, number);
            integer(k);
            label(kOffWord);
        }
        line_end();
    }
}

}  // namespace

// Whether the file counts as on follows from the current message level, not from a flag stored
// beside the name.
void QMESSF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    heading(mode, 145);
    int32_t level = 0;
    GTLMES(level);
    if (on(level)) {
        counted(o.messageFileName);
        label(on(o.messageFileNew) ? 266 : 264);
    } else {
        label(kOffWord);
    }
    line_end();
}

void QTRANF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    // The flag for this file is at place 10 while its name is at place 0. Place 10 of the names
    // belongs to the material file, which has a flag of its own.
    file_line(mode, 146, on(o.fileSet[10]), o.fileNames[kTransferFile]);
}

void QMATLF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    heading(mode, 139);
    if (on(o.materialFileSet)) {
        // One number carries two settings: 10050 gives label 266 and the number 50, while plain 50
        // gives label 264 and the same 50.
        const int32_t file_mode = iopt(kMaterialFileMode);
        counted(o.fileNames[kMaterialFile]);
        label(197);
        label(file_mode >= kMaterialAppended ? 266 : 264);
        // MRSINT supplies the number for label 209, so it has to come first; the bolt and weld
        // reports use the same pair.
        MRSINT(1, file_mode % kMaterialAppended);
        label(209);
    } else {
        label(kOffWord);
    }
    line_end();
}

void QMATCO(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        // Without a file a single OFF command is enough, and the name is not written.
        if (!on(o.fileSet[kMaterialControlFile])) return command("OPTION MATERIALCONTROL OFF");
        heading(mode, 140);
        counted(o.fileNames[kMaterialControlFile]);
        line_end();
        // A command on a line of its own, after the one that names the file; when control is not
        // on, only the file's line is written.
        if (iopt(kMaterialControlOn) == 1) command("OPTION MATERIALCONTROL ON");
        return;
    }
    heading(mode, 140);
    if (on(o.fileSet[kMaterialControlFile])) {
        counted(o.fileNames[kMaterialControlFile]);
        // A file can be set while control is not on; the label tells the two cases apart.
        if (iopt(kMaterialControlOn) == 1) label(565);
    } else {
        label(kOffWord);
    }
    line_end();
}

// Two flags share one file name and tell which form of the option is in use. The first flag is
// tested first in both kinds of output, so it wins if both are set.
void QCLLEF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        if (on(o.clLengthFileA) || on(o.clLengthFileB)) {
            // At least one flag is on here, so a first flag that is off means the second form.
            text(on(o.clLengthFileA) ? "OPTION CLLENGTH FILE" : "OPTION CLLENGTH SECOND");
            counted(o.clLengthFileName);
            line_end();
            return;
        }
        return command("OPTION CLLENGTH OFF");
    }
    heading(mode, 312);
    if (on(o.clLengthFileA)) {
        counted(o.clLengthFileName);
    } else if (on(o.clLengthFileB)) {
        label(313);
        counted(o.clLengthFileName);
    } else {
        label(kOffWord);
    }
    line_end();
}

void QCUTPF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        if (!on(o.cutPipeFileSet)) return command("OPTION CUTPIPE OFF");
        heading(mode, 326);
        counted(o.cutPipeFileName);
        line_end();
        // The file's command clears the format: it comes after it.
        if (on(o.cutPipeFormatSet)) {
            text("OPTION CUTPIPE FORMAT");
            counted(o.cutPipeFormatName);
            line_end();
        }
        return;
    }
    heading(mode, 326);
    if (on(o.cutPipeFileSet)) {
        counted(o.cutPipeFileName);
        // The format is shown only under a set file; with no file the line holds just the off
        // word.
        if (on(o.cutPipeFormatSet)) {
            label(282);
            counted(o.cutPipeFormatName);
        }
    } else {
        label(kOffWord);
    }
    line_end();
}

// The label after the name depends on a second flag, which is looked at only when the file is set.
void QSUPPF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    heading(mode, 119);
    if (on(o.supportFileSet)) {
        counted(o.supportFileName);
        if (on(o.supportFileDeleted)) label(266);
    } else {
        label(kOffWord);
    }
    line_end();
}

void QBOLTF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    heading(mode, 292);
    if (on(o.boltFileSet)) {
        counted(o.boltFileName);
        MRSINT(1, o.boltFileLines);
        label(209);
    } else {
        label(kOffWord);
    }
    line_end();
}

// As commands, the file and its count take two lines; in the other modes the count is part of
// label 209 on the file's own line.
void QWELDF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    if (recreating(mode)) {
        if (!on(o.weldFileSet)) return command("WELDS NOFILE");
        heading(mode, 556);
        counted(o.weldFileName);
        line_end();
        text("WELDS LINES");
        integer(o.weldFileCount);
        line_end();
        return;
    }
    heading(mode, 556);
    if (on(o.weldFileSet)) {
        counted(o.weldFileName);
        MRSINT(1, o.weldFileCount);
        label(209);
    } else {
        label(kOffWord);
    }
    line_end();
}

void QBENDF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    file_line(mode, 557, on(o.bendFileSet), o.bendFileName);
}

void QCOMPF(int32_t mode) {
    const IsoOptions& o = ISOOPT();
    file_line(mode, 546, on(o.componentFileSet), o.componentFileName);
}

// An index from 1 to 8 asks for one underlay and any other for all. The answer for no underlays at
// all is given only when all were asked for; a single unset one is handled in the loops below.
void QUNDER(int32_t index, int32_t mode) {
    const IsoOptions& o = ISOOPT();
    const bool one = index >= 1 && index <= kUnderlayFiles;
    bool any = false;
    for (int32_t k = 1; k <= kUnderlayFiles; ++k) any = any || on(o.fileSet[static_cast<std::size_t>(k)]);
    if (!one && !any) {
        // The clearing command stands for the empty state, so no command per place is needed.
        if (recreating(mode)) return command("OPTION UNDERLAY CLEAR");
        heading(mode, 143);
        label(104);
        line_end();
        return;
    }
    if (recreating(mode)) {
        // Each file added again at its place.
        for (int32_t k = 1; k <= kUnderlayFiles; ++k) {
            // Unset places write nothing, so asking for a single unset underlay in this mode gives
            // no output.
            if ((one && k != index) || !on(o.fileSet[static_cast<std::size_t>(k)])) continue;
            text("OPTION UNDERLAY ADD");
            integer(k);
            counted(o.fileNames[static_cast<std::size_t>(k)]);
            line_end();
        }
        return;
    }
    for (int32_t k = 1; k <= kUnderlayFiles; ++k) {
        if (one && k != index) continue;
        const bool set = on(o.fileSet[static_cast<std::size_t>(k)]);
        // Skipped before the heading, so that no unfinished line is begun.
        if (!set && mode == kSetOnly) continue;
        heading(mode, 143);
        if (set) {
            counted(o.fileNames[static_cast<std::size_t>(k)]);
        } else {
            label(kOffWord);
        }
        // The place number follows the name or the off word here, whereas the processor reports
        // write it in front.
        integer(k);
        line_end();
    }
}

// The two reports differ only in their heading number and their list of commands.
void QPREPR(int32_t index, int32_t mode) { processors(index, mode, 537, ISOOPT().preProcessor); }
void QPSTPR(int32_t index, int32_t mode) { processors(index, mode, 538, ISOOPT().postProcessor); }

}  // namespace krv
