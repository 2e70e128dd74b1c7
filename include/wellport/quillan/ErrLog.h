// The error log: one printf-formatted message per entry, with its source.
// Any thread may log or set a handler at any time; a handler that is replaced
// while it runs, even by itself, lives until it returns.
#pragma once

#include <wellport/Export.h>

#include <functional>

using ErrLogHandler = std::function<void(const char* source, const char* message)>;

// Records one message. The default handler writes "source: message" as one
// line to standard error.
QUILLAN_API void TavSErrLogEx(const char* source, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs a handler and returns the previous one; an empty handler restores the default.
QUILLAN_API ErrLogHandler TavSSetErrLogHandler(ErrLogHandler handler);

// Installs the calling thread's own handler, which receives the entries logged
// on this thread (those of the loads it runs) in place of the process-wide one,
// and returns the thread's previous own handler (empty when it had none). An
// empty handler removes it: the thread then uses the process-wide handler
// again. A thread's handler ends with the thread.
QUILLAN_API ErrLogHandler TavSSetThreadErrLogHandler(ErrLogHandler handler);
