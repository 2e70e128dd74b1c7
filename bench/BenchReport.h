// The benchmark's report: one table for people, or JSON for machines.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct BenchRow {
    std::string id;
    std::string label;
    double fileBytes = 0;
    std::optional<double> seconds;  // median of the runs
    std::optional<double> floorSeconds;
    double ratioGoal = 0;
    std::optional<double> peakBytes;  // what the operation added at its peak
    std::optional<double> floorPeakBytes;
    double memoryGoalBytes = 0;  // 0: no memory goal
    std::string check;           // empty when the output matches the floor's
    bool hasFloor = true;        // false for a memory row, whose output is only checked to be written
};

void PrintTable(std::ostream& out, const std::vector<BenchRow>& rows, int runs);
void PrintJson(std::ostream& out, const std::vector<BenchRow>& rows, int runs);
