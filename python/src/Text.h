// Texts between the library and Python. The library's texts are bytes, mostly
// UTF-8 but sometimes another encoding (Latin-1 names in old files); they are
// decoded as UTF-8 with the bytes that are not kept as surrogates, so that
// every text reaches Python and is written back byte for byte.
#pragma once

#include <pybind11/pybind11.h>

#include <cstring>
#include <string>

inline pybind11::str TextToPython(const char* text) {
    PyObject* decoded = PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(std::strlen(text)), "surrogateescape");
    if (decoded == nullptr) throw pybind11::error_already_set();
    return pybind11::reinterpret_steal<pybind11::str>(decoded);
}

inline pybind11::str TextToPython(const std::string& text) { return TextToPython(text.c_str()); }

inline std::string TextFromPython(const pybind11::handle& text) {
    PyObject* encoded = PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogateescape");
    if (encoded == nullptr) throw pybind11::error_already_set();
    const auto bytes = pybind11::reinterpret_steal<pybind11::bytes>(encoded);
    return std::string(bytes);
}
