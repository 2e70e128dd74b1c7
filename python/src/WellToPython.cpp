// Building the dict of a loaded file; the numpy arrays are views of the
// well's curve arrays and of the depth vector, kept alive by one capsule.
#include "WellToPython.h"
#include "Text.h"

#include <pybind11/numpy.h>

#include <wellport/readers/NumericHelpers.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace py = pybind11;

namespace {

const char* KindName(FileKind kind) {
    switch (kind) {
        case FileKind::Las: return "las";
        case FileKind::Lbs: return "lbs";
        case FileKind::ColumnText: return "text";
        case FileKind::Unknown: break;
    }
    return "las";
}

const char* EventKindName(LoadEvent::Kind kind) {
    switch (kind) {
        case LoadEvent::Kind::Notice: return "notice";
        case LoadEvent::Kind::Question: return "question";
        case LoadEvent::Kind::LogEntry: return "log";
    }
    return "log";
}

}  // namespace

ProblemFacts ProblemFactsToPython(const LoadEvent& event) {
    const std::optional<double> depth = event.DepthValue();
    return {py::str(event.ProblemName()), event.line > 0 ? py::object(py::int_(event.line)) : py::none(),
            depth ? py::object(py::float_(*depth)) : py::none()};
}

namespace {

py::tuple ItemToPython(const TavLXSParam& item) {
    py::object value;
    if (item.GetType() == TavLXSParam::NumericParam) {
        value = py::float_(item.GetValue());
    } else {
        CString text;
        item.GetValue(text);
        value = TextToPython(text.GetString());
    }
    return py::make_tuple(TextToPython(item.GetMnem()), TextToPython(item.GetUnit()), value, TextToPython(item.GetDesc()));
}

py::tuple CurveLineToPython(const TavLXSCurve& curve) {
    return py::make_tuple(TextToPython(curve.GetMnem()), TextToPython(curve.GetUnit()), TextToPython(curve.GetValueText()),
                          TextToPython(curve.GetDesc()));
}

// The depth range items lead the well section, as in a file; the reader adds
// them when the range is known, after the section's other items.
bool IsRangeItem(const TavLXSParam& item) {
    for (const char* name : {"STRT", "STOP", "STEP"}) {
        if (std::strcmp(item.GetMnem(), name) == 0) return true;
    }
    return false;
}

py::dict HeaderToPython(const LoadedFile& loaded) {
    const TavPetrix& well = *loaded.well;
    // The ~V items as the file gave them; the version, a number, as a float.
    py::list version;
    for (int i = 0; i < well.GetNumVersionItems(); ++i) {
        const TavLXSParam& item = *well.GetVersionItemAt(i);
        py::tuple fields = ItemToPython(item);
        CString text;
        item.GetValue(text);
        char* end = nullptr;
        const double number = std::strtod(text.GetString(), &end);
        if (std::strcmp(item.GetMnem(), "VERS") == 0 && !text.IsEmpty() && *end == '\0') {
            fields = py::make_tuple(fields[0], fields[1], py::float_(number), fields[3]);
        }
        version.append(fields);
    }
    py::list wellItems;
    py::list parameters;
    for (int i = 0; i < well.GetNumItems(); ++i) {
        if (IsRangeItem(*well.GetItemAt(i))) wellItems.append(ItemToPython(*well.GetItemAt(i)));
    }
    for (int i = 0; i < well.GetNumItems(); ++i) {
        const TavLXSParam& item = *well.GetItemAt(i);
        if (IsRangeItem(item)) continue;
        (item.IsWrittenInWellSection() || std::strcmp(item.GetMnem(), "NULL") == 0 ? wellItems : parameters)
            .append(ItemToPython(item));
    }
    py::list curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) curves.append(CurveLineToPython(*well.GetCurveAt(i)));

    py::dict header;
    header["version"] = version;
    header["well"] = wellItems;
    header["curves"] = curves;
    header["parameters"] = parameters;
    return header;
}

// The curve whose samples are the depths: the one the reader named, else
// the first (the depth column of column text).
const TavLXSCurve* IndexCurveOf(const TavPetrix& well) {
    if (const TavLXSCurve* index = well.GetIndexCurve()) return index;
    return well.GetNumCurves() > 0 ? well.GetCurveAt(0) : nullptr;
}

py::object HeaderNumber(double value) {
    return std::isfinite(value) && !IsNullValue(value) ? py::object(py::float_(value)) : py::object(py::none());
}

// STRT, STOP and STEP as the header gives them, and whether the data agree
// with them (None when the data were not read); None for column text.
py::object HeaderRangeToPython(const LoadedFile& loaded) {
    if (!loaded.header.hasVersionSection) return py::none();
    const py::object agrees = loaded.headerOnly ? py::object(py::none()) : py::object(py::bool_(!loaded.header.disagreesWithData));
    return py::make_tuple(HeaderNumber(loaded.header.start), HeaderNumber(loaded.header.stop),
                          HeaderNumber(loaded.header.step), agrees);
}

}  // namespace

py::dict LoadedFileToPython(LoadedFile loaded) {
    auto* owner = new LoadedFile(std::move(loaded));
    const py::capsule keeper(owner, [](void* pointer) { delete static_cast<LoadedFile*>(pointer); });
    const TavPetrix& well = *owner->well;

    py::dict result;
    result["kind"] = KindName(owner->kind);
    result["depth"] = py::array_t<double>(static_cast<py::ssize_t>(owner->depth.size()), owner->depth.data(), keeper);
    const TavLXSCurve* indexCurve = IndexCurveOf(well);
    py::object index = indexCurve ? py::object(CurveLineToPython(*indexCurve)) : py::object(py::none());
    py::list curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        TavLXSCurve& curve = *well.GetCurveAt(i);
        if (&curve == indexCurve) continue;
        // A curve whose floats cannot hold its values as read is handed over
        // as its doubles; every other curve as its floats.
        py::array data = curve.HasDoubleValues()
                             ? py::array(py::array_t<double>(curve.GetNumSamples(), curve.GetDoubleDataPointer(), keeper))
                             : py::array(py::array_t<float>(curve.GetNumSamples(), curve.GetDataPointer(), keeper));
        curves.append(py::make_tuple(TextToPython(curve.GetMnem()), TextToPython(curve.GetUnit()), TextToPython(curve.GetDesc()),
                                     TextToPython(curve.GetValueText()), data));
    }
    result["index"] = index;
    result["curves"] = curves;
    result["null"] = static_cast<double>(well.GetNull());
    result["depth_unit"] = TextToPython(well.GetDepthUnit());
    result["irregular"] = owner->irregular;
    const int wrapped = well.GetFileWrapped();
    result["wrapped"] = wrapped < 0 ? py::object(py::none()) : py::object(py::bool_(wrapped == 1));
    result["header"] = HeaderToPython(*owner);
    result["header_range"] = HeaderRangeToPython(*owner);
    result["header_only"] = owner->headerOnly;
    result["other"] = TextToPython(well.GetOtherSection());
    py::list messages;
    for (const LoadEvent& event : owner->events) {
        const ProblemFacts facts = ProblemFactsToPython(event);
        messages.append(
            py::make_tuple(EventKindName(event.kind), TextToPython(event.text), facts.kind, facts.line, facts.depth));
    }
    result["messages"] = messages;
    return result;
}
