"""Writing a Well: its parts go to the library's writers, which write a new
file beside the target and rename it over the target only when it is whole."""

from __future__ import annotations

import io
import os
import tempfile
import warnings
from typing import IO, Any, Literal, Optional, Union

import numpy as np

from . import _wellport
from ._encoding import text_encoding
from ._errors import WellportWarning
from ._well import Well, _item_value

# The most decimals that decimals= may ask for; a 32-bit float has no more
# digits to give.
_MOST_DECIMALS = 12


def _values(data: np.ndarray) -> np.ndarray:
    # float64 curves are written with every digit; any other as float32.
    dtype = np.float64 if data.dtype == np.float64 else np.float32
    return np.ascontiguousarray(data, dtype=dtype)


# The writers' layout by the width of a sample's line.
_LAYOUT_BY_WIDTH = -1


def _parts(well: Well, decimals: Optional[int]) -> dict[str, Any]:
    items = [("version", item.mnemonic, item.unit, item.value, item.description) for item in well.header.version]
    items += [("well", item.mnemonic, item.unit, _item_value(item.value), item.description)
              for item in well.header.well]
    items += [("parameters", item.mnemonic, item.unit, _item_value(item.value), item.description)
              for item in well.header.parameters]

    def data(values: np.ndarray) -> np.ndarray:
        prepared = _values(values)
        return np.round(prepared, decimals) if decimals is not None else prepared

    return {
        "depth": np.ascontiguousarray(well.depth, dtype=np.float64),
        "index": (well.index.mnemonic, well.index.unit or well.depth_unit, well.index.description,
                  str(well.index.value)),
        "curves": [(curve.mnemonic, curve.unit, curve.description, curve.api_code,
                    data(curve.data)) for curve in well.curves.values()],
        "null": well.null,
        "depth_unit": well.depth_unit,
        "items": items,
        "other": well.header.other,
    }


def _check_names(well: Well) -> None:
    """Refuses a mnemonic or a unit that a header line would give back
    otherwise: the mnemonic ends at the first dot and the unit at the first
    blank or colon (GR.API UNITS comes back as the unit API)."""
    lines = [("the index curve", well.index.mnemonic, well.index.unit)]
    lines += [("curve", curve.mnemonic, curve.unit) for curve in well.curves.values()]
    lines += [("well item", item.mnemonic, item.unit) for item in well.header.well]
    lines += [("parameter", item.mnemonic, item.unit) for item in well.header.parameters]
    for what, mnemonic, unit in lines:
        if "." in mnemonic:
            raise ValueError(f"{what} {mnemonic!r}: a mnemonic may hold no dot, which would end it when read back")
        if any(c in unit for c in " \t:"):
            raise ValueError(f"{what} {mnemonic!r}: the unit {unit!r} holds a blank or a colon, which would end "
                             "it when read back")


def _kind_of(name: Optional[str], kind: Optional[str]) -> str:
    if kind is not None:
        if kind not in ("las", "lbs"):
            raise ValueError(f'kind must be "las" or "lbs", not {kind!r}')
        return kind
    extension = os.path.splitext(name or "")[1].lower()
    return "lbs" if extension == ".lbs" else "las"


def write(well: Well, target: Union[str, os.PathLike[str], IO[bytes], IO[str]], *, decimals: Optional[int] = None,
          version: Literal["2.0", "1.2"] = "2.0", kind: Optional[Literal["las", "lbs"]] = None,
          wrap: Optional[bool] = None, encoding: Optional[str] = None) -> None:
    """Writes the well as LAS or LBS into target: a path, or a writable
    binary or text file object (LAS text only for a text one).

    kind: "las" or "lbs"; None tells it by the extension of the path (or of
    the file object's name), LAS for a file object without one.

    decimals: None writes every number of a LAS file exactly (the shortest
    text that reads back as the same value); 4 writes the classic four
    decimals in fixed columns; another count (0 to 12) rounds each curve
    value to that many decimals and writes it as its shortest text. An LBS
    file holds the values themselves, as 32-bit floats: a float64 curve
    whose values need more digits than a float holds loses them there,
    which a WellportWarning says.

    version: "2.0", or "1.2", whose well section gives each text item's
    description before the colon and its value after it.

    wrap: the layout of a LAS file's data. None keeps the layout the well
    was read with (Well.wrapped), however wide its lines, and for a well
    not read from a LAS file wraps a sample whose line would pass 200
    characters; True always wraps, False always writes one line per sample.

    encoding: None writes the header's text as UTF-8; a name that Python's
    codecs know ("cp1251", "latin-1", ...) writes it in that encoding, and a
    character that it cannot hold raises UnicodeEncodeError.

    Mnemonics with a dot and units with a blank or a colon raise ValueError,
    since the file would read back otherwise.

    A path is written beside the target and renamed over it only when the
    file is complete, so a failed write leaves the target as it was. An
    existing target keeps its permissions, a symbolic link keeps leading to
    the file it names (which is the one replaced), and a target that may not
    be written raises PermissionError. Raises UnsupportedError for another
    extension or a well the writers cannot describe, and the OSError of the
    cause when the file cannot be written.
    """
    if decimals is not None and (isinstance(decimals, bool) or not isinstance(decimals, int)
                                 or not 0 <= decimals <= _MOST_DECIMALS):
        raise ValueError(f"decimals must be None (exact numbers) or a count of 0 to {_MOST_DECIMALS}, "
                         f"not {decimals!r}")
    if version not in ("2.0", "1.2"):
        raise ValueError(f'version must be "2.0" or "1.2", not {version!r}')
    _check_names(well)
    if wrap is not None and not isinstance(wrap, bool):
        raise ValueError(f"wrap must be None, True or False, not {wrap!r}")
    kept = wrap if wrap is not None else well.wrapped
    layout = _LAYOUT_BY_WIDTH if kept is None else int(kept)
    with text_encoding(encoding):
        if hasattr(target, "write"):
            _write_stream(well, target, decimals, version, kind, layout)  # type: ignore[arg-type]
            return
        path = os.fspath(target)  # type: ignore[arg-type]
        _write_path(well, path, decimals, version, kind, layout)


def _write_path(well: Well, path: Union[str, bytes], decimals: Optional[int], version: str,
                kind: Optional[str], layout: int) -> None:
    name = os.fsdecode(path)
    chosen = _kind_of(name, kind) if kind is not None else None
    # Four decimals are the writers' own classic numbers; other counts round
    # the values, which the exact numbers then write as they are.
    rounding = decimals if decimals is not None and decimals != 4 and _kind_of(name, chosen) == "las" else None
    parts = _parts(well, rounding)
    parts["layout"] = layout
    messages = _wellport.write(parts, os.fsencode(path), 4 if decimals == 4 else None, chosen or "",
                               version == "1.2")
    for text in messages:
        warnings.warn(f"{name}: {text}", WellportWarning, stacklevel=3)


def _write_stream(well: Well, stream: IO[Any], decimals: Optional[int], version: str,
                  kind: Optional[str], layout: int) -> None:
    name = getattr(stream, "name", None)
    chosen = _kind_of(name if isinstance(name, str) else None, kind)
    text = isinstance(stream, io.TextIOBase) or "b" not in getattr(stream, "mode", "b")
    if text and chosen == "lbs":
        raise TypeError("an LBS file is binary: give a binary file object (opened with \"wb\", or io.BytesIO)")
    # The writers write files; the file is made in a folder of this user's
    # own and copied into the stream.
    with tempfile.TemporaryDirectory(prefix="wellport-write-") as folder:
        path = os.path.join(folder, f"well.{chosen}")
        _write_path(well, path, decimals, version, chosen, layout)
        with open(path, "rb") as written:
            content = written.read()
    stream.write(content.decode("utf-8", "surrogateescape") if text else content)
