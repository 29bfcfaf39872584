#pragma once
// Lists of elements: conversions to and from the routine layer's forms
// (memory-area lists of three words an element, integer reference arrays,
// error lists), set operations, and the utilities' own error message.
// Implemented in db_utils.cpp, the expansions in db_utils_expansion.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "database/objects/db_element.h"
#include "runtime/messages/mr_message.h"

class DB_Attribute;
class DB_Predicate;

class DB_Utils {
public:
    // ---- Memory-area lists: records of two reference words and the key of
    // the element's hard type, from word 1.

    // Writes one record an element. A handle of 0 becomes a new scratch
    // element. Appends after the old content, or with overwrite writes from
    // word 1 and cuts the element to the records written, so that no old
    // record reads back as an element.
    static void vectorToKestro(const std::vector<DB_Element>& elements, int& handle, bool overwrite);
    // Appends four-word records, the fourth word the element's flag (0 where
    // the flags run out).
    static void vectorToKestro(const std::vector<DB_Element>& elements, const std::vector<int>& flags, int& handle);
    // Sets the elements to the list's whole records.
    static void kestroToVector(int handle, std::vector<DB_Element>& elements);
    // Sets the elements to the first count records, at most those the
    // element holds.
    static void kestroToVector(int handle, int count, std::vector<DB_Element>& elements);

    // ---- Integer reference arrays: two words an element.

    // The pairs of the elements, followed by extra integers for the caller.
    static std::vector<int32_t> vectorToInt(const std::vector<DB_Element>& elements, int extra);
    static std::vector<int32_t> vector2ToInt(const std::vector<DB_Element>& a, const std::vector<DB_Element>& b);
    // Sets the elements to the first n pairs (at most those given).
    static void intToVector(std::span<const int32_t> pairs, int n, std::vector<DB_Element>& elements);

    // ---- Error lists: the first five errors become messages (2, number)
    // with the element as reference insert 1, embedded into message.

    // Records of four words (two reference words, the number, one unread);
    // the memory-area element is deleted afterwards.
    static void kestroToError(int handle, int n, MR_Message& message);
    static void intToError(std::span<const int32_t> pairs, std::span<const int32_t> numbers, int n,
                           MR_Message& message);

    // text[i] = the low byte of words[i], as far as both reach; no terminator.
    static std::span<char> charsFromWords(std::span<char> text, std::span<const int32_t> words);

    // ---- The primary elements of the element's hierarchy modified in its
    // extract (extractModified of a list holding it), appended to modified.
    static void extractModified(const DB_Element& element, std::vector<DB_Element>& modified);

    // ---- Filtering and expansion through attributes and the tree. "Sets"
    // clears the output first; "appends" keeps what it held.

    // Appends the elements that pass the predicate.
    static void filter(const std::vector<DB_Element>& in, const DB_Predicate& predicate, std::vector<DB_Element>& out);
    // Removes the elements that pass the predicate; the others stay in order.
    static void filter(std::vector<DB_Element>& elements, const DB_Predicate& predicate);
    // Each element that passes becomes the element its reference attribute
    // gives.
    static void replace(std::vector<DB_Element>& elements, const DB_Predicate& predicate,
                        const DB_Attribute& attribute);
    // Sets out to the union of the reference-list attribute's values over
    // the list, in element order without repeats. False when a read fails,
    // the first failure embedded into the utilities' errors (cleared first);
    // the other elements are still read. An element listed twice is read
    // once.
    static bool expandList(const std::vector<DB_Element>& list, const DB_Attribute& attribute,
                           std::vector<DB_Element>& out);
    // Sets out to the union of the single references that are set; failures
    // are ignored.
    static void expandListScalar(const std::vector<DB_Element>& list, const DB_Attribute& attribute,
                                 std::vector<DB_Element>& out);
    // Sets out to the union of allElementsBelow over the list.
    static void expandListScan(const std::vector<DB_Element>& list, const DB_Predicate& predicate,
                               std::vector<DB_Element>& out);
    // Sets out to the element and everything below it in the logical tree
    // that passes the predicate, in walk order.
    static void allElementsBelow(const DB_Element& element, const DB_Predicate& predicate,
                                 std::vector<DB_Element>& out);
    // Sets out to the reference-list attribute's values over the element and
    // everything below it, in walk order without repeats.
    static void allAttributesBelow(const DB_Element& element, const DB_Attribute& attribute,
                                   std::vector<DB_Element>& out);
    // Whether some element below the element (not itself) is primary.
    static bool primaryMember(const DB_Element& element);
    // Appends the primary owners of the elements; one deleted since the
    // state (extract, session) is asked in that state.
    static void addPrimaryParents(const std::vector<DB_Element>& list, int extract, int session,
                                  std::vector<DB_Element>& out);
    // Appends the primary elements deleted below each element since the
    // base session of its extract.
    static void appendDeletedPrimaryMembers(const std::vector<DB_Element>& list, std::vector<DB_Element>& out);
    // Sets out to what must go with a flush or release of the listed
    // elements: the primary owners of those modified at or below them, the
    // listed elements deleted since, and with deleted members the primary
    // elements deleted below those.
    static void extractModified(const std::vector<DB_Element>& list, std::vector<DB_Element>& out,
                                bool withDeletedMembers);

    // ---- Set operations.

    // Appends the elements of a that are not in b, in a's order.
    static void difference(const std::vector<DB_Element>& a, const std::vector<DB_Element>& b,
                           std::vector<DB_Element>& out);
    // Removes from a every element that is in b.
    static void difference(std::vector<DB_Element>& a, const std::vector<DB_Element>& b);
    // Of the (element, attribute) pairs: appends those of B not in A, then
    // those of A not in B.
    static void difference(const std::vector<DB_Element>& elementsA,
                           const std::vector<const DB_Attribute*>& attributesA,
                           const std::vector<DB_Element>& elementsB,
                           const std::vector<const DB_Attribute*>& attributesB, std::vector<DB_Element>& outElements,
                           std::vector<const DB_Attribute*>& outAttributes);
    // Appends the first occurrence of each element, in order.
    static void removeDuplicates(const std::vector<DB_Element>& in, std::vector<DB_Element>& out);

    // ---- The utilities' errors, embedded one after another.
    static MR_Message& getErrors();
    static void addError(const MR_Message& error);
};
