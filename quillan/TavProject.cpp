// TavProject and the active-project slot.
#include <wellport/quillan/TavProject.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

// Keeps default curves and unit names, and picks the project a caller works with. The thread's own
// comes first, then the shared one, then an empty one, so the result is never null. The slots own
// nothing, so a project must outlive its time in them.
TavDefaultCurve::TavDefaultCurve(const char* name, const char* unit) : m_name(name), m_unit(unit) {}

TavProject::TavProject() = default;
TavProject::~TavProject() = default;

void TavProject::AddDefaultCurve(const char* name, const char* unit) {
    m_curves.push_back(std::make_unique<TavDefaultCurve>(name, unit));
}

void TavProject::AddUnitName(const char* name) { m_unitNames.emplace_back(name); }

void TavProject::GetDefaultCurveNames(CStringArray& names) const {
    for (const auto& curve : m_curves) names.Add(curve->GetName());
}

const TavDefaultCurve* TavProject::GetDefaultCurve(const char* name) const {
    // Searched without the lock, so defaults must be added before threads share the project.
    for (const auto& curve : m_curves) {
        if (std::strcmp(curve->GetName(), name ? name : "") == 0) return curve.get();
    }
    // Loads on several threads may ask one project for unknown names at once.
    const std::lock_guard<std::mutex> lock(m_unknownMutex);
    for (const auto& curve : m_unknown) {
        if (std::strcmp(curve->GetName(), name ? name : "") == 0) return curve.get();
    }
    // Keeping the entry gives later calls the same pointer; unique_ptr holds its address steady as
    // the vector grows.
    m_unknown.push_back(std::make_unique<TavDefaultCurve>(name, ""));
    return m_unknown.back().get();
}

void TavProject::GetUnitNames(CStringArray& names) const {
    for (const auto& name : m_unitNames) names.Add(name);
}

namespace {

TavProject& EmptyProject() {
    static TavProject project;
    return project;
}

std::atomic<TavProject*>& SharedSlot() {
    static std::atomic<TavProject*> active{nullptr};
    return active;
}

TavProject*& ThreadSlot() {
    thread_local TavProject* active = nullptr;
    return active;
}

}  // namespace

TavProject* GetActiveProject() {
    if (TavProject* own = ThreadSlot()) return own;
    // Pairs with the release store, so writes made to the project before it was set are visible
    // here.
    TavProject* active = SharedSlot().load(std::memory_order_acquire);
    return active ? active : &EmptyProject();
}

void SetActiveProject(TavProject* project) { SharedSlot().store(project, std::memory_order_release); }

// Returns the previous pointer, so a caller can restore it.
TavProject* SetThreadActiveProject(TavProject* project) { return std::exchange(ThreadSlot(), project); }
