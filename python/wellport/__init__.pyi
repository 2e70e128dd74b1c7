# Type stubs of the wellport package.
import os
from collections.abc import Iterable, Iterator, Mapping, Sequence
from typing import Any, Callable, Optional, Union, overload

import numpy as np
import numpy.typing as npt

from . import batch as batch

__version__: str

Value = Union[str, float]
OnBadSample = Union[str, Callable[[str], bool]]
PathLike = Union[str, os.PathLike[str]]

class Error(Exception):
    kind: Optional[str]
    line: Optional[int]
    depth: Optional[float]
class HeaderError(Error): ...
class DataError(Error): ...
class UnsupportedError(Error): ...
class WellportWarning(UserWarning):
    kind: Optional[str]
    line: Optional[int]
    depth: Optional[float]

class HeaderItem:
    mnemonic: str
    unit: str
    value: Value
    description: str
    def __init__(self, mnemonic: str, unit: str = ..., value: Value = ..., description: str = ...) -> None: ...

class HeaderSection(Sequence[HeaderItem]):
    def __init__(self, items: Iterable[HeaderItem] = ...) -> None: ...
    @overload
    def __getitem__(self, key: int) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: str) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: slice) -> list[HeaderItem]: ...
    def __len__(self) -> int: ...
    def __contains__(self, key: object) -> bool: ...
    def get(self, mnemonic: str, default: Optional[HeaderItem] = ...) -> Optional[HeaderItem]: ...
    def mnemonics(self) -> list[str]: ...

class Header:
    version: HeaderSection
    well: HeaderSection
    curves: HeaderSection
    parameters: HeaderSection
    other: str
    def __init__(self, version: Iterable[HeaderItem] = ..., well: Iterable[HeaderItem] = ...,
                 curves: Iterable[HeaderItem] = ..., parameters: Iterable[HeaderItem] = ...,
                 other: str = ...) -> None: ...

class Curve:
    mnemonic: str
    unit: str
    description: str
    api_code: str
    data: npt.NDArray[np.float32]
    def __init__(self, mnemonic: str, data: npt.ArrayLike, *, unit: str = ..., description: str = ...,
                 api_code: str = ...) -> None: ...

class Well:
    depth: npt.NDArray[np.float64]
    curves: dict[str, Curve]
    index: HeaderItem
    null: float
    depth_unit: str
    irregular: bool
    header: Header
    messages: list[str]
    def __init__(self, depth: npt.ArrayLike, curves: Iterable[Curve] = ..., *, depth_unit: str = ...,
                 null: float = ..., index: Optional[HeaderItem] = ..., header: Optional[Header] = ...,
                 irregular: Optional[bool] = ..., messages: Iterable[str] = ...) -> None: ...
    def __getitem__(self, mnemonic: str) -> npt.NDArray[Any]: ...
    def __contains__(self, mnemonic: object) -> bool: ...
    def __iter__(self) -> Iterator[str]: ...
    def df(self) -> Any: ...  # pandas.DataFrame
    @classmethod
    def from_df(cls, df: Any, *, depth_unit: str, null: float = ..., well: Optional[Mapping[str, Any]] = ...,
                parameters: Optional[Mapping[str, Any]] = ...) -> Well: ...

def read(path: PathLike, *, index: str = ..., on_bad_sample: OnBadSample = ...) -> Well: ...
def write(well: Well, path: PathLike, *, decimals: Optional[int] = ...) -> None: ...
