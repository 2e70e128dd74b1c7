// Load events: every box and log entry of a load is followed by its event,
// whose text is the box's or the entry's and whose facts are the problem's.
#include "support/TestSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/readers/LoadEvent.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Keeps the kind by name and the texts as strings, so a recorded event can be read after the
// handler has returned. The member order is the order of the braces in EventRecorder and in the
// expected tables.
struct Event {
    std::string kind;
    std::string file;
    int line;
    std::string depth;
    int expected;
    int found;
    int accepted;
    std::string text;
    bool operator==(const Event&) const = default;
};

// GoogleTest finds this operator and prints a failed comparison of events with it, instead of
// their raw bytes.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.kind << " " << e.file << ":" << e.line << " depth '" << e.depth << "' " << e.expected << "/"
               << e.found << " accepted " << e.accepted << " \"" << e.text << "\"";
}

// Records the events of the loads on this thread while it lives.
class EventRecorder {
public:
    // The handler captures this and appends to events, so the recorder must stay at one address
    // while it is installed. The handler it replaces is kept for the destructor.
    EventRecorder() {
        m_previous = TavSetThreadLoadEventHandler([this](const TavLoadEvent& e) {
            events.push_back({TavLoadEventKindName(e.kind), e.file, e.line, e.depth, e.expected, e.found, e.accepted,
                              e.text});
        });
    }
    // Puts back the handler found at construction, so recorders on one thread must end in the
    // reverse order of their start.
    ~EventRecorder() { TavSetThreadLoadEventHandler(m_previous); }
    // A copy would restore the earlier handler a second time, while the installed lambda still
    // wrote to the first object.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<Event> events;

private:
    LoadEventHandler m_previous;
};

// Declares two curves, depth included, so a data line is complete with two values. The range is 1
// to 4 in steps of 1.
const std::string kHeader =
    "~V\r\nVERS. 2.0:\r\nWRAP. NO:\r\n~W\r\nSTRT.M 1:\r\nSTOP.M 4:\r\nSTEP.M 1:\r\nNULL. -999.25:\r\n"
    "~C\r\nDEPT.M :\r\nGR.GAPI :\r\n~A\r\n";  // the data start on line 13

// Loads the bytes with every question given the same answer and returns the events in the order
// they came. A load ended by CUserException still returns the events raised before it; another
// type of exception leaves the function and fails the test.
std::vector<Event> LoadEvents(const std::string& name, const std::string& bytes, int answer = IDYES) {
    wptest::TempDir dir;
    const std::string path = dir.Write(name, bytes);
    wptest::MessageBoxRecorder boxes(answer);
    wptest::ErrLogRecorder log;
    EventRecorder recorder;
    TavReaderLAS reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    try {
        reader.Load(well);
    } catch (const CUserException&) {
    }
    // Each event's text is that of the box or the entry it follows, in order.
    std::vector<std::string> told;
    for (const auto& box : boxes.boxes) told.push_back(box.text);
    for (const auto& entry : log.entries) told.push_back(entry.message);
    // Boxes and log entries are recorded in two lists, so how they alternated is unknown.
    // Multisets compare the texts without their order but with their counts: a message told twice
    // needs two events.
    std::multiset<std::string> texts(told.begin(), told.end());
    std::multiset<std::string> eventTexts;
    for (const Event& e : recorder.events) eventTexts.insert(e.text);
    EXPECT_EQ(eventTexts, texts);
    return recorder.events;
}

TEST(LoadEvent, QuestionsCarryTheirLineDepthCountsAndAnswer) {
    const std::string data = "1 10\r\n2\r\n\r\n3 x\r\n4 40 41\r\n";
    EXPECT_EQ(LoadEvents("q.las", kHeader + data),
              (std::vector<Event>{
                  {"too_few_values", "q.las", 14, "2", 2, 1, 1,
                   "Error: there were not enough curve values in the ~A section to match the ~C definitions. "
                   "Expected 2 values, found 1 at depth 2. Continue?"},
                  {"non_number", "q.las", 16, "3", -1, -1, 1,
                   "A non-number 'x' was found in the data section at depth 3. Continue?"},
                  {"too_many_values", "q.las", 17, "4", 2, 3, 1,
                   "There were more curve values found in the ~A section than curves with ~C definitions. Expected "
                   "2 values, found 3 at depth 4. Continue?"},
              }));
    // Answered No, the question ends the load and its event says so.
    const std::vector<Event> declined = LoadEvents("q.las", kHeader + data, IDNO);
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0].kind, "too_few_values");
    EXPECT_EQ(declined[0].accepted, 0);
}

TEST(LoadEvent, LineNumbersFollowEveryKindOfLineEnd) {
    // Lone CRs in the header and LF in the data: the short line is still line 14.
    std::string header = kHeader;
    // Turns each CR LF into a lone CR by erasing the LF. Searching again from the same place is
    // enough, since the CR there is no longer followed by an LF and cannot match twice.
    for (std::size_t at = header.find("\r\n"); at != std::string::npos; at = header.find("\r\n", at)) {
        header.erase(at + 1, 1);
    }
    const std::vector<Event> events = LoadEvents("cr.las", header + "1 10\n2\n3 30\n4 40\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].line, 14);
}

TEST(LoadEvent, LogEntriesOfTheDataCarryTheirFacts) {
    const std::string wrapped =
        "~V\r\nVERS. 2.0:\r\nWRAP. YES:\r\n~W\r\nSTRT.M 1:\r\nSTOP.M 2:\r\nSTEP.M 1:\r\nNULL. -999.25:\r\n"
        "~C\r\nDEPT.M :\r\nGR.GAPI :\r\n~A\r\n1\r\n10\r\n2\r\n20 21\r\n";
    const std::vector<Event> events = LoadEvents("w.las", wrapped);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, "wrapped_too_many_values");
    EXPECT_EQ(events[0].line, 15);  // the sample's depth line
    EXPECT_EQ(events[0].depth, "2");
    EXPECT_EQ(events[0].expected, 2);
    EXPECT_EQ(events[0].found, 3);

    const std::vector<Event> outside = LoadEvents("o.las", kHeader + "1 10\r\n9 90\r\n2 20\r\n3 30\r\n4 40\r\n");
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0], (Event{"samples_outside_range", "o.las", 14, "9", -1, 1, 0,
                                 "Samples outside the depth range of the header were not loaded: 1 in all, the first "
                                 "at depth 9."}));
}

TEST(LoadEvent, MalformedAndUnsupportedFilesHaveTheirOwnKinds) {
    const struct {
        const char* bytes;
        const char* kind;
    } cases[] = {
        {"~V\nVERS. 3.0 :\n~Log_Data\n1 2\n", "unsupported_version"},
        {"~V\nVERS. 2.0 :\n~W\nSTRT.M 1 :\nSTOP.M 2 :\nSTEP.M 1 :\n", "no_data_section"},
        {"DEPT,GR\n1000,45\n", "not_this_kind_of_file"},
        {"~V\n~A", "no_line_end_after_marker"},
    };
    for (const auto& c : cases) {
        const std::vector<Event> events = LoadEvents("f.las", c.bytes);
        // Stops the whole test when a case has no event or several, since events[0] is read next;
        // the bytes in the message tell which case it was.
        ASSERT_EQ(events.size(), 1u) << c.bytes;
        EXPECT_EQ(events[0].kind, c.kind) << c.bytes;
        EXPECT_EQ(events[0].line, 0) << c.bytes;
        EXPECT_EQ(TavLoadEventIsUnsupported(TavLoadEvent::UnsupportedVersion), 1);
    }
}

TEST(LoadEvent, EveryKindHasANameOfItsOwn) {
    std::set<std::string> names;
    // Walks the kinds as integers, so it relies on these two being the first and last enumerators.
    // A kind added after ValuesWrittenAsNull is checked only once this bound is moved.
    for (int kind = TavLoadEvent::MalformedFile; kind <= TavLoadEvent::ValuesWrittenAsNull; ++kind) {
        const std::string name = TavLoadEventKindName(static_cast<TavLoadEvent::Kind>(kind));
        EXPECT_NE(name, "unknown") << kind;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

TEST(LoadEvent, AThreadsHandlerHearsOnlyItsOwnLoads) {
    std::vector<std::string> shared;
    const LoadEventHandler previous =
        TavSetLoadEventHandler([&shared](const TavLoadEvent& e) { shared.push_back(e.file); });
    std::vector<Event> own;
    std::thread other([&own] { own = LoadEvents("own.las", kHeader + "1 10\r\n2\r\n3 30\r\n4 40\r\n"); });
    // The join must come before own is read, and before the handler that refers to the local
    // shared is replaced.
    other.join();
    TavSetLoadEventHandler(previous);
    EXPECT_EQ(own.size(), 1u);
    EXPECT_TRUE(shared.empty());
}

}  // namespace

namespace {

// The exception that ends a load gives its reason in a few words; one thrown
// without a reason gives the general message.
TEST(LoadEvent, TheExceptionThatEndsALoadSaysWhy) {
    wptest::TempDir dir;
    const std::string path = dir.Write("declined.las", kHeader + "1 10\r\n2\r\n3 30\r\n4 40\r\n");
    // The second data line lacks a value; answering No to its question makes Load throw.
    wptest::MessageBoxRecorder boxes(IDNO);
    TavReaderLAS reader;
    reader.Open(path.c_str(), CFile::modeRead);
    TavPetrix well;
    try {
        reader.Load(well);
        ADD_FAILURE() << "the load went on";
    } catch (const CUserException& e) {
        EXPECT_STREQ(e.GetReason(),
                     "the data read stopped at a bad sample (a question answered No, or a wrapped sample that could "
                     "not be read)");
        EXPECT_STREQ(e.what(), e.GetReason());
    }
    const CUserException general;
    EXPECT_STREQ(general.GetReason(), "");
    EXPECT_STREQ(general.what(), "operation ended by the user or after a reported error");
}

}  // namespace
