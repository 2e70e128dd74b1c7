// ColumnTextError: why an import stopped, and the line of the file it stopped at.
#pragma once

#include <wellport/platform/CString.h>

#include <utility>

class ColumnTextError {
public:
    // line counts from 1; 0 when the fault belongs to no line.
    ColumnTextError(int line, CString reason) : m_line(line), m_reason(std::move(reason)) {}

    int GetLine() const { return m_line; }
    const CString& GetReason() const { return m_reason; }

private:
    int m_line;
    CString m_reason;
};
