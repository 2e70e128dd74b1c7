// TavProject: a project's default curves (name and unit) and unit names.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/CStringArray.h>

#include <memory>
#include <vector>

class QUILLAN_API TavDefaultCurve {
public:
    TavDefaultCurve(const char* name, const char* unit);
    const char* GetName() const { return m_name; }
    const char* GetUnit() const { return m_unit; }

private:
    CString m_name;
    CString m_unit;
};

class QUILLAN_API TavProject {
public:
    TavProject();
    TavProject(const TavProject&) = delete;
    TavProject& operator=(const TavProject&) = delete;
    virtual ~TavProject();

    void AddDefaultCurve(const char* name, const char* unit);
    void AddUnitName(const char* name);

    // Appends the default curve names, in the order added.
    void GetDefaultCurveNames(CStringArray& names) const;
    // The default curve of that name (exact match); never null: an unknown
    // name gives a record with that name and an empty unit.
    const TavDefaultCurve* GetDefaultCurve(const char* name) const;
    void GetUnitNames(CStringArray& names) const;

private:
    std::vector<std::unique_ptr<TavDefaultCurve>> m_curves;
    mutable std::vector<std::unique_ptr<TavDefaultCurve>> m_unknown;
    std::vector<CString> m_unitNames;
};

// The active project; never null: without one set, a process-wide empty project.
QUILLAN_API TavProject* GetActiveProject();
// Makes a project active (the caller keeps ownership); null restores the empty one.
QUILLAN_API void SetActiveProject(TavProject* project);
