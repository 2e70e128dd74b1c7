// Reporting of problems on standard error, each naming its file.
#include "ToolError.h"
#include "DisplayName.h"
#include "TerminalText.h"
#include "TextDecoding.h"

#include <wellport/platform/CException.h>

#include <iostream>

std::string ProblemLine(const std::string& file, const std::string& message) {
    // Messages quote file text, which reaches the terminal as visible escapes.
    return "wellport: " + DisplayName(file) + ": " + VisibleText(WithoutLeadingName(message, file)) + "\n";
}

void ReportProblem(const std::string& file, const std::string& message) { std::cerr << ProblemLine(file, message); }

void ReportProblem(const ToolError& error) { ReportProblem(error.File(), error.what()); }

std::string FileErrorCause(const CFileException& error) {
    // The name is emptied on a copy, since error is const and its owner may still need it.
    CFileException cause = error;
    cause.m_strFileName.Empty();
    return cause.what();
}
