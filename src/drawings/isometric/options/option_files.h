#pragma once
// The steps of OPTION that name, delete or check files, open the message
// file, read the project number and keep the underlay and zudorer lists.
// Implemented in option_files.cpp.
#include "drawings/isometric/options/iso_options.h"

namespace krv {

// The file name of the command into the field when it is well formed;
// otherwise the file layer's status-6 message, the line skipped, the field
// unchanged and false.
bool read_file_name(IsoName& field);
// The output name, which must be well formed with "000" appended.
void read_output_name();
// The message file's name, kept without the well-formedness test.
void read_message_file_name();
// Deletes the named file; a missing file is no failure. On another failure
// the file layer's message, the line skipped and false.
bool delete_named_file(const IsoName& name, int32_t& status);
void add_underlay();
void remove_underlay();
void open_message_file();
void project_number_from_project();
void add_zudorer_entry();
void choose_item_code_attribute();
void check_bolt_file();

}  // namespace krv
