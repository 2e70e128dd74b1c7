"""Writing a Well: its parts go to the library's writers through a temporary
file beside the target, which replaces the target only when it is whole."""

from __future__ import annotations

import os
import tempfile
from typing import Any, Optional

import numpy as np

from . import _wellport
from ._well import Well


def _parts(well: Well) -> dict[str, Any]:
    items = [("well", item.mnemonic, item.unit, item.value, item.description) for item in well.header.well]
    items += [("parameters", item.mnemonic, item.unit, item.value, item.description)
              for item in well.header.parameters]
    return {
        "depth": np.ascontiguousarray(well.depth, dtype=np.float64),
        "index": (well.index.mnemonic, well.index.unit or well.depth_unit, well.index.description,
                  str(well.index.value)),
        "curves": [(curve.mnemonic, curve.unit, curve.description, curve.api_code,
                    np.ascontiguousarray(curve.data, dtype=np.float32)) for curve in well.curves.values()],
        "null": well.null,
        "depth_unit": well.depth_unit,
        "items": items,
        "other": well.header.other,
    }


def _new_file_mode() -> int:
    mask = os.umask(0)
    os.umask(mask)
    return 0o666 & ~mask


def write(well: Well, path: "os.PathLike[str] | str", *, decimals: Optional[int] = None) -> None:
    """Writes the well as LAS (.las, version 2.0) or LBS (.lbs), told by the
    extension of path.

    decimals: None writes every number exactly (the shortest text that reads
    back as the same value); 4 writes the classic four decimals.

    The file is written beside the target and renamed over it only when it
    is complete, so a failed write leaves the target as it was (an existing
    target keeps its permissions). Raises UnsupportedError for another
    extension or a well the writers cannot describe, and the OSError of the
    cause when the file cannot be written.
    """
    if decimals is not None and decimals != 4:
        raise ValueError(f"decimals must be None (exact numbers) or 4, not {decimals!r}")
    target = os.fspath(path)
    parts = _parts(well)
    folder = os.path.dirname(target) or "."
    name = os.path.basename(target)
    descriptor, temporary = tempfile.mkstemp(prefix=f".{name}.", suffix=".wellport", dir=folder)
    try:
        os.close(descriptor)
        _wellport.write(parts, os.fsencode(temporary), os.fsencode(target), decimals)
        try:
            mode = os.stat(target).st_mode & 0o7777
        except FileNotFoundError:
            mode = _new_file_mode()
        os.chmod(temporary, mode)
        descriptor = os.open(temporary, os.O_RDONLY)
        try:
            os.fsync(descriptor)
        finally:
            os.close(descriptor)
        os.replace(temporary, target)
    except BaseException:
        try:
            os.unlink(temporary)
        except FileNotFoundError:
            pass
        raise
