// TavPetrix: ownership of items and curves, and lookup by mnemonic.
#include <wellport/petrix/TavPetrix.h>

#include "RegularDepths.h"

#include <algorithm>
#include <utility>

using wellport::detail::RegularDepths;

namespace {

template <typename T, typename Index>
T* FindFirst(const Index& index, const char* mnemonic) {
    if (mnemonic == nullptr) return nullptr;
    const auto found = index.find(std::string_view(mnemonic));
    return found == index.end() ? nullptr : static_cast<T*>(found->second);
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
    (text ? m_infoIndex : m_paramIndex).try_emplace(item->GetMnem(), item);
}

void TavPetrix::AddCurve(TavLXSCurve* curve) {
    std::unique_ptr<TavLXSCurve> owned(curve);
    if (!owned) return;
    MakeRoomForOne(m_curves);
    m_curves.push_back(std::move(owned));
    m_curveIndex.try_emplace(curve->GetMnem(), curve);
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
