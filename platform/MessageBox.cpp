// The message-box handler slot and its default, which never accepts a question.
#include <wellport/platform/MessageBox.h>

#include <cstdio>
#include <utility>

namespace {

int DefaultHandler(const char* text, const char* caption, unsigned int type) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler = DefaultHandler;
    return handler;
}

}  // namespace

MessageBoxHandler AfxSetMessageBoxHandler(MessageBoxHandler handler) {
    if (!handler) handler = DefaultHandler;
    return std::exchange(Handler(), std::move(handler));
}

int AfxMessageBox(const char* text, unsigned int type, unsigned int) {
    return MessageBox(nullptr, text, "Wellport", type);
}

int MessageBox(void*, const char* text, const char* caption, unsigned int type) {
    return Handler()(text ? text : "", caption ? caption : "", type);
}
