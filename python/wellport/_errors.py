"""The exceptions and the warning of the wellport package."""


class Error(Exception):
    """A well-log file could not be read or written as asked.

    The subclasses tell why; a file that cannot be opened, read or written
    at all raises the OSError of its cause instead (FileNotFoundError,
    IsADirectoryError, PermissionError, ...).
    """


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
    Well.messages."""
