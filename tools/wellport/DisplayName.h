// File names as the tool's result lines and messages show them.
#pragma once

#include <string>

// The name with each control character (a line feed, a tab, an escape) shown
// as a visible escape (VisibleText), so that one name takes one line and
// cannot move the cursor.
std::string DisplayName(const std::string& name);

// A message about file without the file's own name at its start ("x.las is
// not a LAS file" about x.las becomes "is not a LAS file"), for a line that
// names the file before it.
std::string WithoutLeadingName(const std::string& message, const std::string& file);
