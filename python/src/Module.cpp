// The extension module wellport._wellport: the load and the save of the
// package, run without the interpreter's lock, and the translation of their
// failures into the package's exceptions. The package's Python files build
// the public interface (wellport.read, wellport.write, Well) on these.
#include "Failures.h"
#include "FileLoad.h"
#include "FileSave.h"
#include "Text.h"
#include "WellFromPython.h"
#include "WellToPython.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavDepthIndex.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CFile.h>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace py = pybind11;

namespace {

const char* ErrorClassName(FailureKind kind) {
    switch (kind) {
        case FailureKind::General: return "Error";
        case FailureKind::Header: return "HeaderError";
        case FailureKind::Data: return "DataError";
        case FailureKind::Unsupported: return "UnsupportedError";
    }
    return "Error";
}

void RaiseInPython(const OsFailure& failure) {
    const py::object error = py::module_::import("builtins")
                                 .attr("OSError")(failure.OsError(), std::strerror(failure.OsError()),
                                                  TextToPython(failure.Path()));
    PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
}

void RaiseInPython(const WellportFailure& failure) {
    const py::object type = py::module_::import("wellport._errors").attr(ErrorClassName(failure.Kind()));
    const py::object error = type(TextToPython(failure.what()));
    if (const std::optional<LoadEvent>& problem = failure.Problem()) {
        const ProblemFacts facts = ProblemFactsToPython(*problem);
        error.attr("kind") = facts.kind;
        error.attr("line") = facts.line;
        error.attr("depth") = facts.depth;
    }
    PyErr_SetObject(type.ptr(), error.ptr());
}

void TranslateFailure(std::exception_ptr raised) {
    try {
        if (raised) std::rethrow_exception(raised);
    } catch (const OsFailure& failure) {
        try {
            RaiseInPython(failure);
        } catch (py::error_already_set& error) {
            error.restore();
        }
    } catch (const WellportFailure& failure) {
        try {
            RaiseInPython(failure);
        } catch (py::error_already_set& error) {
            error.restore();
        }
    }
}

IndexChoice IndexChoiceOf(const std::string& index) {
    if (index == "data") return IndexChoice::Data;
    if (index == "grid") return IndexChoice::Grid;
    throw py::value_error("index must be \"data\" or \"grid\", not \"" + index + "\"");
}

FileKind KindChoiceOf(const std::string& kind) {
    if (kind == "auto") return FileKind::Unknown;
    if (kind == "las") return FileKind::Las;
    if (kind == "lbs") return FileKind::Lbs;
    if (kind == "text") return FileKind::ColumnText;
    throw py::value_error("kind must be \"auto\", \"las\", \"lbs\" or \"text\", not \"" + kind + "\"");
}

// What a read gives the package: the handle of the loaded well, then the
// values that every Well holds from the start (its null value, whether it is
// irregular, its layout) and the load's messages, which are issued as
// warnings at once.
py::tuple ReadResult(LoadedFile loaded, const std::string& encoding) {
    const py::object handle = py::cast(LoadedWell(std::move(loaded), encoding));
    const LoadedWell& well = handle.cast<const LoadedWell&>();
    return py::make_tuple(handle, well.NullValue(), well.Irregular(), well.Wrapped(), well.Messages());
}

// Runs load (a call of LoadFile or LoadContent) without the interpreter's
// lock, with the questions answered as onBadSample says and the texts in
// encoding (empty for UTF-8 with the Windows-1252 fallback), failures and
// the callable's questions included.
template <typename Load>
py::tuple ReadWith(const py::object& onBadSample, const std::string& encoding, Load&& load) {
    const TextEncodingScope scope(encoding);
    // The answerer runs on the loading thread without the lock, so it holds
    // the callable by reference and takes the lock to call it. An exception
    // of the callable answers No and is raised once the load has ended.
    std::exception_ptr raisedByCallable;
    QuestionAnswerer answerer;
    if (py::isinstance<py::str>(onBadSample)) {
        const std::string policy = onBadSample.cast<std::string>();
        if (policy != "stop" && policy != "continue") {
            throw py::value_error("on_bad_sample must be \"stop\", \"continue\" or a callable, not \"" + policy + "\"");
        }
        const bool accept = policy == "continue";
        answerer = [accept](const std::string&) { return accept; };
    } else if (PyCallable_Check(onBadSample.ptr())) {
        answerer = [&onBadSample, &raisedByCallable](const std::string& question) {
            const py::gil_scoped_acquire lock;
            if (raisedByCallable) return false;
            try {
                return static_cast<bool>(py::bool_(onBadSample(TextToPython(question))));
            } catch (py::error_already_set&) {
                raisedByCallable = std::current_exception();
                return false;
            }
        };
    } else {
        throw py::type_error("on_bad_sample must be \"stop\", \"continue\" or a callable");
    }

    std::optional<LoadedFile> loaded;
    try {
        const py::gil_scoped_release unlocked;
        loaded.emplace(load(answerer));
    } catch (...) {
        if (raisedByCallable) std::rethrow_exception(raisedByCallable);
        // The failure's text is decoded here, in the read's encoding.
        TranslateFailure(std::current_exception());
        if (PyErr_Occurred()) throw py::error_already_set();
        throw;
    }
    return ReadResult(std::move(*loaded), encoding);
}

LoadOptions LoadOptionsOf(const std::string& kind, const std::string& index, bool headerOnly,
                          std::optional<int> threads) {
    LoadOptions options;
    options.index = IndexChoiceOf(index);
    options.kind = KindChoiceOf(kind);
    options.headerOnly = headerOnly;
    options.loadThreads = threads ? *threads : kThreadsBySize;
    return options;
}

// A path (str, bytes or os.PathLike) in the file system's encoding, as
// Python's own file functions take it; a path with a NUL byte raises ValueError.
std::string FileSystemPath(const py::handle& path) {
    PyObject* converted = nullptr;
    if (PyUnicode_FSConverter(path.ptr(), &converted) == 0) throw py::error_already_set();
    return std::string(py::reinterpret_steal<py::bytes>(converted));
}

py::tuple Read(const py::object& pathObject, const std::string& kind, const std::string& index,
               const py::object& onBadSample, bool headerOnly, std::optional<int> threads,
               const std::optional<std::string>& encoding) {
    const std::string path = FileSystemPath(pathObject);
    const LoadOptions options = LoadOptionsOf(kind, index, headerOnly, threads);
    return ReadWith(onBadSample, encoding.value_or(""),
                    [&](const QuestionAnswerer& answerer) { return LoadFile(path, options, answerer); });
}

py::tuple ReadContent(const py::bytes& contentBytes, const py::str& name, const py::bytes& nameForKind,
                      const std::string& kind, const std::string& index, const py::object& onBadSample,
                      bool headerOnly, std::optional<int> threads, const std::optional<std::string>& encoding) {
    const TextEncodingScope scope(encoding.value_or(""));
    const std::string content = contentBytes;
    const std::string shownName = TextFromPython(name);
    const std::string kindName = nameForKind;
    const LoadOptions options = LoadOptionsOf(kind, index, headerOnly, threads);
    return ReadWith(onBadSample, encoding.value_or(""), [&](const QuestionAnswerer& answerer) {
        return LoadContent(content, shownName, kindName, options, answerer);
    });
}

// Returns the error-log entries of the save (an LBS block that loses digits).
py::list Write(const py::dict& parts, const py::bytes& pathBytes, std::optional<int> decimals,
               const std::string& kind, bool version1) {
    const FileKind chosen = kind.empty() ? FileKind::Unknown : KindChoiceOf(kind);
    const std::string path = pathBytes;
    auto well = WellFromPython(parts);
    const int layout = parts.contains("layout") ? parts["layout"].cast<int>() : TavReaderLAS::kLayoutByWidth;
    std::vector<std::string> entries;
    {
        const py::gil_scoped_release unlocked;
        const LoadChannels channels([](const std::string&) { return false; });
        SaveFile(*well, path, decimals, chosen, version1, layout);
        for (const LoadEvent& event : channels.Events()) {
            if (event.kind == LoadEvent::Kind::LogEntry) entries.push_back(event.text);
        }
    }
    py::list messages;
    for (const std::string& entry : entries) messages.append(TextToPython(entry.c_str()));
    return messages;
}

// The library's own load of a LAS file (Open and Load into a well that is
// then dropped), for the benchmark's comparison with read(): on the threads
// that read() takes with the same threads argument (None: by the file's size).
void LoadLasOnly(const py::bytes& pathBytes, const std::string& index, std::optional<int> threads) {
    const std::string path = pathBytes;
    const IndexChoice choice = IndexChoiceOf(index);
    const py::gil_scoped_release unlocked;
    const LoadChannels channels([](const std::string&) { return false; });
    TavPetrix well;
    TavReaderLAS reader;
    reader.SetLoadThreads(LoadThreadsFor(path, threads ? *threads : kThreadsBySize));
    reader.SetDataDefinedIndex(choice == IndexChoice::Data ? 1 : 0);
    reader.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    reader.Load(well);
}

// Whether depths, rising or falling, are evenly spaced by the library's rule.
bool EvenlySpaced(const py::array_t<double, py::array::c_style | py::array::forcecast>& depth) {
    std::vector<double> depths(depth.data(), depth.data() + depth.size());
    if (!depths.empty() && depths.back() < depths.front()) std::reverse(depths.begin(), depths.end());
    if (!std::is_sorted(depths.begin(), depths.end())) return false;
    return !TavIndexOfDepths(depths, TavPetrix::kNullValue).irregular;
}

}  // namespace

PYBIND11_MODULE(_wellport, module) {
    module.doc() = "The compiled core of the wellport package; use the functions of wellport itself.";
    // The library's null value, the default null of a well made in Python.
    module.attr("NULL_VALUE") = static_cast<double>(TavPetrix::kNullValue);
    py::register_exception_translator(&TranslateFailure);
    py::class_<LoadedWell>(module, "LoadedWell", "A loaded well, whose parts a Well takes when they are first used.")
        .def("depth", &LoadedWell::Depth, "The depth of every sample, a float64 array.")
        .def("index", &LoadedWell::Index, "The index curve's (mnemonic, unit, description, api_code), or None.")
        .def("curves", &LoadedWell::Curves,
             "(mnemonic, unit, description, api_code, values) for each curve but the index, in file order.")
        .def("section", &LoadedWell::Section, py::arg("name"),
             "The (mnemonic, unit, value, description) items of the header section of that name.")
        .def("other", &LoadedWell::Other, "The ~O text.")
        .def("depth_unit", &LoadedWell::DepthUnit, "The unit of the depths.")
        .def("header_range", &LoadedWell::HeaderRange,
             "(start, stop, step, agrees) as the header declares them, or None for column text.");
    module.def("read", &Read, py::arg("path"), py::arg("kind"), py::arg("index"), py::arg("on_bad_sample"),
               py::arg("header_only"), py::arg("threads"), py::arg("encoding"),
               "Loads the file at path (str, bytes or os.PathLike) and returns (loaded well, null, irregular, wrapped, "
               "messages).");
    module.def("read_content", &ReadContent, py::arg("content"), py::arg("name"), py::arg("name_for_kind"),
               py::arg("kind"), py::arg("index"), py::arg("on_bad_sample"), py::arg("header_only"),
               py::arg("threads"), py::arg("encoding"),
               "Loads a file's bytes (content) as read does; name is what messages call it, name_for_kind (bytes) a "
               "file name whose extension tells the kind when the bytes do not.");
    module.def("write", &Write, py::arg("parts"), py::arg("path"), py::arg("decimals"), py::arg("kind"),
               py::arg("version1"),
               "Writes the parts of a well to path (bytes), the kind told by its extension; returns the save's log entries.");
    module.def(
        "set_text_encoding",
        [](const std::optional<std::string>& encoding) -> std::optional<std::string> {
            std::optional<std::string> previous;
            if (!t_textEncoding.empty()) previous = t_textEncoding;
            t_textEncoding = encoding.value_or("");
            return previous;
        },
        py::arg("encoding"),
        "Sets the encoding of the texts that this thread's reads and writes convert (None: UTF-8, with bytes that "
        "are not UTF-8 read as Windows-1252) and returns the one it replaces.");
    module.def("evenly_spaced", &EvenlySpaced, py::arg("depth"),
               "Whether the depths (float64) make a regular well by the library's rule.");
    module.def("load_las_only", &LoadLasOnly, py::arg("path"), py::arg("index"), py::arg("threads") = py::none(),
               "The library's own load of a LAS file on the threads read() takes, without building any Python object.");
}
