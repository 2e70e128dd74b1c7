// Reporting of problems on standard error, each naming its file.
#include "ToolError.h"

#include <wellport/platform/CException.h>

#include <iostream>

void ReportProblem(const std::string& file, const std::string& message) {
    std::cerr << "wellport: " << file << ": " << message << '\n';
}

void ReportProblem(const ToolError& error) { ReportProblem(error.File(), error.what()); }

std::string FileErrorCause(const CFileException& error) {
    CFileException cause = error;
    cause.m_strFileName.Empty();
    return cause.what();
}
