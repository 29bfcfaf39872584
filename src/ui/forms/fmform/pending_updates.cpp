// Gadgets whose widgets wait for a refresh: one record per form under the
// pending-updates root, word 1 the form and the gadgets from word 2 on.
#include <vector>

#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_building.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

constexpr int32_t kRecordForm = 1;
constexpr int32_t kFirstQueued = 2;
// The toolkit's global redraw setting.
constexpr int32_t kRedrawSetting = 115;

// Finds the record whose word 1 is the form, or answers 0 when nothing is queued for it.
int32_t record_of(int32_t form) {
    bool flag = false;
    int32_t record = 0;
    FZNXMA(forms_record().updates_root, 0, form, kRecordForm, flag, record);
    return record;
}

// Copies the gadgets out, so that a refresh may change or delete the record without upsetting a
// loop over them. Entry i of the copy comes from word i + 2.
std::vector<int32_t> queued_in(int32_t record) {
    const int32_t length = HQLNIR(record);
    std::vector<int32_t> gadgets;
    for (int32_t word = kFirstQueued; word <= length; ++word) gadgets.push_back(HGETI1(record, word));
    return gadgets;
}

bool has_window(int32_t form) { return is_form_element(form) && HGETI1(form, form_word::WINDOW) != 0; }

// Refreshing a mapped widget unmapped keeps the screen from being redrawn
// for each change.
void refresh(int32_t form, int32_t gadget) {
    const int32_t widget = forms_word(gadget, gadget_word::WIDGET);
    // Only a widget that is mapped now is unmapped and mapped again; a hidden one must not appear
    // because of a refresh.
    if (widget != 0 && kandor::UIGTIN(widget, widget_property::MAPPED) == 1) {
        kandor::UISTIN(widget, widget_property::MAPPED, 0);
        VFGUPD(form, gadget);
        kandor::UISTIN(widget, widget_property::MAPPED, 1);
        return;
    }
    VFGUPD(form, gadget);
}

// One batch of refreshes with the redraw switched off once.
class RefreshBatch {
public:
    RefreshBatch() = default;
    // A copy would restore the redraw setting a second time when it is destroyed, so copying is
    // ruled out.
    RefreshBatch(const RefreshBatch&) = delete;
    RefreshBatch& operator=(const RefreshBatch&) = delete;
    ~RefreshBatch() {
        // A batch that refreshed nothing never touched the setting and leaves it alone.
        if (started_) FZUPRS(was_on_);
    }
    void refresh_record(int32_t record) {
        // The record goes before its gadgets are refreshed, so that a gadget
        // a refresh queues again finds a new record and waits for the next
        // pass instead of being lost with this one.
        const int32_t form = HGETI1(record, kRecordForm);
        const std::vector<int32_t> gadgets = queued_in(record);
        FZDLEL(record);
        // A form without a window loses its queue here, as there is no widget to bring up to date.
        if (!has_window(form)) return;
        for (const int32_t gadget : gadgets) {
            // A refresh earlier in this batch may have deleted the gadget.
            if (!HQEXST(gadget)) continue;
            if (!started_) {
                // The setting is read only once for each batch. A second read would find it
                // already off, and the destructor would then leave the redraw off.
                FZUPHD(was_on_);
                started_ = true;
            }
            refresh(form, gadget);
        }
    }

private:
    bool started_ = false;
    bool was_on_ = false;
};

}  // namespace

// Queues a gadget for a later refresh. Nothing is queued while its form has no window, and a
// gadget that is already queued is not added again, so many changes cost one refresh.
void VFGMOD(int32_t gadget) {
    const int32_t form = form_of_element(gadget);
    if (!has_window(form)) return;
    const int32_t record = record_of(form);
    if (record != 0) {
        if (!FQGMOD(gadget)) HPUTI1(record, 0, gadget);
        return;
    }
    int32_t created = 0;
    // Two words are enough for a new record: the form and its first gadget.
    HCRTEL(forms_record().main_area, 2, 0, created);
    if (created == 0) return;
    HPUTI1(created, kRecordForm, form);
    HPUTI1(created, kFirstQueued, gadget);
    HINSEL(created, forms_record().updates_root, forms_tree::kLastChild);
}

bool FQGMOD(int32_t gadget) {
    const int32_t record = record_of(form_of_element(gadget));
    if (record == 0) return false;
    for (const int32_t queued : queued_in(record)) {
        if (queued == gadget) return true;
    }
    return false;
}

void VFUPDA() {
    const int32_t root = forms_record().updates_root;
    if (!HQEXST(root)) return;
    std::vector<int32_t> records;
    bool flag = false;
    int32_t record = 0;
    // The handles are collected before any refresh, because refresh_record deletes the very
    // elements that this walk steps through.
    for (FZNXMB(root, 0, flag, record); record != 0; FZNXMB(root, 0, flag, record)) records.push_back(record);
    RefreshBatch batch;
    for (const int32_t r : records) {
        // Refreshing one record may have removed another, so each handle is tested again just
        // before use.
        if (HQEXST(r)) batch.refresh_record(r);
    }
}

void VFUPDF(int32_t form) {
    const int32_t record = record_of(form);
    if (record == 0) return;
    RefreshBatch batch;
    batch.refresh_record(record);
}

// Refreshes one gadget ahead of the rest of its form's queue, and does nothing if it is not
// queued.
void VFUPDG(int32_t form, int32_t gadget) {
    const int32_t record = record_of(form);
    if (record == 0) return;
    const std::vector<int32_t> gadgets = queued_in(record);
    for (std::size_t i = 0; i < gadgets.size(); ++i) {
        if (gadgets[i] != gadget) continue;
        // The entry leaves the queue before the refresh, so that a gadget queued again meanwhile
        // is kept. The second gadget, i = 1, is word 3.
        HEXTIR(record, kFirstQueued + static_cast<int32_t>(i), -1);
        // This was the last gadget, and a record holding only its form would serve no purpose.
        if (gadgets.size() == 1) FZDLEL(record);
        if (forms_word(form, form_word::WINDOW) != 0 && HQEXST(gadget)) {
            bool was_on = false;
            FZUPHD(was_on);
            refresh(form, gadget);
            FZUPRS(was_on);
        }
        return;
    }
}

// The graphics are updated before the gadgets' widgets.
void FUPALL() {
    FUPGRA();
    VFUPDA();
}

void FUPGRA() {
    pelvane::GLUPDA(0);
    FUP2VW(0, 0);
}

void FUPFAM() { VFUPDA(); }

// Switches the redraw off and tells the caller whether it was on. Pairs with FZUPRS may be nested:
// the inner one finds the redraw off, gets false and restores nothing, so only the outer pair
// switches it on again.
void FZUPHD(bool& was_on) {
    was_on = kandor::UIGTGI(kRedrawSetting) == 1;
    if (was_on) kandor::UISTGI(kRedrawSetting, 0);
}

void FZUPRS(bool was_on) {
    if (was_on) kandor::UISTGI(kRedrawSetting, 1);
}

}  // namespace krv
