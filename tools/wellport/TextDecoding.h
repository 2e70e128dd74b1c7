// File text as Unicode for the tool's output. The library keeps the bytes of
// a file's text as read; what leaves the tool for something that needs UTF-8
// (JSON, CSV, the terminal) is decoded here: valid UTF-8 as it is, other text
// as Windows-1252, the code page of most older field files, or every text in
// the code page that --encoding names.
#pragma once

#include <string>
#include <string_view>

// Chooses the code page of every text from now on (any name iconv knows:
// "cp1251", "cp866", "koi8-r", "latin-1"); an empty name restores UTF-8 with
// the Windows-1252 fallback. False, with nothing changed, for a name iconv
// does not know. Set once, before any file is read.
bool SetTextEncoding(const std::string& name);

// The text as UTF-8.
std::string DisplayText(std::string_view bytes);
