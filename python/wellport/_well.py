"""The in-memory well of the wellport package: depths, curves and header."""

from __future__ import annotations

import math
from collections.abc import Iterable, Iterator, Mapping, Sequence
from typing import Any, Optional, Union, overload

import numpy as np

from ._wellport import NULL_VALUE

Value = Union[str, float]

# How far a depth may lie from its place on an even grid, as a share of the
# step, for the depths to count as evenly spaced.
_GRID_TOLERANCE = 1e-6


class HeaderItem:
    """One line of a header section: mnemonic, unit, value and description.

    The value is a float when the library read it as a number and a str
    otherwise; in the curves section it is the curve's API code.
    """

    __slots__ = ("mnemonic", "unit", "value", "description")

    def __init__(self, mnemonic: str, unit: str = "", value: Value = "", description: str = "") -> None:
        self.mnemonic = mnemonic
        self.unit = unit
        self.value = value
        self.description = description

    def __eq__(self, other: object) -> bool:
        if not isinstance(other, HeaderItem):
            return NotImplemented
        return (self.mnemonic, self.unit, self.value, self.description) == (
            other.mnemonic, other.unit, other.value, other.description)

    def __repr__(self) -> str:
        return (f"HeaderItem({self.mnemonic!r}, unit={self.unit!r}, value={self.value!r}, "
                f"description={self.description!r})")


class HeaderSection(Sequence):
    """The items of one header section, in file order.

    Indexed by position, or by mnemonic for the first item of that name.
    """

    __slots__ = ("_items",)

    def __init__(self, items: Iterable[HeaderItem] = ()) -> None:
        self._items = list(items)

    @overload
    def __getitem__(self, key: int) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: str) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: slice) -> list[HeaderItem]: ...

    def __getitem__(self, key):
        if isinstance(key, str):
            for item in self._items:
                if item.mnemonic == key:
                    return item
            raise KeyError(key)
        return self._items[key]

    def __len__(self) -> int:
        return len(self._items)

    def __contains__(self, key: object) -> bool:
        if isinstance(key, str):
            return any(item.mnemonic == key for item in self._items)
        return key in self._items

    def get(self, mnemonic: str, default: Optional[HeaderItem] = None) -> Optional[HeaderItem]:
        """The first item of that mnemonic, or default."""
        try:
            return self[mnemonic]
        except KeyError:
            return default

    def mnemonics(self) -> list[str]:
        """The mnemonics of the items, in order."""
        return [item.mnemonic for item in self._items]

    def __repr__(self) -> str:
        return f"HeaderSection({self._items!r})"


class Header:
    """The header of a well by section: version (~V), well (~W), curves (~C),
    parameters (~P), each a HeaderSection, and other, the ~O text."""

    __slots__ = ("version", "well", "curves", "parameters", "other")

    def __init__(self, version: Iterable[HeaderItem] = (), well: Iterable[HeaderItem] = (),
                 curves: Iterable[HeaderItem] = (), parameters: Iterable[HeaderItem] = (),
                 other: str = "") -> None:
        self.version = HeaderSection(version)
        self.well = HeaderSection(well)
        self.curves = HeaderSection(curves)
        self.parameters = HeaderSection(parameters)
        self.other = other

    def __repr__(self) -> str:
        return (f"Header(version={len(self.version)} items, well={len(self.well)} items, "
                f"curves={len(self.curves)} items, parameters={len(self.parameters)} items, "
                f"other={len(self.other)} characters)")


class Curve:
    """One curve: its header line and its values, a float32 array with NaN
    where the file holds the null value; float64 for a curve whose values
    need more digits than a float32 holds (dates written as numbers, epoch
    times, coordinates). A float64 array given here stays float64."""

    __slots__ = ("mnemonic", "unit", "description", "api_code", "data")

    def __init__(self, mnemonic: str, data: Any, *, unit: str = "", description: str = "",
                 api_code: str = "") -> None:
        self.mnemonic = mnemonic
        self.unit = unit
        self.description = description
        self.api_code = api_code
        float64 = isinstance(data, np.ndarray) and data.dtype == np.float64
        self.data = np.asarray(data, dtype=np.float64 if float64 else np.float32)

    def __repr__(self) -> str:
        return f"Curve({self.mnemonic!r}, unit={self.unit!r}, {len(self.data)} values)"


def _evenly_spaced(depth: np.ndarray) -> bool:
    if len(depth) < 2:
        return True
    step = (depth[-1] - depth[0]) / (len(depth) - 1)
    if not math.isfinite(step) or step == 0:
        return False
    grid = depth[0] + np.arange(len(depth)) * step
    return bool(np.all(np.abs(depth - grid) <= _GRID_TOLERANCE * abs(step)))


def _as_item(mnemonic: str, value: Any) -> HeaderItem:
    if isinstance(value, HeaderItem):
        return value
    if isinstance(value, str):
        return HeaderItem(mnemonic, value=value)
    return HeaderItem(mnemonic, value=float(value))


class Well:
    """One well: the depth of every sample, the curves, and the header.

    Attributes:
        depth: float64 array of the sample depths, increasing.
        curves: dict from mnemonic to Curve, in file order; the index curve
            (the depth) is not among them.
        index: the index curve's header line (its mnemonic, such as DEPT or
            MD, its unit, API code as value, and description).
        null: the file's null value; null samples are NaN in the arrays.
        depth_unit: the unit of the depths.
        irregular: True when the depths are not evenly spaced.
        header: the Header, by section.
        messages: the message texts and error-log entries of the load.
    """

    __slots__ = ("depth", "curves", "index", "null", "depth_unit", "irregular", "header", "messages")

    def __init__(self, depth: Any, curves: Iterable[Curve] = (), *, depth_unit: str = "",
                 null: float = NULL_VALUE, index: Optional[HeaderItem] = None, header: Optional[Header] = None,
                 irregular: Optional[bool] = None, messages: Iterable[str] = ()) -> None:
        self.depth = np.asarray(depth, dtype=np.float64)
        self.curves: dict[str, Curve] = {curve.mnemonic: curve for curve in curves}
        self.index = index if index is not None else HeaderItem("DEPT", depth_unit, "", "DEPTH")
        self.null = float(null)
        self.depth_unit = depth_unit
        self.irregular = (not _evenly_spaced(self.depth)) if irregular is None else bool(irregular)
        self.header = header if header is not None else Header()
        self.messages = list(messages)

    def __getitem__(self, mnemonic: str) -> np.ndarray:
        """The values of the curve of that mnemonic; the index's mnemonic
        gives the depths."""
        curve = self.curves.get(mnemonic)
        if curve is not None:
            return curve.data
        if mnemonic == self.index.mnemonic:
            return self.depth
        raise KeyError(mnemonic)

    def __contains__(self, mnemonic: object) -> bool:
        return mnemonic in self.curves or mnemonic == self.index.mnemonic

    def __iter__(self) -> Iterator[str]:
        """The mnemonics of the curves, in order."""
        return iter(self.curves)

    def __repr__(self) -> str:
        span = f"{self.depth[0]:g} to {self.depth[-1]:g} {self.depth_unit}" if len(self.depth) else "no samples"
        kind = ", irregular" if self.irregular else ""
        return f"<Well {len(self.curves)} curves, {len(self.depth)} samples, {span}{kind}>"

    def df(self) -> Any:
        """A pandas DataFrame indexed by depth (named after the index curve),
        one float32 column per curve, NaN for nulls. The units are in
        df.attrs["units"], a dict from column to unit."""
        import pandas as pd

        frame = pd.DataFrame({mnemonic: curve.data for mnemonic, curve in self.curves.items()},
                             index=pd.Index(self.depth, name=self.index.mnemonic))
        frame.attrs["units"] = {mnemonic: curve.unit for mnemonic, curve in self.curves.items()}
        return frame

    @classmethod
    def from_df(cls, df: Any, *, depth_unit: str, null: float = NULL_VALUE,
                well: Optional[Mapping[str, Any]] = None, parameters: Optional[Mapping[str, Any]] = None) -> "Well":
        """A well from a DataFrame whose index is the depth and whose columns
        are the curves.

        The index's name is the index curve's mnemonic (DEPT when it has
        none); the curves' units are taken from df.attrs["units"] where
        given, as Well.df() leaves them. well and parameters map mnemonics
        to the items of the ~W and ~P sections: a str, a number or a
        HeaderItem each.
        """
        depth = df.index.to_numpy(dtype=np.float64)
        units = df.attrs.get("units", {}) if hasattr(df, "attrs") else {}
        curves = [Curve(str(column), df[column].to_numpy(dtype=np.float32, na_value=np.nan),
                        unit=str(units.get(column, "")))
                  for column in df.columns]
        index_name = str(df.index.name) if df.index.name is not None else "DEPT"
        index = HeaderItem(index_name, depth_unit, "", "DEPTH")
        header = Header(
            well=[_as_item(mnemonic, value) for mnemonic, value in (well or {}).items()],
            curves=[index] + [HeaderItem(c.mnemonic, c.unit, c.api_code, c.description) for c in curves],
            parameters=[_as_item(mnemonic, value) for mnemonic, value in (parameters or {}).items()])
        return cls(depth, curves, depth_unit=depth_unit, null=null, index=index, header=header)
