// FillWell: the units of the columns, the items of the depth range and the
// curves, filled in rising depth order.
#include "textrane/WellFiller.h"
#include "textrane/ImportThreads.h"
#include "petrix/CurveStorage.h"

#include <wellport/petrix/TavCurveNames.h>
#include <wellport/petrix/TavDepthUnitGuess.h>
#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavLXSParam.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

using wellport::detail::CurveStorage;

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

// Runs task(i) for every i below tasks, on the threads when there are any.
void RunTasks(ImportThreads* threads, std::size_t tasks, const std::function<void(std::size_t)>& task) {
    if (threads == nullptr || tasks < 2) {
        for (std::size_t i = 0; i < tasks; ++i) task(i);
    } else {
        threads->Run(tasks, task);
    }
}

// Copies the columns after the depth of one piece's rows, the first of which
// is the table's row first, to the samples that place gives them. Rows go in
// blocks that stay in the cache while every column takes its values from them.
template <typename Place>
void CopyPiece(const SampleRows& piece, std::size_t first, const std::vector<float*>& samples, Place place) {
    const std::size_t width = piece.width;
    const std::size_t blockRows = std::max<std::size_t>(16, 16384 / std::max<std::size_t>(width, 1));
    const float* values = piece.values.get();
    for (std::size_t begin = 0; begin < piece.numRows; begin += blockRows) {
        const std::size_t end = std::min(piece.numRows, begin + blockRows);
        for (std::size_t c = 0; c < width; ++c) {
            float* column = samples[c + 1];
            for (std::size_t row = begin; row < end; ++row) column[place(first + row)] = values[row * width + c];
        }
    }
}

}  // namespace

void FillWell(TavPetrix& well, ColumnTable& table, DepthSpacing& spacing, const ProjectUnits& project,
              ImportThreads* threads) {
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

    const int rows = static_cast<int>(spacing.risingDepths.size());
    const int columns = table.GetNumColumns();
    // Repeated columns, and columns named like a curve the well already holds,
    // are numbered as the LAS reader numbers repeated curves.
    TavCurveNames names(well);
    std::vector<CString> curveNames;
    std::vector<CString> curveUnits;
    for (int column = 0; column < columns; ++column) {
        const CString& name = table.names[static_cast<std::size_t>(column)];
        CString unit = depthUnit;
        if (column > 0) {
            unit = table.units[static_cast<std::size_t>(column)];
            if (unit.IsEmpty()) unit = units.DefaultCurveUnit(name);
            unit = units.Spell(unit);
        }
        curveNames.push_back(names.Unique(name));
        curveUnits.push_back(unit);
    }
    // Every sample of every curve is written below, each row of the table
    // to one sample and each sample from one row, so the curves' arrays are
    // not filled first: their pages are first touched where the pieces are
    // copied, on the threads when there are any.
    std::vector<std::unique_ptr<TavLXSCurve>> curves;
    for (int column = 0; column < columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(column);
        curves.push_back(CurveStorage::MakeForOverwrite(&well, rows, column + 1, curveNames[at], curveUnits[at], "", ""));
    }
    std::vector<float*> samples;
    for (const auto& curve : curves) samples.push_back(curve->GetDataPointer());
    // Where each row of the table goes among the samples in rising depth.
    std::vector<std::size_t> firstRows;
    std::size_t next = 0;
    for (const SampleRows& piece : table.pieces) {
        firstRows.push_back(next);
        next += piece.numRows;
    }
    std::vector<int> placeOfRow;
    if (spacing.order == DepthSpacing::Order::Listed) {
        placeOfRow.resize(spacing.rows.size());
        for (std::size_t i = 0; i < spacing.rows.size(); ++i) {
            placeOfRow[static_cast<std::size_t>(spacing.rows[i])] = static_cast<int>(i);
        }
    }
    const std::size_t last = static_cast<std::size_t>(rows) - 1;
    RunTasks(threads, table.pieces.size(), [&](std::size_t i) {
        SampleRows& piece = table.pieces[i];
        // The depths in rising order, a piece's share of them.
        const auto depthsFrom = spacing.risingDepths.begin() + static_cast<std::ptrdiff_t>(firstRows[i]);
        std::transform(depthsFrom, depthsFrom + static_cast<std::ptrdiff_t>(piece.numRows),
                       samples.front() + firstRows[i], [](double depth) { return static_cast<float>(depth); });
        switch (spacing.order) {
            case DepthSpacing::Order::File:
                CopyPiece(piece, firstRows[i], samples, [](std::size_t row) { return row; });
                break;
            case DepthSpacing::Order::Reversed:
                CopyPiece(piece, firstRows[i], samples, [last](std::size_t row) { return last - row; });
                break;
            case DepthSpacing::Order::Listed:
                CopyPiece(piece, firstRows[i], samples,
                          [&placeOfRow](std::size_t row) { return static_cast<std::size_t>(placeOfRow[row]); });
                break;
        }
        piece.values.reset();
    });

    // The well's range keeps full precision; its items hold four decimals.
    well.SetNull(TavPetrix::kNullValue);
    well.AddParameter(nullItem.release());
    if (spacing.irregular) {
        well.SetIrregularDepths(std::move(spacing.risingDepths));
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
