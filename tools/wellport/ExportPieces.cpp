// ExportPieces: one reused buffer, a little larger than a piece.
#include "ExportPieces.h"

#include <utility>

namespace {

// Room for the last row or value that takes a piece past its size.
constexpr std::size_t kSpareBytes = 64 * 1024;

}  // namespace

ExportPieces::ExportPieces(Sink sink) : m_sink(std::move(sink)) { m_text.reserve(kPieceBytes + kSpareBytes); }

void ExportPieces::HandOn() {
    if (m_text.empty()) return;
    m_sink(m_text);
    m_text.clear();
}
