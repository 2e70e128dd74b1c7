// TavPetrix: ownership of items and curves, and lookup by mnemonic.
#include <wellport/petrix/TavPetrix.h>

#include "RegularDepths.h"

#include <algorithm>
#include <cstdint>
#include <utility>

using wellport::detail::RegularDepths;

namespace {

// FNV-1a: mnemonics are a few characters long, for which it is several times
// as fast as the library's hash of strings.
std::size_t HashOf(std::string_view mnemonic) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : mnemonic) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

template <typename T, typename Index>
T* FindFirst(const Index& index, const char* mnemonic) {
    return mnemonic == nullptr ? nullptr : static_cast<T*>(index.Find(mnemonic));
}

// Makes room for one more entry in a list of the well's parts, growing it by
// sixteen at least: a header load adds its items and curves one at a time,
// and a list that doubled from one would take a new block for each of its
// first few.
template <typename List>
void MakeRoomForOne(List& list) {
    if (list.size() == list.capacity()) list.reserve(2 * list.size() + 16);
}

// The grid of a new well, whose start and step are null: worked out once,
// since a header read makes a well in a few microseconds.
const RegularDepths& NullGrid() {
    static const RegularDepths grid(TavPetrix::kNullValue, TavPetrix::kNullValue);
    return grid;
}

}  // namespace

std::size_t TavPetrix::Index::SlotOf(std::string_view mnemonic) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = HashOf(mnemonic) & mask;
    while (m_slots[at].value != nullptr && m_slots[at].mnemonic != mnemonic) at = (at + 1) & mask;
    return at;
}

void* TavPetrix::Index::Find(std::string_view mnemonic) const {
    return m_slots.empty() ? nullptr : m_slots[SlotOf(mnemonic)].value;
}

void TavPetrix::Index::Add(std::string_view mnemonic, void* value) {
    // At most half the slots are taken, so that a search ends soon.
    if (2 * (m_count + 1) > m_slots.size()) Grow();
    Slot& slot = m_slots[SlotOf(mnemonic)];
    if (slot.value != nullptr) return;
    slot.mnemonic.assign(mnemonic);
    slot.value = value;
    ++m_count;
}

void TavPetrix::Index::Grow() {
    // The new table is made whole before it takes the old one's place, so
    // that a failed allocation leaves the index as it was.
    std::vector<Slot> slots(std::max<std::size_t>(16, 2 * m_slots.size()));
    const std::size_t mask = slots.size() - 1;
    for (Slot& old : m_slots) {
        if (old.value == nullptr) continue;
        std::size_t at = HashOf(old.mnemonic) & mask;
        while (slots[at].value != nullptr) at = (at + 1) & mask;
        slots[at].mnemonic = std::move(old.mnemonic);
        slots[at].value = old.value;
    }
    m_slots = std::move(slots);
}

TavPetrix::TavPetrix()
    : m_start(kNullValue),
      m_stop(kNullValue),
      m_step(kNullValue),
      m_null(kNullValue),
      m_numSamples(0),
      m_grid(std::make_unique<RegularDepths>(NullGrid())) {}

TavPetrix::~TavPetrix() = default;

void TavPetrix::AddParameter(TavLXSParam* item) {
    std::unique_ptr<TavLXSParam> owned(item);
    if (!owned) return;
    // Owned first, indexed second: should the index fail to grow, the item
    // is merely not found rather than indexed after being freed.
    const bool text = owned->GetType() == TavLXSParam::TextParam;
    auto& filed = text ? m_info : m_params;
    MakeRoomForOne(filed);
    MakeRoomForOne(m_items);
    filed.push_back(std::move(owned));
    m_items.push_back(item);
    (text ? m_infoIndex : m_paramIndex).Add(item->GetMnem(), item);
}

void TavPetrix::AddCurve(TavLXSCurve* curve) {
    std::unique_ptr<TavLXSCurve> owned(curve);
    if (!owned) return;
    MakeRoomForOne(m_curves);
    m_curves.push_back(std::move(owned));
    m_curveIndex.Add(curve->GetMnem(), curve);
}

TavLXSParam* TavPetrix::GetParam(const char* mnemonic) const { return FindFirst<TavLXSParam>(m_paramIndex, mnemonic); }
TavLXSParam* TavPetrix::GetInfo(const char* mnemonic) const { return FindFirst<TavLXSParam>(m_infoIndex, mnemonic); }
TavLXSCurve* TavPetrix::GetCurve(const char* mnemonic) const { return FindFirst<TavLXSCurve>(m_curveIndex, mnemonic); }

void TavPetrix::SetStart(double start) {
    m_start = start;
    m_grid->Reset(m_start, m_step, m_depthDecimals);
}

void TavPetrix::SetStep(double step) {
    m_step = step;
    m_grid->Reset(m_start, m_step, m_depthDecimals);
}

void TavPetrix::SetDepthDecimals(int decimals) {
    m_depthDecimals = decimals;
    m_grid->Reset(m_start, m_step, m_depthDecimals);
}

void TavPetrix::SetIrregularDepths(std::vector<double> depths) {
    m_irregularDepths = std::move(depths);
    m_numSamples = static_cast<int>(m_irregularDepths.size());
    if (m_irregularDepths.empty()) return;
    m_start = m_irregularDepths.front();
    m_stop = m_irregularDepths.back();
    m_step = 0;
    m_grid->Reset(m_start, m_step, m_depthDecimals);
}

double TavPetrix::GetDepth(int i) const {
    if (!IsIrregular()) return m_grid->At(i);
    if (i < 0 || static_cast<std::size_t>(i) >= m_irregularDepths.size()) return kNullValue;
    return m_irregularDepths[static_cast<std::size_t>(i)];
}

std::vector<double> TavPetrix::GetDepths() const {
    const std::size_t count = static_cast<std::size_t>(std::max(m_numSamples, 0));
    if (IsIrregular()) {
        std::vector<double> depths(m_irregularDepths.begin(),
                                   m_irregularDepths.begin() +
                                       static_cast<std::ptrdiff_t>(std::min(count, m_irregularDepths.size())));
        depths.resize(count, kNullValue);
        return depths;
    }
    std::vector<double> depths(count);
    for (std::size_t i = 0; i < count; ++i) depths[i] = m_grid->At(static_cast<std::int64_t>(i));
    return depths;
}
