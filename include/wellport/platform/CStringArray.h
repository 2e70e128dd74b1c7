// CStringArray: the platform's growable array of strings.
#pragma once

#include <wellport/platform/CString.h>
#include <wellport/platform/CObject.h>

#include <vector>

// Keeps its strings in a std::vector behind int indexes. Access by index is unchecked, so an index
// must lie between 0 and GetUpperBound(), which is -1 for an empty array. References to elements
// may become invalid once the array grows or shrinks.
class PLATFORM_API CStringArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Growing appends empty strings; shrinking drops the last ones.
    void SetSize(int size) { m_items.resize(static_cast<std::size_t>(size)); }
    int Add(const CString& item) {
        m_items.push_back(item);
        return GetSize() - 1;
    }
    const CString& GetAt(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    CString& ElementAt(int index) { return m_items[static_cast<std::size_t>(index)]; }
    void SetAt(int index, const CString& item) { m_items[static_cast<std::size_t>(index)] = item; }
    const CString& operator[](int index) const { return GetAt(index); }
    CString& operator[](int index) { return ElementAt(index); }
    // Later elements move down: after removing 1 of three, the former element 2 is at 1.
    void RemoveAt(int index) { m_items.erase(m_items.begin() + index); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};
