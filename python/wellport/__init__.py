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

import os
import warnings
from typing import Any, BinaryIO, Callable, Literal, Optional, TextIO, Union

from . import _wellport
from ._errors import DataError, Error, HeaderError, UnsupportedError, WellportWarning
from ._save import write
from ._encoding import check_encoding
from ._well import Curve, Header, HeaderItem, HeaderRange, HeaderSection, Well

__all__ = [
    "read", "write", "Well", "Curve", "Header", "HeaderItem", "HeaderRange", "HeaderSection",
    "Error", "HeaderError", "DataError", "UnsupportedError", "WellportWarning", "batch",
]

__version__ = "0.1.0"

# The choices of read(), named once for its annotations, which help() shows.
_OnBadSample = Union[Literal["stop", "continue"], Callable[[str], bool]]
_IndexChoice = Literal["data", "grid"]
_Kind = Literal["auto", "las", "lbs", "text"]
_Source = Union[str, bytes, os.PathLike, BinaryIO, TextIO]

# How much of a content's first line a message quotes.
_QUOTED_CHARACTERS = 60


def _is_content(text: Union[str, bytes]) -> bool:
    """Whether a str or bytes source is a file's text rather than a path: it
    has a line end, or begins with a section line such as ~Version."""
    if isinstance(text, str):
        if "\n" in text or "\r" in text:
            return True
        first = text.lstrip(" \t")[:1]
        if first.isascii() and first != "~":
            return False  # a plain path, as most are
        text = text.encode("utf-8", "surrogateescape")
    if b"\n" in text or b"\r" in text:
        return True
    start = text.lstrip(b" \t\xef\xbb\xbf")
    return start[:1] == b"~" and start[1:2].isalpha()


def _quoted(content: bytes) -> str:
    """What messages call a file given by its content: its first line, cut
    short."""
    first = content.lstrip().split(b"\n", 1)[0].split(b"\r", 1)[0].decode("utf-8", "replace")
    if len(first) > _QUOTED_CHARACTERS:
        first = first[:_QUOTED_CHARACTERS] + "..."
    return f"<content {first!r}>"


def _as_bytes(content: Union[str, bytes], encoding: Optional[str]) -> bytes:
    """A file's text as its bytes: a str encoded in the file's encoding (UTF-8
    when none is given)."""
    if isinstance(content, str):
        return content.encode(encoding) if encoding is not None else content.encode("utf-8", "surrogateescape")
    return bytes(content)


def _read(source: _Source, kind: str, index: str, on_bad_sample: _OnBadSample, warn: bool, data: bool = True,
          threads: Optional[int] = None, encoding: Optional[str] = None) -> Well:
    if encoding is not None:
        check_encoding(encoding)
    # A str or bytes that is no file's text is a path, as most sources are;
    # the module takes a path as Python's file functions do.
    name: Optional[str] = None
    if (type(source) is str or type(source) is bytes) and not _is_content(source):  # type: ignore[arg-type]
        loaded = _wellport.read(source, kind, index, on_bad_sample, not data, threads, encoding)  # type: ignore[arg-type]
    elif hasattr(source, "read"):
        content = _as_bytes(source.read(), encoding)  # type: ignore[union-attr]
        file_name = getattr(source, "name", None)
        name = file_name if isinstance(file_name, str) else _quoted(content)
        loaded = _wellport.read_content(content, name, os.fsencode(name), kind, index, on_bad_sample, not data,
                                        threads, encoding)
    elif isinstance(source, (str, bytes)) and _is_content(source):
        content = _as_bytes(source, encoding)
        name = _quoted(content)
        loaded = _wellport.read_content(content, name, b"", kind, index, on_bad_sample, not data, threads, encoding)
    elif isinstance(source, (str, bytes, os.PathLike)):
        loaded = _wellport.read(source, kind, index, on_bad_sample, not data, threads, encoding)
    else:
        raise TypeError(f"read takes a path, a file's text or bytes, or a file object, not {type(source).__name__}")
    well = Well._read_from(*loaded)
    if warn and loaded[4]:
        shown = name if name is not None else os.fsdecode(source)  # type: ignore[arg-type]
        for _, text, problem, line, depth in loaded[4]:
            warning = WellportWarning(f"{shown}: {text}")
            warning.kind, warning.line, warning.depth = problem, line, depth
            warnings.warn(warning, stacklevel=3)
    return well


def read(source: _Source, *, kind: _Kind = "auto", index: _IndexChoice = "data", on_bad_sample: _OnBadSample = "stop",
         data: bool = True, threads: Optional[int] = None, encoding: Optional[str] = None) -> Well:
    """Reads a LAS, LBS or column-text file into a Well.

    source: a path (str, bytes or os.PathLike); the text of a file as a str
    or bytes (told from a path by a line end, or by a leading section line
    such as ~Version); or a binary or text file object (io.BytesIO,
    io.StringIO, an open file, sys.stdin.buffer), read to its end.

    kind: "auto" tells LAS, LBS or column text from the first bytes (a
    tilde-sectioned header, ending at ~A or ~B) and falls back to the
    extension (.las, .lbs; .txt, .csv, .tsv, .asc, .dat for column text) only
    when they do not decide; content without a header and without a name is
    column text. "las", "lbs" or "text" reads the source as that kind.

    index: "data" takes the depths written in the data section as the
    samples (an irregular well when they are not evenly spaced); "grid"
    places the samples on the grid of the header's STRT, STOP and STEP.

    on_bad_sample: what to do with a doubtful sample (too few or too many
    values on a line, a value that is not a number): "stop" ends the load
    with DataError, "continue" accepts it, and a callable receives the
    message and returns True to go on or False to stop.

    data: False reads the header alone (items, parameters, curve
    definitions, ~O) and skips a LAS or LBS file's data section without
    parsing it; the well then has no samples and Well.header_range gives
    the range the header declares.

    threads: the threads that parse a LAS file's data section or a column-text
    file's sample lines. None (the default) takes one for every 8 MiB of the
    file, up to every core, and one for a file under 16 MiB; 0 takes every
    core; n takes n. The well,
    the messages and the questions put to on_bad_sample are the same
    whatever the number, and a callable is always called on the reading
    thread, in file order.

    encoding: None decodes the file's text (mnemonics, units, values,
    descriptions, messages) as UTF-8, and a text that is not valid UTF-8
    as Windows-1252, the code page of most older field files; a name that
    Python's codecs know ("cp1251", "cp866", "koi8-r", "latin-1", ...)
    decodes every text in that encoding. An unknown name raises LookupError.

    The load's messages are in Well.messages and are also issued as
    WellportWarning warnings. The file is read without the interpreter's
    lock, so threads read files in parallel. Messages name a file given by
    its content by its first line only.

    Raises HeaderError for a malformed header, DataError when the load
    stops at a bad sample or a column-text import fails, UnsupportedError
    for a file of unknown kind or a version that is not read (LAS 3.0), and
    FileNotFoundError, IsADirectoryError, PermissionError (or another
    OSError) when the file cannot be opened or read.
    """
    if threads is not None and (isinstance(threads, bool) or not isinstance(threads, int) or threads < 0):
        raise ValueError(f"threads must be None or a whole number of at least 0, not {threads!r}")
    return _read(source, kind, index, on_bad_sample, True, data, threads, encoding)


from . import batch  # noqa: E402  (batch uses read and write)
