// The error-log handler slot and its default, standard error.
#include <wellport/quillan/ErrLog.h>
#include <wellport/platform/CString.h>

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

void DefaultHandler(const char* source, const char* message) {
    std::fprintf(stderr, "%s: %s\n", source ? source : "", message ? message : "");
}

ErrLogHandler& Handler() {
    static ErrLogHandler handler = DefaultHandler;
    return handler;
}

}  // namespace

void TavSErrLogEx(const char* source, const char* format, ...) {
    CString message;
    va_list args;
    va_start(args, format);
    message.FormatV(format, args);
    va_end(args);
    Handler()(source ? source : "", message.GetString());
}

ErrLogHandler TavSSetErrLogHandler(ErrLogHandler handler) {
    if (!handler) handler = DefaultHandler;
    return std::exchange(Handler(), std::move(handler));
}
