// The report: MB/s (10^6 bytes of the file per second), the time ratio to
// the floor, and peak memory as a multiple of the file's size.
#include "bench/BenchReport.h"

#include <cstdio>

namespace {

// Decimal megabytes, so a 250,000,000-byte file counts as 250 MB in both the size column and the
// rates.
constexpr double kMegabyte = 1e6;

// Time over the floor's time, so 0.3 s against a floor of 0.2 s gives 1.50 and lower is better.
// Either time missing, or a floor time of zero, yields no value instead of a division by zero; the
// table then shows "-" and the JSON null.
std::optional<double> Ratio(const BenchRow& row) {
    if (!row.seconds || !row.floorSeconds || *row.floorSeconds <= 0) return std::nullopt;
    return *row.seconds / *row.floorSeconds;
}

// Serves both the operation and its floor, since the caller passes the seconds; both rates divide
// the same file size. 250,000,000 bytes in 0.5 s gives 500 MB/s.
std::optional<double> Rate(const BenchRow& row, const std::optional<double>& seconds) {
    if (!seconds || *seconds <= 0) return std::nullopt;
    return row.fileBytes / *seconds / kMegabyte;
}

std::optional<double> Multiple(const BenchRow& row, const std::optional<double>& bytes) {
    if (!bytes || row.fileBytes <= 0) return std::nullopt;
    return *bytes / row.fileBytes;
}

// The format must hold exactly one conversion for a double, as the value is its only argument.
std::string Cell(const std::optional<double>& value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// A goal of 0 is none.
std::string GoalCell(double goal) {
    if (goal <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", goal);
    return text;
}

// "met", "missed", "wrong" when the output differs from the floor's (the
// figures then say nothing), or "-" when a figure is missing.
std::string Verdict(const BenchRow& row) {
    // A wrong output outranks both goals, because a fast run that produced something else proves
    // nothing.
    if (!row.check.empty()) return "wrong";
    const auto ratio = Ratio(row);
    // A memory row has no floor: its goal is its peak alone.
    if (!ratio && row.ratioGoal > 0) return "-";
    // With no ratio at this point the row has no ratio goal either, so the time part counts as
    // met. Both limits are inclusive: a ratio of exactly 2.00 meets a goal of 2.00.
    bool met = !ratio || *ratio <= row.ratioGoal;
    if (row.memoryGoalBytes > 0) {
        if (!row.peakBytes) return "-";
        // Both goals must hold: a ratio of 1.50 under a goal of 2.00 still ends as "missed" when
        // the peak is 60 MB against a memory goal of 50 MB.
        met = met && *row.peakBytes <= row.memoryGoalBytes;
    }
    return met ? "met" : "missed";
}

std::string JsonNumber(const std::optional<double>& value) {
    if (!value) return "null";
    char text[32];
    // Ten significant digits print whole byte counts below 10^10 exactly; larger ones switch to
    // exponent form, which JSON also accepts.
    std::snprintf(text, sizeof text, "%.10g", *value);
    return text;
}

// Wraps the text in quotes and puts a backslash before each quote or backslash in it, so a\b
// becomes "a\\b".
std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<BenchRow>& rows, int runs) {
    char line[256];
    // The widths here must stay equal to those of the row format below, or headings and figures
    // drift apart.
    std::snprintf(line, sizeof line, "%-22s %8s %8s %10s %7s %5s %9s %5s %10s %6s  %s\n", "operation", "file MB",
                  "MB/s", "floor MB/s", "ratio", "goal", "peak/file", "goal", "floor peak", "goals", "output");
    out << line;
    for (const BenchRow& row : rows) {
        // Turned from bytes into a multiple of the file size, to be comparable with the peak/file
        // column beside it.
        const std::optional<double> memoryGoal =
            row.memoryGoalBytes > 0 ? std::optional<double>(row.memoryGoalBytes / row.fileBytes) : std::nullopt;
        // The strings returned by Cell, GoalCell and Verdict are temporaries that live until this
        // whole statement ends, so their c_str() pointers stay valid during the call.
        std::snprintf(line, sizeof line, "%-22s %8.1f %8s %10s %7s %5s %9s %5s %10s %6s  %s\n", row.label.c_str(),
                      row.fileBytes / kMegabyte, Cell(Rate(row, row.seconds), "%.1f").c_str(),
                      Cell(Rate(row, row.floorSeconds), "%.1f").c_str(), Cell(Ratio(row), "%.2f").c_str(),
                      GoalCell(row.ratioGoal).c_str(), Cell(Multiple(row, row.peakBytes), "%.2f").c_str(),
                      Cell(memoryGoal, "%.2f").c_str(), Cell(Multiple(row, row.floorPeakBytes), "%.2f").c_str(),
                      Verdict(row).c_str(), !row.check.empty() ? row.check.c_str() : row.hasFloor ? "same as floor" : "written");
        out << line;
    }
    out << "Medians of " << runs << " runs. ratio: time over the floor's time. peak/file: memory the operation\n"
           "added at its peak over the file's size; the goal of a LAS load is the file plus twice its\n"
           "float data plus 16 MiB. The rows of the tool's conversions and exports run once, relative\n"
           "to the larger of input and output, their peak that of the tool's process.\n";
}

void PrintJson(std::ostream& out, const std::vector<BenchRow>& rows, int runs) {
    out << "{\n  \"runs\": " << runs << ",\n  \"operations\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BenchRow& row = rows[i];
        // Kept in bytes here, unlike the table's multiple; a goal of 0 becomes null.
        const std::optional<double> memoryGoal =
            row.memoryGoalBytes > 0 ? std::optional<double>(row.memoryGoalBytes) : std::nullopt;
        // The comma goes before every element but the first, so none trails the last one. A row
        // without a floor reports null for output_matches_floor, and its check text still appears
        // in output_note.
        out << (i ? ",\n" : "\n") << "    {\"id\": " << JsonString(row.id) << ", \"operation\": " << JsonString(row.label)
            << ", \"file_bytes\": " << JsonNumber(row.fileBytes) << ", \"seconds\": " << JsonNumber(row.seconds)
            << ", \"floor_seconds\": " << JsonNumber(row.floorSeconds)
            << ", \"mb_per_s\": " << JsonNumber(Rate(row, row.seconds))
            << ", \"floor_mb_per_s\": " << JsonNumber(Rate(row, row.floorSeconds))
            << ", \"ratio\": " << JsonNumber(Ratio(row)) << ", \"ratio_goal\": "
            << JsonNumber(row.ratioGoal > 0 ? std::optional<double>(row.ratioGoal) : std::nullopt)
            << ", \"peak_bytes\": " << JsonNumber(row.peakBytes)
            << ", \"peak_multiple\": " << JsonNumber(Multiple(row, row.peakBytes))
            << ", \"peak_goal_bytes\": " << JsonNumber(memoryGoal)
            << ", \"floor_peak_bytes\": " << JsonNumber(row.floorPeakBytes)
            << ", \"goals\": " << JsonString(Verdict(row)) << ", \"output_matches_floor\": "
            << (!row.hasFloor ? "null" : row.check.empty() ? "true" : "false") << ", \"output_note\": " << JsonString(row.check) << "}";
    }
    out << "\n  ]\n}\n";
}
