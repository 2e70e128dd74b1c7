// Copying a Well's depths, curves and header items into a new well.
#include "WellFromPython.h"
#include "Failures.h"
#include "Text.h"

#include <pybind11/numpy.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace py = pybind11;

namespace {

using DepthArray = py::array_t<double, py::array::c_style | py::array::forcecast>;
using ValueArray = py::array_t<float, py::array::c_style | py::array::forcecast>;
using DoubleArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// How far a depth may lie from its place on the grid, as a share of the step,
// for the depths to count as evenly spaced.
constexpr double kGridTolerance = 1e-6;

bool OnGrid(const double* d, py::ssize_t count, double step) {
    if (!std::isfinite(step) || step == 0) return false;
    for (py::ssize_t i = 0; i < count; ++i) {
        if (!(std::fabs(d[i] - (d[0] + static_cast<double>(i) * step)) <= kGridTolerance * std::fabs(step))) {
            return false;
        }
    }
    return true;
}

// The step of evenly spaced depths with the fewest significant digits that
// still places every depth on its grid, so that 0.1524 is written as such
// rather than as the 0.15239999999999998 that a division may give; zero
// when the depths are not evenly spaced.
double EvenStep(const double* d, py::ssize_t count) {
    if (count < 2) return 0;
    const double step = (d[count - 1] - d[0]) / static_cast<double>(count - 1);
    if (!OnGrid(d, count, step)) return 0;
    char text[64];
    for (int digits = 1; digits < 17; ++digits) {
        const auto written = std::to_chars(text, text + sizeof text, step, std::chars_format::general, digits);
        double shorter = 0;
        std::from_chars(text, written.ptr, shorter);
        if (OnGrid(d, count, shorter)) return shorter;
    }
    return step;
}

// The well's depths: a regular grid when they are evenly spaced (within the
// tolerance), else each sample's own depth, which must then increase.
void SetDepths(TavPetrix& well, const DepthArray& depth) {
    const py::ssize_t count = depth.shape(0);
    const double* d = depth.data();
    if (count == 0) throw WellportFailure(FailureKind::Unsupported, "a well without samples cannot be written");
    for (py::ssize_t i = 0; i < count; ++i) {
        if (!std::isfinite(d[i])) throw py::value_error("the depths must be finite numbers");
    }
    const double step = EvenStep(d, count);
    if (step != 0) {
        well.SetStart(d[0]);
        well.SetStop(d[count - 1]);
        well.SetStep(step);
        well.SetNumSamples(static_cast<int>(count));
        return;
    }
    for (py::ssize_t i = 1; i < count; ++i) {
        if (!(d[i] > d[i - 1])) throw py::value_error("the depths of an unevenly spaced well must increase");
    }
    well.SetIrregularDepths(std::vector<double>(d, d + count));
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
    const CurveLine indexLine = CurveLineOf(line);
    TavLXSCurve* curve = NewCurve(well, 1, indexLine);
    well.AddCurve(curve);
    well.SetIndexCurve(indexLine.mnemonic.c_str());
    float* values = curve->GetDataPointer();
    for (py::ssize_t i = 0; i < depth.shape(0); ++i) values[i] = static_cast<float>(depth.data()[i]);
}

// A float64 array keeps its values as doubles beside the floats, so that a
// LAS write gives every digit back; NaN is the null in both.
void KeepDoubles(TavLXSCurve& curve, const DoubleArray& data, float null) {
    const std::size_t count = static_cast<std::size_t>(curve.GetNumSamples());
    auto doubles = std::make_unique_for_overwrite<double[]>(count);
    float* values = curve.GetDataPointer();
    const double* from = data.data();
    for (std::size_t i = 0; i < count; ++i) {
        doubles[i] = std::isnan(from[i]) ? static_cast<double>(null) : from[i];
        values[i] = static_cast<float>(doubles[i]);
    }
    curve.SetDoubleValues(std::move(doubles));
}

bool IsFloat64Array(const py::handle& data) {
    return py::isinstance<py::array>(data) && py::reinterpret_borrow<py::array>(data).dtype().is(py::dtype::of<double>());
}

void AddDataCurve(TavPetrix& well, int index, const py::sequence& curve) {
    const CurveLine line = CurveLineOf(curve);
    if (IsFloat64Array(curve[4])) {
        const auto doubles = DoubleArray::ensure(curve[4]);
        if (!doubles || doubles.ndim() != 1 || doubles.shape(0) != well.GetNumSamples()) {
            throw py::value_error("curve " + line.mnemonic + " has " + std::to_string(doubles.size()) +
                                  " values for " + std::to_string(well.GetNumSamples()) + " depths");
        }
        TavLXSCurve* added = NewCurve(well, index, line);
        well.AddCurve(added);
        KeepDoubles(*added, doubles, well.GetNull());
        return;
    }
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

void AddItem(TavPetrix& well, TavLXSParam::ItemSection section, const py::sequence& item) {
    const std::string mnemonic = TextFromPython(item[1]);
    const std::string unit = TextFromPython(item[2]);
    const std::string description = TextFromPython(item[4]);
    const py::handle value = item[3];
    auto added = py::isinstance<py::str>(value)
                     ? std::make_unique<TavLXSParam>(mnemonic.c_str(), unit.c_str(), TextFromPython(value).c_str(),
                                                     description.c_str())
                     : std::make_unique<TavLXSParam>(mnemonic.c_str(), unit.c_str(), value.cast<double>(),
                                                     description.c_str());
    added->SetSection(section);
    well.AddParameter(added.release());
}

// The ~O text, each line ended by a line feed as the well model keeps it.
std::string OtherSectionOf(const py::handle& text) {
    std::string other = TextFromPython(text);
    if (!other.empty() && other.back() != '\n') other += '\n';
    return other;
}

}  // namespace

std::unique_ptr<TavPetrix> WellFromPython(const py::dict& parts) {
    const auto depth = DepthArray::ensure(parts["depth"]);
    if (!depth || depth.ndim() != 1) throw py::value_error("the depths must be a one-dimensional array");
    if (depth.shape(0) > std::numeric_limits<int>::max()) throw py::value_error("too many depths for one well");

    auto well = std::make_unique<TavPetrix>();
    SetDepths(*well, depth);
    well->SetDepthUnit(TextFromPython(parts["depth_unit"]).c_str());
    well->SetNull(parts["null"].cast<float>());
    well->SetOtherSection(OtherSectionOf(parts["other"]).c_str());

    AddIndexCurve(*well, parts["index"].cast<py::sequence>(), depth);
    int index = 2;
    for (const py::handle curve : parts["curves"].cast<py::list>()) {
        AddDataCurve(*well, index++, curve.cast<py::sequence>());
    }
    for (const py::handle item : parts["items"].cast<py::list>()) {
        const auto fields = item.cast<py::sequence>();
        const std::string section = fields[0].cast<std::string>();
        if (section == "well") AddItem(*well, TavLXSParam::WellSection, fields);
        if (section == "parameters") AddItem(*well, TavLXSParam::ParameterSection, fields);
        // The ~V items, kept as texts; a version given as a number is
        // written with two decimals, as in "VERS. 2.00".
        if (section == "version") {
            const py::handle value = fields[3];
            std::string text;
            if (py::isinstance<py::str>(value)) {
                text = TextFromPython(value);
            } else {
                // Room for the fixed form of any double.
                char number[512];
                const auto result = std::to_chars(number, number + sizeof number, value.cast<double>(),
                                                  std::chars_format::fixed, 2);
                if (result.ec == std::errc()) text.assign(number, result.ptr);
            }
            well->AddVersionItem(new TavLXSParam(TextFromPython(fields[1]).c_str(), TextFromPython(fields[2]).c_str(),
                                                 text.c_str(), TextFromPython(fields[4]).c_str()));
        }
    }
    return well;
}
