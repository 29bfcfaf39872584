// The notifications on the design database: each records its change in the
// user change list whether or not a module plugged it, SCDEL before telling
// the module and the others after.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/changes/dbscroutines/change_notifications.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_user_changes.h"
#include "database/project/files/db_module_table.h"
#include "module/scmechanism/plug_table.h"
#include "system/text/name_codes.h"
#include "tests/database/changes/dbscroutines/plug_recorder.h"
#include "tests/database/objects/design_fixture.h"

namespace krv::testing {
namespace {

// The lookup starts from ATT_UNKNOWN, and a failed one is reported without ending the test, so the
// caller goes on with whatever findAttribute left in found.
const DB_Attribute* attribute(int32_t code) {
    const DB_Attribute* found = ATT_UNKNOWN;
    EXPECT_TRUE(DB_Attribute::findAttribute(code, found)) << code;
    return found;
}

// What the change list held for the element when the module was told.
struct Seen {
    // Tells a routine that never ran from one that ran and found nothing recorded, since both
    // leave the other two flags false.
    bool called = false;
    bool deleted = false;
    bool modified = false;
};
// The plugged routines are plain functions with no context argument, so they pass their findings
// to the test through this one static value. It outlives each test and has to be reset before use.
Seen& seen() {
    static Seen value;
    return value;
}
DB_Element element_of(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }
// Asks the change list while SCDEL is still running, so deleted is true only if the record was
// made before this call.
void deleted_plug(std::span<const int32_t, 2> element, int32_t /*type*/) {
    seen() = {true, DB_UserChanges::currentInstance()->isElementDeleted(element_of(element)), false};
}
// Only modified is looked up here; deleted is set to false without asking the list.
void put_plug(std::span<const int32_t, 2> element, int32_t /*type*/, int32_t attribute_code) {
    const DB_Attribute* changed = ATT_UNKNOWN;
    DB_Attribute::findAttribute(attribute_code, changed);
    seen() = {true, false, DB_UserChanges::currentInstance()->isAttributeModified(element_of(element), changed)};
}

class ChangeRecording : public DesignDatabase {
protected:
    // The base fixture goes first because the tests name its elements. A module must be current or
    // no plug is asked, and the change list is transmitted so that the tests do not start with
    // changes from building the database.
    void SetUp() override {
        DesignDatabase::SetUp();
        set_current_module(kPlugModule);
        DB_UserChanges::TransmitChanges();
        seen() = {};
    }
    void TearDown() override {
        // The plug table is not part of the fixture, so every slot from kFirstPlug to kLastPlug is
        // emptied; otherwise a routine set here could be called by a later test.
        for (int32_t plug = kFirstPlug; plug <= kLastPlug; ++plug) STPLUG(plug, PlugValue{});
        DB_UserChanges::TransmitChanges();
        DesignDatabase::TearDown();
    }
    static DB_UserChanges& changes() { return *DB_UserChanges::currentInstance(); }
};

TEST_F(ChangeRecording, EachNotificationRecordsItsChangeWithoutAPlug) {
    struct Case {
        const char* what;
        std::function<void()> notify;
        std::function<bool()> recorded;
    };
    // The closures below capture this by reference, so they have to run inside this test body, as
    // the loop does.
    const int32_t equi = NOUN_EQUI->hashValue();
    // Two cases look beyond the element passed first: SCREOR for /E2 is checked as a member change
    // of /Z1, and SCINCR for /E1 also as one of /S1.
    const std::vector<Case> cases{
        {"SCCREA", [&] { SCCREA(words("/E1"), equi); },
         [&] { return changes().isElementCreated(element("/E1")); }},
        {"SCMCRE", [&] { SCMCRE(words("/E1X"), NOUN_BOX->hashValue()); },
         [&] { return changes().isElementCreated(element("/E1X")); }},
        {"SCDEL", [&] { SCDEL(words("/E2"), equi); },
         [&] { return changes().isElementDeleted(element("/E2")); }},
        {"SCPUT", [&] { SCPUT(words("/E1"), equi, name_code("DESC")); },
         [&] { return changes().isAttributeModified(element("/E1"), attribute(name_code("DESC"))); }},
        {"SCPUT of an attribute with no definition",
         [&] { SCPUT(words("/E1"), equi, name_code("ZZZZZ")); },
         [&] { return changes().isAttributeModified(element("/E1"), ATT_UNKNOWN); }},
        {"SCPTNA", [&] { SCPTNA(words("/E2"), equi); },
         [&] { return changes().isAttributeModified(element("/E2"), attribute(name_code("NAME"))); }},
        {"SCREOR", [&] { SCREOR(words("/E2"), equi); },
         [&] { return changes().isElementMemberChanged(element("/Z1")); }},
        {"SCINCR", [&] { SCINCR(words("/E1"), equi, words("/S1"), 1, NOUN_SITE->hashValue()); },
         [&] {
             return changes().isElementMoved(element("/E1")) && changes().isElementMemberChanged(element("/S1"));
         }},
    };
    for (const Case& c : cases) {
        // Starts each case with a fresh list. Otherwise the deletion of /E2 from the SCDEL case
        // would still be listed when SCPTNA and SCREOR are called for the same element.
        DB_UserChanges::TransmitChanges();
        c.notify();
        EXPECT_TRUE(c.recorded()) << c.what;
    }
}

TEST_F(ChangeRecording, NotificationsWithoutARecordLeaveTheListAlone) {
    const int32_t equi = NOUN_EQUI->hashValue();
    const ElementWords& e = words("/E1");
    const ElementWords& z = words("/Z1");
    MPRCSS(e);
    SCICOP(e, equi);
    SCACOP(e, equi, words("/E2"));
    SCINC1(e, equi, z);
    SCMCOP(e, equi, words("/E2"));
    SCMOVE(e, equi);
    SCPTFA(e, equi, name_code("DESC"), e, 1);
    SCPUTF(e, equi, name_code("DESC"), z);
    SCREO1(e, equi);
    // Only two of the eight characters are in use, and with no plug set SCDATL must hand the
    // length back as 2.
    std::array<char, 8> text{'A', 'B'};
    int32_t length = 2;
    SCDATL(name_code("DESC"), text, length);
    EXPECT_EQ(length, 2);
    std::vector<DB_Element> listed;
    changes().ElementsCreated(listed);
    changes().ElementsDeleted(listed);
    changes().ElementsMoved(listed);
    changes().ElementsMemberChanged(listed);
    changes().ElementsModified(listed);
    EXPECT_TRUE(listed.empty());
}

TEST_F(ChangeRecording, ADeletionIsRecordedBeforeTheModuleHearsOfItAPutAfter) {
    STPLUG(kDeletedPlug, plug_value(&deleted_plug));
    STPLUG(kPutPlug, plug_value(&put_plug));
    const int32_t equi = NOUN_EQUI->hashValue();

    SCDEL(words("/E2"), equi);
    EXPECT_TRUE(seen().called);
    EXPECT_TRUE(seen().deleted) << "recorded before the module's routine";

    // Without this reset, the called flag from SCDEL would pass for a call made by SCPUT.
    seen() = {};
    SCPUT(words("/E1"), equi, name_code("DESC"));
    // Has to hold for the next check to mean anything: modified is also false when the routine
    // never ran.
    EXPECT_TRUE(seen().called);
    EXPECT_FALSE(seen().modified) << "recorded after the module's routine";
    // The change is listed once SCPUT has returned, though it was not while the routine ran, which
    // places the recording between the two.
    EXPECT_TRUE(changes().isAttributeModified(element("/E1"), attribute(name_code("DESC"))));
}

}  // namespace
}  // namespace krv::testing
