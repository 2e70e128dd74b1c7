// Texts between the library and Python. The library keeps a file's text as
// its bytes: mostly UTF-8, in older field files often a Windows code page.
// A text that is valid UTF-8 is decoded as such, any other as Windows-1252,
// the code page most such files use; a read or write given an encoding
// decodes and encodes every text in it instead (TextEncodingScope).
#pragma once

#include <pybind11/pybind11.h>

#include <cstring>
#include <string>

// The encoding that the texts of this thread's read or write are in; empty
// for UTF-8 with the Windows-1252 fallback.
inline thread_local std::string t_textEncoding;

// Sets the encoding of this thread's texts while it lives, and gives back
// the one it replaced when it ends.
class TextEncodingScope {
public:
    explicit TextEncodingScope(const std::string& encoding) : m_previous(t_textEncoding) { t_textEncoding = encoding; }
    ~TextEncodingScope() { t_textEncoding = m_previous; }
    TextEncodingScope(const TextEncodingScope&) = delete;
    TextEncodingScope& operator=(const TextEncodingScope&) = delete;

private:
    std::string m_previous;
};

inline pybind11::str TextToPython(const char* text) {
    const auto length = static_cast<Py_ssize_t>(std::strlen(text));
    PyObject* decoded = nullptr;
    if (!t_textEncoding.empty()) {
        decoded = PyUnicode_Decode(text, length, t_textEncoding.c_str(), "replace");
    } else {
        decoded = PyUnicode_DecodeUTF8(text, length, "strict");
        if (decoded == nullptr && PyErr_ExceptionMatches(PyExc_UnicodeDecodeError)) {
            PyErr_Clear();
            // The five bytes that Windows-1252 leaves unassigned become U+FFFD.
            decoded = PyUnicode_Decode(text, length, "cp1252", "replace");
        }
    }
    if (decoded == nullptr) throw pybind11::error_already_set();
    return pybind11::reinterpret_steal<pybind11::str>(decoded);
}

inline pybind11::str TextToPython(const std::string& text) { return TextToPython(text.c_str()); }

// UTF-8, or the given encoding, in which a character that it cannot hold is
// an error rather than a changed text.
inline std::string TextFromPython(const pybind11::handle& text) {
    PyObject* encoded = t_textEncoding.empty()
                            ? PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogateescape")
                            : PyUnicode_AsEncodedString(text.ptr(), t_textEncoding.c_str(), "strict");
    if (encoded == nullptr) throw pybind11::error_already_set();
    const auto bytes = pybind11::reinterpret_steal<pybind11::bytes>(encoded);
    return std::string(bytes);
}
