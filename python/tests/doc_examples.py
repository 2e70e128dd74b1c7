"""The Python examples of the README and the guides, as the tests run them."""

import re
from pathlib import Path

_BLOCK = re.compile(r"^```python\n(.*?)^```", re.MULTILINE | re.DOTALL)


def python_blocks(path: Path) -> list[str]:
    """The text of each ```python block of a Markdown file, in order."""
    return _BLOCK.findall(path.read_text())
