// The self tests that only read the database: handles, navigation, attribute
// reads, iterators, ordering queries and the change question.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_tree_definition.h"
#include "database/objects/selftest/element_handles.h"
#include "database/objects/selftest/element_series.h"
#include "database/objects/selftest/self_test_output.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

namespace {

constexpr const char* kConstructionTitle = "Test 1- DB element construction/destruction/copy";

// Makes the element three ways: by name, from its reference, and from the two integers that
// mrbRefno fills in. After that it follows the pool count while handles come and go. The numbers
// in the labels are the expected ones; nothing compares them here, so a difference shows only to
// someone reading the output.
void elementConstruction() {
    SelfTestOutput out;
    out.text(kConstructionTitle).flush();
    const DB_Element a = findNamed<DB_Element>("/ATEST");
    const DB_Element byRef(a->ref());
    int32_t words[2] = {0, 0};
    a->mrbRefno(std::span<int32_t, 2>(words));
    const DB_Element byWords(DB_Ref(words[0], words[1]));
    out.unless(!a.isNull(), "Error - should not be null");
    out.unless(DB_Element().isNull(), "Error - should be null");
    out.unless(a->isValid(), "Error - should be valid");
    // A handle can be built from a pair of numbers that names no element. isValid is the question
    // that tells this case, and it is a separate one from isNull.
    out.unless(!DB_Element(DB_Ref(99, 99))->isValid(), "Error - should not be valid");
    out.text("Hash value =").integer(a->hashValue()).flush();
    DB_ElementActual::deleteMemPool();
    out.text("Zero count = ").integer(DB_ElementActual::memPoolCount()).flush();
    {
        // Both handles live only inside this block, and the released count is taken after the
        // closing brace has let them go. By the labels the count runs 100 with the first handle,
        // 99 with the second, and 101 once both are back. Declared outside the block, they would
        // still be held at the last count.
        const DB_Element vess1 = findNamed<DB_Element>("/VESS1");
        out.text("Start count (100) = ").integer(DB_ElementActual::memPoolCount()).flush();
        const DB_Element vess2 = findNamed<DB_Element>("/VESS2");
        out.text("New count (99) = ").integer(DB_ElementActual::memPoolCount()).flush();
    }
    out.text("Released count (101) = ").integer(DB_ElementActual::memPoolCount()).flush();
}

// Follows two numbers, the use count of the element behind p1 and the size of the client registry.
// p1, its copy p2 and the separately found p3 are expected to give a count of 3, which means that
// a second lookup of the same element must join the existing count and not start one of its own.
void clientConstruction() {
    SelfTestOutput out;
    out.text(kConstructionTitle).flush();
    const DB_ClientElePtr p1 = findNamed<DB_ClientElePtr>("/ATEST");
    const DB_ClientElePtr p2 = p1;
    const DB_ClientElePtr p3 = findNamed<DB_ClientElePtr>("/ATEST");
    out.text("Number of DB_Elements (should be 3) =").integer(p1->useCount()).flush();
    // The base for the later differences, taken while the /ATEST handles are already there, so
    // that entries from earlier work do not disturb the result. The cast to int keeps those
    // differences signed should the registry have shrunk.
    const auto registered = static_cast<int>(DB_ClientRegistry::size());
    {
        // p lives for this block only: the count goes from 3 to 4 here and must be back at 3 after
        // the brace.
        const DB_ClientElePtr p = p2;
        out.text("Number of DB_Elements (should be 4) =").integer(p1->useCount()).flush();
    }
    out.text("Number of DB_Elements (should be 3) =").integer(p1->useCount()).flush();
    {
        // An element nobody holds yet adds one registry entry for as long as its handle lives. The
        // print after the block expects the growth to be 0 again, so an entry must go with its
        // last handle. If /VESS1 were held elsewhere at this point, the first difference would be
        // 0 as well.
        const DB_ClientElePtr vess1 = findNamed<DB_ClientElePtr>("/VESS1");
        out.text("Increase in Number of DB_internals (should be 1) =")
            .integer(static_cast<int>(DB_ClientRegistry::size()) - registered)
            .flush();
    }
    out.text("Increase in Number of DB_internals (should be 0 - no caching) =")
        .integer(static_cast<int>(DB_ClientRegistry::size()) - registered)
        .flush();
    // A handle made from the bare reference must share the count of those found by name: the three
    // above and this one give 4.
    const DB_ClientElePtr p4(p1->ref());
    out.text("Number of DB_Elements (should be 4) =").integer(p1->useCount()).flush();
    out.unless(!p1.isNull(), "Error - should not be null");
    out.unless(DB_ClientElePtr().isNull(), "Error - should be null");
    out.unless(p1->isValid(), "Error - should be valid");
    out.text("Hash value =").integer(p1->hashValue()).flush();
}

}  // namespace

// The choice is made at compile time from the client flag. The two bodies name their handle type
// outright, so they are ordinary functions and not templates over H.
template <class H>
void ElementSelfTests<H>::testElementConstruction() {
    if constexpr (SelfTestHandles<H>::client)
        clientConstruction();
    else
        elementConstruction();
}

// Uses DB_Element whatever H is, since it tests the mrb calls of the element itself; runSeries
// asks for it in the element series only. The first half prints steps that lead somewhere, the
// second takes steps that lead nowhere and expects the null element for each.
template <class H>
void ElementSelfTests<H>::testRawNavigation() {
    SelfTestOutput out;
    DB_Element r = findNamed<DB_Element>("/ATEST");
    out.text("Test 2- DBnavigation using internal methods").flush();
    DB_Element q = r->mrbFirstMember();
    out.text("First member = ").fullName(q).flush();
    // q is carried from step to step, so going forward here and back below should print the first
    // member a second time.
    q = q->mrbNext();
    out.text("Next member = ").fullName(q).flush();
    q = q->mrbPrev();
    out.text("Prev member = ").fullName(q).flush();
    q = r->mrbLastMember();
    out.text("Last  member = ").fullName(q).flush();
    q = r->mrbOwner();
    out.text("Owner = ").fullName(q).flush();

    // The checks need /VESS1/TEXT1 to have no members and to stand first in its owner's list;
    // otherwise first, last or previous would find an element.
    r = findNamed<DB_Element>("/VESS1/TEXT1");
    q = r->mrbFirstMember();
    out.unless(q.isNull(), "error - expected failure for FirstMember");
    // q is null at this point on purpose. A step from a null handle must give null again, which
    // lets a chain of steps be checked once at its end.
    q = q->mrbNext();
    out.unless(q.isNull(), "error - expected failure for Next on NULL object");
    q = r->mrbLastMember();
    out.unless(q.isNull(), "error - expected failure for LastMember");
    q = r->mrbPrev();
    out.unless(q.isNull(), "error - expected failure for Prev");
    r = findNamed<DB_Element>("/VESS1");
    q = r->mrbLastMember();
    q = q->mrbNext();
    out.unless(q.isNull(), "error - expected failure for Next");
    r = findNamed<DB_Element>("/*");
    q = r->mrbOwner();
    out.unless(q.isNull(), "error - expected failure for Owner of World");
}

// Tests the counted steps; the series calls it with 1 and then with 2. Only the value 1 gets the
// title of test 3. The names printed depend on n, but the steps that lead nowhere must give null
// for both counts.
template <class H>
void ElementSelfTests<H>::testNavigation(int n) {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.text(n == 1 ? "Test 3- DBnavigation using normal methods"
                    : "Test 4- DBnavigation using normal methods but in steps of 2")
        .flush();
    H r = findNamed<H>("/ATEST");
    // Each answer is wrapped before it is kept and unwrapped again for the print. For DB_Element
    // both turns hand the element through, so one body serves the two series.
    H q = S::wrap(r->firstMember(n));
    out.text("First member = ").fullName(S::element(q)).flush();
    q = S::wrap(q->next(n));
    out.text("Next member = ").fullName(S::element(q)).flush();
    q = S::wrap(q->prev(n));
    out.text("Prev member = ").fullName(S::element(q)).flush();
    q = S::wrap(r->lastMember(n));
    out.text("Last  member = ").fullName(S::element(q)).flush();
    q = S::wrap(r->owner());
    out.text("Owner = ").fullName(S::element(q)).flush();

    r = findNamed<H>("/VESS1/TEXT1");
    q = S::wrap(r->firstMember(n));
    out.unless(q.isNull(), "error - expected failure for FirstMember");
    q = S::wrap(r->lastMember(n));
    out.unless(q.isNull(), "error - expected failure for LastMember");
    q = S::wrap(r->prev(n));
    out.unless(q.isNull(), "error - expected failure for Prev");
    r = findNamed<H>("/VESS1");
    q = S::wrap(r->lastMember(n));
    q = S::wrap(q->next(n));
    out.unless(q.isNull(), "error - expected failure for Next");
    r = findNamed<H>("/*");
    q = S::wrap(r->owner());
    out.unless(q.isNull(), "error - expected failure for Owner of World");
}

// With a predicate a step passes over what the predicate does not accept: next(cylinders) goes to
// the next cylinder, not to the next member, and owner(sites) climbs until it meets a site.
template <class H>
void ElementSelfTests<H>::testPredicateNavigation() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    out.text("Test 5- DBnavigation with predicates").flush();
    const H r = findNamed<H>("/VESS1");
    const DB_PredicateType cylinders(NOUN_CYLI);
    H q = S::wrap(r->firstMember(cylinders));
    out.text("First cylinder member = ").fullName(S::element(q)).flush();
    q = S::wrap(q->next(cylinders));
    out.text("Next cylinder member = ").fullName(S::element(q)).flush();
    q = S::wrap(q->prev(cylinders));
    out.text("Prev cylinder member = ").fullName(S::element(q)).flush();
    q = S::wrap(r->lastMember(cylinders));
    out.text("Last  cylinder member = ").fullName(S::element(q)).flush();
    const DB_PredicateType sites(NOUN_SITE);
    q = S::wrap(r->owner(sites));
    out.text("Owner site = ").fullName(S::element(q)).flush();
    // The vessel has no site among its members or beside it and no cylinder above it. Each of
    // these five calls must therefore give null, and not the nearest element of some other type.
    out.unless(S::wrap(r->firstMember(sites)).isNull(), "error - expected failure for FirstMember");
    out.unless(S::wrap(r->lastMember(sites)).isNull(), "error - expected failure for LastMember");
    out.unless(S::wrap(r->prev(sites)).isNull(), "error - expected failure for Prev");
    out.unless(S::wrap(r->next(sites)).isNull(), "error - expected failure for Next");
    out.unless(S::wrap(r->owner(cylinders)).isNull(), "error - expected failure for Owner");

    // Built from a list of nouns, the predicate accepts an element of any type in the list, so
    // this walk takes cylinders and nozzles mixed, in the order of the members.
    const DB_PredicateType either(std::vector<const DB_Noun*>{NOUN_CYLI, NOUN_NOZZ});
    q = S::wrap(r->firstMember(either));
    out.text("First nozz/cyl = ").fullName(S::element(q)).flush();
    q = S::wrap(q->next(either));
    out.text("Next  nozz/cyl = ").fullName(S::element(q)).flush();
    // These two lines go on with the same set as the walk above, whatever
    // their labels say.
    q = S::wrap(r->firstMember(either));
    q = S::wrap(q->next(either));
    // The second step from the first match, so q is now at the third; the step after the print
    // leads to the fourth.
    q = S::wrap(q->next(either));
    out.text("Third non nozz/cyl = ").fullName(S::element(q)).flush();
    q = S::wrap(q->next(either));
    out.text("Next  non nozz/cyl = ").fullName(S::element(q)).flush();
}

// Reads attributes of many value kinds. The type of the variable passed picks the overload of
// getAtt, so changing a declaration changes what is asked of the database: HCON, for example, is
// read once into an integer and once into a string.
template <class H>
void ElementSelfTests<H>::testAttributeQueries() {
    using S = SelfTestHandles<H>;
    SelfTestOutput out;
    const H v = findNamed<H>("/VESS1");
    const H c1 = S::wrap(v->firstMember(DB_PredicateType(NOUN_CYLI)));
    const H p1 = findNamed<H>("/PIPE1-1");
    const H f1 = S::wrap(p1->firstMember(DB_PredicateType(NOUN_FLAN)));
    const H p2 = findNamed<H>("/PIPE2-1");
    const H m = firstOf(p2);

    std::string text;
    f1->getAtt(*ATT_FLNM, text);
    out.text("name = ").text(text).flush();
    int k = 0;
    f1->getAtt(*ATT_ARRI, k);
    out.text("Arrive number = ").integer(f1->getInt(*ATT_ARRI, k)).flush();
    std::vector<int> levels;
    c1->getAtt(*ATT_LEVE, levels);
    out.text("Levels = ");
    for (int level : levels) out.integer(level).text("  ");
    out.flush();
    int connection = 0;
    p2->getAtt(*ATT_HCON, connection);
    out.text("Connection = ").hash(connection).flush();
    // The string still holds the flange's name from the first read; without the clear, a read that
    // stored nothing would print that name as the connection.
    text.clear();
    p2->getAtt(*ATT_HCON, text);
    out.text("Connection = ").text(text).flush();
    double d = 0.0;
    c1->getAtt(*ATT_DIAM, d);
    out.text("Diameter = ").real(c1->getDouble(*ATT_DIAM, static_cast<int>(d))).flush();
    std::vector<double> despars;
    m->getAtt(*ATT_DESP, despars);
    out.text("Despars  = ");
    for (double value : despars) out.real(value).text("  ");
    out.flush();
    out.text("Owner = ").nameOrRef(v->getElement(*ATT_OWNER)).flush();
    std::vector<DB_Element> members;
    v->getAtt(*ATT_MEMB, members);
    out.text("Members = ");
    for (const DB_Element& member : members) out.nl().fullName(member);
    out.flush();
    // Emptied so that the list of cylinders cannot show members left over from the full read just
    // above.
    members.clear();
    // The client form takes the noun by pointer, the element form by reference. As v depends on H,
    // the branch not taken is dropped and need not compile for the other handle type.
    if constexpr (S::client)
        v->getAtt(*ATT_MEMB, NOUN_CYLI, members);
    else
        v->getAtt(*ATT_MEMB, *NOUN_CYLI, members);
    out.text("Cylinder Members = ");
    for (const DB_Element& member : members) out.nl().fullName(member);
    out.flush();
    out.text("Type =").text(c1->getNoun(*ATT_TYPE)->fullName()).flush();
    std::vector<const DB_Noun*> hlist;
    c1->getAtt(*ATT_HLIS, hlist);
    out.text("Hlist = ");
    for (const DB_Noun* noun : hlist) out.text(noun->fullName()).text("  ");
    out.flush();
    std::vector<const DB_Attribute*> ratm;
    v->getAtt(*ATT_RATM, ratm);
    out.text("Ratm = ");
    for (const DB_Attribute* attribute : ratm) out.text(attribute->fullName()).text("  ");
    out.flush();
    D3_Point pos;
    v->getAtt(*ATT_POS, pos);
    out.text("pos = ").position(pos).flush();
    D3_Vector hdir;
    p2->getAtt(*ATT_HDIR, hdir);
    out.text("hdir = ").direction(hdir).flush();
    D3_Matrix ori;
    c1->getAtt(*ATT_ORI, ori);
    out.text("ori  = ").matrix(ori).flush();
}

// Walks the tree under /VESS1 several times from the same root, changing the tree definition or
// the predicates. The order matters further down: printing runs rtorsOnly to its end, and the
// comparisons start from that position.
template <class H>
void ElementSelfTests<H>::testIterators() {
    using S = SelfTestHandles<H>;
    using Iterator = typename S::Iterator;
    const H r = findNamed<H>("/VESS1");
    const DB_Element root = S::element(r);
    const DB_PredicateType rtors(NOUN_RTOR);
    const DB_PredicateType ctors(NOUN_CTOR);

    Iterator standard(root, db_logicalTreeDefinition);
    krv::printIteration(standard, "Standard iteration");
    Iterator morbeck(root, db_mrbTreeDefinition);
    krv::printIteration(morbeck, "Morbeck iteration");
    Iterator rtorsOnly(root, rtors, db_logicalTreeDefinition);
    krv::printIteration(rtorsOnly, "Rtors only");
    DB_PredicateOr either;
    either.add(rtors);
    either.add(ctors);
    Iterator rtorsCtors(root, either, db_logicalTreeDefinition);
    krv::printIteration(rtorsCtors, "Rtors, Ctors only");
    // An element has one type, so none can be RTOR and CTOR at once; the print should show the
    // title and no names.
    DB_PredicateAnd both;
    both.add(rtors);
    both.add(ctors);
    Iterator empty(root, both, db_logicalTreeDefinition);
    krv::printIteration(empty, "empty scan");
    // Given as the third argument, this predicate governs which elements the walk goes below,
    // while rtors still picks what is returned: an RTOR under a SUBE is left out, one elsewhere is
    // printed. The braces are needed, as with parentheses the line would declare a function.
    const DB_PredicateNot notBelowSube{DB_PredicateType(NOUN_SUBE)};
    Iterator outsideSubes(root, rtors, notBelowSube, db_logicalTreeDefinition);
    krv::printIteration(outsideSubes, "Rtors only but excluding those below SUBEs");

    SelfTestOutput out;
    out.nl().text("Vess1 members").nl();
    // Only the direct members, as a plain list to hold against the walks above. nextOf gives the
    // null element after the last member, and that ends the loop.
    for (H member = firstOf(r); !member.isNull(); member = nextOf(member)) out.fullName(S::element(member)).nl();
    out.flush();

    // The copy keeps the position rtorsOnly has now, at the end of its walk. first() then moves
    // rtorsOnly alone, so the two must differ by their current element. This needs at least one
    // RTOR under /VESS1, or both would still stand at the end.
    const Iterator h = rtorsOnly;
    out.unless(h == rtorsOnly, "Error - iterators NOT equal");
    rtorsOnly.first();
    out.unless(h != rtorsOnly, "Error - iterators with different ce ARE equal");
    // Here the same Not is the selecting predicate, so it decides what is returned. Both iterators
    // are started before the comparison, so that they do not differ merely because one has not
    // begun.
    Iterator l(root, notBelowSube, db_logicalTreeDefinition);
    l.first();
    rtorsOnly.first();
    out.unless(l != rtorsOnly, "Error - iterators with different predicates  ARE equal");
}

// Asks above() for one pair of elements in both directions. Two elements cannot each be above the
// other, so the two printed answers must not both be true.
template <class H>
void ElementSelfTests<H>::testOtherQueries() {
    SelfTestOutput out;
    out.title(SelfTestHandles<H>::client ? "Testing DB_ClientElePtr Other Queries" : "Testing DB_Element Other Queries");
    const H a = findNamed<H>("/ATEST");
    const H z = findNamed<H>("/ZONE1.EQUIP");
    out.text("above()").nl().text("above = ").integer(a->above(SelfTestHandles<H>::element(z))).nl();
    out.text("above()").nl().text("above = ").integer(z->above(SelfTestHandles<H>::element(a))).nl();
    out.flush();
}

// Runs late in the series, after the writes, creations and rule changes. The answer is only
// printed, as an integer, since what is right depends on the sessions of the database at hand.
template <class H>
void ElementSelfTests<H>::testComparison() {
    SelfTestOutput out;
    out.title(SelfTestHandles<H>::client ? "Testing DB_ClientElePtr Comparison" : "Testing DB_Element Comparison");
    const H v = findNamed<H>("/VESS1");
    out.text("hasChangedBetweenSessions()").nl().text("changed =").integer(v->hasChangedBetweenSessions(1, 0)).nl();
    out.flush();
}

namespace {

// The one loop behind both overloads of printIteration. current turns the iterator's position into
// an element, which DB_Iterator and DB_ClientIterator do in different ways. The iterator comes by
// reference and is left at its end, so the caller sees it moved; an empty walk prints the title
// alone.
template <class Iterator, class Current>
void printWalk(Iterator& iterator, std::string_view title, Current current) {
    SelfTestOutput out;
    out.nl().nl().text(title);
    for (iterator.first(); !iterator.isDone(); iterator.next()) out.nl().fullName(current(iterator));
    out.nl().flush();
}

}  // namespace

void krv::printIteration(DB_Iterator& iterator, std::string_view title) {
    printWalk(iterator, title, SelfTestHandles<DB_Element>::current);
}

void krv::printIteration(DB_ClientIterator& iterator, std::string_view title) {
    printWalk(iterator, title, SelfTestHandles<DB_ClientElePtr>::current);
}

// The template bodies stand in this source file, so each test must be instantiated here for each
// handle type, or the calls in runSeries would not link.
#define KRV_READING_TESTS(H)                                  \
    template void ElementSelfTests<H>::testElementConstruction();        \
    template void ElementSelfTests<H>::testRawNavigation();       \
    template void ElementSelfTests<H>::testNavigation(int);       \
    template void ElementSelfTests<H>::testPredicateNavigation(); \
    template void ElementSelfTests<H>::testAttributeQueries();    \
    template void ElementSelfTests<H>::testIterators();           \
    template void ElementSelfTests<H>::testOtherQueries();        \
    template void ElementSelfTests<H>::testComparison();
KRV_READING_TESTS(DB_Element)
KRV_READING_TESTS(DB_ClientElePtr)
#undef KRV_READING_TESTS
