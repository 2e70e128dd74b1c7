// TextWindows: each window keeps the unfinished line of the one before at the
// front of the buffer and reads the file's next bytes behind it; it is cut
// after its last line end.
#include "textrane/TextWindows.h"
#include "textrane/ImportThreads.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The least share of a window that one thread reads.
constexpr std::size_t kLeastSlice = 1u << 20;
// The most that one call of the platform file reads.
constexpr std::size_t kLargestRead = 1u << 30;

// The length of the text up to and with its last line end that is surely
// complete, or 0: a CR that ends the text may be the first half of a CR LF
// pair, which the next bytes tell.
std::size_t CompleteLines(const char* text, std::size_t length) {
    if (length == 0) return 0;
    const void* feed = ::memrchr(text, '\n', length);
    const std::size_t afterFeed = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text) + 1 : 0;
    const void* cr = ::memrchr(text + afterFeed, '\r', length - afterFeed);
    if (cr == nullptr) return afterFeed;
    const std::size_t afterCr = static_cast<std::size_t>(static_cast<const char*>(cr) - text) + 1;
    if (afterCr < length) return afterCr;
    // The CR ends the text: the lines before it are complete.
    const void* earlier = ::memrchr(text + afterFeed, '\r', afterCr - 1 - afterFeed);
    return earlier ? static_cast<std::size_t>(static_cast<const char*>(earlier) - text) + 1 : afterFeed;
}

}  // namespace

TextWindows::TextWindows(CFile& file, std::size_t windowBytes)
    : m_file(file),
      m_windowBytes(std::max<std::size_t>(windowBytes, 1)),
      m_positional(file.IsRegularFile()),
      m_offset(file.GetPosition()),
      m_remaining(file.GetLength() - std::min(file.GetLength(), file.GetPosition())) {}

bool TextWindows::Next(std::string_view& text, ImportThreads* threads) {
    if (m_delivered > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_delivered, m_filled - m_delivered);
        m_filled -= m_delivered;
        m_delivered = 0;
    }
    for (;;) {
        if (!m_atEnd) ReadMore(threads);
        const std::size_t cut = m_atEnd ? m_filled : CompleteLines(m_buffer.get(), m_filled);
        if (cut > 0) {
            m_delivered = cut;
            text = std::string_view(m_buffer.get(), cut);
            return true;
        }
        if (m_atEnd) return false;
    }
}

void TextWindows::MakeRoom(std::size_t bytes) {
    if (bytes <= m_capacity) return;
    const std::size_t capacity = std::max(bytes, m_capacity + m_capacity / 2);
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    if (m_filled > 0) std::memcpy(buffer.get(), m_buffer.get(), m_filled);
    m_buffer = std::move(buffer);
    m_capacity = capacity;
}

std::size_t TextWindows::ReadRaw(char* into, std::size_t bytes, ImportThreads* threads) {
    if (!m_positional) return m_file.Read(into, static_cast<UINT>(std::min(bytes, kLargestRead)));
    const auto readSlice = [this, into](std::size_t from, std::size_t to) {
        std::size_t at = from;
        while (at < to) {
            const UINT count = static_cast<UINT>(std::min(to - at, kLargestRead));
            const UINT got = m_file.ReadAt(into + at, count, m_offset + at);
            if (got == 0) break;
            at += got;
        }
        return at - from;
    };
    std::size_t got = 0;
    if (threads == nullptr || threads->Count() == 1 || bytes < 2 * kLeastSlice) {
        got = readSlice(0, bytes);
    } else {
        const std::size_t slice = std::max(kLeastSlice, bytes / static_cast<std::size_t>(threads->Count()) + 1);
        const std::size_t slices = (bytes + slice - 1) / slice;
        std::vector<std::size_t> gotten(slices, 0);
        threads->Run(slices, [&](std::size_t i) {
            gotten[i] = readSlice(i * slice, std::min(bytes, (i + 1) * slice));
        });
        // A slice cut short (the file shrank) ends what was read.
        for (std::size_t i = 0; i < slices; ++i) {
            got += gotten[i];
            if (gotten[i] < std::min(bytes, (i + 1) * slice) - i * slice) break;
        }
    }
    m_offset += got;
    return got;
}

bool TextWindows::ReadMore(ImportThreads* threads) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<ULONGLONG>(m_windowBytes, m_remaining));
    std::size_t got = 0;
    if (!m_decoder) {
        MakeRoom(m_filled + wanted);
        char* bytes = m_buffer.get() + m_filled;
        got = wanted == 0 ? 0 : ReadRaw(bytes, wanted, threads);
        std::size_t count = got;
        if (!m_started) {
            // The first read tells the encoding; its mark is no text.
            m_started = true;
            const TextStart start = DetectTextEncoding(bytes, count);
            const std::size_t mark = std::min(start.markLength, count);
            if (start.encoding != TextEncoding::Bytes) {
                m_decoder.emplace(start.encoding);
                m_decoded.clear();
                m_decoder->Decode(bytes + mark, count - mark, m_decoded);
                count = 0;
            } else if (mark > 0) {
                std::memmove(bytes, bytes + mark, count - mark);
                count -= mark;
            }
        }
        m_filled += count;
    } else {
        if (!m_raw) m_raw = std::make_unique_for_overwrite<char[]>(m_windowBytes);
        got = wanted == 0 ? 0 : ReadRaw(m_raw.get(), wanted, nullptr);
        m_decoded.clear();
        m_decoder->Decode(m_raw.get(), got, m_decoded);
    }
    m_remaining -= std::min<ULONGLONG>(got, m_remaining);
    const bool ended = got == 0 || m_remaining == 0;
    if (ended) {
        m_atEnd = true;
        if (m_decoder) m_decoder->Finish(m_decoded);
    }
    if (m_decoder && !m_decoded.empty()) {
        MakeRoom(m_filled + m_decoded.size());
        std::memcpy(m_buffer.get() + m_filled, m_decoded.data(), m_decoded.size());
        m_filled += m_decoded.size();
        m_decoded.clear();
    }
    return got > 0;
}
