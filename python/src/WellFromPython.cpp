// Copying a Well's depths, curves and header items into a new well.
#include "WellFromPython.h"
#include "Failures.h"
#include "Text.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <limits>
#include <string>

namespace py = pybind11;

namespace {

using DepthArray = py::array_t<double, py::array::c_style | py::array::forcecast>;
using ValueArray = py::array_t<float, py::array::c_style | py::array::forcecast>;

// How far a depth may lie from its place on the grid, as a share of the step,
// for the depths to count as evenly spaced.
constexpr double kGridTolerance = 1e-6;

struct Grid {
    double start;
    double stop;
    double step;
};

Grid GridOf(const DepthArray& depth) {
    const py::ssize_t count = depth.shape(0);
    const double* d = depth.data();
    if (count < 2) {
        throw WellportFailure(FailureKind::Unsupported, "a well of fewer than two samples cannot be written");
    }
    const double step = (d[count - 1] - d[0]) / static_cast<double>(count - 1);
    if (!std::isfinite(step) || step == 0) {
        throw WellportFailure(FailureKind::Unsupported, "the depths do not advance, so the well has no step");
    }
    for (py::ssize_t i = 0; i < count; ++i) {
        const double onGrid = d[0] + static_cast<double>(i) * step;
        if (!(std::fabs(d[i] - onGrid) <= kGridTolerance * std::fabs(step))) {
            throw WellportFailure(FailureKind::Unsupported,
                                  "the depths are not evenly spaced, and an irregular well cannot be written");
        }
    }
    return {d[0], d[count - 1], step};
}

struct CurveLine {
    std::string mnemonic;
    std::string unit;
    std::string description;
    std::string apiCode;
};

CurveLine CurveLineOf(const py::sequence& line) {
    return {TextFromPython(line[0]), TextFromPython(line[1]), TextFromPython(line[2]), TextFromPython(line[3])};
}

TavLXSCurve* NewCurve(TavPetrix& well, int index, const CurveLine& line) {
    return new TavLXSCurve(&well, well.GetNumSamples(), index, line.mnemonic.c_str(), line.unit.c_str(),
                           line.apiCode.c_str(), line.description.c_str());
}

void AddIndexCurve(TavPetrix& well, const py::sequence& line, const DepthArray& depth) {
    TavLXSCurve* curve = NewCurve(well, 1, CurveLineOf(line));
    well.AddCurve(curve);
    float* values = curve->GetDataPointer();
    for (py::ssize_t i = 0; i < depth.shape(0); ++i) values[i] = static_cast<float>(depth.data()[i]);
}

void AddDataCurve(TavPetrix& well, int index, const py::sequence& curve) {
    const CurveLine line = CurveLineOf(curve);
    const auto data = ValueArray::ensure(curve[4]);
    if (!data || data.ndim() != 1 || data.shape(0) != well.GetNumSamples()) {
        throw py::value_error("curve " + line.mnemonic + " has " + (data ? std::to_string(data.size()) : "no") +
                              " values for " + std::to_string(well.GetNumSamples()) + " depths");
    }
    TavLXSCurve* added = NewCurve(well, index, line);
    well.AddCurve(added);
    const float null = well.GetNull();
    float* values = added->GetDataPointer();
    const float* from = data.data();
    for (int i = 0; i < well.GetNumSamples(); ++i) values[i] = std::isnan(from[i]) ? null : from[i];
}

void AddItem(TavPetrix& well, const py::sequence& item) {
    const std::string mnemonic = TextFromPython(item[1]);
    const std::string unit = TextFromPython(item[2]);
    const std::string description = TextFromPython(item[4]);
    const py::handle value = item[3];
    if (py::isinstance<py::str>(value)) {
        well.AddParameter(
            new TavLXSParam(mnemonic.c_str(), unit.c_str(), TextFromPython(value).c_str(), description.c_str()));
    } else {
        well.AddParameter(new TavLXSParam(mnemonic.c_str(), unit.c_str(), value.cast<double>(), description.c_str()));
    }
}

}  // namespace

std::unique_ptr<TavPetrix> WellFromPython(const py::dict& parts) {
    const auto depth = DepthArray::ensure(parts["depth"]);
    if (!depth || depth.ndim() != 1) throw py::value_error("the depths must be a one-dimensional array");
    if (depth.shape(0) > std::numeric_limits<int>::max()) throw py::value_error("too many depths for one well");
    const Grid grid = GridOf(depth);

    auto well = std::make_unique<TavPetrix>();
    well->SetStart(grid.start);
    well->SetStop(grid.stop);
    well->SetStep(grid.step);
    well->SetDepthUnit(TextFromPython(parts["depth_unit"]).c_str());
    well->SetNull(parts["null"].cast<float>());
    well->SetNumSamples(static_cast<int>(depth.shape(0)));

    AddIndexCurve(*well, parts["index"].cast<py::sequence>(), depth);
    int index = 2;
    for (const py::handle curve : parts["curves"].cast<py::list>()) {
        AddDataCurve(*well, index++, curve.cast<py::sequence>());
    }
    for (const py::handle item : parts["items"].cast<py::list>()) {
        const auto fields = item.cast<py::sequence>();
        const std::string section = fields[0].cast<std::string>();
        if (section == "well" || section == "parameters") AddItem(*well, fields);
    }
    return well;
}
