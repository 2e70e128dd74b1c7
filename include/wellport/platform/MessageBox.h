// Modal message boxes, routed through a replaceable handler so that the host
// (or a test, or the command-line tool) supplies the user interface. Any
// thread may raise a box or set a handler at any time; a handler that is
// replaced while it runs, even by itself, lives until it returns.
#pragma once

#include <wellport/Export.h>

#include <functional>

constexpr unsigned int MB_OK = 0x0;
constexpr unsigned int MB_YESNO = 0x4;
constexpr unsigned int MB_ICONERROR = 0x10;
constexpr unsigned int MB_ICONWARNING = 0x30;
constexpr unsigned int MB_TYPEMASK = 0xF;

constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

using MessageBoxHandler = std::function<int(const char* text, const char* caption, unsigned int type)>;

// Installs a handler and returns the previous one. An empty handler restores
// the default, which writes caption and text to standard error and answers
// IDOK to an OK box and IDNO to a Yes/No box.
PLATFORM_API MessageBoxHandler AfxSetMessageBoxHandler(MessageBoxHandler handler);

// Installs the calling thread's own handler, which answers the boxes raised on
// this thread (those of the loads and saves it runs) in place of the
// process-wide one, and returns the thread's previous own handler (empty when
// it had none). An empty handler removes it: the thread then uses the
// process-wide handler again. A thread's handler ends with the thread.
PLATFORM_API MessageBoxHandler AfxSetThreadMessageBoxHandler(MessageBoxHandler handler);

// A box captioned with the application's name, "Wellport".
PLATFORM_API int AfxMessageBox(const char* text, unsigned int type = MB_OK, unsigned int helpId = 0);
PLATFORM_API int MessageBox(void* owner, const char* text, const char* caption, unsigned int type);
