// Text of a file as the terminal shows it: control characters become visible
// escapes, so that no header value can move the cursor, retitle or clear the
// user's terminal, or ring its bell.
#pragma once

#include <string>
#include <string_view>

// The text with every C0 control character (tab and line feed among them),
// DEL and every C1 control character written in UTF-8 replaced by an escape:
// "\x1b", "\x07", "\u009b". Everything else stays as it is.
std::string VisibleText(std::string_view text);
