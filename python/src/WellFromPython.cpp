// Copying a Well's depths, curves and header items into a new well.
#include "WellFromPython.h"
#include "Failures.h"
#include "Text.h"

#include <wellport/petrix/TavDepthIndex.h>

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

// The well's depths: a regular grid when they are evenly spaced, by the
// well model's rule that every reader follows, else each sample's own depth.
// Depths may repeat (two passes of one log) but not fall.
void SetDepths(TavPetrix& well, const DepthArray& depth) {
    const py::ssize_t count = depth.shape(0);
    const double* d = depth.data();
    if (count == 0) throw WellportFailure(FailureKind::Unsupported, "a well without samples cannot be written");
    // This check must come before the order test below: a comparison with NaN is false, so a NaN
    // depth would pass as not falling.
    for (py::ssize_t i = 0; i < count; ++i) {
        if (!std::isfinite(d[i])) throw py::value_error("the depths must be finite numbers");
    }
    // The copy gives the well depths of its own, apart from the numpy array's memory, and lets the
    // irregular case move them in whole.
    std::vector<double> depths(d, d + count);
    for (std::size_t i = 1; i < depths.size(); ++i) {
        // Equal neighbours pass, so 100, 100, 100.5 is accepted, while 100.5 followed by 100 is
        // refused with both numbers in the message.
        if (depths[i] < depths[i - 1]) {
            throw WellportFailure(FailureKind::Unsupported, "the depths must not decrease (" +
                                                                std::to_string(depths[i]) + " follows " +
                                                                std::to_string(depths[i - 1]) + ")");
        }
    }
    const TavDepthIndex index = TavIndexOfDepths(depths, TavPetrix::kNullValue);
    // Irregular depths go in whole and leave here; the start, stop, step and decimals below are
    // set for a regular grid only.
    if (index.irregular) {
        well.SetIrregularDepths(std::move(depths));
        return;
    }
    well.SetStart(depths.front());
    well.SetStop(depths.back());
    well.SetStep(index.step);
    // The cast cannot overflow, because WellFromPython has already refused a count above the
    // largest int.
    well.SetNumSamples(static_cast<int>(count));
    well.SetDepthDecimals(index.decimals);
}

// The four texts of a curve's header line, held as strings so that the pointers NewCurve passes on
// stay valid during the constructor call.
struct CurveLine {
    std::string mnemonic;
    std::string unit;
    std::string description;
    std::string apiCode;
};

CurveLine CurveLineOf(const py::sequence& line) {
    return {TextFromPython(line[0]), TextFromPython(line[1]), TextFromPython(line[2]), TextFromPython(line[3])};
}

// The sample count is taken from the well, so SetDepths must have run first. The constructor takes
// the API code before the description, the reverse of the order in the Python tuple.
TavLXSCurve* NewCurve(TavPetrix& well, int index, const CurveLine& line) {
    return new TavLXSCurve(&well, well.GetNumSamples(), index, line.mnemonic.c_str(), line.unit.c_str(),
                           line.apiCode.c_str(), line.description.c_str());
}

// The index curve takes number 1 and holds the depths as floats. Near 10000 neighbouring floats
// lie about 0.001 apart, so the exact depths are those SetDepths gave the well, not these.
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
    // The array starts uninitialised, so the loop must fill every element. It reads as many values
    // from data, whose length the caller has to check beforehand.
    auto doubles = std::make_unique_for_overwrite<double[]>(count);
    float* values = curve.GetDataPointer();
    const double* from = data.data();
    for (std::size_t i = 0; i < count; ++i) {
        // The null is widened from the float, so that both arrays hold exactly the same null. A
        // value such as 0.1 keeps its full double here and is rounded only in the float array.
        doubles[i] = std::isnan(from[i]) ? static_cast<double>(null) : from[i];
        values[i] = static_cast<float>(doubles[i]);
    }
    curve.SetDoubleValues(std::move(doubles));
}

// A plain list of Python numbers is not an array, so it answers false and its values are stored as
// floats only.
bool IsFloat64Array(const py::handle& data) {
    return py::isinstance<py::array>(data) && py::reinterpret_borrow<py::array>(data).dtype().is(py::dtype::of<double>());
}

// Fields 0 to 3 are the header texts and field 4 the values. Float64 arrays go through
// KeepDoubles; whatever else converts to float32 is stored as floats alone.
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
    // ensure gives an empty object instead of throwing when the conversion fails, so that is
    // tested before the shape. The length must match because the copy below runs over the well's
    // sample count.
    if (!data || data.ndim() != 1 || data.shape(0) != well.GetNumSamples()) {
        throw py::value_error("curve " + line.mnemonic + " has " + (data ? std::to_string(data.size()) : "no") +
                              " values for " + std::to_string(well.GetNumSamples()) + " depths");
    }
    TavLXSCurve* added = NewCurve(well, index, line);
    well.AddCurve(added);
    const float null = well.GetNull();
    float* values = added->GetDataPointer();
    const float* from = data.data();
    // NaN marks a missing value in Python; the well marks it with its null value, which must
    // therefore be set before curves are added.
    for (int i = 0; i < well.GetNumSamples(); ++i) values[i] = std::isnan(from[i]) ? null : from[i];
}

// Field 0, the section name, has been read by the caller; the fields used here start at 1.
void AddItem(TavPetrix& well, TavLXSParam::ItemSection section, const py::sequence& item) {
    const std::string mnemonic = TextFromPython(item[1]);
    const std::string unit = TextFromPython(item[2]);
    const std::string description = TextFromPython(item[4]);
    const py::handle value = item[3];
    // A str stays text even when it looks like a number. Any other value must convert to double,
    // and one that does not, such as None, raises a cast error.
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
    // Empty text stays empty, so a well without other text gains no blank line.
    if (!other.empty() && other.back() != '\n') other += '\n';
    return other;
}

}  // namespace

std::unique_ptr<TavPetrix> WellFromPython(const py::dict& parts) {
    const auto depth = DepthArray::ensure(parts["depth"]);
    // The dimension is checked first because shape(0) below needs at least one dimension.
    if (!depth || depth.ndim() != 1) throw py::value_error("the depths must be a one-dimensional array");
    if (depth.shape(0) > std::numeric_limits<int>::max()) throw py::value_error("too many depths for one well");

    auto well = std::make_unique<TavPetrix>();
    // The order matters: curves take their length from the depths set here, and the null value set
    // below replaces their NaN values.
    SetDepths(*well, depth);
    well->SetDepthUnit(TextFromPython(parts["depth_unit"]).c_str());
    well->SetNull(parts["null"].cast<float>());
    well->SetOtherSection(OtherSectionOf(parts["other"]).c_str());

    AddIndexCurve(*well, parts["index"].cast<py::sequence>(), depth);
    // Numbering goes on from the index curve's 1, in the order of the list.
    int index = 2;
    for (const py::handle curve : parts["curves"].cast<py::list>()) {
        AddDataCurve(*well, index++, curve.cast<py::sequence>());
    }
    for (const py::handle item : parts["items"].cast<py::list>()) {
        const auto fields = item.cast<py::sequence>();
        const std::string section = fields[0].cast<std::string>();
        // An item whose section is none of the three names handled in this loop is passed over
        // without an error.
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
                // to_chars ignores the locale, so the decimal mark is always a point: 2 becomes
                // "2.00". The largest double needs 309 digits, a sign, the point and two decimals,
                // 313 characters in all.
                const auto result = std::to_chars(number, number + sizeof number, value.cast<double>(),
                                                  std::chars_format::fixed, 2);
                // to_chars writes no terminating zero, so the text's end is taken from result.ptr.
                if (result.ec == std::errc()) text.assign(number, result.ptr);
            }
            well->AddVersionItem(new TavLXSParam(TextFromPython(fields[1]).c_str(), TextFromPython(fields[2]).c_str(),
                                                 text.c_str(), TextFromPython(fields[4]).c_str()));
        }
    }
    return well;
}
