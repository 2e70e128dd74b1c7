// TavPetrix: ownership of items and curves, and lookup by mnemonic.
#include <wellport/petrix/TavPetrix.h>


namespace {

template <typename T, typename Index>
T* FindFirst(const Index& index, const char* mnemonic) {
    if (mnemonic == nullptr) return nullptr;
    const auto found = index.find(mnemonic);
    return found == index.end() ? nullptr : static_cast<T*>(found->second);
}

}  // namespace

TavPetrix::TavPetrix()
    : m_start(kNullValue), m_stop(kNullValue), m_step(kNullValue), m_null(kNullValue), m_numSamples(0) {}

TavPetrix::~TavPetrix() = default;

void TavPetrix::AddParameter(TavLXSParam* item) {
    std::unique_ptr<TavLXSParam> owned(item);
    if (!owned) return;
    // Owned first, indexed second: should the index fail to grow, the item
    // is merely not found rather than indexed after being freed.
    const bool text = owned->GetType() == TavLXSParam::TextParam;
    (text ? m_info : m_params).push_back(std::move(owned));
    (text ? m_infoIndex : m_paramIndex).try_emplace(item->GetMnem(), item);
}

void TavPetrix::AddCurve(TavLXSCurve* curve) {
    std::unique_ptr<TavLXSCurve> owned(curve);
    if (!owned) return;
    m_curves.push_back(std::move(owned));
    m_curveIndex.try_emplace(curve->GetMnem(), curve);
}

TavLXSParam* TavPetrix::GetParam(const char* mnemonic) const { return FindFirst<TavLXSParam>(m_paramIndex, mnemonic); }
TavLXSParam* TavPetrix::GetInfo(const char* mnemonic) const { return FindFirst<TavLXSParam>(m_infoIndex, mnemonic); }
TavLXSCurve* TavPetrix::GetCurve(const char* mnemonic) const { return FindFirst<TavLXSCurve>(m_curveIndex, mnemonic); }
