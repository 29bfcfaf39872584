#pragma once
// The text records that describe the pipe (or branch, or system) being
// drawn (and the spool headers share): name, labels, spool prefix, revision, project, owner, the elements
// of the pipe's three references, date, texts and bend radius.
// Implemented in pipe_header.cpp.
#include <string>

namespace krv {

void PIPEHD();
// The bend radius text of the option record: twice the value and " D" with
// the kind word set, a hundred times it and " X" without; empty when no
// radius is given.
std::string bend_radius_text();
// Today as "dd/mm/yyyy", the day and month right-aligned in two.
std::string header_date_text();

}  // namespace krv
