// The handle of a loaded file; the numpy arrays it gives are views of the
// well's curve arrays and of the depth vector, kept alive by a capsule that
// shares the loaded file.
#include "WellToPython.h"
#include "Text.h"

#include <pybind11/numpy.h>

#include <wellport/readers/NumericHelpers.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

namespace py = pybind11;

namespace {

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

py::object ItemValue(const TavLXSParam& item) {
    if (item.GetType() == TavLXSParam::NumericParam) return py::float_(item.GetValue());
    CString text;
    item.GetValue(text);
    return TextToPython(text.GetString());
}

py::tuple ItemToPython(const TavLXSParam& item, py::object value) {
    return py::make_tuple(TextToPython(item.GetMnem()), TextToPython(item.GetUnit()), std::move(value),
                          TextToPython(item.GetDesc()));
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

bool IsWellSectionItem(const TavLXSParam& item) {
    return item.IsWrittenInWellSection() || std::strcmp(item.GetMnem(), "NULL") == 0;
}

// The items of the well section in the order the package shows them: the
// range first, then the others in file order.
std::vector<const TavLXSParam*> WellSectionItems(const TavPetrix& well) {
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < well.GetNumItems(); ++i) {
        if (IsRangeItem(*well.GetItemAt(i))) items.push_back(well.GetItemAt(i));
    }
    for (int i = 0; i < well.GetNumItems(); ++i) {
        const TavLXSParam& item = *well.GetItemAt(i);
        if (!IsRangeItem(item) && IsWellSectionItem(item)) items.push_back(&item);
    }
    return items;
}

// The item that a lookup of NULL in the well section finds, as the
// package's sections look mnemonics up: an exact match first, then one in
// any case; null when there is none. An item named NULL exactly is always of
// the well section, and no range item is named NULL, so that the items are
// looked at in file order.
const TavLXSParam* WellNullItem(const TavPetrix& well) {
    const TavLXSParam* inAnyCase = nullptr;
    for (int i = 0; i < well.GetNumItems(); ++i) {
        const TavLXSParam& item = *well.GetItemAt(i);
        if (std::strcmp(item.GetMnem(), "NULL") == 0) return &item;
        if (inAnyCase == nullptr && ::strcasecmp(item.GetMnem(), "NULL") == 0 && IsWellSectionItem(item)) {
            inAnyCase = &item;
        }
    }
    return inAnyCase;
}

py::list VersionSection(const TavPetrix& well) {
    // The ~V items as the file gave them; the version, a number, as a float.
    py::list version;
    for (int i = 0; i < well.GetNumVersionItems(); ++i) {
        const TavLXSParam& item = *well.GetVersionItemAt(i);
        CString text;
        item.GetValue(text);
        char* end = nullptr;
        const double number = std::strtod(text.GetString(), &end);
        const bool numericVersion = std::strcmp(item.GetMnem(), "VERS") == 0 && !text.IsEmpty() && *end == '\0';
        version.append(ItemToPython(item, numericVersion ? py::object(py::float_(number)) : ItemValue(item)));
    }
    return version;
}

py::list WellSection(const TavPetrix& well) {
    const std::vector<const TavLXSParam*> items = WellSectionItems(well);
    const TavLXSParam* nullItem = WellNullItem(well);
    py::list section;
    for (const TavLXSParam* item : items) {
        // The NULL item and the well's null value are one value: a NULL item
        // whose text is no number holds the null value the load gave the well.
        const bool textNull = item == nullItem && item->GetType() != TavLXSParam::NumericParam;
        section.append(ItemToPython(*item, textNull ? py::object(py::float_(static_cast<double>(well.GetNull())))
                                                    : ItemValue(*item)));
    }
    return section;
}

py::list ParameterSection(const TavPetrix& well) {
    py::list parameters;
    for (int i = 0; i < well.GetNumItems(); ++i) {
        const TavLXSParam& item = *well.GetItemAt(i);
        if (!IsRangeItem(item) && !IsWellSectionItem(item)) parameters.append(ItemToPython(item, ItemValue(item)));
    }
    return parameters;
}

py::list CurveSection(const TavPetrix& well) {
    py::list curves;
    for (int i = 0; i < well.GetNumCurves(); ++i) curves.append(CurveLineToPython(*well.GetCurveAt(i)));
    return curves;
}

// The curve whose samples are the depths: the one the reader named, else
// the first (the depth column of column text).
const TavLXSCurve* IndexCurveOf(const TavPetrix& well) {
    if (const TavLXSCurve* index = well.GetIndexCurve()) return index;
    // A well without curves gives null, which the caller turns into None.
    return well.GetNumCurves() > 0 ? well.GetCurveAt(0) : nullptr;
}

py::object HeaderNumber(double value) {
    return std::isfinite(value) && !IsNullValue(value) ? py::object(py::float_(value)) : py::object(py::none());
}

}  // namespace

LoadedWell::LoadedWell(LoadedFile loaded, std::string encoding)
    : m_loaded(std::make_shared<LoadedFile>(std::move(loaded))), m_encoding(std::move(encoding)) {}

py::capsule LoadedWell::Keeper() const {
    return py::capsule(new std::shared_ptr<LoadedFile>(m_loaded),
                       [](void* pointer) { delete static_cast<std::shared_ptr<LoadedFile>*>(pointer); });
}

py::object LoadedWell::Depth() const {
    std::vector<double>& depth = m_loaded->depth;
    return py::array_t<double>(static_cast<py::ssize_t>(depth.size()), depth.data(), Keeper());
}

py::object LoadedWell::Index() const {
    const TextEncodingScope encoding(m_encoding);
    const TavLXSCurve* indexCurve = IndexCurveOf(*m_loaded->well);
    return indexCurve ? py::object(CurveLineToPython(*indexCurve)) : py::object(py::none());
}

py::list LoadedWell::Curves() const {
    const TextEncodingScope encoding(m_encoding);
    const TavPetrix& well = *m_loaded->well;
    const TavLXSCurve* indexCurve = IndexCurveOf(well);
    const py::capsule keeper = Keeper();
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
    return curves;
}

py::list LoadedWell::Section(const std::string& name) const {
    const TextEncodingScope encoding(m_encoding);
    const TavPetrix& well = *m_loaded->well;
    if (name == "version") return VersionSection(well);
    if (name == "well") return WellSection(well);
    if (name == "curves") return CurveSection(well);
    if (name == "parameters") return ParameterSection(well);
    throw py::value_error("no header section " + name);
}

py::str LoadedWell::Other() const {
    const TextEncodingScope encoding(m_encoding);
    return TextToPython(m_loaded->well->GetOtherSection());
}

py::str LoadedWell::DepthUnit() const {
    const TextEncodingScope encoding(m_encoding);
    return TextToPython(m_loaded->well->GetDepthUnit());
}

py::object LoadedWell::HeaderRange() const {
    const HeaderFacts& header = m_loaded->header;
    if (!header.hasVersionSection) return py::none();
    const py::object agrees =
        m_loaded->headerOnly ? py::object(py::none()) : py::object(py::bool_(!header.disagreesWithData));
    return py::make_tuple(HeaderNumber(header.start), HeaderNumber(header.stop), HeaderNumber(header.step), agrees);
}

double LoadedWell::NullValue() const {
    const TavPetrix& well = *m_loaded->well;
    const TavLXSParam* item = WellNullItem(well);
    if (item != nullptr && item->GetType() == TavLXSParam::NumericParam) return item->GetValue();
    return static_cast<double>(well.GetNull());
}

py::object LoadedWell::Wrapped() const {
    const int wrapped = m_loaded->well->GetFileWrapped();
    return wrapped < 0 ? py::object(py::none()) : py::object(py::bool_(wrapped == 1));
}

py::list LoadedWell::Messages() const {
    const TextEncodingScope encoding(m_encoding);
    py::list messages;
    for (const LoadEvent& event : m_loaded->events) {
        const ProblemFacts facts = ProblemFactsToPython(event);
        messages.append(
            py::make_tuple(EventKindName(event.kind), TextToPython(event.text), facts.kind, facts.line, facts.depth));
    }
    return messages;
}
