"""The exceptions and the warning of the wellport package."""

from __future__ import annotations

from typing import Optional


class Error(Exception):
    """A well-log file could not be read or written as asked.

    The subclasses tell why; a file that cannot be opened, read or written
    at all raises the OSError of its cause instead (FileNotFoundError,
    IsADirectoryError, PermissionError, ...).

    When a problem of the load caused the error, kind names it
    ("too_few_values", "no_end_of_header", "unsupported_version", ...),
    line is the line of the file it lies on and depth the depth of the
    sample concerned; each is None when there is none.
    """

    kind: Optional[str] = None
    line: Optional[int] = None
    depth: Optional[float] = None


class HeaderError(Error):
    """The file's header is malformed: no ~A or ~B section, no line end
    after it, an impossible depth range, ..."""


class DataError(Error):
    """The data could not be read: a bad sample stopped the load (a
    question answered no), or the column-text import failed."""


class UnsupportedError(Error):
    """A kind of file, a version or a well that is not read or written:
    an unknown extension, LAS 3.0, ..."""


class WellportWarning(UserWarning):
    """A message of a load: a doubtful sample that was accepted, or a data
    problem that the load noted and went on past. The same texts are in
    Well.messages.

    kind names the problem ("too_few_values", "samples_outside_range",
    ...; "log" for an entry of the column-text import), line is the line of
    the file it lies on and depth the depth of the sample concerned; each is
    None when there is none.
    """

    kind: Optional[str] = None
    line: Optional[int] = None
    depth: Optional[float] = None
