"""The in-memory well of the wellport package: depths, curves and header."""

from __future__ import annotations

import html
import threading
from collections.abc import Iterable, Iterator, Mapping, MutableSequence, Sequence
from typing import TYPE_CHECKING, Any, Callable, Literal, NamedTuple, Optional, Union, overload

import numpy as np

from . import _wellport
from ._wellport import NULL_VALUE

if TYPE_CHECKING:
    from pandas import DataFrame

Value = Union[str, float]

# Held while a part of a read well is made on its first use, so that threads
# that use it first at once all get the one part made.
_FIRST_USE = threading.RLock()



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


def _same_mnemonic(a: str, b: str) -> bool:
    return a == b or a.upper() == b.upper()


class HeaderSection(MutableSequence[HeaderItem]):
    """The items of one header section, in file order.

    Indexed by position, or by mnemonic (in any case, an exact match first)
    for the first item of that name. Assigning to a mnemonic sets that
    item's value, or its whole line when given a HeaderItem, and appends a
    new item when the section has none of that name; del, append and insert
    work as on a list.
    """

    __slots__ = ("_items", "_on_change", "_loaded", "_name")

    def __init__(self, items: Iterable[HeaderItem] = ()) -> None:
        self._items = list(items)
        self._on_change: Optional[Callable[[HeaderItem], None]] = None
        self._loaded: Any = None
        self._name = ""

    @classmethod
    def _read_from(cls, loaded: Any, name: str) -> HeaderSection:
        """The section of that name of a loaded well, its items made when they
        are first used."""
        section = cls.__new__(cls)
        section._on_change = None
        section._loaded = loaded
        section._name = name
        return section

    def __getattr__(self, name: str) -> Any:
        # Only the items of a section read from a file are missing, until
        # their first use.
        if name != "_items":
            raise AttributeError(f"{type(self).__name__!r} object has no attribute {name!r}")
        with _FIRST_USE:
            loaded = self._loaded
            if loaded is None:
                return object.__getattribute__(self, "_items")  # made by another thread meanwhile
            items = [HeaderItem(*fields) for fields in loaded.section(self._name)]
            self._items = items
            self._loaded = None
            return items

    def __getstate__(self) -> tuple[None, dict[str, Any]]:
        # A copy or a pickle holds the items themselves.
        return None, {"_items": self._items, "_on_change": self._on_change, "_loaded": None}

    def _position(self, mnemonic: str) -> int:
        for position, item in enumerate(self._items):
            if item.mnemonic == mnemonic:
                return position
        for position, item in enumerate(self._items):
            if _same_mnemonic(item.mnemonic, mnemonic):
                return position
        return -1

    @overload
    def __getitem__(self, key: int) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: str) -> HeaderItem: ...
    @overload
    def __getitem__(self, key: slice) -> list[HeaderItem]: ...

    def __getitem__(self, key):
        if isinstance(key, str):
            position = self._position(key)
            if position < 0:
                raise KeyError(key)
            return self._items[position]
        return self._items[key]

    def __setitem__(self, key, value) -> None:
        if isinstance(key, slice):
            raise TypeError("a header section's items are set one at a time")
        if isinstance(key, str):
            position = self._position(key)
            if position < 0:
                self.append(_as_item(key, value))
                return
        else:
            position = key
        item = self._items[position]
        if isinstance(value, HeaderItem):
            self._items[position] = value
            item = value
        else:
            item.value = _item_value(value)
        self._changed(item)

    def __delitem__(self, key) -> None:
        if isinstance(key, str):
            position = self._position(key)
            if position < 0:
                raise KeyError(key)
            key = position
        del self._items[key]

    def insert(self, index: int, item: HeaderItem) -> None:
        """Inserts item before position index."""
        if not isinstance(item, HeaderItem):
            raise TypeError(f"a header section holds HeaderItem objects, not {type(item).__name__}")
        self._items.insert(index, item)
        self._changed(item)

    def _changed(self, item: HeaderItem) -> None:
        if self._on_change is not None:
            self._on_change(item)

    def __len__(self) -> int:
        return len(self._items)

    def __contains__(self, key: object) -> bool:
        if isinstance(key, str):
            return self._position(key) >= 0
        return key in self._items

    def get(self, mnemonic: str, default: Optional[HeaderItem] = None) -> Optional[HeaderItem]:
        """The first item of that mnemonic (in any case), or default."""
        position = self._position(mnemonic)
        return self._items[position] if position >= 0 else default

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

    @classmethod
    def _read_from(cls, loaded: Any) -> Header:
        """The header of a loaded well, each section's items made when they
        are first used."""
        header = cls.__new__(cls)
        header.version = HeaderSection._read_from(loaded, "version")
        header.well = HeaderSection._read_from(loaded, "well")
        header.curves = HeaderSection._read_from(loaded, "curves")
        header.parameters = HeaderSection._read_from(loaded, "parameters")
        header.other = loaded.other()
        return header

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


class HeaderRange(NamedTuple):
    """The depth range as a file's header declares it: STRT, STOP and STEP as
    written (None where the header gives none, or the null value), and
    whether the depths of the data agree with them (None when the data were
    not read)."""

    start: Optional[float]
    stop: Optional[float]
    step: Optional[float]
    agrees: Optional[bool]


def _evenly_spaced(depth: np.ndarray) -> bool:
    # The library's own rule, which every reader and writer follows.
    return bool(_wellport.evenly_spaced(np.ascontiguousarray(depth, dtype=np.float64)))


def _item_value(value: Any) -> Value:
    """A header value as the well keeps it: a str, or a float for a number;
    None is the empty text."""
    if value is None:
        return ""
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, np.bool_)):
        raise TypeError("a header value is a str or a number, not a bool")
    return float(value)


def _as_item(mnemonic: str, value: Any) -> HeaderItem:
    if isinstance(value, HeaderItem):
        return value
    return HeaderItem(mnemonic, value=_item_value(value))


# The international foot in metres.
_FOOT = 0.3048
_METRE_UNITS = ("M", "METER", "METERS", "METRE", "METRES")
_FOOT_UNITS = ("F", "FT", "FEET", "FOOT")
# Significant digits to which a converted depth is snapped when it lies
# within a few units in the last place of such a decimal: the product of a
# depth of up to 8 significant digits and 0.3048 has at most 12, so the
# conversion gives the exact decimal and converting back the depth itself.
_SNAP_DIGITS = 12
_SNAP_ULPS = 4


def _snapped(values: np.ndarray) -> np.ndarray:
    """Each value, or the decimal of _SNAP_DIGITS significant digits that it
    differs from by binary rounding alone."""
    result = np.array(values, dtype=np.float64)
    magnitude = np.abs(result)
    usable = np.isfinite(result) & (magnitude > 0)
    if not usable.any():
        return result
    decimals = (_SNAP_DIGITS - 1 - np.floor(np.log10(magnitude[usable]))).astype(np.int64)
    # Powers of ten up to 10**22 are exact doubles, so that the rounding is
    # one correctly rounded division (or multiplication) of an integer.
    decimals = np.clip(decimals, -22, 22)
    up = np.power(10.0, np.maximum(decimals, 0))
    down = np.power(10.0, np.maximum(-decimals, 0))
    chosen = result[usable]
    candidate = np.rint(chosen * up / down) / up * down
    close = np.abs(candidate - chosen) <= _SNAP_ULPS * np.spacing(np.abs(chosen))
    chosen[close] = candidate[close]
    result[usable] = chosen
    return result

# The items of the well section that give the depth range; their unit is
# the depth unit.
_RANGE_ITEMS = ("STRT", "STOP", "STEP")


class Well:
    """One well: the depth of every sample, the curves, and the header.

    Attributes:
        depth: float64 array of the sample depths, increasing.
        curves: dict from mnemonic to Curve, in file order; the index curve
            (the depth) is not among them.
        index: the index curve's header line (its mnemonic, such as DEPT or
            MD, its unit, API code as value, and description).
        null: the file's null value; null samples are NaN in the arrays. It
            is the value of the well section's NULL item, when there is one:
            setting either sets both.
        depth_unit: the unit of the depths, the same value as index.unit
            (setting one sets the other and the units of STRT, STOP and STEP).
        irregular: True when the depths are not evenly spaced.
        header: the Header, by section.
        header_range: the HeaderRange the file declared, or None (a well not
            read from a LAS or LBS file).
        wrapped: the layout of the LAS file the well was read from (True
            wrapped, False one line per sample), which write keeps; None for
            a well read from another kind of file or made in Python.
        messages: the message texts and error-log entries of the load.

    A Well is indexed by mnemonic: well["GR"] is that curve's values and the
    index's mnemonic gives the depths; iteration, keys() and `in` include the
    index first, then the curves. len(well) is the number of samples.
    """

    __slots__ = ("depth", "curves", "index", "_null", "irregular", "header", "header_range", "messages", "wrapped",
                 "_loaded")

    def __init__(self, depth: Any, curves: Iterable[Curve] = (), *, depth_unit: str = "",
                 null: float = NULL_VALUE, index: Optional[HeaderItem] = None, header: Optional[Header] = None,
                 irregular: Optional[bool] = None, messages: Iterable[str] = (),
                 header_range: Optional[HeaderRange] = None, wrapped: Optional[bool] = None) -> None:
        self._loaded: Any = None
        self.depth = np.asarray(depth, dtype=np.float64)
        self.curves: dict[str, Curve] = {curve.mnemonic: curve for curve in curves}
        self.index = index if index is not None else HeaderItem("DEPT", depth_unit, "", "DEPTH")
        if not self.index.unit:
            self.index.unit = depth_unit
        self.irregular = (not _evenly_spaced(self.depth)) if irregular is None else bool(irregular)
        self.header = header if header is not None else Header()
        self.header.well._on_change = self._item_changed
        self._null = float(null)
        self.null = self.null  # the NULL item, where there is one, takes the well's null value
        self.header_range = header_range
        self.messages = list(messages)
        self.wrapped = wrapped

    @classmethod
    def _read_from(cls, loaded: Any, null: float, irregular: bool, wrapped: Optional[bool],
                   messages: list[tuple[Any, ...]]) -> Well:
        """A well that read gave: its depths, curves, index, header and
        header range are taken from the loaded well when first used, so that
        a read builds nothing its caller does not look at."""
        well = cls.__new__(cls)
        well._loaded = loaded
        well._null = null
        well.irregular = irregular
        well.wrapped = wrapped
        well.messages = [message[1] for message in messages] if messages else []
        return well

    def __getattr__(self, name: str) -> Any:
        # Only the parts of a read well that have not been used yet are missing.
        take = _TAKEN_ON_FIRST_USE.get(name)
        loaded = self._loaded if take is not None else None
        if loaded is None:
            raise AttributeError(f"{type(self).__name__!r} object has no attribute {name!r}")
        with _FIRST_USE:
            try:
                return object.__getattribute__(self, name)  # made by another thread meanwhile
            except AttributeError:
                value = take(self, loaded)  # type: ignore[misc]
                setattr(self, name, value)
                return value

    def __getstate__(self) -> tuple[None, dict[str, Any]]:
        # A copy or a pickle holds every part, none left to the loaded well.
        state = {name: getattr(self, name) for name in Well.__slots__}
        state["_loaded"] = None
        return None, state

    @property
    def null(self) -> float:
        """The null value; the NULL item's value when it holds a number."""
        item = self.header.well.get("NULL")
        if item is not None and isinstance(item.value, float):
            return item.value
        return self._null

    @null.setter
    def null(self, value: float) -> None:
        self._null = float(value)
        item = self.header.well.get("NULL")
        if item is not None:
            item.value = self._null

    @property
    def depth_unit(self) -> str:
        """The unit of the depths: the index curve's unit."""
        return self.index.unit

    @depth_unit.setter
    def depth_unit(self, unit: str) -> None:
        self.index.unit = unit
        for mnemonic in _RANGE_ITEMS:
            item = self.header.well.get(mnemonic)
            if item is not None:
                item.unit = unit

    def convert_depth_unit(self, unit: Literal["M", "FT"]) -> None:
        """Converts the depths, the STRT, STOP and STEP items and the depth
        unit (the index's unit) between metres ("M") and feet ("FT"), with
        the international foot of 0.3048 m. Each converted depth is the
        exact decimal product where it has one (up to 12 significant
        digits), so that converting back gives the depths as they were.
        The present unit must be metres (M, METERS, METRES) or feet (F, FT,
        FEET); converting to it changes nothing but its spelling."""
        target = unit.upper() if isinstance(unit, str) else unit
        if target not in ("M", "FT"):
            raise ValueError(f'unit must be "M" or "FT", not {unit!r}')
        present = self.depth_unit.upper()
        if present not in _METRE_UNITS and present not in _FOOT_UNITS:
            raise ValueError(f"the depth unit {self.depth_unit!r} is neither metres nor feet, so it cannot be "
                             f"converted to {target}")
        if (present in _METRE_UNITS) != (target == "M"):
            # Metres to feet divide by the factor rather than multiply by
            # its rounded inverse, for the closest quotient.
            self.depth = _snapped(self.depth * _FOOT if target == "M" else self.depth / _FOOT)
            for mnemonic in _RANGE_ITEMS:
                item = self.header.well.get(mnemonic)
                if item is not None and isinstance(item.value, float) and item.value != self.null:
                    converted = item.value * _FOOT if target == "M" else item.value / _FOOT
                    item.value = float(_snapped(np.array([converted]))[0])
        self.depth_unit = target

    def _item_changed(self, item: HeaderItem) -> None:
        if _same_mnemonic(item.mnemonic, "NULL") and isinstance(item.value, float):
            self._null = item.value

    def __len__(self) -> int:
        """The number of samples."""
        return len(self.depth)

    def __getitem__(self, mnemonic: str) -> np.ndarray:
        """The values of the curve of that mnemonic; the index's mnemonic
        gives the depths."""
        curve = self.curves.get(mnemonic)
        if curve is not None:
            return curve.data
        if mnemonic == self.index.mnemonic:
            return self.depth
        raise KeyError(mnemonic)

    def __setitem__(self, mnemonic: str, data: Any) -> None:
        """Sets the values of the curve of that mnemonic, or adds a curve of
        that name (see add_curve); the index's mnemonic sets the depths."""
        if mnemonic == self.index.mnemonic and mnemonic not in self.curves:
            depth = self._sized(mnemonic, data, np.float64)
            self.depth = depth
            self.irregular = not _evenly_spaced(depth)
            return
        curve = self.curves.get(mnemonic)
        if curve is None:
            self.add_curve(mnemonic, data)
        else:
            curve.data = self._sized(mnemonic, data, np.float32)

    def __delitem__(self, mnemonic: str) -> None:
        """Removes the curve of that mnemonic; the index cannot be removed."""
        if mnemonic not in self.curves:
            if mnemonic == self.index.mnemonic:
                raise KeyError(f"{mnemonic} is the index of the well, which cannot be removed")
            raise KeyError(mnemonic)
        del self.curves[mnemonic]
        if mnemonic in self.header.curves:
            del self.header.curves[mnemonic]

    def add_curve(self, mnemonic: str, data: Any, *, unit: str = "", description: str = "",
                  api_code: str = "") -> Curve:
        """Adds a curve after the others, or replaces the curve of that
        mnemonic, and returns it. data must have one value per sample
        (len(well)); NaN stands for null."""
        if not mnemonic or mnemonic == self.index.mnemonic:
            raise ValueError(f"a curve needs a mnemonic of its own, not {mnemonic!r}")
        curve = Curve(mnemonic, self._sized(mnemonic, data, np.float32), unit=unit, description=description,
                      api_code=api_code)
        self.curves[mnemonic] = curve
        line = HeaderItem(mnemonic, unit, api_code, description)
        if mnemonic in self.header.curves:
            self.header.curves[mnemonic] = line
        else:
            self.header.curves.append(line)
        return curve

    def _sized(self, mnemonic: str, data: Any, dtype: Any) -> np.ndarray:
        # A float64 curve stays float64, as Curve keeps it.
        if dtype is np.float32 and isinstance(data, np.ndarray) and data.dtype == np.float64:
            dtype = np.float64
        values = np.asarray(data, dtype=dtype)
        if values.ndim != 1 or len(values) != len(self.depth):
            raise ValueError(f"{mnemonic}: {values.size} values for {len(self.depth)} samples; "
                             "a curve needs one value per sample")
        return values

    def keys(self) -> list[str]:
        """The index's mnemonic, then the curves' mnemonics, in order."""
        return [self.index.mnemonic, *self.curves]

    def __contains__(self, mnemonic: object) -> bool:
        return mnemonic in self.curves or mnemonic == self.index.mnemonic

    def __iter__(self) -> Iterator[str]:
        """The index's mnemonic, then the curves' mnemonics, in order."""
        return iter(self.keys())

    def __repr__(self) -> str:
        span = f"{self.depth[0]:g} to {self.depth[-1]:g} {self.depth_unit}" if len(self.depth) else "no samples"
        kind = ", irregular" if self.irregular else ""
        return f"<Well {len(self.curves)} curves, {len(self.depth)} samples, {span}{kind}>"

    def _repr_html_(self) -> str:
        """The header summary and a table of the curves, for notebooks."""
        return _well_html(self)

    def df(self) -> DataFrame:
        """A pandas DataFrame indexed by depth (named after the index curve),
        one float32 column per curve, NaN for nulls. The units are in
        df.attrs["units"], a dict from column to unit."""
        import pandas as pd

        frame = pd.DataFrame({mnemonic: curve.data for mnemonic, curve in self.curves.items()},
                             index=pd.Index(self.depth, name=self.index.mnemonic))
        frame.attrs["units"] = {mnemonic: curve.unit for mnemonic, curve in self.curves.items()}
        return frame

    @classmethod
    def from_df(cls, df: DataFrame, *, depth_unit: str = "", null: float = NULL_VALUE,
                well: Optional[Mapping[str, Any]] = None, parameters: Optional[Mapping[str, Any]] = None,
                index_unit: Optional[Literal["s"]] = None) -> Well:
        """A well from a DataFrame whose index is the depth and whose columns
        are the curves.

        The index's name is the index curve's mnemonic (DEPT when it has
        none); the curves' units are taken from df.attrs["units"] where
        given, as Well.df() leaves them. well and parameters map mnemonics
        to the items of the ~W and ~P sections: a str, a number or a
        HeaderItem each.

        A DatetimeIndex is refused unless index_unit="s" asks for its times
        as seconds since 1970-01-01 UTC (the depth unit is then "s" unless
        depth_unit says otherwise). Column names must be unique: each is a
        curve's mnemonic.
        """
        import pandas as pd

        if isinstance(df.index, pd.DatetimeIndex):
            if index_unit != "s":
                raise ValueError("the index is a DatetimeIndex, whose times are not depths; "
                                 "pass index_unit=\"s\" to index the well by seconds since 1970-01-01 UTC")
            # Nanoseconds since the epoch (UTC for a zoned index), split so
            # that whole seconds stay exact.
            nanoseconds = df.index.asi8
            depth = (nanoseconds // 10**9).astype(np.float64) + (nanoseconds % 10**9) / 1e9
            depth_unit = depth_unit or "s"
        elif index_unit is not None:
            raise ValueError(f"index_unit={index_unit!r} applies to a DatetimeIndex only")
        else:
            depth = df.index.to_numpy(dtype=np.float64)
        repeated = sorted({str(column) for column in df.columns[df.columns.duplicated()]})
        if repeated:
            raise ValueError(f"the columns {', '.join(repeated)} appear more than once; "
                             "each column is a curve and needs a name of its own")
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


def _read_index(well: Well, loaded: Any) -> HeaderItem:
    line = loaded.index()
    index = HeaderItem(*line) if line is not None else HeaderItem("DEPT", "", "", "DEPTH")
    if not index.unit:
        index.unit = loaded.depth_unit()
    return index


def _read_header(well: Well, loaded: Any) -> Header:
    header = Header._read_from(loaded)
    header.well._on_change = well._item_changed
    return header


def _read_header_range(well: Well, loaded: Any) -> Optional[HeaderRange]:
    declared = loaded.header_range()
    return HeaderRange(*declared) if declared is not None else None


# The parts of a read well made on first use, each from the loaded well.
_TAKEN_ON_FIRST_USE: dict[str, Callable[[Well, Any], Any]] = {
    "depth": lambda well, loaded: loaded.depth(),
    "curves": lambda well, loaded: {mnemonic: Curve(mnemonic, data, unit=unit, description=description,
                                                    api_code=api_code)
                                    for mnemonic, unit, description, api_code, data in loaded.curves()},
    "index": _read_index,
    "header": _read_header,
    "header_range": _read_header_range,
}


def _html_rows(rows: Iterable[Sequence[object]], cell: str = "td") -> str:
    return "".join("<tr>" + "".join(f"<{cell}>{html.escape(str(value))}</{cell}>" for value in row) + "</tr>"
                   for row in rows)


def _number_text(value: float) -> str:
    return f"{value:g}"


def _well_html(well: Well) -> str:
    """The well's summary (name, depths, null, samples) and a row per curve
    (mnemonic, unit, description, count of values that are not null, min,
    max) as HTML tables."""
    name = well.header.well.get("WELL")
    summary: list[tuple[str, object]] = []
    if name is not None and str(name.value):
        summary.append(("well", name.value))
    if len(well.depth):
        span = f"{_number_text(well.depth[0])} to {_number_text(well.depth[-1])} {well.depth_unit}".strip()
        summary.append(("depth", span + (", irregular" if well.irregular else "")))
    summary += [("null", _number_text(well.null)), ("samples", len(well.depth))]
    declared = well.header_range
    if declared is not None and declared.agrees is False:
        summary.append(("header", f"STRT {declared.start}, STOP {declared.stop}, STEP {declared.step}: "
                                  "disagrees with the data"))
    curves = []
    for curve in well.curves.values():
        present = curve.data[~np.isnan(curve.data)]
        low, high = (_number_text(float(present.min())), _number_text(float(present.max()))) if len(present) else ("-", "-")
        curves.append((curve.mnemonic, curve.unit, curve.description, len(present), low, high))
    headings = ("mnemonic", "unit", "description", "count", "min", "max")
    return ("<div class=\"wellport-well\">"
            f"<table>{_html_rows(summary)}</table>"
            f"<table><thead>{_html_rows([headings], 'th')}</thead><tbody>{_html_rows(curves)}</tbody></table>"
            "</div>")
