"""Well-log files in Python: LAS, LBS and column text read into numpy arrays
by the Wellport library, and written back as LAS or LBS.

    import wellport
    well = wellport.read("ashgrove-4-17.las")
    well.depth            # float64 depths
    well["GR"]            # float32 values, NaN for nulls
    well.df()             # a pandas DataFrame indexed by depth
    wellport.write(well, "ashgrove-4-17.lbs")

wellport.batch.convert converts many files at once, on local processes or a
Dask cluster.
"""

from __future__ import annotations

import os
import warnings
from typing import Callable, Union

from . import _wellport
from ._errors import DataError, Error, HeaderError, UnsupportedError, WellportWarning
from ._save import write
from ._well import Curve, Header, HeaderItem, HeaderSection, Well

__all__ = [
    "read", "write", "Well", "Curve", "Header", "HeaderItem", "HeaderSection",
    "Error", "HeaderError", "DataError", "UnsupportedError", "WellportWarning", "batch",
]

__version__ = "0.1.0"

OnBadSample = Union[str, Callable[[str], bool]]


def _well_of(parts: dict) -> Well:
    header_parts = parts["header"]

    def items(section: str) -> list[HeaderItem]:
        return [HeaderItem(*fields) for fields in header_parts[section]]

    header = Header(items("version"), items("well"), items("curves"), items("parameters"), parts["other"])
    index_line = parts["index"]
    index = HeaderItem(*index_line) if index_line is not None else None
    curves = [Curve(mnemonic, data, unit=unit, description=description, api_code=api_code)
              for mnemonic, unit, description, api_code, data in parts["curves"]]
    return Well(parts["depth"], curves, depth_unit=parts["depth_unit"], null=parts["null"], index=index,
                header=header, irregular=parts["irregular"], messages=[text for _, text, *_ in parts["messages"]])


def _read(path: "os.PathLike[str] | str", index: str, on_bad_sample: OnBadSample, warn: bool) -> Well:
    name = os.fspath(path)
    parts = _wellport.read(os.fsencode(name), index, on_bad_sample)
    well = _well_of(parts)
    if warn:
        for _, text, kind, line, depth in parts["messages"]:
            warning = WellportWarning(f"{os.fsdecode(name)}: {text}")
            warning.kind, warning.line, warning.depth = kind, line, depth
            warnings.warn(warning, stacklevel=3)
    return well


def read(path: "os.PathLike[str] | str", *, index: str = "data", on_bad_sample: OnBadSample = "stop") -> Well:
    """Reads a LAS (.las), LBS (.lbs) or column-text (.txt, .csv, .tsv,
    .asc, .dat) file, told by its extension, into a Well.

    index: "data" takes the depths written in the data section as the
    samples (an irregular well when they are not evenly spaced); "grid"
    places the samples on the grid of the header's STRT, STOP and STEP.

    on_bad_sample: what to do with a doubtful sample (too few or too many
    values on a line, a value that is not a number): "stop" ends the load
    with DataError, "continue" accepts it, and a callable receives the
    message and returns True to go on or False to stop.

    The load's messages are in Well.messages and are also issued as
    WellportWarning warnings. The file is read without the interpreter's
    lock, so threads read files in parallel.

    Raises HeaderError for a malformed header, DataError when the load
    stops at a bad sample or a column-text import fails, UnsupportedError
    for an unknown extension or a version that is not read (LAS 3.0), and
    FileNotFoundError, IsADirectoryError, PermissionError (or another
    OSError) when the file cannot be opened or read.
    """
    return _read(path, index, on_bad_sample, warn=True)


from . import batch  # noqa: E402  (batch uses read and write)
