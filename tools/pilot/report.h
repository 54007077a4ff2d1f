// What the pilot's commands print: lines of JSON, of which the last is a summary with a count named "faults".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gridhold {

struct ReportField {
    std::string name;
    std::variant<bool, int, double, std::string, std::vector<std::string>> value;
};
using ReportLine = std::vector<ReportField>;

std::string JsonText(const ReportLine& line);
void Print(const ReportLine& line);
// The number of that name in a line of JSON, or 0.
double NumberIn(std::string_view json, const std::string& name);

// Prints the last line, and gives the program's exit code.
int Summarize(ReportLine summary, int faults);

// Runs job(0) to job(count - 1) on all cores, each in a process of its own, since a process holds one game at a time.
// Prints the lines that they give, in the order of the jobs, and gives them back. A job that dies gives a line with one
// fault. No game may be running in the calling process.
std::vector<std::string> RunJobs(int count, const std::function<ReportLine(int)>& job);
// The sum of a count, such as "faults", over those lines.
int SumOf(const std::vector<std::string>& lines, const std::string& count);

}  // namespace gridhold
