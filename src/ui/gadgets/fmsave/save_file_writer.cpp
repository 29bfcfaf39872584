// Saving the forms: the header area (the header element and the synonym
// table below it) dumped and deleted, the places of the shown forms
// recorded, then the forms area dumped as it stands.
#include <vector>

#include "module/sp/command_synonyms.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/gadgets/fmsave/save_file_state.h"
#include "ui/gadgets/forms_save_file.h"

namespace krv {
namespace {

// The synonym table as the header's member; a table that does not fit the
// saved room leaves the member empty rather than write past it.
void add_synonyms(int32_t header, int32_t area) {
    std::vector<int32_t> buffer(kSavedSynonymWords);
    int32_t needed = 0;
    int32_t status = 0;
    SYNSAV(buffer, needed, kSavedSynonymWords, status);
    if (status != 0) {
        save_file_record("Forms and Menus: synonym table too large, not saved");
        needed = 0;
    }
    int32_t member = 0;
    HCRTEL(area, needed, 0, member);
    if (member == 0) return;
    HINSEL(member, header, forms_tree::kLastChild);
    if (needed > 0) HPUTIA(member, 1, buffer, needed);
}

void write_header_area(int32_t token) {
    int32_t area = 0;
    HCRTAR("TREE", area);
    if (area == 0) return;
    HTAGAR(area, kSaveFileWriteAreaTag);
    HPLGER(area, &VURER1);
    save_file_transfer().ok = true;
    int32_t header = 0;
    HCRTEL(area, save_header_word::kWords, save_header_word::kStrings, header);
    if (header != 0) {
        fill_save_header(header);
        add_synonyms(header, area);
    }
    HDMPAR(area, token);
    HDLTAR(area);
}

}  // namespace

void FSVBIN(int32_t token) {
    const RoutineTrace<kFormsFlag> trace("fmsave/FSVBIN");
    write_header_area(token);
    FSMPAS();
    int32_t index = 0;
    bool more = false;
    int32_t form = 0;
    for (FZNXSF(index, more, form); more; FZNXSF(index, more, form)) {
        if (form != 0) FSVPAS(form);
    }
    // The open-frame list is the definition's scratch: it is not saved.
    FormsRecord& record = forms_record();
    if (record.open_frames != 0 && HQEXST(record.open_frames)) FZDLEL(record.open_frames);
    record.open_frames = 0;
    HDMPAR(record.main_area, token);
}

}  // namespace krv
