// The hosts' message-box, error-log and load-event handlers for one load.
#include "LoadChannels.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Three thread handlers write into one vector: a box or log entry appends a record, and the load
// event raised after it fills in that record's facts. The constructor installs the handlers and
// the destructor puts back the ones they replaced, so objects that overlap on one thread must end
// in reverse order of creation. The queries only search or interpret what was recorded.
std::string LoadEvent::ProblemName() const {
    if (problem) return TavLoadEventKindName(*problem);
    switch (kind) {
        case Notice: return "notice";
        case Question: return "question";
        case LogEntry: return "log";
    }
    return "log";
}

std::optional<double> LoadEvent::DepthValue() const {
    double value = 0;
    const char* end = depth.data() + depth.size();
    const auto [stop, error] = std::from_chars(depth.data(), end, value);
    // The whole text must be one finite number: "1670.5 M" stops at the space and gives none, and
    // "inf" or "nan" parses but is turned away here.
    if (depth.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

LoadChannels::LoadChannels(QuestionAnswerer answerer, TellingListener listener)
    : m_answerer(std::move(answerer)), m_listener(std::move(listener)) {
    // The lambdas hold this, so the object must stay at one address while they are installed.
    m_previousBoxHandler = AfxSetThreadMessageBoxHandler(
        [this](const char* text, const char*, unsigned int type) { return OnMessageBox(text, type); });
    m_previousLogHandler =
        TavSSetThreadErrLogHandler([this](const char*, const char* message) { OnLogEntry(message); });
    m_previousEventHandler = TavSetThreadLoadEventHandler([this](const TavLoadEvent& event) { OnLoadEvent(event); });
}

LoadChannels::~LoadChannels() {
    AfxSetThreadMessageBoxHandler(m_previousBoxHandler);
    TavSSetThreadErrLogHandler(m_previousLogHandler);
    TavSetThreadLoadEventHandler(m_previousEventHandler);
}

// The pointer leads into m_events, so it holds only until the next record is appended.
const LoadEvent* LoadChannels::Declined() const {
    const auto found = std::find_if(m_events.begin(), m_events.end(), [](const LoadEvent& event) {
        return event.kind == LoadEvent::Question && !event.accepted;
    });
    return found == m_events.end() ? nullptr : &*found;
}

const LoadEvent* LoadChannels::FirstNotice() const {
    const auto found = std::find_if(m_events.begin(), m_events.end(),
                                    [](const LoadEvent& event) { return event.kind == LoadEvent::Notice; });
    return found == m_events.end() ? nullptr : &*found;
}

int LoadChannels::OnMessageBox(const char* text, unsigned int type) {
    // Besides the continue question a reader raises only its malformed-file
    // and unsupported-file boxes.
    if (type != TavReaderLXS::kContinueQuestionBox) {
        m_events.push_back({LoadEvent::Notice, text});
        if (m_listener) m_listener(text);
        return IDOK;
    }
    // The answerer must not be empty. It runs before the question is recorded, so an exception
    // from it leaves no record.
    const bool yes = m_answerer(text);
    m_events.push_back({LoadEvent::Question, text, yes});
    return yes ? IDYES : IDNO;
}

void LoadChannels::OnLogEntry(const char* message) {
    m_events.push_back({LoadEvent::LogEntry, message});
    if (m_listener) m_listener(message);
}

void LoadChannels::OnLoadEvent(const TavLoadEvent& event) {
    // The event follows its box or entry at once; one without (a host's own
    // subclass raising events alone) is recorded as a log entry.
    if (m_events.empty() || m_events.back().problem || m_events.back().text != event.text) {
        m_events.push_back({LoadEvent::LogEntry, event.text});
    }
    // Taken after the append, which may move the records.
    LoadEvent& told = m_events.back();
    told.problem = event.kind;
    told.line = event.line;
    told.depth = event.depth;
    told.expected = event.expected;
    told.found = event.found;
}
