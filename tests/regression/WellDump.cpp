/*
 * Turns a loaded well and its messages into text that can be compared byte for byte. DumpWell
 * writes the range and null value, then the header items, a line for each curve and at last the
 * rows of samples, so a difference in the text points to the part that changed. DumpMessages puts
 * the boxes before the log entries, whatever order they were raised in.
 */
#include "WellDump.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace wptest {
namespace {

// Number must be the value's own type: 0.1f gives 0.1 as a float, but 0.10000000149011612 once
// widened to double. to_chars writes no terminating zero, so the string ends at result.ptr.
template <typename Number>
std::string Shortest(Number value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The quotes make an empty text and blanks at either end visible. The text must not be null.
std::string Quoted(const char* text) { return std::string("\"") + text + "\""; }

void DumpItem(std::ostringstream& out, const char* kind, const TavLXSParam& item) {
    CString text;
    item.GetValue(text);
    out << kind << ' ' << Quoted(item.GetMnem()) << " unit " << Quoted(item.GetUnit()) << " value "
        << Quoted(text);
    if (item.GetType() == TavLXSParam::NumericParam) out << " number " << Shortest(item.GetValue());
    out << " description " << Quoted(item.GetDesc()) << '\n';
}

}  // namespace

std::string DumpWell(const TavPetrix& well) {
    std::ostringstream out;
    out << "start " << Shortest(well.GetStart()) << " stop " << Shortest(well.GetStop()) << " step "
        << Shortest(well.GetStep()) << " unit " << Quoted(well.GetDepthUnit()) << '\n';
    out << "null " << Shortest(well.GetNull()) << " samples " << well.GetNumSamples() << '\n';
    for (int i = 0; i < well.GetNumVersionItems(); ++i) DumpItem(out, "version", *well.GetVersionItemAt(i));
    for (int i = 0; i < well.GetNumInfo(); ++i) DumpItem(out, "info", *well.GetInfoAt(i));
    for (int i = 0; i < well.GetNumParams(); ++i) DumpItem(out, "param", *well.GetParamAt(i));
    // Starts from the well's sample count and grows to the longest curve, so samples a curve has
    // beyond that count are dumped too.
    int rows = well.GetNumSamples();
    for (int k = 0; k < well.GetNumCurves(); ++k) {
        const TavLXSCurve& curve = *well.GetCurveAt(k);
        out << "curve " << curve.GetIndex() << ' ' << Quoted(curve.GetMnem()) << " unit " << Quoted(curve.GetUnit())
            << " value " << Quoted(curve.GetValueText()) << " description " << Quoted(curve.GetDesc())
            << " samples " << curve.GetNumSamples() << '\n';
        rows = std::max(rows, curve.GetNumSamples());
    }
    // One row per sample, a column per curve; a curve shorter than the row
    // count shows "-" where it has no sample.
    for (int i = 0; i < rows; ++i) {
        out << "row";
        for (int k = 0; k < well.GetNumCurves(); ++k) {
            const TavLXSCurve& curve = *well.GetCurveAt(k);
            out << ' ' << (i < curve.GetNumSamples() ? Shortest(curve.GetValueAt(i)) : std::string("-"));
        }
        out << '\n';
    }
    return out.str();
}

std::string DumpMessages(const std::vector<Box>& boxes, const std::vector<LogEntry>& entries) {
    std::ostringstream out;
    for (const Box& box : boxes) out << "box " << box.type << ' ' << Quoted(box.caption.c_str()) << ' ' << box.text << '\n';
    for (const LogEntry& entry : entries) out << "log " << Quoted(entry.source.c_str()) << ' ' << entry.message << '\n';
    return out.str();
}

}  // namespace wptest
