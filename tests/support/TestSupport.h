// Test helpers: a temporary folder, and recorders for message boxes and the
// error log that answer and remember what the library raised.
#pragma once

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace wptest {

// Owns one uniquely named folder for the length of a test. Copying is deleted because two owners
// would each remove the same folder, the first one while the other still uses it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wellport-test-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, so pattern must
        // be a writable string and holds the real name only after this call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument, so the destructor
        // does not throw while a failing test is unwinding.
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes bytes to a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const auto file = m_path / name;
        // Opening truncates, so writing the same name again replaces the earlier content. The
        // stream is closed as the method returns, before the caller can use the path.
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        return file.string();
    }

    // Only builds the path, so a test can name a file that does not exist.
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Box {
    std::string text;
    std::string caption;
    unsigned int type;
};

// Records every message box; a Yes/No box is answered from the queue of
// answers, then with the default answer.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int defaultYesNo = IDYES) : m_default(defaultYesNo) {
        // The handler captures this, which is why the recorder cannot be copied. Nested recorders
        // must end in reverse order, since each one puts back the handler it found.
        m_previous = AfxSetMessageBoxHandler([this](const char* text, const char* caption, unsigned int type) {
            boxes.push_back({text, caption, type});
            // The mask drops icon and button flags, so a Yes/No box with an icon still matches. An
            // OK box uses up no queued answer.
            if ((type & MB_TYPEMASK) != MB_YESNO) return IDOK;
            if (answers.empty()) return m_default;
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageBoxRecorder() { AfxSetMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes) texts.push_back(box.text);
        return texts;
    }

    std::vector<Box> boxes;
    std::deque<int> answers;

private:
    int m_default;
    MessageBoxHandler m_previous;
};

struct LogEntry {
    std::string source;
    std::string message;
    // Lets a test compare a whole vector of entries at once, which checks count, order and text
    // together.
    bool operator==(const LogEntry&) const = default;
};

class ErrLogRecorder {
public:
    ErrLogRecorder() {
        m_previous = TavSSetErrLogHandler(
            [this](const char* source, const char* message) { entries.push_back({source, message}); });
    }
    ~ErrLogRecorder() { TavSSetErrLogHandler(m_previous); }
    ErrLogRecorder(const ErrLogRecorder&) = delete;
    ErrLogRecorder& operator=(const ErrLogRecorder&) = delete;

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& entry : entries) messages.push_back(entry.message);
        return messages;
    }

    std::vector<LogEntry> entries;

private:
    ErrLogHandler m_previous;
};

}  // namespace wptest
