"""The encoding of a file's text for one read or write: None is UTF-8, with
text that is not valid UTF-8 read as Windows-1252 (the code page of most
older field files); a name ("cp1251", "cp866", "koi8-r", "latin-1", ...)
reads and writes every text in that encoding."""

from __future__ import annotations

import codecs
from typing import Any, Optional

from . import _wellport


def check_encoding(encoding: str) -> None:
    """Raises TypeError for an encoding that is not a name, and LookupError
    for a name that Python's codecs do not know."""
    if not isinstance(encoding, str):
        raise TypeError(f"encoding must be None or the name of an encoding, not {type(encoding).__name__}")
    codecs.lookup(encoding)


class text_encoding:
    """Sets the encoding of this thread's writes for a with block."""

    def __init__(self, encoding: Optional[str]) -> None:
        if encoding is not None:
            check_encoding(encoding)
        self._encoding = encoding
        self._previous: Optional[str] = None

    def __enter__(self) -> None:
        self._previous = _wellport.set_text_encoding(self._encoding)

    def __exit__(self, *exception: Any) -> None:
        _wellport.set_text_encoding(self._previous)
