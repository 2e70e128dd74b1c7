// The message-box handler slots and their default, which never accepts a question.
#include <wellport/platform/MessageBox.h>

#include "platform/HandlerSlot.h"

#include <cstdio>
#include <utility>

namespace {

int DefaultHandler(const char* text, const char* caption, unsigned int type) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    // The mask drops icon and other flag bits, so a Yes/No box with an icon is still answered
    // IDNO. Every other type gets IDOK.
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
}

HandlerSlot<MessageBoxHandler>& Slot() {
    // Built on first use, so that handlers can be set even while other static objects are being
    // initialised.
    static HandlerSlot<MessageBoxHandler> slot(DefaultHandler);
    return slot;
}

}  // namespace

// Returns the handler that was replaced, so a caller can put it back.
MessageBoxHandler AfxSetMessageBoxHandler(MessageBoxHandler handler) { return Slot().SetShared(std::move(handler)); }

MessageBoxHandler AfxSetThreadMessageBoxHandler(MessageBoxHandler handler) {
    return Slot().SetThread(std::move(handler));
}

int AfxMessageBox(const char* text, unsigned int type, unsigned int) {
    return MessageBox(nullptr, text, "Wellport", type);
}

int MessageBox(void*, const char* text, const char* caption, unsigned int type) {
    const HandlerSlot<MessageBoxHandler>::Running handler = Slot().Current();
    // Handlers receive empty strings in place of null ones.
    return (*handler)(text ? text : "", caption ? caption : "", type);
}
