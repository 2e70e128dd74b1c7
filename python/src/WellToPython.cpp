// Building the dict of a loaded file; the numpy arrays are views of the
// well's curve arrays and of the depth vector, kept alive by one capsule.
#include "WellToPython.h"
#include "Text.h"

#include <pybind11/numpy.h>

#include <cstring>

namespace py = pybind11;

namespace {

const char* KindName(FileKind kind) {
    switch (kind) {
        case FileKind::Las: return "las";
        case FileKind::Lbs: return "lbs";
        case FileKind::ColumnText: return "text";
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

bool IsRangeItemName(const char* mnemonic) {
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) {
        if (std::strcmp(mnemonic, name) == 0) return true;
    }
    return false;
}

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

py::dict HeaderToPython(const LoadedFile& loaded) {
    const TavPetrix& well = *loaded.well;
    py::list version;
    if (loaded.hasVersionSection) {
        version.append(py::make_tuple("VERS", "", loaded.version1 ? 1.2 : 2.0, ""));
        version.append(py::make_tuple("WRAP", "", loaded.wrapped ? "YES" : "NO", ""));
    }
    py::list wellItems;
    py::list parameters;
    for (int i = 0; i < well.GetNumParams(); ++i) {
        const TavLXSParam& item = *well.GetParamAt(i);
        (IsRangeItemName(item.GetMnem()) ? wellItems : parameters).append(ItemToPython(item));
    }
    for (int i = 0; i < well.GetNumInfo(); ++i) wellItems.append(ItemToPython(*well.GetInfoAt(i)));
    py::list curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) curves.append(CurveLineToPython(*well.GetCurveAt(i)));

    py::dict header;
    header["version"] = version;
    header["well"] = wellItems;
    header["curves"] = curves;
    header["parameters"] = parameters;
    return header;
}

}  // namespace

py::dict LoadedFileToPython(LoadedFile loaded) {
    auto* owner = new LoadedFile(std::move(loaded));
    const py::capsule keeper(owner, [](void* pointer) { delete static_cast<LoadedFile*>(pointer); });
    const TavPetrix& well = *owner->well;

    py::dict result;
    result["kind"] = KindName(owner->kind);
    result["depth"] = py::array_t<double>(static_cast<py::ssize_t>(owner->depth.size()), owner->depth.data(), keeper);
    py::object index = py::none();
    py::list curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        TavLXSCurve& curve = *well.GetCurveAt(i);
        if (i == 0) {
            index = CurveLineToPython(curve);
            continue;
        }
        py::array_t<float> data(curve.GetNumSamples(), curve.GetDataPointer(), keeper);
        curves.append(py::make_tuple(TextToPython(curve.GetMnem()), TextToPython(curve.GetUnit()), TextToPython(curve.GetDesc()),
                                     TextToPython(curve.GetValueText()), data));
    }
    result["index"] = index;
    result["curves"] = curves;
    result["null"] = static_cast<double>(well.GetNull());
    result["depth_unit"] = TextToPython(well.GetDepthUnit());
    result["irregular"] = owner->irregular;
    result["header"] = HeaderToPython(*owner);
    result["other"] = "";
    py::list messages;
    for (const LoadEvent& event : owner->events) messages.append(py::make_tuple(EventKindName(event.kind), TextToPython(event.text)));
    result["messages"] = messages;
    return result;
}
