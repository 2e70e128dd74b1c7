// The error-log handler slots and their default, standard error.
#include <wellport/quillan/ErrLog.h>
#include <wellport/platform/CString.h>

#include "platform/HandlerSlot.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

// Formats a printf-style message and passes it, with its source, to the current handler of one
// process-wide slot. The slot is built on first use, so messages logged while other statics are
// being constructed find it ready.
void DefaultHandler(const char* source, const char* message) {
    // A null pointer for %s is undefined, so null prints as empty text.
    std::fprintf(stderr, "%s: %s\n", source ? source : "", message ? message : "");
}

HandlerSlot<ErrLogHandler>& Slot() {
    static HandlerSlot<ErrLogHandler> slot(DefaultHandler);
    return slot;
}

}  // namespace

void TavSErrLogEx(const char* source, const char* format, ...) {
    CString message;
    va_list args;
    va_start(args, format);
    message.FormatV(format, args);
    va_end(args);
    const HandlerSlot<ErrLogHandler>::Running handler = Slot().Current();
    (*handler)(source ? source : "", message.GetString());
}

ErrLogHandler TavSSetErrLogHandler(ErrLogHandler handler) { return Slot().SetShared(std::move(handler)); }

ErrLogHandler TavSSetThreadErrLogHandler(ErrLogHandler handler) { return Slot().SetThread(std::move(handler)); }
