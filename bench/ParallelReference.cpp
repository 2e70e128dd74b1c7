// The parallel reference reader: the file mapped, the data cut at line ends
// into one piece per thread, std::from_chars per value on every thread, then
// the values dealt out to their columns, each thread its own.
#include "bench/ParallelReference.h"
#include "bench/ReferenceText.h"

#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Owns the descriptor and the read-only mapping of a file; pointers from Data() are valid only
// while the object lives.
class MappedFile {
public:
    explicit MappedFile(const std::string& path) {
        m_fd = ::open(path.c_str(), O_RDONLY);
        struct stat status {};
        if (m_fd < 0 || ::fstat(m_fd, &status) != 0) throw std::runtime_error("cannot open " + path);
        m_size = static_cast<std::size_t>(status.st_size);
        // mmap rejects a length of zero, so an empty file keeps a null Data() and a Size() of 0.
        if (m_size == 0) return;
        // MAP_POPULATE reads the pages in up front, so the parsing threads meet fewer page faults.
        void* map = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, m_fd, 0);
        if (map == MAP_FAILED) throw std::runtime_error("cannot map " + path);
        m_data = static_cast<const char*>(map);
    }
    // A copy would unmap and close the same resources twice.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (m_data) ::munmap(const_cast<char*>(m_data), m_size);
        if (m_fd >= 0) ::close(m_fd);
    }
    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

private:
    int m_fd = -1;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};


// Runs work(0) to work(threads - 1) at once, number 0 on the calling thread, and returns only when
// all are done. Callers rely on that: what one call wrote is complete before the next step reads
// it.
template <typename Work>
void OnThreads(unsigned threads, Work work) {
    std::vector<std::thread> running;
    for (unsigned t = 1; t < threads; ++t) running.emplace_back(work, t);
    work(0u);
    for (std::thread& thread : running) thread.join();
}

// Both threads and numColumns must be at least 1, as each is used as a divisor. numSamples only
// sizes a reservation; the column lengths come from the values actually found.
std::vector<std::vector<float>> ReadReferenceParallel(const std::string& path, int numColumns, int numSamples,
                                                      unsigned threads, ReferenceText kind) {
    const MappedFile file(path);
    const char* const end = file.Data() + file.Size();
    const char* const data = FindReferenceDataOf(kind, file.Data(), end);
    // Piece t runs from the line start at or after its share's start.
    std::vector<const char*> starts(threads + 1, end);
    const std::size_t share = static_cast<std::size_t>(end - data) / threads;
    starts[0] = data;
    for (unsigned t = 1; t < threads; ++t) {
        const char* at = data + t * share;
        // The search starts one byte early so that a share beginning right at a line start keeps
        // that line. With shares of 25 bytes, a newline at offset 24 starts piece 1 at 25, while
        // one at 30 starts it at 31. A line spanning several shares gives their pieces the same
        // start, leaving all but the last empty.
        const char* feed = at > data ? static_cast<const char*>(std::memchr(at - 1, '\n', static_cast<std::size_t>(end - at + 1))) : at;
        starts[t] = feed ? std::max(starts[t - 1], feed + 1) : end;
    }
    std::vector<std::vector<float>> pieces(threads);
    OnThreads(threads, [&](unsigned t) {
        // Room for an even share plus some slack, since pieces differ a little in size; a larger
        // piece still grows as usual.
        pieces[t].reserve(static_cast<std::size_t>(numColumns) * static_cast<std::size_t>(numSamples) / threads + 1024);
        ReadReferenceValues(starts[t], starts[t + 1], [&](float value) { pieces[t].push_back(value); }, kind);
    });
    // Each piece's first value's position among all values tells its column.
    std::vector<std::size_t> first(threads + 1, 0);
    // Running totals: pieces of 5 and 4 values give 0, 5 and 9, the last being the count of all
    // values.
    for (unsigned t = 0; t < threads; ++t) first[t + 1] = first[t] + pieces[t].size();
    const std::size_t columns = static_cast<std::size_t>(numColumns);
    std::vector<std::vector<float>> result(columns);
    // When the values do not fill the last row, its leading columns get one more: 9 values in 4
    // columns give lengths 3, 2, 2 and 2. Sizing happens before the threads start, so no column
    // moves while they write.
    for (std::size_t c = 0; c < columns; ++c) result[c].resize(first[threads] / columns + (c < first[threads] % columns));
    OnThreads(threads, [&](unsigned t) {
        const std::vector<float>& values = pieces[t];
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Values lie row by row, so position 5 with 4 columns is column 1, row 1. Each
            // position belongs to one piece, so the threads write different elements and need no
            // lock.
            const std::size_t at = first[t] + i;
            result[at % columns][at / columns] = values[i];
        }
    });
    return result;
}

}  // namespace

std::vector<std::vector<float>> ReadLasReferenceParallel(const std::string& path, int numColumns, int numSamples,
                                                         unsigned threads) {
    return ReadReferenceParallel(path, numColumns, numSamples, threads, ReferenceText::Las);
}

std::vector<std::vector<float>> ReadCsvReferenceParallel(const std::string& path, int numColumns, int numSamples,
                                                         unsigned threads) {
    return ReadReferenceParallel(path, numColumns, numSamples, threads, ReferenceText::Csv);
}
