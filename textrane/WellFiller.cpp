// FillWell: the units of the columns, the items of the depth range and the
// curves, filled in rising depth order.
#include "textrane/WellFiller.h"

#include <wellport/petrix/TavCurveNames.h>
#include <wellport/petrix/TavDepthUnitGuess.h>
#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

std::string LowerCase(const char* text) {
    CString lower(text);
    lower.MakeLower();
    return lower.str();
}

// Unit spellings and default-curve units, looked up ignoring case; the first
// of several equal names wins.
class UnitLookup {
public:
    explicit UnitLookup(const ProjectUnits& project) {
        const int units = project.curveUnits.GetSize();
        for (int i = 0; i < project.curveNames.GetSize() && i < units; ++i) {
            m_curveUnits.try_emplace(LowerCase(project.curveNames[i]), project.curveUnits[i]);
        }
        for (int i = 0; i < project.unitNames.GetSize(); ++i) {
            m_spellings.try_emplace(LowerCase(project.unitNames[i]), project.unitNames[i]);
        }
    }

    // A unit that is one of the project's unit names takes that name's spelling.
    CString Spell(const CString& unit) const {
        const auto found = m_spellings.find(LowerCase(unit));
        return found == m_spellings.end() ? unit : found->second;
    }

    // The unit of the project's default curve of that name, or an empty text.
    CString DefaultCurveUnit(const CString& name) const {
        const auto found = m_curveUnits.find(LowerCase(name));
        return found == m_curveUnits.end() ? CString() : found->second;
    }

private:
    std::unordered_map<std::string, CString> m_curveUnits;
    std::unordered_map<std::string, CString> m_spellings;
};

// The value as the "%.4f" text of a header item holds it.
double FourDecimals(double value) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

}  // namespace

void FillWell(TavPetrix& well, const ColumnTable& table, const DepthSpacing& spacing, const ProjectUnits& project) {
    const UnitLookup units(project);
    CString depthUnit = table.units.front();
    if (depthUnit.IsEmpty()) depthUnit = TavGuessDepthUnit(spacing.step);
    depthUnit = units.Spell(depthUnit);

    auto nullItem = std::make_unique<TavLXSParam>("NULL", "", TavPetrix::kNullValue, "");
    const auto rangeItem = [&depthUnit](const char* mnemonic, double value) {
        return std::make_unique<TavLXSParam>(mnemonic, depthUnit, FourDecimals(value), "");
    };
    auto startItem = rangeItem("STRT", spacing.start);
    auto stopItem = rangeItem("STOP", spacing.stop);
    auto stepItem = rangeItem("STEP", spacing.step);

    const int rows = table.GetNumRows();
    const int columns = table.GetNumColumns();
    std::vector<std::unique_ptr<TavLXSCurve>> curves;
    curves.reserve(static_cast<std::size_t>(columns));
    // Repeated columns, and columns named like a curve the well already holds,
    // are numbered as the LAS reader numbers repeated curves.
    TavCurveNames names(well);
    for (int column = 0; column < columns; ++column) {
        const CString& name = table.names[static_cast<std::size_t>(column)];
        CString unit = depthUnit;
        if (column > 0) {
            unit = table.units[static_cast<std::size_t>(column)];
            if (unit.IsEmpty()) unit = units.DefaultCurveUnit(name);
            unit = units.Spell(unit);
        }
        auto curve = std::make_unique<TavLXSCurve>(&well, rows, column + 1, names.Unique(name), unit, "", "");
        float* samples = curve->GetDataPointer();
        for (int sample = 0; sample < rows; ++sample) {
            samples[sample] = table.GetValue(spacing.rows[static_cast<std::size_t>(sample)], column);
        }
        curves.push_back(std::move(curve));
    }

    // The well's range keeps full precision; its items hold four decimals.
    well.SetNull(TavPetrix::kNullValue);
    well.AddParameter(nullItem.release());
    if (spacing.irregular) {
        well.SetIrregularDepths(spacing.risingDepths);
    } else {
        well.SetStart(spacing.start);
        well.SetStop(spacing.stop);
        well.SetStep(spacing.step);
        well.SetNumSamples(rows);
        // The depths come back as the file wrote them.
        well.SetDepthDecimals(spacing.decimals);
    }
    well.AddParameter(startItem.release());
    well.AddParameter(stopItem.release());
    well.AddParameter(stepItem.release());
    well.SetDepthUnit(depthUnit);
    // The first column holds the depths: it is the well's index curve, which
    // a save writes once, as the index, under the name the file gave it.
    const CString depthCurve = curves.front()->GetMnem();
    for (auto& curve : curves) well.AddCurve(curve.release());
    if (well.GetIndexCurve() == nullptr) well.SetIndexCurve(depthCurve);
}
