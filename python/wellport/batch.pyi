# Type stubs of wellport.batch.
import os
from collections.abc import Iterable
from typing import Any, Callable, Literal, NamedTuple, Optional, Union

_PathLike = Union[str, os.PathLike[str]]

class ConvertResult(NamedTuple):
    source: str
    output: Optional[str]
    error: Optional[str]
    @property
    def ok(self) -> bool: ...

def convert(paths: Iterable[_PathLike], out_dir: _PathLike, *, to: Literal["las", "lbs"] = ..., client: Any = ...,
            workers: Optional[int] = ...,
            on_bad_sample: Union[Literal["stop", "continue"], Callable[[str], bool]] = ...,
            index: Literal["data", "grid"] = ..., decimals: Optional[int] = ...,
            wrap: Optional[bool] = ...) -> list[ConvertResult]: ...
