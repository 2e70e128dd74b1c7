"""Writing a Well: its parts go to the library's writers, which write a new
file beside the target and rename it over the target only when it is whole."""

from __future__ import annotations

import os
import warnings
from typing import Any, Optional, Union

import numpy as np

from . import _wellport
from ._errors import WellportWarning
from ._well import Well, _item_value


def _values(data: np.ndarray) -> np.ndarray:
    # float64 curves are written with every digit; any other as float32.
    dtype = np.float64 if data.dtype == np.float64 else np.float32
    return np.ascontiguousarray(data, dtype=dtype)


def _parts(well: Well) -> dict[str, Any]:
    items = [("version", item.mnemonic, item.unit, item.value, item.description) for item in well.header.version]
    items += [("well", item.mnemonic, item.unit, _item_value(item.value), item.description)
              for item in well.header.well]
    items += [("parameters", item.mnemonic, item.unit, _item_value(item.value), item.description)
              for item in well.header.parameters]
    return {
        "depth": np.ascontiguousarray(well.depth, dtype=np.float64),
        "index": (well.index.mnemonic, well.index.unit or well.depth_unit, well.index.description,
                  str(well.index.value)),
        "curves": [(curve.mnemonic, curve.unit, curve.description, curve.api_code,
                    _values(curve.data)) for curve in well.curves.values()],
        "null": well.null,
        "depth_unit": well.depth_unit,
        "items": items,
        "other": well.header.other,
    }


def write(well: Well, path: Union[str, os.PathLike[str]], *, decimals: Optional[int] = None) -> None:
    """Writes the well as LAS (.las, version 2.0) or LBS (.lbs), told by the
    extension of path.

    decimals: None writes every number of a LAS file exactly (the shortest
    text that reads back as the same value); 4 writes the classic four
    decimals. An LBS file holds the values themselves either way, as
    32-bit floats: a float64 curve whose values need more digits than a
    float holds loses them there, which a WellportWarning says.

    The file is written beside the target, readable by its owner only, and
    renamed over it only when it is complete, so a failed write leaves the
    target as it was. An existing target keeps its permissions, a symbolic
    link keeps leading to the file it names (which is the one replaced, or
    made when it does not exist yet), a device or a named pipe is written
    into as it is, and a target that may not be written raises
    PermissionError. Raises UnsupportedError for another
    extension or a well the writers cannot describe, and the OSError of the
    cause when the file cannot be written.
    """
    if decimals is not None and decimals != 4:
        raise ValueError(f"decimals must be None (exact numbers) or 4, not {decimals!r}")
    messages = _wellport.write(_parts(well), os.fsencode(os.fspath(path)), decimals)
    for text in messages:
        warnings.warn(f"{os.fspath(path)}: {text}", WellportWarning, stacklevel=2)
