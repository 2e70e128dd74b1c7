// The module's message-box and error-log handlers for one load.
#include "LoadChannels.h"

#include <algorithm>

// Records what a load reports on the current thread and answers its questions. The constructor
// installs handlers that append to one event list, and the destructor puts the former handlers
// back. The handlers capture this object's address, so it must stay in place and be destroyed on
// the thread that made it; nested objects must end in reverse order.
LoadChannels::LoadChannels(QuestionAnswerer answerer) : m_answerer(std::move(answerer)) {
    m_previousBoxHandler = AfxSetThreadMessageBoxHandler(
        [this](const char* text, const char*, unsigned int type) { return OnMessageBox(text, type); });
    m_previousLogHandler =
        TavSSetThreadErrLogHandler([this](const char*, const char* message) { OnLogEntry(message); });
}

LoadChannels::~LoadChannels() {
    AfxSetThreadMessageBoxHandler(m_previousBoxHandler);
    TavSSetThreadErrLogHandler(m_previousLogHandler);
}

const LoadEvent* LoadChannels::Declined() const {
    const auto found = std::find_if(m_events.begin(), m_events.end(), [](const LoadEvent& event) {
        // The kind must be tested too, because notices and log entries are also stored with
        // accepted false.
        return event.kind == LoadEvent::Kind::Question && !event.accepted;
    });
    // The pointer leads into the event list, so it holds only until another event is added.
    return found == m_events.end() ? nullptr : &*found;
}

const LoadEvent* LoadChannels::FirstNotice() const {
    const auto found = std::find_if(m_events.begin(), m_events.end(),
                                    [](const LoadEvent& event) { return event.kind == LoadEvent::Kind::Notice; });
    return found == m_events.end() ? nullptr : &*found;
}

int LoadChannels::OnMessageBox(const char* text, unsigned int type) {
    // Besides the continue question a reader raises only its malformed-file box.
    if (type != TavReaderLXS::kContinueQuestionBox) {
        m_events.push_back({LoadEvent::Kind::Notice, text, false});
        return IDOK;
    }
    // The answer is fetched before the event is recorded, so a question whose answerer throws
    // leaves no event.
    const bool yes = m_answerer(text);
    m_events.push_back({LoadEvent::Kind::Question, text, yes});
    return yes ? IDYES : IDNO;
}

void LoadChannels::OnLogEntry(const char* message) { m_events.push_back({LoadEvent::Kind::LogEntry, message, false}); }
