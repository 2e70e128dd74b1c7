// Shapes of the lines of a LAS data section: comment lines and whole samples.
#include "las/DataLineShapes.h"

#include "las/DataLineSplitter.h"
#include "readers/WorkerThreads.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace wellport::detail {

int BlankCommentLines(char* text, std::size_t length) {
    int count = 0;
    // Most data hold no '#' at all, so the search runs over the whole text
    // at once and only a mark it finds is looked at.
    for (char* mark = static_cast<char*>(std::memchr(text, '#', length)); mark != nullptr;) {
        char* lineStart = mark;
        while (lineStart > text && lineStart[-1] == ' ') --lineStart;
        char* const end = static_cast<char*>(std::memchr(mark, '\n', length - static_cast<std::size_t>(mark - text)));
        char* const lineEnd = end != nullptr ? end : text + length;
        if (lineStart == text || lineStart[-1] == '\n') {
            std::memset(mark, ' ', static_cast<std::size_t>(lineEnd - mark));
            ++count;
        }
        if (end == nullptr) break;
        mark = static_cast<char*>(std::memchr(end, '#', length - static_cast<std::size_t>(end - text)));
    }
    return count;
}

int BlankCommentLines(char* text, std::size_t length, WorkerThreads& workers) {
    // Pieces that start at line starts hold whole lines, so each is blanked
    // as the whole text would be.
    constexpr std::size_t kPiecesPerThread = 4;
    const std::size_t pieces = static_cast<std::size_t>(workers.Count()) * kPiecesPerThread;
    std::vector<std::size_t> starts{0};
    for (std::size_t p = 1; p < pieces; ++p) {
        const std::size_t nominal = std::max(length / pieces * p, starts.back());
        const void* feed = nominal < length ? std::memchr(text + nominal, '\n', length - nominal) : nullptr;
        if (feed == nullptr) break;
        starts.push_back(static_cast<std::size_t>(static_cast<const char*>(feed) - text) + 1);
    }
    starts.push_back(length);
    std::vector<int> counts(starts.size() - 1, 0);
    workers.Run(counts.size(), [&](std::size_t p) {
        counts[p] = BlankCommentLines(text + starts[p], starts[p + 1] - starts[p]);
    });
    int count = 0;
    for (const int n : counts) count += n;
    return count;
}

bool EveryLineHoldsWords(std::string_view text, int words, DataLineSplitter& splitter) {
    bool any = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        splitter.TokenizeText(line);
        if (static_cast<int>(splitter.Words().size()) != words) return false;
        any = true;
    }
    return any;
}

}  // namespace wellport::detail
