# Type stubs of the wellport package.
import os
from collections.abc import Iterable, Iterator, Mapping, MutableSequence
from typing import IO, Any, Callable, Literal, NamedTuple, Optional, Union, overload

import numpy as np
import numpy.typing as npt
from pandas import DataFrame

from . import batch as batch

__version__: str

_Value = Union[str, float]
_OnBadSample = Union[Literal["stop", "continue"], Callable[[str], bool]]
_IndexChoice = Literal["data", "grid"]
_Kind = Literal["auto", "las", "lbs", "text"]
_PathLike = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]
_Source = Union[_PathLike, IO[bytes], IO[str]]
_Target = Union[str, os.PathLike[str], IO[bytes], IO[str]]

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
    value: _Value
    description: str
    def __init__(self, mnemonic: str, unit: str = ..., value: _Value = ..., description: str = ...) -> None: ...

class HeaderSection(MutableSequence[HeaderItem]):
    def __init__(self, items: Iterable[HeaderItem] = ...) -> None: ...
    @overload
    def __getitem__(self, key: int) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: str) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: slice) -> list[HeaderItem]: ...
    @overload
    def __setitem__(self, key: Union[int, str], value: Union[HeaderItem, str, float, None]) -> None: ...
    @overload
    def __setitem__(self, key: slice, value: Iterable[HeaderItem]) -> None: ...
    @overload
    def __delitem__(self, key: Union[int, str]) -> None: ...
    @overload
    def __delitem__(self, key: slice) -> None: ...
    def insert(self, index: int, item: HeaderItem) -> None: ...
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

class HeaderRange(NamedTuple):
    start: Optional[float]
    stop: Optional[float]
    step: Optional[float]
    agrees: Optional[bool]

class Well:
    depth: npt.NDArray[np.float64]
    curves: dict[str, Curve]
    index: HeaderItem
    irregular: bool
    header: Header
    header_range: Optional[HeaderRange]
    wrapped: Optional[bool]
    messages: list[str]
    def __init__(self, depth: npt.ArrayLike, curves: Iterable[Curve] = ..., *, depth_unit: str = ...,
                 null: float = ..., index: Optional[HeaderItem] = ..., header: Optional[Header] = ...,
                 irregular: Optional[bool] = ..., messages: Iterable[str] = ...,
                 header_range: Optional[HeaderRange] = ..., wrapped: Optional[bool] = ...) -> None: ...
    @property
    def null(self) -> float: ...
    @null.setter
    def null(self, value: float) -> None: ...
    @property
    def depth_unit(self) -> str: ...
    @depth_unit.setter
    def depth_unit(self, unit: str) -> None: ...
    def __len__(self) -> int: ...
    def __getitem__(self, mnemonic: str) -> npt.NDArray[Any]: ...
    def __setitem__(self, mnemonic: str, data: npt.ArrayLike) -> None: ...
    def __delitem__(self, mnemonic: str) -> None: ...
    def add_curve(self, mnemonic: str, data: npt.ArrayLike, *, unit: str = ..., description: str = ...,
                  api_code: str = ...) -> Curve: ...
    def keys(self) -> list[str]: ...
    def convert_depth_unit(self, unit: Literal["M", "FT"]) -> None: ...
    def __contains__(self, mnemonic: object) -> bool: ...
    def __iter__(self) -> Iterator[str]: ...
    def _repr_html_(self) -> str: ...
    def df(self) -> DataFrame: ...
    @classmethod
    def from_df(cls, df: DataFrame, *, depth_unit: str = ..., null: float = ...,
                well: Optional[Mapping[str, Any]] = ..., parameters: Optional[Mapping[str, Any]] = ...,
                index_unit: Optional[Literal["s"]] = ...) -> Well: ...

def read(source: _Source, *, kind: _Kind = ..., index: _IndexChoice = ..., on_bad_sample: _OnBadSample = ...,
         data: bool = ..., threads: Optional[int] = ..., encoding: Optional[str] = ...) -> Well: ...
def write(well: Well, target: _Target, *, decimals: Optional[int] = ..., version: Literal["2.0", "1.2"] = ...,
          kind: Optional[Literal["las", "lbs"]] = ..., wrap: Optional[bool] = ...,
          encoding: Optional[str] = ...) -> None: ...
