// The Python form of a loaded file: a handle that owns the loaded well and
// hands its parts to the package's Well class when they are first used, so
// that a read builds no Python object that its caller never looks at. The
// arrays share the memory of the loaded well, which lives as long as any of
// them or the handle.
#pragma once

#include "FileLoad.h"

#include <pybind11/pybind11.h>

#include <memory>
#include <string>

class LoadedWell {
public:
    // encoding: the text encoding of the read (empty for UTF-8 with the
    // Windows-1252 fallback), in which every text of the well is decoded.
    LoadedWell(LoadedFile loaded, std::string encoding);

    // The depth of every sample, a float64 array.
    pybind11::object Depth() const;
    // The index curve's (mnemonic, unit, description, API code), or None.
    pybind11::object Index() const;
    // (mnemonic, unit, description, api_code, values) for the other curves,
    // in file order; the values a float32 array, or a float64 array for a
    // curve whose floats cannot hold its values as read.
    pybind11::list Curves() const;
    // The items of a header section ("version", "well", "curves",
    // "parameters") as (mnemonic, unit, value, description), the value a str
    // or a float. A NULL item of the well section that is not a number gives
    // the well's null value.
    pybind11::list Section(const std::string& name) const;
    // The ~O text.
    pybind11::str Other() const;
    pybind11::str DepthUnit() const;
    // (start, stop, step, agrees), each number None when absent and agrees
    // None when the data were not read; None for column text.
    pybind11::object HeaderRange() const;

    // The well's null value: the well section's NULL item when it is a
    // number, else the null value the load gave the well.
    double NullValue() const;
    bool Irregular() const { return m_loaded->irregular; }
    // True wrapped, False one line per sample, None for a file that is not LAS.
    pybind11::object Wrapped() const;
    // (channel, text, kind, line, depth) for each message of the load,
    // channel "notice", "question" or "log", the rest as ProblemFacts gives
    // them.
    pybind11::list Messages() const;

private:
    pybind11::capsule Keeper() const;

    std::shared_ptr<LoadedFile> m_loaded;
    std::string m_encoding;
};

// A problem's facts as the package's exceptions and warnings carry them:
// kind its name (str), line an int and depth a float, or None when it has none.
struct ProblemFacts {
    pybind11::object kind;
    pybind11::object line;
    pybind11::object depth;
};
ProblemFacts ProblemFactsToPython(const LoadEvent& event);
