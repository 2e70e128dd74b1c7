// TavProject: a project's default curves (name and unit) and unit names.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/CStringArray.h>

#include <memory>
#include <mutex>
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
    // name gives a record with that name and an empty unit. Safe to call from
    // several threads at once.
    const TavDefaultCurve* GetDefaultCurve(const char* name) const;
    void GetUnitNames(CStringArray& names) const;

private:
    std::vector<std::unique_ptr<TavDefaultCurve>> m_curves;
    mutable std::vector<std::unique_ptr<TavDefaultCurve>> m_unknown;
    mutable std::mutex m_unknownMutex;
    std::vector<CString> m_unitNames;
};

// The active project that the column-text reader takes its default curves
// from; never null: the calling thread's own project when it has one, else the
// process-wide one, else a process-wide empty project. Any thread may read it
// while another sets it; the project itself must outlive its use and must not
// change while loads read it.
QUILLAN_API TavProject* GetActiveProject();
// Makes a project active for the whole process (the caller keeps ownership);
// null restores the empty one.
QUILLAN_API void SetActiveProject(TavProject* project);
// Makes a project active for the calling thread only, in place of the
// process-wide one, and returns the thread's previous own project (null when
// it had none); null removes the thread's own project.
QUILLAN_API TavProject* SetThreadActiveProject(TavProject* project);
