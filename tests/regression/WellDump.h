// A text dump of everything a load gives: the well's range, every header item
// and curve with all its samples, and the message boxes and log entries raised.
#pragma once

#include "support/TestSupport.h"

#include <wellport/petrix/TavPetrix.h>

#include <string>
#include <vector>

namespace wptest {

// Numbers are written in their shortest form that reads back exactly.
std::string DumpWell(const TavPetrix& well);
std::string DumpMessages(const std::vector<Box>& boxes, const std::vector<LogEntry>& entries);

}  // namespace wptest
