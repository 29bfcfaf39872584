// The self tests that change the database: attribute writes of every value
// kind, ordering and secondary lists, copies, creation and deletion, claims,
// rules and the change of an element's type.
#include <cstdint>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_rule.h"
#include "database/objects/selftest/element_handles.h"
#include "database/objects/selftest/self_test_output.h"
#include "database/project/files/db_db.h"
#include "geometry/values/d3_point_vector.h"
#include "runtime/messages/mr_message.h"

namespace {

// Changes the fixture model and reads the changes back with separate calls, so that the output
// shows what the database holds. The tests build on one another: testCopy fills /VESS3 from the
// vessel that the earlier tests have altered, and testCreateDelete then deletes it. They therefore
// depend on the order in runSeries and on the elements prepareTestElements makes. Apart from the
// secondary lists, which are emptied again, the changes are left for the quitWork at the end of
// the series. Several tests reach elements by fixed reference numbers and need a model in which
// these name suitable elements.
template <class H>
const char* seriesTitle(const char* element, const char* client) {
    return SelfTestHandles<H>::client ? client : element;
}

// Gives the name as text, for the places where a line is put together from a handle; it works for
// both series because getString is asked of the handle itself.
template <class H>
std::string fullNameOf(const H& h) {
    return h->getString(*ATT_FLNM);
}

void printLevels(SelfTestOutput& out, const std::vector<int>& levels) {
    for (int level : levels) out.integer(level).text("  ");
}

void printReals(SelfTestOutput& out, const std::vector<double>& values) {
    for (double value : values) out.real(value).text("  ");
}

// count goes in as the room in the buffer, 10, and comes back as the number of values: after a
// write of 1 and 2 it should be 2. The loop is bounded by 10 as well, so a larger count cannot
// take the print past the buffer.
template <class H>
void printIntArray(SelfTestOutput& out, const H& c1) {
    int levels[10] = {};
    int count = 10;
    c1->getAtt(*ATT_LEVE, levels, count);
    for (int i = 0; i < count && i < 10; ++i) out.integer(levels[i]).text("  ");
}

// Reads DESP in the way printIntArray reads LEVE: the count goes in as 10 and should come back as
// 3 after the write of 1.0, 2.0 and 3.0.
template <class H>
void printRealArray(SelfTestOutput& out, const H& m) {
    double values[10] = {};
    int count = 10;
    m->getAtt(*ATT_DESP, values, count);
    for (int i = 0; i < count && i < 10; ++i) out.real(values[i]).text("  ");
}

// Reads CRFA afresh and puts each element on a line of its own, so the number of lines shows the
// length of the list and an empty list prints nothing.
template <class H>
void printElements(SelfTestOutput& out, const H& x) {
    std::vector<DB_Element> elements;
    x->getAtt(*ATT_CRFA, elements);
    for (const DB_Element& element : elements) out.nl().fullName(element);
}

// The raw writes of the element series, read back as the guarded ones are.
void rawWrites(DB_Element& v, DB_Element& c1, DB_Element& f1, const DB_Element& p1, const DB_Element& p2,
               DB_Element& x, const DB_Element& owner, const std::string& description) {
    // testPutAtt still has an output of its own open; it flushes that one before it calls this
    // function, which keeps the two texts in order.
    SelfTestOutput out;
    out.title("Testing RAW MORBECK DB_Element::mrbPutAtt()");
    // The description is the one testPutAtt wrote and read back, so this print should repeat the
    // one from the guarded write.
    v->mrbPutAtt(*ATT_DESC, description);
    out.text("mrbPutAtt(string)").nl().text("description = ").text(v->getString(*ATT_DESC)).nl().flush();
    f1->mrbPutAtt(*ATT_ARRI, 3);
    int k = 0;
    f1->getAtt(*ATT_ARRI, k);
    out.text("mrbPutAtt(integer)").nl().text("Arrive number = ").integer(f1->getInt(*ATT_ARRI, k)).nl().flush();
    std::vector<int> levels;
    levels.push_back(1);
    levels.push_back(2);
    c1->mrbPutAtt(*ATT_LEVE, levels);
    // Emptied before the read, so the values printed below can only come from the database and not
    // from the two pushed above.
    levels.clear();
    c1->getAtt(*ATT_LEVE, levels);
    out.text("mrbPutAtt(vector<int>)").nl().text("Levels = ");
    printLevels(out, levels);
    out.nl().flush();
    // The same two levels as in the vector form, so both prints should agree. A bare array carries
    // no length, hence the separate 2, which must follow the array if it changes.
    const int levelArray[2] = {1, 2};
    c1->mrbPutAtt(*ATT_LEVE, levelArray, 2);
    out.text("mrbPutAtt(int[])").nl().text("Levels = ");
    printIntArray(out, c1);
    out.nl().flush();
    double d = 0.0;
    // Reads the diameter, writes it back as it was and reads it once more: the write is exercised
    // without altering the shape of the cylinder.
    c1->getAtt(*ATT_DIAM, d);
    c1->mrbPutAtt(*ATT_DIAM, d);
    c1->getAtt(*ATT_DIAM, d);
    out.text("mrbPutAtt(real)").nl().text("Diameter = ").real(c1->getDouble(*ATT_DIAM, static_cast<int>(d))).nl().flush();
    DB_Element m = p2->firstMember();
    std::vector<double> despars;
    despars.assign({1.0, 2.0, 3.0});
    m->mrbPutAtt(*ATT_DESP, despars);
    despars.clear();
    m->getAtt(*ATT_DESP, despars);
    out.text("mrbPutAtt(vector<real>)").nl().text("Despars  = ");
    printReals(out, despars);
    out.nl().flush();
    const double despArray[3] = {1.0, 2.0, 3.0};
    m->mrbPutAtt(*ATT_DESP, despArray, 3);
    out.text("mrbPutAtt(real[])").nl().text("Despars  = ");
    printRealArray(out, m);
    out.nl().flush();
    v->mrbPutAtt(*ATT_BUIL, true);
    out.text("mrbPutAtt(logical)").nl().text("Built = ").integer(v->getBool(*ATT_BUIL, 0)).nl().flush();
    // owner was read from this vessel at the end of testPutAtt, so the write names the owner it
    // already has and should not move it to another place.
    v->mrbPutAtt(*ATT_OWNER, owner);
    out.text("mrbPutAtt(DB_Element)").nl().text("Owner = ").nameOrRef(v->getElement(*ATT_OWNER)).nl().flush();
    std::vector<DB_Element> references;
    // Three equal entries should print as three lines; a list that dropped duplicates would print
    // one.
    references.assign({p1, p1, p1});
    x->mrbPutAtt(*ATT_CRFA, references);
    out.text("mrbPutAtt(vector<DB_Element>)").nl().text("CRFAs = ");
    printElements(out, x);
    out.nl().flush();
    // The same pair of numbers from which testPutAtt obtained owner, so this print and that of the
    // element form should name the same element.
    v->mrbPutAtt(*ATT_OWNER, DB_Ref(15752, 200));
    out.text("mrbPutAtt(DB_Ref)").nl().text("Owner = ").nameOrRef(v->getElement(*ATT_OWNER)).nl().flush();
    out.text("Finished testing DB_Element::putAtt()").nl().flush();
}

}  // namespace

// Makes one write for each kind of value, reading back in between, and ends with the raw writes
// when the handles are elements. The description and the owner are kept in variables after being
// read back, because rawWrites takes them as its input.
template <class H>
void ElementSelfTests<H>::testPutAtt() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element::putAtt()", "Testing putAtt()"));
    H v = findNamed<H>("/VESS1");
    H c1 = S::wrap(v->firstMember(DB_PredicateType(NOUN_CYLI)));
    const H p1 = findNamed<H>("/PIPE1-1");
    H f1 = S::wrap(p1->firstMember(DB_PredicateType(NOUN_FLAN)));
    H p2 = findNamed<H>("/PIPE2-1");
    H x = findNamed<H>("/PIPE1/ORIF-1");
    // Reached by number and not by name; the steps with the user-defined attribute further down
    // need this element to accept :SPECIAL.
    H u = S::wrap(DB_Element(DB_Ref(15752, 296)));

    // The text is made a std::string explicitly. A bare literal is a pointer, which C++ converts
    // to bool in preference to a string, so it could end up in the overload for logicals.
    v->putAtt(*ATT_DESC, std::string("TEST DESCRIPTION"));
    const std::string description = v->getString(*ATT_DESC);
    out.text("putAtt(string)").nl().text("description = ").text(description).nl().flush();

    f1->putAtt(*ATT_ARRI, 3);
    int k = 0;
    f1->getAtt(*ATT_ARRI, k);
    out.text("putAtt(integer)").nl().text("Arrive number = ").integer(f1->getInt(*ATT_ARRI, k)).nl().flush();

    std::vector<int> levels{1, 2};
    c1->putAtt(*ATT_LEVE, levels);
    levels.clear();
    c1->getAtt(*ATT_LEVE, levels);
    out.text("putAtt(vector<int>)").nl().text("Levels = ");
    printLevels(out, levels);
    out.nl().flush();

    const int levelArray[2] = {1, 2};
    c1->putAtt(*ATT_LEVE, levelArray, 2);
    out.text("putAtt(int[])").nl().text("Levels = ");
    printIntArray(out, c1);
    out.nl().flush();

    double d = 0.0;
    // Written back with its own value, so the diameter should print the same as before this step.
    c1->getAtt(*ATT_DIAM, d);
    c1->putAtt(*ATT_DIAM, d);
    c1->getAtt(*ATT_DIAM, d);
    out.text("putAtt(real)").nl().text("Diameter = ").real(c1->getDouble(*ATT_DIAM, static_cast<int>(d))).nl().flush();

    H m = firstOf(p2);
    std::vector<double> despars{1.0, 2.0, 3.0};
    m->putAtt(*ATT_DESP, despars);
    despars.clear();
    m->getAtt(*ATT_DESP, despars);
    out.text("putAtt(vector<real>)").nl().text("Despars  = ");
    printReals(out, despars);
    out.nl().flush();

    const double despArray[3] = {1.0, 2.0, 3.0};
    m->putAtt(*ATT_DESP, despArray, 3);
    out.text("putAtt(real[])").nl().text("Despars  = ");
    printRealArray(out, m);
    out.nl().flush();

    v->putAtt(*ATT_BUIL, true);
    bool built = false;
    v->getAtt(*ATT_BUIL, built);
    out.text("putAtt(logical)").nl().text("Built = ").integer(v->getBool(*ATT_BUIL, 0)).nl().flush();

    const H z = findNamed<H>("/ZONE1.EQUIP");
    v->putAtt(*ATT_OWNER, S::element(z));
    out.text("putAtt(DB_Element)").nl().text("Owner = ").nameOrRef(v->getElement(*ATT_OWNER)).nl().flush();

    const std::vector<DB_Element> threeTimes{S::element(p1), S::element(p1), S::element(p1)};
    x->putAtt(*ATT_CRFA, threeTimes);
    out.text("putAtt(vector<DB_Element>)").nl().text("CRFAs = ");
    printElements(out, x);
    out.nl().flush();

    // CRFA holds three entries from the step above. After the reset and the write of one entry, a
    // single line should print; more lines would mean that old entries had survived.
    x->putAttDefault(*ATT_CRFA);
    x->putAtt(*ATT_CRFA, std::vector<DB_Element>{S::element(p1)});
    out.text("putAttDefault()").nl().text("CRFAs = ");
    printElements(out, x);
    out.nl().flush();

    const DB_Attribute& special = *DB_Attribute::findAttribute(std::string(":SPECIAL"));
    u->putAtt(special, std::string("Test UDA"));
    out.text("UDA putAtt()").nl().text("special = ").text(u->getString(special)).nl();
    out.text("default = ").integer(u->atdefault(special)).nl().flush();
    // atdefault is asked after the write and again after this reset, so the printed flag should go
    // from 0 to 1 while the text goes back to the attribute's default.
    u->putAttDefault(special);
    out.text("UDA putAttDefault()").nl().text("special = ").text(u->getString(special)).nl();
    out.text("default = ").integer(u->atdefault(special)).nl().flush();

    // The owner is given by reference number here and by element above. The element read back is
    // what rawWrites later writes, so this step has to come before that call.
    v->putAtt(*ATT_OWNER, DB_Ref(15752, 200));
    const DB_Element owner = v->getElement(*ATT_OWNER);
    out.text("putAtt(DB_Ref)").nl().text("Owner = ").nameOrRef(owner).nl().flush();

    // testCopy relies on this value: it copies /VESS1 into /VESS3 and prints the position found
    // there.
    v->putAtt(*ATT_POS, D3_Point(100, 200, 300));
    D3_Point pos;
    v->getAtt(*ATT_POS, pos);
    out.text("putAtt(D3_Point)").nl().text("pos = ").position(pos).nl().flush();

    p2->putAtt(*ATT_HDIR, D3_Vector(1, 1, 1));
    D3_Vector hdir;
    p2->getAtt(*ATT_HDIR, hdir);
    out.text("putAtt(D3_Vector)").nl().text("hdir = ").direction(hdir).nl().flush();

    // Comes last, since it writes many of the same attributes again. The condition must be if
    // constexpr, because client handles do not fit the DB_Element references that rawWrites takes.
    if constexpr (!S::client) rawWrites(v, c1, f1, p1, p2, x, owner, description);
}

// Moves elements within a list, between owners, and in and out of the groups' secondary lists.
// Most steps are judged by asking a neighbour or an end of the list, so what is printed is the new
// order itself. Each step starts from the order the one before it left.
template <class H>
void ElementSelfTests<H>::testInsertReorder() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Insert/Reorder", "Testing DB_ClientElePtr Insert/Reorder"));
    H v1 = findNamed<H>("/VESS1");
    H v2 = findNamed<H>("/VESS2");
    H n2 = findNamed<H>("/VESS1/N2");
    H n3 = findNamed<H>("/VESS1/N3");
    H n4 = findNamed<H>("/VESS1/N4");
    H w2 = findNamed<H>("/VESS2/N2");
    H w3 = findNamed<H>("/VESS2/N3");
    const H g1 = findNamed<H>("/GROUP1");
    const H g2 = findNamed<H>("/GROUP2");
    // e lends the plain element for arguments, which are elements in both series; name takes an
    // element because it is given the answers of next(1) and prev(1).
    const auto e = [](const H& h) { return S::element(h); };
    const auto name = [&](const DB_Element& t) { return t->getString(*ATT_FLNM); };

    // Taking N2, N3, N4 as the starting order, this step gives N3, N4, N2, and the move before N3
    // below gives N2, N3, N4 again.
    n2->reorderAfter(e(n4));
    out.text("reorder(after)").nl().text("next = ").text(name(n4->next(1))).nl();
    n2->reorderBefore(e(n3));
    out.text("reorder(before)").nl().text("previous = ").text(name(n3->prev(1))).nl().flush();
    // From N2, N3, N4 this gives N4, N2, N3, and the move after the last member then puts N4 back
    // at the end.
    n4->reorderBeforeFirst();
    out.text("reorderBeforeFirst()").nl().text("first = ").text(fullNameOf(firstOf(v1))).nl().flush();
    n4->reorderAfterLast();
    out.text("reorderAfterLast()").nl().text("last = ").text(fullNameOf(lastOf(v1))).nl().flush();

    // An include also changes the owner, which is that of the neighbour or the one passed in. N2
    // of /VESS2 goes to /VESS1, back to /VESS2, to the head of /VESS1 and finally to the tail of
    // /VESS2, so it ends under its first owner but at the end of the list.
    w2->includeAfter(e(n2));
    out.text("include(after)").nl().text("next = ").text(name(n2->next(1))).nl();
    w2->includeBefore(e(w3));
    out.text("include(before)").nl().text("previous = ").text(name(w3->prev(1))).nl().flush();
    w2->includeBeforeFirst(e(v1));
    out.text("includeBeforeFirst()").nl().text("first = ").text(fullNameOf(firstOf(v1))).nl().flush();
    w2->includeAfterLast(e(v2));
    out.text("includeAfterLast()").nl().text("last = ").text(fullNameOf(lastOf(v2))).nl().flush();

    // A vessel can stand in the lists of both groups at once, so the group must be passed with
    // each insert and removal unless it is clear from the call. After the four inserts both groups
    // should hold /VESS1 followed by /VESS2.
    v1->insertIntoSecondaryListBeforeFirst(e(g1));
    out.text("insertIntoSecondaryListBeforeFirst()").nl().text("first = ").text(fullNameOf(firstOf(g1))).nl().flush();
    v2->insertIntoSecondaryListAfterLast(e(g2));
    out.text("insertIntoSecondaryListAfterLast()").nl().text("last = ").text(fullNameOf(lastOf(g2))).nl().flush();
    v2->insertIntoSecondaryListAfter(e(v1), e(g1));
    out.text("insertIntoSecondaryListAfter()").nl().text("next = ").text(name(v1->next(1))).nl();
    v1->insertIntoSecondaryListBefore(e(v2), e(g2));
    out.text("insertIntoSecondaryListBefore()").nl().text("previous = ").text(name(v2->prev(1))).nl().flush();
    // Both vessels have to be taken out before the group can be reported as empty. The flag should
    // print as 1 for each group, provided the groups held nothing else when the test began.
    v1->removeFromSecondaryList(e(g1));
    v2->removeFromSecondaryList(e(g1));
    out.text("removeFromSecondaryList()").nl().text("empty = ").integer(firstOf(g1).isNull()).nl().flush();
    v1->removeFromSecondaryList(e(g2));
    v2->removeFromSecondaryList(e(g2));
    out.text("removeFromSecondaryList()").nl().text("empty = ").integer(firstOf(g2).isNull()).nl().flush();
}

// Copies /VESS1 into /VESS3 twice, first with copyFrom and then with copyAllFrom, which is judged
// by the first member and so is expected to bring the members too. It must run before
// testCreateDelete, which deletes /VESS3.
template <class H>
void ElementSelfTests<H>::testCopy() {
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Copy", "Testing DB_ClientElePtr Copy"));
    const H v1 = findNamed<H>("/VESS1");
    H v3 = findNamed<H>("/VESS3");
    v3->copyFrom(SelfTestHandles<H>::element(v1), false, true);
    // testPutAtt set the position of /VESS1 to 100, 200, 300, so in a full series the copy should
    // show these numbers.
    D3_Point pos;
    v3->getAtt(*ATT_POS, pos);
    out.text("copyFrom()").nl().text("vess3 position = ").position(pos).nl().flush();
    v3->copyAllFrom(SelfTestHandles<H>::element(v1), std::string("VESS"), std::string("TEST"));
    out.text("copyAllFrom()").nl().text("vess3 first member = ").text(fullNameOf(firstOf(v3))).nl().flush();
}

// Deletes the vessel that testCopy used, then creates three elements around one another and lists
// the zone. Nothing puts /VESS3 back here: prepareTestElements makes it anew for the next run if
// it is missing.
template <class H>
void ElementSelfTests<H>::testCreateDelete() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Create/Delete", "Testing DB_ClientElePtr Create/Delete"));
    H z = findNamed<H>("/ZONE1.EQUIP");
    H v3 = findNamed<H>("/VESS3");
    // v3 outlives the element it refers to. The handle can still be asked, and isValid should now
    // print 0.
    v3->elDelete();
    out.text("elDelete()").nl().text("isValid() =").integer(v3->isValid()).nl().flush();

    // The names differ between the two series, NEWEQUI1 against NNEWEQUI1, so the elements of one
    // cannot be mistaken for those of the other in the output.
    const char* prefix = S::client ? "NNEWEQUI" : "NEWEQUI";
    // The first goes in at position 1, the second before it and the third after it, so the zone's
    // list should begin with the names ending in 2, 1, 3, followed by the members that were there
    // already.
    H e1 = S::wrap(z->create(1, NOUN_EQUI));
    e1->putString(*ATT_NAME, std::string(prefix) + "1");
    H e2 = S::wrap(e1->createBefore(NOUN_EQUI));
    e2->putString(*ATT_NAME, std::string(prefix) + "2");
    H e3 = S::wrap(e1->createAfter(NOUN_EQUI));
    e3->putString(*ATT_NAME, std::string(prefix) + "3");

    out.text("Created Members = ");
    for (H member = firstOf(z); !member.isNull(); member = nextOf(member)) out.nl().text(member->asPrintString());
    out.flush();

    // Only the element series creates without an owner: mrbCreateNull is given the number of a
    // database and a type, and no element to create under.
    if constexpr (!S::client) {
        // The database may be missing from another project; then there is
        // nothing to create in and the null element is printed.
        const DB_DB* korv = DB_DB::findDB(std::string_view("CTBATEST/KORV"));
        DB_Element e4 = korv == nullptr ? DB_Element() : DB_ElementActual::mrbCreateNull(korv->number(), NOUN_MNUM);
        e4->putString(*ATT_NAME, "MNU");
        out.text("MNUM = ").text(e4->asPrintString()).flush();
    }
}

// Claims and releases /PUMP1, first alone and then with the forms for all, and prints the claim
// flag after each call. Where claims succeed, the flag should go to 1 and come back to 0.
template <class H>
void ElementSelfTests<H>::testClaimRelease() {
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Claim/Release", "Testing DB_ClientElePtr Claim/Release"));
    H p = findNamed<H>("/PUMP1");
    // Takes the last error apart: the number of messages embedded in it is printed as the number
    // of failures, and each of them supplies the element it concerns, shown as the two integers of
    // its reference. The lambda leaves flushing to its caller, so that its lines stay with the
    // step they belong to.
    const auto failures = [&out] {
        std::vector<MR_Message> embedded;
        const MR_Message last = DB_ElementActual::returnError();
        last.RetrieveEmbeddedMessages(embedded);
        out.text("number failed =").integer(static_cast<int>(embedded.size())).nl();
        for (const MR_Message& message : embedded) {
            DB_Element named;
            message.Refno(named, 1);
            out.text("ref =").integer(named->ref()[0]).text(",").integer(named->ref()[1]).nl();
        }
    };
    p->claim(false);
    out.text("claim()").nl().text("LCLM =").integer(p->getBool(*ATT_LCLM)).nl().flush();
    p->release();
    out.text("release()").nl().text("LCLM =").integer(p->getBool(*ATT_LCLM)).nl().flush();
    // For claimAll and releaseAll the flag read is LCLMH and no longer LCLM, and the failures are
    // listed as well, because such a call can succeed for some elements and be refused for others.
    p->claimAll(false);
    out.text("claimAll()").nl().text("LCLMH =").integer(p->getBool(*ATT_LCLMH)).nl();
    failures();
    out.flush();
    p->releaseAll();
    out.text("releaseAll()").nl().text("LCLMH =").integer(p->getBool(*ATT_LCLMH)).nl();
    failures();
    out.flush();
    // What the two updateAllowed calls answer is not looked at; LCLM is printed after each to show
    // whether the question has changed the claim.
    p->updateAllowed(0);
    out.text("updateAllowed()").nl().text("LCLM =").integer(p->getBool(*ATT_LCLM)).nl().flush();
    p->updateAllowedOnAll(0);
    out.text("updateAllowedOnAll()").nl().text("LCLM =").integer(p->getBool(*ATT_LCLM)).nl().flush();
}

// Takes a rule on DIAM through reading, deletion and return, then sets values that disagree with
// the rules and lets the rules correct them. r must be filled before the deletion, since the rule
// put back later comes from it.
template <class H>
void ElementSelfTests<H>::testRules() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Rules", "Testing DB_ClientElePtr Rules"));
    H c1 = S::wrap(DB_Element(DB_Ref(15752, 206)));
    H c2 = S::wrap(DB_Element(DB_Ref(15752, 210)));
    H d1 = S::wrap(DB_Element(DB_Ref(15752, 211)));
    H v = findNamed<H>("/VESS1");
    const DB_Attribute& diam = *ATT_DIAM;
    DB_Rule r;
    DB_Rule r2;

    c1->getRule(diam, r);
    out.text("getRule() - ").text("rule =").text(r.asPrintString()).flush();
    c1->deleteRule(diam);
    // Reads into r2 so that r keeps the rule taken before the deletion. The answer of getRule
    // tells whether there was a rule, and here it has to be false.
    out.unless(!c1->getRule(diam, r2), "Error - rule should be deleted");
    out.text("existRule()").nl().text("exist =").integer(c1->existRule(diam)).nl().flush();
    // Changed before the rule is put back, so the copy read into r2 should show the new setting
    // along with the old rule.
    r.dynamic = 1;
    out.unless(c1->putRule(diam, r), "Error - failed to put rule");
    c1->getRule(diam, r2);
    out.text("getRule() after putRule - ").text("rule =").text(r2.asPrintString()).flush();
    out.text("existRule()").nl().text("exist =").integer(c1->existRule(diam)).nl().flush();

    // A value set by hand, meant to disagree with the rule. verifyRule should find the difference
    // now and report agreement once executeRule has put the rule's own value in place.
    c1->putAtt(diam, 1000.0);
    double d = 0.0;
    c1->getAtt(diam, d);
    out.text("changed DIAM =").real(d).nl().flush();
    out.text("verifyRule()").nl().text("verify =").integer(c1->verifyRule(diam)).nl().flush();
    c1->executeRule(diam);
    c1->getAtt(diam, d);
    out.text("executeRule()").nl().text("changed DIAM =").real(d).nl().flush();
    out.text("should now be the same").nl().text("verify =").integer(c1->verifyRule(diam)).nl().flush();

    c1->changeStatus(diam, 1);
    // Reads the rule again so that the status printed comes from the database and not from the
    // value set in r earlier.
    c1->getRule(diam, r);
    out.text("changeStatus()").nl().text("status =").integer(r.dynamic).nl().flush();

    // Prints the three values that the rules of the vessel are expected to set. It is called
    // before and after executeAllRules, so the two groups of lines can be held against each other.
    const auto three = [&] {
        D3_Point pos;
        c2->getAtt(*ATT_POS, pos);
        out.text("CYLI1 DIAM = ").real(c1->getDouble(diam)).nl();
        out.text("CYLI2 POSITION = ").position(pos).nl();
        out.text("DISH1 DIAM = ").real(d1->getDouble(diam)).nl();
    };
    // All three are given plain values first, so a difference in the second group of lines must
    // come from the rules. The call after that goes to the vessel alone and has to reach the
    // elements below it.
    c1->putAtt(diam, 1000.0);
    c2->putAtt(*ATT_POS, D3_Point(0, 0, 0));
    d1->putAtt(diam, 1000.0);
    three();
    out.flush();
    v->executeAllRules();
    out.text("executeAllRules()").nl();
    three();
    out.flush();

    c2->putAtt(diam, 1000.0);
    // The status of the rule on d1 is set before the propagation starts. Only the diameter of c2
    // is written, and only that of d1 is printed, so a change from its earlier value must have
    // come through the rule.
    d1->changeStatus(diam, 1);
    c2->propagateRules(diam);
    out.text("propagateRules()").nl().text("DISH1 DIAM = ").real(d1->getDouble(diam)).nl().flush();
}

// Changes the type of one element, chosen by reference number, to OLET. The type is read before
// and after the change, as the old one cannot be asked of the element afterwards. purgeUDA is
// tried in the element series only.
template <class H>
void ElementSelfTests<H>::testOtherMethods() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.title(seriesTitle<H>("Testing DB_Element Other Methods", "Testing DB_ClientElePtr Other Methods"));
    H e = S::wrap(DB_Element(DB_Ref(15752, 360)));
    if constexpr (!S::client) {
        e->purgeUDA();
        out.text("purgeUDA()").nl().flush();
    }
    const DB_Noun* before = e->type();
    e->changeTypeTo(NOUN_OLET);
    const DB_Noun* after = e->type();
    out.text("changeTypeTo()").nl().text("type before = ").text(before->hashName()).nl();
    out.text("type after = ").text(after->hashName()).nl().flush();
}

// Together with the list in the reading tests this covers the members of ElementSelfTests, each in
// the file that holds its body. A test moved between the files must move between the lists too.
#define KRV_WRITING_TESTS(H)                            \
    template void ElementSelfTests<H>::testPutAtt();        \
    template void ElementSelfTests<H>::testInsertReorder(); \
    template void ElementSelfTests<H>::testCopy();          \
    template void ElementSelfTests<H>::testCreateDelete();  \
    template void ElementSelfTests<H>::testClaimRelease();  \
    template void ElementSelfTests<H>::testRules();         \
    template void ElementSelfTests<H>::testOtherMethods();
KRV_WRITING_TESTS(DB_Element)
KRV_WRITING_TESTS(DB_ClientElePtr)
#undef KRV_WRITING_TESTS
