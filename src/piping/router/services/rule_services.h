#pragma once
// Where the router takes its numbers and choices from besides geometry:
// its settings and bore table, attributes, the router rules (some of them
// evaluated on a trial component made for the purpose and taken away
// again), the piping specifications, and small changes of a component
// (a rigid move, a connection to its neighbour, which end of it fits).
// Implemented in rule_services.cpp, trial_rules.cpp.
#include <vector>

#include "database/objects/db_client_element.h"
#include "database/objects/db_element.h"
#include "database/objects/db_ref.h"
#include "geometry/values/d3_transform.h"

class RR_Branch;
class RR_MUVOComponent;
class RR_PipingComponent;

// The minimum tube length of the bore from the router's bore table, a
// little over; 0 for a bore of 0.
double rr_getMinTubeLength(double bore);
double rr_getTolerance();
double rr_getPipeGap();
double rr_getGapUnit();
// Outside diameter with the insulation's addition where it can be read.
double rr_getOutsideDiameter(const DB_ClientElement& component);
bool rr_sameNominalBore(double first, double second);

// The rule of the key tested on the element; a rule that cannot be tested
// passes (reported unless the element has no place for the rule object).
bool rr_testRule(const DB_Element& element, int rule);
// 0 applied, 1 the rule has no action, 2 any other failure.
int rr_applyRule(const DB_Element& element, int rule);

// The component chosen again from its specification with the first, the
// final and the branch selection; true when something was chosen.
bool rr_chooseFromSpec(const DB_ClientElement& component);
bool rr_completeSpecChoice(const DB_ClientElement& component);
bool rr_chooseBranchSpec(const DB_ClientElement& component);
// The specification's first candidate for the component at the bore (0:
// the element's own) and p-point qualifier, appended.
bool rr_chooseComponent(const DB_ClientElement& component, double bore, int qualifier, std::vector<DB_Ref>& chosen);
// Every candidate, and with a second component those of the specification
// its SPOW names as well; count is their number.
bool rr_chooseComponents(const DB_ClientElement& component, double bore, int qualifier,
                         const DB_ClientElement* second, std::vector<DB_Ref>& chosen, int& count);
// The travel, entry and exit planes the rules choose of a rack for the
// component: 0, 14 or 15 as the rule engine answers (15 with the travel
// plane only after 578), 1 otherwise.
int rr_getRackPlanes(const DB_ClientElement& rack, const DB_ClientElement& component, DB_Element& travel,
                     DB_Element& entry, DB_Element& exit);

// Rule values measured on a trial flange, bend or elbow.
double rr_getFlangeOffset(const RR_PipingComponent* component, const RR_Branch* branch);
double rr_getFlangeWidth(const DB_Element& element);
double rr_getBendRuleValue(const DB_Element& element);

void rr_transformComponent(const DB_ClientElement& component, const D3_Transform& transform);
// side 1 the previous member, else the next; true when not connected.
bool rr_connectToNeighbour(const DB_ClientElement& component, int side);
// side 1 the arrive end, else the leave end: 1 or 2 as the neighbour's
// meeting or other end fits it, else 0.
int rr_getConnectionFit(const DB_ClientElement& component, int side);
