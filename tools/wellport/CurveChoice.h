// --curves: the curves a command works on, named by the user.
#pragma once

#include <string>
#include <vector>

class TavPetrix;
class TavLXSCurve;

// The curves named, in the order named, each once however often it is named;
// a name matches a mnemonic in any case (an exact match first). No names: every
// curve but the depth. Raises UsageError "COMMAND: FILE has no curve NAME (its
// curves: ...)" for a name that matches none.
std::vector<const TavLXSCurve*> ChooseCurves(const TavPetrix& well, const std::vector<std::string>& names,
                                             const std::string& command, const std::string& file);
