// Structural and piping commands typed into krvhost on a fresh sample
// project: a frame built and connected by command, reconnected after a node
// moved and saved for a second session to read; the drag of /P2's valve and
// tee; a nozzle's branch end put back by reconnecting its equipment; the
// mirror of a section, an elbow, a valve and a polygon.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class StructuresOnTheSample : public ExchangeOnTheSample {};

TEST_F(StructuresOnTheSample, AFrameReconnectedAfterItsNodeMovedIsSaved) {
    expect_answers({
        {"/ZONEG", "/ZONEG\n"},
        {"NEW STRU /F2", "/F2\n"},
        {"NEW FRMW /F2-F", "/F2-F\n"},
        {"NEW PNOD /N10", "/N10\n"},
        {"NPOS E 0 N 0 U 0", ""},
        {"NEW PJOI /J10", "/J10\n"},
        {"CUTP U", ""},
        {"/F2-F", "/F2-F\n"},
        {"NEW PNOD /N11", "/N11\n"},
        {"NPOS E 0 N 0 U 3000", ""},
        {"NEW PJOI /J11", "/J11\n"},
        {"CUTP D", ""},
        {"/F2-F", "/F2-F\n"},
        {"NEW SCTN /C10", "/C10\n"},
        {"POSS E 0 N 0 U 100", ""},
        {"POSE E 0 N 0 U 2000", ""},
        {"SCONNECT START TO /J10", ""},
        {"SCONNECT END TO /J11", ""},
        {"SET DRNS SQUARE", ""},
        {"Q POSS", "POSS E 0mm N 0mm U 0mm\n"},
        {"Q POSE", "POSE E 0mm N 0mm U 3000mm\n"},
        {"Q DRNS", "DRNS U\n"},
        {"Q DRNE", "DRNE D\n"},
        {"Q CREF OF /J10", "CREF /C10\n"},
        {"/N11", "/N11\n"},
        {"NPOS E 0 N 0 U 3500", ""},
        {"/C10", "/C10\n"},
        // The joint's plane goes through the node, normal CUTP D.
        {"RECONNECT", ""},
        {"Q POSE", "POSE E 0mm N 0mm U 3500mm\n"},
        {"RELEASE START FX FY MZ", ""},
        {"Q SREL", "SREL 335\n"},
        {"SAVEWORK", ""},
    });
    const HostRun second = run_on_design(project, "/C10\nQ POSE\nQ SREL\nQ JOIE\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    testing::expect_answers(second, {{"/C10", "/C10\n"},
                                     {"Q POSE", "POSE E 0mm N 0mm U 3500mm\n"},
                                     {"Q SREL", "SREL 335\n"},
                                     {"Q JOIE", "JOIE /J11\n"}});
}

TEST_F(StructuresOnTheSample, DragCarriesRunsAndTheirConnections) {
    expect_answers({
        // Along its leg: the flanged run goes with the valve, the tubes of
        // 236.5 before and 875.2 after it stretch and shorten.
        {"/P2-V1", "/P2-V1\n"},
        {"DRAG BY E 100", ""},
        {"Q POS OF /P2-V1 WRT /*", "POS E 1037mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-FL1 WRT /*", "POS E 900mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-G1 WRT /*", "POS E 945mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-G2 WRT /*", "POS E 1126mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-FL2 WRT /*", "POS E 1174mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-T1 WRT /*", "POS E 500mm N 2000mm U 1000mm\n"},
        {"Q POS OF /P2-E2 WRT /*", "POS E 2000mm N 2000mm U 1000mm\n"},
        // Sideways: every tube of /P2/B1 is perpendicular to N, so the whole
        // branch goes, its ends once they are set; the tee takes /P2/B2's
        // head with /P2-E3, the scan stopping at the tube along N.
        {"/P2/B1", "/P2/B1\n"},
        {"LHEA true", ""},
        {"LTAI true", ""},
        {"/P2-T1", "/P2-T1\n"},
        {"DRAG BY N 100", ""},
        {"Q POS OF /P2-T1 WRT /*", "POS E 500mm N 2100mm U 1000mm\n"},
        {"Q HPOS OF /P2/B1 WRT /*", "HPOS E 0mm N 2100mm U 0mm\n"},
        {"Q TPOS OF /P2/B1 WRT /*", "TPOS E 2000mm N 2100mm U 0mm\n"},
        {"Q POS OF /P2-E1 WRT /*", "POS E 0mm N 2100mm U 1000mm\n"},
        {"Q HPOS OF /P2/B2 WRT /*", "HPOS E 500mm N 2100mm U 937mm\n"},
        {"Q POS OF /P2-E3 WRT /*", "POS E 500mm N 2100mm U 300mm\n"},
        {"Q POS OF /P2-V2 WRT /*", "POS E 500mm N 2500mm U 300mm\n"},
        // A tail that is locked against moving: nothing moves.
        {"/P2/B1", "/P2/B1\n"},
        {"LHEA false", ""},
        {"LOCK true", ""},
        {"/P2-E2", "/P2-E2\n"},
        {"DRAG BY N 100",
         "(61,153)  The tail of BRAN /P2/B1 is locked against moving\n In line 29 of Command/Form Input\n"
         "DRAG BY N 100\n"},
        {"Q POS OF /P2-E2 WRT /*", "POS E 2000mm N 2100mm U 1000mm\n"},
        {"/P2/B1", "/P2/B1\n"},
        {"LOCK false", ""},
        {"/P2", "/P2\n"},
        {"DRAG BY N 100",
         "(61,150)  This element cannot be dragged\n In line 34 of Command/Form Input\nDRAG BY N 100\n"},
        // A second drag carries the branch on from where the first left it.
        {"/P2/B1", "/P2/B1\n"},
        {"LHEA true", ""},
        {"/P2-T1", "/P2-T1\n"},
        {"DRAG BY N 100", ""},
        {"Q POS OF /P2-T1 WRT /*", "POS E 500mm N 2200mm U 1000mm\n"},
        {"Q HPOS OF /P2/B1 WRT /*", "HPOS E 0mm N 2200mm U 0mm\n"},
        {"Q TPOS OF /P2/B1 WRT /*", "TPOS E 2000mm N 2200mm U 0mm\n"},
        {"Q POS OF /P2-E1 WRT /*", "POS E 0mm N 2200mm U 1000mm\n"},
        {"Q POS OF /P2-E2 WRT /*", "POS E 2000mm N 2200mm U 1000mm\n"},
        {"Q HPOS OF /P2/B2 WRT /*", "HPOS E 500mm N 2200mm U 937mm\n"},
        {"Q POS OF /P2-E3 WRT /*", "POS E 500mm N 2200mm U 300mm\n"},
        {"Q POS OF /P2-V2 WRT /*", "POS E 500mm N 2500mm U 300mm\n"},
    });
}

TEST_F(StructuresOnTheSample, ReconnectingEquipmentPutsItsNozzlesBranchEndBack) {
    expect_answers({
        {"/P100/B1", "/P100/B1\n"},
        {"HPOS E 5000 N 2000 U 2500", ""},
        {"HDIR N", ""},
        {"/VESSEL", "/VESSEL\n"},
        {"RECONNECT", "The end of BRAN /P100/B1 is put back on its nozzle\n"},
        {"Q HPOS OF /P100/B1", "HPOS E 5000mm N 2000mm U 2200mm\n"},
        {"Q HDIR OF /P100/B1", "HDIR U\n"},
    });
}

TEST_F(StructuresOnTheSample, MirrorReflectsSectionsComponentsAndPolygons) {
    expect_answers({
        {"/ZONEG", "/ZONEG\n"},
        {"NEW STRU /F2", "/F2\n"},
        {"NEW FRMW /F2-F", "/F2-F\n"},
        {"NEW SCTN /C10", "/C10\n"},
        {"POSS E 0 N 0 U 0", ""},
        {"POSE E 0 N 0 U 3000", ""},
        {"SET DRNS SQUARE", ""},
        {"BANG 0", ""},
        // The Y axis (0, 1, 0) lies in the plane: the bangle stays.
        {"MIRROR E THROUGH E 2000", ""},
        {"Q POSS", "POSS E 4000mm N 0mm U 0mm\n"},
        {"Q POSE", "POSE E 4000mm N 0mm U 3000mm\n"},
        {"Q DRNS", "DRNS U\n"},
        {"Q BANG", "BANG 0\n"},
        // Along n: half a turn.
        {"MIRROR N THROUGH N 500", ""},
        {"Q POSS", "POSS E 4000mm N 1000mm U 0mm\n"},
        {"Q BANG", "BANG 18000\n"},
        // An elbow's p-points lie in its XY plane: Z is kept, and the
        // orientation stays a rotation.
        {"/P2-E1", "/P2-E1\n"},
        {"Q ORI", "ORI Y is E and Z is S\n"},
        {"MIRROR E THROUGH E 100", ""},
        {"Q ORI", "ORI Y is W and Z is N\n"},
        {"Q POS", "POS E 200mm N 2000mm U 1000mm\n"},
        // A symmetric valve maps onto itself.
        {"/P2-V1", "/P2-V1\n"},
        {"MIRROR N THROUGH N 2500", ""},
        {"Q POS", "POS E 937mm N 3000mm U 1000mm\n"},
        {"Q ORI", "ORI Y is N and Z is U\n"},
        // A polygon's points in reverse order (each new point stands first).
        {"/VESSEL", "/VESSEL\n"},
        {"NEW POHE /PH", "/PH\n"},
        {"NEW POGO /PG", "/PG\n"},
        {"NEW POIN /PT1", "/PT1\n"},
        {"/PG", "/PG\n"},
        {"NEW POIN /PT2", "/PT2\n"},
        {"/PG", "/PG\n"},
        {"NEW POIN /PT3", "/PT3\n"},
        {"/PG", "/PG\n"},
        {"FIRST MEMBER", "/PT3\n"},
        {"/PH", "/PH\n"},
        {"MIRROR E THROUGH E 0", ""},
        {"/PG", "/PG\n"},
        {"FIRST MEMBER", "/PT1\n"},
        {"NEXT", "/PT2\n"},
        {"NEXT", "/PT3\n"},
    });
}

TEST_F(StructuresOnTheSample, SectionsExtendAndMembersTakeTheirDistances) {
    expect_answers({
        {"/ZONEG", "/ZONEG\n"},
        {"NEW STRU /F2", "/F2\n"},
        {"NEW FRMW /F2-F", "/F2-F\n"},
        {"NEW SCTN /C10", "/C10\n"},
        {"POSS E 0 N 0 U 0", ""},
        {"POSE E 0 N 0 U 3500", ""},
        {"NEW SNOD /S10", "/S10\n"},
        {"ZDIS 250", ""},
        {"NEW SJOI /SJ", "/SJ\n"},
        {"/C10", "/C10\n"},
        // The start moves out: the node keeps its place, 100 further along.
        {"EXTEND START BY 100", ""},
        {"Q POSS", "POSS E 0mm N 0mm D 100mm\n"},
        {"Q ZDIS OF /S10", "ZDIS 350mm\n"},
        {"EXTEND END BY 100", ""},
        {"Q POSE", "POSE E 0mm N 0mm U 3600mm\n"},
        {"Q ZDIS OF /S10", "ZDIS 350mm\n"},
        {"/S10", "/S10\n"},
        {"ZDISTANCE PROPORTION 0.25", ""},
        {"Q ZDIS", "ZDIS 925mm\n"},
        {"ZDISTANCE 300 FROM END", ""},
        {"Q ZDIS", "ZDIS 3400mm\n"},
        {"ZDISTANCE PROPORTION 0.25 FROM END", ""},
        {"Q ZDIS", "ZDIS 2775mm\n"},
        {"ZDISTANCE THROUGH E 0 N 0 U 1000", ""},
        {"Q ZDIS", "ZDIS 1100mm\n"},
        {"/C10", "/C10\n"},
        // To a position: the start grows by 400, and so does the node's distance.
        {"EXTEND START TO THROUGH E 0 N 0 U -500", ""},
        {"Q POSS", "POSS E 0mm N 0mm D 500mm\n"},
        {"Q ZDIS OF /S10", "ZDIS 1500mm\n"},
        {"EXTEND START BY U 100", ""},
        {"Q POSS", "POSS E 0mm N 0mm D 400mm\n"},
        {"Q ZDIS OF /S10", "ZDIS 1400mm\n"},
        {"EXTEND END BY PROPORTION 0.5", ""},
        {"Q POSE", "POSE E 0mm N 0mm U 5600mm\n"},
        {"/F2-F", "/F2-F\n"},
        {"NEW PNOD /N10", "/N10\n"},
        {"EXTEND START BY 100",
         "(73,24)   The position of the PNOD cannot be read or extended here\n In line 40 of Command/Form Input\n"
         "EXTEND START BY 100\n"},
        {"/SJ", "/SJ\n"},
        {"ZDISTANCE 100",
         "(73,3)    This element type is not valid here\n In line 42 of Command/Form Input\nZDISTANCE 100\n"},
    });
}

TEST_F(StructuresOnTheSample, AnInsertedSectionReconnectsAndIsSaved) {
    expect_answers({
        {"/ZONEG", "/ZONEG\n"},
        {"NEW STRU /F2", "/F2\n"},
        {"NEW FRMW /F2-F", "/F2-F\n"},
        {"NEW PNOD /N10", "/N10\n"},
        {"NPOS E 0 N 0 U 0", ""},
        {"/F2-F", "/F2-F\n"},
        {"NEW PNOD /N11", "/N11\n"},
        {"NPOS E 0 N 0 U 3000", ""},
        {"/F2-F", "/F2-F\n"},
        {"INSERT SECTION /C10 BETWEEN /N10 AND /N11", "/C10\n"},
        {"Q POSS", "POSS E 0mm N 0mm U 0mm\n"},
        {"Q POSE", "POSE E 0mm N 0mm U 3000mm\n"},
        {"Q DRNS", "DRNS U\n"},
        {"Q DRNE", "DRNE D\n"},
        {"Q JOIS", "JOIS PJOI 1 of PNOD /N10\n"},
        {"/N10", "/N10\n"},
        {"FIRST MEMBER", "PJOI 1 of PNOD /N10\n"},
        {"Q CREF", "CREF /C10\n"},
        {"Q CUTP", "CUTP U\n"},
        {"/N11", "/N11\n"},
        {"NPOS E 0 N 0 U 3500", ""},
        {"/C10", "/C10\n"},
        // The joint's plane goes through the node, normal CUTP D.
        {"RECONNECT", ""},
        {"Q POSE", "POSE E 0mm N 0mm U 3500mm\n"},
        {"/F2-F", "/F2-F\n"},
        {"INSERT SECTION BETWEEN /N10 AND /N10",
         "(73,3)    This element type is not valid here\n In line 29 of Command/Form Input\n"
         "INSERT SECTION BETWEEN /N10 AND /N10\n"},
        // Parameters: a position step edits in place, a list alone replaces.
        {"/C10", "/C10\n"},
        {"DESP 1 2 3 4 5", ""},
        {"DESPARAM POSITION 3 7 8", ""},
        {"Q DESP", "DESP 1 2 7 8 5\n"},
        {"DESPARAM 1 2", ""},
        {"Q DESP", "DESP 1 2\n"},
        {"DESPARAM POSITION 1 CLEAR", ""},
        {"Q DESP", "DESP unset\n"},
        {"DESPARAM POSITION 0 5",
         "(41,61)   The position must be 1 or more\n In line 38 of Command/Form Input\nDESPARAM POSITION 0 5\n"},
        {"SREFERENCE CREF START TO /N10",
         "(73,23)   Only a joint or fixing refers to a section's start or end\n In line 39 of Command/Form Input\n"
         "SREFERENCE CREF START TO /N10\n"},
        // Beyond the array an attribute's values are not copied at all.
        {"DESPARAM POSITION 101 ATTRIB POSS OF /C10",
         "(16,18)   More than the largest number of parameters\n In line 40 of Command/Form Input\n"
         "DESPARAM POSITION 101 ATTRIB POSS OF /C10\n"},
        {"SAVEWORK", ""},
    });
    const HostRun second = run_on_design(project, "/C10\nQ POSE\nQ JOIE\nFINISH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    testing::expect_answers(second, {{"/C10", "/C10\n"},
                                     {"Q POSE", "POSE E 0mm N 0mm U 3500mm\n"},
                                     {"Q JOIE", "JOIE PJOI 1 of PNOD /N11\n"}});
}

}  // namespace
}  // namespace krv::testing
