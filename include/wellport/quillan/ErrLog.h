// The error log: one printf-formatted message per entry, with its source.
#pragma once

#include <wellport/Export.h>

#include <functional>

using ErrLogHandler = std::function<void(const char* source, const char* message)>;

// Records one message. The default handler writes "source: message" as one
// line to standard error.
QUILLAN_API void TavSErrLogEx(const char* source, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Installs a handler and returns the previous one; an empty handler restores the default.
QUILLAN_API ErrLogHandler TavSSetErrLogHandler(ErrLogHandler handler);
