/*
 * These functions drive tree iterators by id and write the steps taken to the journal as
 * replayable commands. Each one runs its body through gm_call, which is also given the value that
 * stands for failure where the function returns one. The body turns the id into an iterator,
 * leaves early if that fails, and otherwise journals and acts. The position of the walk lives in
 * the GM_Iterator between calls, so the getters describe whatever item the last step reached.
 * Stepping past the end makes the iterator invalid, and only a reset brings it back.
 */
#include "geometry/modeller/gm_cc_iterators.h"

#include "geometry/modeller/gm_call_frame.h"
#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_iterator.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"

namespace {

// The iterator when it exists and is valid; an existing but invalid one
// gives message 2010.
GM_Iterator* valid_iterator(int32_t id, std::string_view prefix) {
    // A null here was already handled by the id check, so no second message is added; callers only
    // need to test the pointer.
    GM_Iterator* iterator = gm_check_iterator(id, prefix);
    if (iterator == nullptr) return nullptr;
    if (iterator->isValid()) return iterator;
    gm_refuse(2010, prefix, " - Invalid Iterator");
    return nullptr;
}

// The relative transform's journal lines, written for any existing iterator.
void journal_relative_transform(const GM_Iterator& iterator) {
    gm_journal_line("tran := rvec 12");
    gm_journal_line("gmirtn", gm_journal_name_of(iterator), ", ", "tran ; tran");
}

// The relative transform of a valid iterator, journalled for any existing one.
std::unique_ptr<D3_Transform> relative_transform(int32_t iterator_id, std::string_view prefix) {
    GM_Iterator* iterator = gm_check_iterator(iterator_id, prefix);
    if (iterator == nullptr) return nullptr;
    // This comes before the validity test, so an exhausted iterator leaves its journal lines as
    // well as message 2010.
    journal_relative_transform(*iterator);
    if (!iterator->isValid()) {
        gm_refuse(2010, prefix, " - Invalid Iterator");
        return nullptr;
    }
    // The transform goes on the heap so that a null pointer can mean failure, which no transform
    // value could express.
    return std::make_unique<D3_Transform>(iterator->relativeTransform());
}

}  // namespace

int32_t gm_CreateIterator(int32_t item_id) {
    static GM_CallSite site{"GMCITR/gm_CreateIterator"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Item* item = gm_check_item(item_id, site.prefix);
        if (item == nullptr) return 0;
        const GM_Iterator* iterator = gm_make<GM_Iterator>(*item);
        gm_journal_line(gm_journal_name_of(*iterator), ":= [ gmcitr", gm_journal_name_of(*item), "]");
        return iterator->id();
    });
}

bool gm_IteratorNextItem(int32_t iterator_id, int32_t& level) {
    static GM_CallSite site{"GMINXT/gm_IteratorNextItem"};
    // Set outside the call body, so the caller reads 0 after a bad id, an invalid iterator or an
    // exhausted walk.
    level = 0;
    return gm_call(site, false, [&] {
        GM_Iterator* iterator = valid_iterator(iterator_id, site.prefix);
        // The order matters: next() moves the walk, so it runs only on a valid iterator, and
        // level() is read after the move.
        if (iterator == nullptr || !iterator->next()) return false;
        level = iterator->level();
        gm_journal_line("level := 0");
        gm_journal_line("status := [ gminxt", gm_journal_name_of(*iterator), " ; * level ]");
        return true;
    });
}

int32_t gm_IteratorGetItem(int32_t iterator_id) {
    static GM_CallSite site{"GMIITM/gm_IteratorGetItem"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Iterator* iterator = valid_iterator(iterator_id, site.prefix);
        if (iterator == nullptr) return 0;
        const GM_Item* item = iterator->currentItem();
        // A valid iterator may have no current item; the answer is then 0, with no message and no
        // journal line.
        if (item == nullptr) return 0;
        gm_journal_line(gm_journal_name_of(*item), ":= [ gmiitm", gm_journal_name_of(*iterator), "]");
        return item->id();
    });
}

D3_Transform gm_IteratorGetRelativeTransform(int32_t iterator_id) {
    static GM_CallSite site{"GMIRTN/gm_IteratorGetRelativeTransform"};
    return gm_call(site, D3_Transform(), [&] {
        const std::unique_ptr<D3_Transform> relative = relative_transform(iterator_id, site.prefix);
        // The null that marks failure becomes the identity here, so a caller who must tell failure
        // from a true identity needs gm_GetRelativeTransform.
        return relative ? *relative : D3_Transform();
    });
}

std::unique_ptr<D3_Transform> gm_GetRelativeTransform(int32_t iterator_id) {
    static GM_CallSite site{"GMIRTN/gm_GetRelativeTransform"};
    return gm_call(site, std::unique_ptr<D3_Transform>(), [&] { return relative_transform(iterator_id, site.prefix); });
}

int32_t gm_IteratorGetSense(int32_t iterator_id) {
    static GM_CallSite site{"GMIPOS/gm_IteratorGetSense"};
    return gm_call(site, int32_t{0}, [&] {
        GM_Iterator* iterator = valid_iterator(iterator_id, site.prefix);
        if (iterator == nullptr) return 0;
        gm_journal_line("positive := [ gmipos", gm_journal_name_of(*iterator), "]");
        // The two senses map to 1 and -1, which leaves 0 free to mean failure.
        return iterator->sense() ? 1 : -1;
    });
}

void gm_IteratorNoDescend(int32_t iterator_id) {
    static GM_CallSite site{"GMINOD/gm_IteratorNoDescend"};
    gm_call(site, [&] {
        GM_Iterator* iterator = valid_iterator(iterator_id, site.prefix);
        if (iterator == nullptr) return;
        gm_journal_line("gminod", gm_journal_name_of(*iterator));
        iterator->noDescend();
    });
}

void gm_IteratorReset(int32_t iterator_id) {
    static GM_CallSite site{"GMIRST/gm_IteratorReset"};
    gm_call(site, [&] {
        // Only the id is checked, not validity: valid_iterator would refuse an exhausted iterator
        // with 2010, and the walk could then never be restarted.
        GM_Iterator* iterator = gm_check_iterator(iterator_id, site.prefix);
        if (iterator == nullptr) return;
        gm_journal_line("gmirst", gm_journal_name_of(*iterator));
        iterator->reset();
    });
}
